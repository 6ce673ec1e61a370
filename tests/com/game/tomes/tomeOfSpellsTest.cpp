/*
 * Checks the powers table against a second copy of its numbers and texts kept here. The rows of
 * kPowers drive the broad tests: getSpellDetails must return their two amounts, and getSpell must
 * fill a record with the same amounts, the name, the icon and a description that expectedDesc
 * rebuilds from them. Further tests cover rounding, the battle flags, unknown power numbers and
 * what survives when a record is filled twice. A change to a power's amounts or wording has to be
 * made here as well.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "com/game/tomes/tomeOfSpells.h"

namespace {

// The amounts of every power at levels 0 to 5, as the powers table gives them.
struct PowerRow {
    int number;
    std::string name;
    int icon;
    // Both arrays are indexed by level, so entry 0 is the amount at level 0. In a filled record
    // the first array appears as hitChance and the second as damage, whatever the power really
    // does with them.
    std::array<int, 6> a;
    std::array<int, 6> b;
};

// Tests look powers up by the number in the row, not by its position. A power with one amount has
// zeros in the second array, except where the table holds a value its text doesn't show, as with
// Archaeology's 10 to 15.
const std::vector<PowerRow> kPowers{
    {0, "Mercantile", 201, {0, 10, 20, 30, 40, 50}, {0, 0, 0, 0, 0, 0}},
    {1, "Armourer", 202, {0, 1, 2, 3, 4, 5}, {0, 0, 0, 0, 0, 0}},
    {2, "Weaponsmith", 203, {0, 1, 2, 3, 4, 5}, {0, 0, 0, 0, 0, 0}},
    {3, "Battle Tactics", 204, {0, 1, 2, 3, 4, 5}, {0, 0, 0, 0, 0, 0}},
    {4, "Call Critters", 260, {55, 60, 65, 70, 75, 80}, {3, 4, 5, 6, 7, 8}},
    {5, "War Drums", 206, {30, 40, 50, 60, 70, 80}, {20, 25, 30, 35, 40, 45}},
    {6, "Defender", 207, {0, 1, 2, 3, 4, 5}, {0, 0, 0, 0, 0, 0}},
    {7, "Raise The Dead", 208, {0, 10, 20, 30, 40, 50}, {0, 0, 0, 0, 0, 0}},
    {8, "Lion Heart", 209, {40, 60, 80, 100, 120, 140}, {0, 0, 0, 0, 0, 0}},
    {9, "Airstrike", 210, {30, 35, 40, 45, 50, 55}, {4, 6, 8, 9, 11, 13}},
    {10, "Archery", 211, {0, 1, 2, 3, 4, 5}, {0, 2, 4, 6, 8, 10}},
    {11, "Cause Fear", 212, {18, 26, 34, 42, 50, 58}, {0, 0, 0, 0, 0, 0}},
    {12, "Archaeology", 213, {0, 10, 20, 30, 40, 50}, {10, 11, 12, 13, 14, 15}},
    {13, "Siegemaster", 214, {0, 50, 100, 150, 200, 250}, {0, 40, 80, 120, 160, 200}},
    {14, "Lightning Storm", 215, {33, 41, 49, 57, 65, 73}, {3, 4, 6, 7, 8, 10}},
    {15, "Iron Gauntlets", 216, {40, 45, 50, 55, 60, 65}, {3, 4, 6, 8, 10, 11}},
    {16, "Mass Heal", 217, {100, 100, 100, 100, 100, 100}, {0, 25, 50, 75, 100, 125}},
};

std::string n(int v) {
    return std::to_string(v);
}

// The description of a power from its amounts, word for word as the game shows it.
// Armourer, Airstrike and Siegemaster read as our own texts say.
std::string expectedDesc(int power, int a, int b) {
    // Powers with one amount in their text ignore the other. The last branch stands for power 16,
    // whose first amount is 100 at every level and is left out of the text, so a new power needs
    // its own case or it would be given the healing text.
    switch (power) {
    case 0:
        return n(a) + "% discount on all transactions when buying your army.";
    case 1:
        return "+" + n(a) + " health bonus to all soldiers in your army.";
    case 2:
        return "+" + n(a) + " damage bonus to all soldiers in your army.";
    case 3:
        return "+" + n(a) + " attack bonus to all soldiers in your army.";
    case 4:
        return n(a) + "% chance of " + n(b) + " damage to foes. (Auto 20% damage to leader / colossus)";
    case 5:
        return "Drums to boost morale by " + n(a) + ". Has a " + n(b) + "% chance to cause fear.";
    case 6:
        return "+" + n(a) + " defence bonus to all soldiers in your army.";
    case 7:
        return "Resurrects " + n(a) + " dead soldiers as ghostly warriors.";
    case 8:
        return "A powerful speech that boosts your army's morale by " + n(a) + ".";
    case 9:
        return n(a) + "% chance of " + n(b) +
               " damage. Damages castle. (Auto 33% damage to leader / colossus)";
    case 10:
        return "Improves your ranged troops attacks by " + n(a) + " and damage by " + n(b) + ".";
    case 11:
        return n(a) + "% chance of foes fleeing the battle. (Leaders and colossus are immune)";
    case 12:
        return "Improves your chances of finding better treasure while digging by " + n(a) + "%";
    case 13:
        return "+" + n(a) + " wall strength to your castle and +" + n(b) + " damage to your catapults.";
    case 14:
        return n(a) + "% chance of " + n(b) + " damage to foes. (Auto 20% damage to leader / colossus)";
    case 15:
        return n(a) + "% chance of " + n(b) + " damage. (Auto 25% damage to leader / colossus)";
    default:
        return "Fully heals " + n(b) +
               "% of your army's injured troops. (Auto heals 50% of leader / colossus)";
    }
}

int sentenceCount(const std::string& text) {
    int count = 0;
    // An end mark counts when a space or the end of the text follows it. "Costs 9.5 gold." is one
    // sentence because the first point is followed by a digit, and three dots in a row count once,
    // at the last dot. Empty text gives 0.
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((text[i] == '.' || text[i] == '!' || text[i] == '?') &&
            (i + 1 == text.size() || text[i + 1] == ' '))
            ++count;
    return count;
}

} // namespace

TEST(tomeOfSpells, everyPowerAmountsAtLevelsZeroToFive) {
    // Guards the loops over this table: with a row missing, they would still pass while leaving a
    // power untested.
    ASSERT_EQ(kPowers.size(), 17u);
    for (const PowerRow& row : kPowers) {
        for (int level = 0; level <= 5; ++level) {
            const auto details = tomeOfSpells::getSpellDetails(row.number, level);
            EXPECT_EQ(details[0], row.a[level]) << row.name << " A at level " << level;
            EXPECT_EQ(details[1], row.b[level]) << row.name << " B at level " << level;
        }
    }
}

TEST(tomeOfSpells, recordCarriesNameIconAmountsAndDescriptionAtEveryLevel) {
    for (const PowerRow& row : kPowers) {
        for (int level = 0; level <= 5; ++level) {
            // A new record for each level keeps a value left by an earlier call from hiding one
            // that getSpell failed to write.
            SpellRecord record;
            tomeOfSpells::getSpell(record, row.number, level);
            EXPECT_EQ(record.spellNumber, row.number);
            EXPECT_EQ(record.spellLevel, level);
            // The field names fit the attacking powers best, but the amounts are stored the same
            // way for the others. Mercantile at level 3 has a hitChance of 30, which its text
            // shows as a 30% discount.
            EXPECT_EQ(record.hitChance, row.a[level]) << row.name;
            EXPECT_EQ(record.damage, row.b[level]) << row.name;
            EXPECT_EQ(record.spellName, row.name);
            EXPECT_EQ(record.iconName, row.icon) << row.name;
            EXPECT_EQ(record.essenceCost, 100) << row.name;
            EXPECT_EQ(record.spellDesc, expectedDesc(row.number, row.a[level], row.b[level]))
                << row.name << " at level " << level;
            // The flavour text is held to a length of one to three sentences, not to exact words,
            // so it can be reworded freely within that.
            const int sentences = sentenceCount(record.spellFlavour);
            EXPECT_GE(sentences, 1) << row.name;
            EXPECT_LE(sentences, 3) << row.name;
        }
    }
}

// The two flags exclude each other here: powers 8 and 9 carry castInBattleOnly and have
// castInBattle false. Eight powers, such as 0 and 12, carry neither.
TEST(tomeOfSpells, castFlagsMarkTheBattleBarPowers) {
    const std::vector<int> castInBattle{4, 5, 7, 11, 14, 15, 16};
    const std::vector<int> battleOnly{8, 9};
    for (int power = 0; power <= 16; ++power) {
        // The record must be new for each power, because castInBattleOnly stays set once written.
        // A shared one would still show the mark of power 9 when power 10 is checked.
        SpellRecord record;
        tomeOfSpells::getSpell(record, power, 1);
        const bool cast = std::find(castInBattle.begin(), castInBattle.end(), power) != castInBattle.end();
        const bool only = std::find(battleOnly.begin(), battleOnly.end(), power) != battleOnly.end();
        EXPECT_EQ(record.castInBattle, cast) << "power " << power;
        EXPECT_EQ(record.castInBattleOnly, only) << "power " << power;
    }
}

TEST(tomeOfSpells, halvesRoundUp) {
    EXPECT_EQ(tomeOfSpells::getSpellDetails(tomeOfSpells::CALL_LIGHTNING, 5)[1], 10); // 9.5
    // This is the case that tells the rounding rules apart: rounding halves to the even number
    // would give 2 here, and cutting off the fraction would too.
    EXPECT_EQ(tomeOfSpells::getSpellDetails(tomeOfSpells::IRON_GAUNTLETS, 0)[1], 3);  // 2.5
    EXPECT_EQ(tomeOfSpells::getSpellDetails(tomeOfSpells::IRON_GAUNTLETS, 4)[1], 10); // 9.5
}

// The text is written out in full instead of built by expectedDesc, so a mistake shared by that
// helper and the game's own text would still show.
TEST(tomeOfSpells, callCrittersAtLevelOneNamesSixtyPercentAndFourDamage) {
    SpellRecord record;
    tomeOfSpells::getSpell(record, tomeOfSpells::SUMMON_CRITTERS, 1);
    EXPECT_EQ(record.spellDesc, "60% chance of 4 damage to foes. (Auto 20% damage to leader / colossus)");
}

TEST(tomeOfSpells, unknownPowerNumbersGiveZeroAmountsAndABareRecord) {
    for (int number : {-1, 17, 99}) {
        EXPECT_EQ(tomeOfSpells::getSpellDetails(number, 3), (tomeOfSpells::SpellDetails{0, 0}));
        // The empty texts and the zero icon below depend on the record being new, since an unknown
        // number leaves the texts as they were.
        SpellRecord record;
        tomeOfSpells::getSpell(record, number, 2);
        // The number and level asked for are echoed even though no such power exists, so a caller
        // cannot tell an unknown power by spellNumber alone. The cost is still set to 100.
        EXPECT_EQ(record.spellNumber, number);
        EXPECT_EQ(record.spellLevel, 2);
        EXPECT_EQ(record.hitChance, 0);
        EXPECT_EQ(record.damage, 0);
        EXPECT_EQ(record.essenceCost, 100);
        EXPECT_FALSE(record.castInBattle);
        EXPECT_EQ(record.spellName, "");
        EXPECT_EQ(record.iconName, 0);
        EXPECT_EQ(record.spellDesc, "");
    }
    EXPECT_EQ(tomeOfSpells::getSpellDetails(17, 3), (tomeOfSpells::SpellDetails{0, 0}));
    EXPECT_EQ(tomeOfSpells::getSpellDetails(-1, 1), (tomeOfSpells::SpellDetails{0, 0}));
}

TEST(tomeOfSpells, refillingARecordReplacesWhatItWritesAndKeepsABattleOnlyMark) {
    SpellRecord record;
    tomeOfSpells::getSpell(record, tomeOfSpells::AIRSTRIKE, 3);
    // Stops the test here if the mark was not set, since the later check that it survives would
    // then mean nothing.
    ASSERT_TRUE(record.castInBattleOnly);
    tomeOfSpells::getSpell(record, tomeOfSpells::MASS_HEAL, 2);
    EXPECT_EQ(record.spellName, "Mass Heal");
    EXPECT_EQ(record.spellNumber, 16);
    EXPECT_EQ(record.hitChance, 100);
    EXPECT_EQ(record.damage, 50);
    // castInBattle is written on each fill, in both directions: true here for Mass Heal, then
    // false again for the unknown number below.
    EXPECT_TRUE(record.castInBattle);
    EXPECT_TRUE(record.castInBattleOnly); // written earlier, never cleared

    // An unknown number on a filled record keeps the earlier texts.
    tomeOfSpells::getSpell(record, -1, 1);
    EXPECT_EQ(record.spellName, "Mass Heal");
    EXPECT_FALSE(record.castInBattle);
    EXPECT_EQ(record.hitChance, 0);
}

TEST(tomeOfSpells, powerNumbersAndTheirCount) {
    // The constant is the highest power number, not the count. There are 17 powers, 0 to 16, so a
    // loop over them must include it.
    EXPECT_EQ(tomeOfSpells::maxSpells, 16);
    // The order of this list is the test: each constant must equal its position. Some constants
    // differ from the name shown to the player, for example LEADERSHIP is 8, "Lion Heart", and
    // OFFENSIVE_TACTICS is 3, "Battle Tactics".
    const std::array<int, 17> numbers{
        tomeOfSpells::MERCANTILE,        tomeOfSpells::ARMOURER,        tomeOfSpells::WEAPONSMITH,
        tomeOfSpells::OFFENSIVE_TACTICS, tomeOfSpells::SUMMON_CRITTERS, tomeOfSpells::WAR_DRUMS,
        tomeOfSpells::DEFENSIVE_TACTICS, tomeOfSpells::RAISE_DEAD,      tomeOfSpells::LEADERSHIP,
        tomeOfSpells::AIRSTRIKE,         tomeOfSpells::ARCHERY,         tomeOfSpells::CAUSE_FEAR,
        tomeOfSpells::ARCHAEOLOGY,       tomeOfSpells::SIEGE_MASTERY,   tomeOfSpells::CALL_LIGHTNING,
        tomeOfSpells::IRON_GAUNTLETS,    tomeOfSpells::MASS_HEAL};
    for (int i = 0; i < 17; ++i)
        EXPECT_EQ(numbers[i], i);
}
