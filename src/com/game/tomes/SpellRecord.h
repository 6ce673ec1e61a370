#pragma once

#include <string>

// One power as a leader holds it: which power, at which level, its two amounts
// and what the screens show of it. Filled in place by tomeOfSpells::getSpell.
// The saved campaign stores the record whole; after loading only spellNumber
// and spellLevel are trusted, the amounts are looked up afresh.
struct SpellRecord {
    int spellLevel = 0;
    int spellNumber = 0;
    int hitChance = 0; // the first amount
    int damage = 0;    // the second amount
    std::string spellName;
    int iconName = 0; // an icon id of Buttons
    std::string spellDesc;
    std::string spellFlavour;
    int essenceCost = 0;
    bool castInBattle = false;
    bool castInBattleOnly = false; // written (true) only for the two battle-only powers

    bool operator==(const SpellRecord&) const = default;
};
