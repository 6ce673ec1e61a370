/*
 * Checks the text lookups of CharacterTypes against a table of expected answers, and separately
 * pins the numbers behind its named codes. The table uses raw numbers, so a renumbered constant
 * shows up in the second test and a changed key or label in the first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "com/game/tomes/CharacterTypes.h"

namespace {

struct KindRow {
    int code;
    std::string key;
    std::string label;
};

// Codes 0, 5, 10 and -7 match no constant pinned below; they hold the fallback, which is "peasant"
// for key and label alike, the same answer as for -1, 6 and 7.
const std::vector<KindRow> kKinds{
    {-1, "peasant", "peasant"},
    {1, "ranged", "Ranged troop"},
    {2, "light", "Light infantry troop"},
    {3, "heavy", "Heavy infantry troop"},
    {4, "captain", "Leader"},
    {6, "peasant", "peasant"},
    {7, "peasant", "peasant"},
    {8, "cavalry", "Mounted troop"},
    {9, "colossus", "Unique"},
    {0, "peasant", "peasant"},
    {5, "peasant", "peasant"},
    {10, "peasant", "peasant"},
    {-7, "peasant", "peasant"},
};

} // namespace

TEST(CharacterTypes, codesHaveTheirKeysAndLabels) {
    for (const KindRow& row : kKinds) {
        EXPECT_EQ(CharacterTypes::getCharacterType(row.code), row.key) << "code " << row.code;
        EXPECT_EQ(CharacterTypes::getCharacterDesc(row.code), row.label) << "code " << row.code;
    }
}

TEST(CharacterTypes, codeValues) {
    EXPECT_EQ(CharacterTypes::ALL, -1);
    EXPECT_EQ(CharacterTypes::RANGED_TROOP, 1);
    EXPECT_EQ(CharacterTypes::LIGHT_TROOP, 2);
    EXPECT_EQ(CharacterTypes::HEAVY_TROOP, 3);
    EXPECT_EQ(CharacterTypes::CAPTAIN, 4);
    EXPECT_EQ(CharacterTypes::LAND_MONSTER, 6);
    EXPECT_EQ(CharacterTypes::CATAPULT, 7);
    EXPECT_EQ(CharacterTypes::CAVALRY_TROOP, 8);
    EXPECT_EQ(CharacterTypes::COLOSSUS_TROOP, 9);
}
