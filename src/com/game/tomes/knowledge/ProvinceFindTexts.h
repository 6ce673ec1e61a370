#pragma once

#include <string>
#include <vector>

// What the army finds on a province: a band of locals to hire, or a hoard of gold.
class ProvinceFindTexts {
public:
    ProvinceFindTexts() = delete;

    // Where a mercenary text takes the number of soldiers.
    static constexpr const char* countMark = "{n}";

    // 34 entries by province id; slot 0 is empty. Each holds countMark once.
    static const std::vector<std::string>& mercenaries();
    // 34 entries by province id; slot 0 is empty. Province 18 has two texts,
    // so it is left empty here; see grimsumpTreasure.
    static const std::vector<std::string>& treasures();
    // Province 18's two texts: the grudging find and the find of nothing.
    static const std::vector<std::string>& grimsumpTreasure();

    // The province whose band counts its hulking leader apart.
    static constexpr int grimsump = 18;
};
