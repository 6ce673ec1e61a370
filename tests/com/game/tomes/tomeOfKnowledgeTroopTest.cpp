/*
 * Checks the troop titles and descriptions that tomeOfKnowledge picks from a troop key, a leader
 * number and, for titles, a level. Leaders 1 to 4 and 7 to 10 have texts of their own; other
 * leaders and unlisted keys fall back to a default. The tests cover both sides of that split, then
 * tie the parts together: keys made by CharacterTypes must reach the faction titles, and each
 * description must mention the title or colossus name it belongs to.
 */
#include "com/game/tomes/tomeOfKnowledge.h"

#include "com/game/tomes/CharacterTypes.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace {

// Fills the static lists before each test, since the colossus titles are compared with
// colossusNamesArray.
class TroopTitlesTest : public ::testing::Test {
protected:
    void SetUp() override { tomeOfKnowledge::setupTome(); }
};

TEST_F(TroopTitlesTest, TitlesByFactionKindAndLevel) {
    // Levels outside 1 and 2 are clamped: 0 and -4 give the first title, 9 gives the second. The
    // default set follows the same two steps, so an unknown key at level 2 is a "Master Soldier",
    // not a "Greenhorn Soldier".
    const std::vector<std::tuple<std::string, int, int, std::string>> cases{
        {"heavy", 3, 1, "Immortal"},
        {"heavy", 3, 2, "Titanium Immortal"},
        {"heavy", 3, 0, "Immortal"},
        {"heavy", 3, -4, "Immortal"},
        {"heavy", 3, 9, "Titanium Immortal"},
        {"light", 1, 0, "Beastman"},
        {"light", 1, 2, "Apex Beastman"},
        {"ranged", 1, 1, "Bow Macaque"},
        {"cavalry", 1, 2, "Simian Hero"},
        {"cavalry", 2, 2, "Silver Circle Knight"},
        {"heavy", 2, 1, "Champion"},
        {"light", 3, 2, "Titanium Guard"},
        {"ranged", 4, 2, "Fanatic Auxiliary"},
        {"cavalry", 4, 1, "Praetorian"},
        {"cavalry", 7, 1, "Polar Barbarian"},
        {"cavalry", 7, 2, "Metal Barbarian"},
        {"light", 7, 2, "Metal Berserker"},
        {"heavy", 8, 1, "Knight"},
        {"cavalry", 8, 2, "Clerist Lord"},
        {"ranged", 9, 2, "Elite Scout"},
        {"cavalry", 9, 1, "Cavalry"},
        {"ranged", 10, 1, "Skeletal Archer"},
        {"ranged", 10, 2, "Mortus  Archer"},
        {"cavalry", 10, 2, "Mortus Champion"},
        // The default set.
        {"light", 5, 1, "Greenhorn Soldier"},
        {"light", 5, 2, "Master Soldier"},
        {"heavy", 6, 0, "Greenhorn Soldier"},
        {"ranged", 0, 2, "Master Soldier"},
        {"cavalry", 11, 1, "Greenhorn Soldier"},
        {"captain", 2, 0, "Greenhorn Soldier"},
        {"captain", 2, 2, "Master Soldier"},
        {"peasant", 9, 1, "Greenhorn Soldier"},
        {"peasant", 9, 2, "Master Soldier"},
        {"catapult", 4, 2, "Master Soldier"},
        {"", 1, 0, "Greenhorn Soldier"},
        {"colossus", 0, 0, "Greenhorn Soldier"},
        {"colossus", 5, 2, "Master Soldier"},
    };
    for (const auto& [key, leader, level, title] : cases)
        EXPECT_EQ(tomeOfKnowledge::getSoldierRanks(key, leader, level), title)
            << key << " of " << leader << " at " << level;
}

TEST_F(TroopTitlesTest, ColossusIsTitledWithItsName) {
    for (int leader : {1, 2, 3, 4, 7, 8, 9, 10}) {
        const auto& name = tomeOfKnowledge::colossusNamesArray[leader];
        // Without this check an empty name would match an empty title and the comparison below
        // would prove nothing.
        ASSERT_FALSE(name.empty());
        for (int level : {0, 1, 2})
            EXPECT_EQ(tomeOfKnowledge::getSoldierRanks("colossus", leader, level), name);
    }
}

// Goes from the numeric troop code through getCharacterType to the title. A key spelt differently
// on either side would fall to the default set, so a faction title such as "Royal Bowman" shows
// that the two agree. The captain has no faction title and does get the default.
TEST_F(TroopTitlesTest, KeysOfTheTroopCodesReachTheFactionTitles) {
    EXPECT_EQ(tomeOfKnowledge::getSoldierRanks(CharacterTypes::getCharacterType(CharacterTypes::RANGED_TROOP),
                                               2, 2),
              "Royal Bowman");
    EXPECT_EQ(
        tomeOfKnowledge::getSoldierRanks(CharacterTypes::getCharacterType(CharacterTypes::LIGHT_TROOP), 2, 1),
        "Footman");
    EXPECT_EQ(
        tomeOfKnowledge::getSoldierRanks(CharacterTypes::getCharacterType(CharacterTypes::HEAVY_TROOP), 4, 2),
        "Fanatic Centurion");
    EXPECT_EQ(tomeOfKnowledge::getSoldierRanks(
                  CharacterTypes::getCharacterType(CharacterTypes::CAVALRY_TROOP), 9, 2),
              "Elite Cavalry");
    EXPECT_EQ(
        tomeOfKnowledge::getSoldierRanks(CharacterTypes::getCharacterType(CharacterTypes::CAPTAIN), 9, 2),
        "Master Soldier");
}

TEST(TroopDescriptions, ByLeaderAndKindWithFallbacks) {
    // The catapult text is the same for any leader tested, real or not, so the one read for leader
    // 0 serves as the reference for the others.
    const std::string catapult = tomeOfKnowledge::getSoldierDescription(0, "catapult");
    const std::string fallback = "A great soldier.";
    EXPECT_NE(catapult, fallback);
    for (int leader : {-1, 0, 1, 5, 6, 10, 11, 40}) {
        EXPECT_EQ(tomeOfKnowledge::getSoldierDescription(leader, "catapult"), catapult) << leader;
        EXPECT_EQ(tomeOfKnowledge::getSoldierDescription(leader, "captain"), fallback) << leader;
        EXPECT_EQ(tomeOfKnowledge::getSoldierDescription(leader, "peasant"), fallback) << leader;
        EXPECT_EQ(tomeOfKnowledge::getSoldierDescription(leader, ""), fallback) << leader;
    }
    // A known troop key is not enough: for a leader without a faction even "light" or "colossus"
    // gives the fallback.
    for (int leader : {0, 5, 6, 11})
        for (const char* key : {"light", "ranged", "heavy", "cavalry", "colossus"})
            EXPECT_EQ(tomeOfKnowledge::getSoldierDescription(leader, key), fallback) << leader << key;
    std::set<std::string> texts;
    for (int leader : {1, 2, 3, 4, 7, 8, 9, 10})
        for (const char* key : {"light", "ranged", "heavy", "cavalry", "colossus"}) {
            const auto text = tomeOfKnowledge::getSoldierDescription(leader, key);
            EXPECT_NE(text, fallback);
            texts.insert(text);
        }
    // Eight leaders times five kinds gives 40 texts, and the set only reaches that size if no
    // description is used twice.
    EXPECT_EQ(texts.size(), 40u);
}

TEST(TroopDescriptions, NameTheFactionsTroopKind) {
    // This suite has no fixture, so the lists behind the titles and colossus names are filled
    // here.
    tomeOfKnowledge::setupTome();
    for (int leader : {1, 2, 3, 4, 7, 8, 9, 10}) {
        for (const char* key : {"light", "ranged", "heavy", "cavalry"}) {
            const auto text = tomeOfKnowledge::getSoldierDescription(leader, key);
            // Level 1 gives the plain title without the veteran's wording. Cutting its last two
            // letters turns "Footman" into "Footm", which is also found in "Footmen".
            const auto title = tomeOfKnowledge::getSoldierRanks(key, leader, 1);
            // The stem, so that a plural names the kind too.
            EXPECT_NE(text.find(title.substr(0, title.size() - 2)), std::string::npos) << title << ": " << text;
        }
        const auto colossus = tomeOfKnowledge::getSoldierDescription(leader, "colossus");
        EXPECT_NE(colossus.find(tomeOfKnowledge::colossusNamesArray[leader]), std::string::npos) << colossus;
    }
}

} // namespace
