#pragma once

#include <string>

// The codes of every fighting kind, their key texts and their labels.
// Province garrisons and the troop shop count kinds in orders of their own;
// those are not these codes.
class CharacterTypes {
public:
    static constexpr int ALL = -1; // a filter: every kind at once
    static constexpr int RANGED_TROOP = 1;
    static constexpr int LIGHT_TROOP = 2;
    static constexpr int HEAVY_TROOP = 3;
    static constexpr int CAPTAIN = 4;      // leaders, garrison commanders, monsters fought as leaders
    static constexpr int LAND_MONSTER = 6; // a land monster built as a battle figure
    static constexpr int CATAPULT = 7;
    static constexpr int CAVALRY_TROOP = 8;
    static constexpr int COLOSSUS_TROOP = 9;

    // The key text of a code; "peasant" for every code without a key.
    static std::string getCharacterType(int cType);
    // The label of a code; "peasant" for every code without a label.
    static std::string getCharacterDesc(int cType);
};
