#pragma once

#include <array>

#include "com/game/tomes/SpellRecord.h"

// The seventeen powers: their numbers, the level formulas of their two amounts
// and the filling of a power record.
class tomeOfSpells {
public:
    static constexpr int MERCANTILE = 0;
    static constexpr int ARMOURER = 1;
    static constexpr int WEAPONSMITH = 2;
    static constexpr int OFFENSIVE_TACTICS = 3;
    static constexpr int SUMMON_CRITTERS = 4;
    static constexpr int WAR_DRUMS = 5;
    static constexpr int DEFENSIVE_TACTICS = 6;
    static constexpr int RAISE_DEAD = 7;
    static constexpr int LEADERSHIP = 8;
    static constexpr int AIRSTRIKE = 9;
    static constexpr int ARCHERY = 10;
    static constexpr int CAUSE_FEAR = 11;
    static constexpr int ARCHAEOLOGY = 12;
    static constexpr int SIEGE_MASTERY = 13;
    static constexpr int CALL_LIGHTNING = 14;
    static constexpr int IRON_GAUNTLETS = 15;
    static constexpr int MASS_HEAL = 16;

    // The highest power number (so there are maxSpells + 1 powers).
    static constexpr int maxSpells = 16;
    // Every power costs the same essence, whatever it is.
    static constexpr int ESSENCE_COST = 100;

    // The two amounts of a power at a level: [0] the hit chance or bonus, [1] the
    // damage or second amount.
    using SpellDetails = std::array<int, 2>;

    // The amounts of one power at one level; [0, 0] for a number outside 0-16.
    // Any level goes into the formulas as it is, 0 and the wizard's 5 included.
    static SpellDetails getSpellDetails(int spellNumber, int sLevel = 0);

    // Fills the record with that power at that level. A number outside 0-16
    // writes only the level, number, amounts, essence cost and castInBattle.
    static void getSpell(SpellRecord& sObj, int spellNumber, int sLevel = 0);
};
