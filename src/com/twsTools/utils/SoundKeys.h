#pragma once
#include <string>
#include <vector>

// The names of the library's sound assets, in the order start-up registers
// them. The list repeats four keys ("TitleTheme" among the jingles and the
// music tracks; three narrator lines of the Iron Republic), so it registers
// more entries than the table ends up holding.
class SoundKeys {
public:
    SoundKeys() = delete;

    static constexpr int REGISTRATIONS = 462;
    static constexpr int DISTINCT_KEYS = 458;

    // The registration groups in order: jingles, stings, weather, fighting
    // figures, magic, interface, leader stingers, heavier interface, colossus
    // movement, music tracks, narrator lines, mass battle, command buttons.
    static const std::vector<std::vector<std::string>>& groups();
    // Every registration in order, repeats included.
    static const std::vector<std::string>& registrationOrder();
};
