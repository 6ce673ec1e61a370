#pragma once

#include <string>
#include <vector>

// Each faction's lore and rank titles for the troop kinds it fields.
class TroopTexts {
public:
    TroopTexts() = delete;

    // The lore of leader cNum's troop kind ("light", "ranged", "heavy", "cavalry",
    // "colossus"); empty when that leader has no such text.
    static std::string description(int cNum, const std::string& troopType);
    static const std::string& catapultDescription();
    // The first and the top title of leader cNum's ordinary troop kind; empty
    // when that leader has no such set.
    static std::vector<std::string> titles(int cNum, const std::string& troopType);

    // The leaders with texts of their own, and the troop kinds they describe.
    static const std::vector<int>& leaders();
    static const std::vector<std::string>& describedKinds();
};
