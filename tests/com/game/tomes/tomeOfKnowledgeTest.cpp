/*
 * Checks the rule numbers, colours and word lists of tomeOfKnowledge against literal expected
 * values. The lists are static and filled by setupTome, so the list tests go through a fixture
 * that calls it first, while the KnowledgeRules tests read constants and functions without calling
 * it. Most list tests are table-driven: a row holds a pointer to a list, an index and the expected
 * word. Others check properties across a whole list, such as distinct names, a correct article, or
 * equal content after a second setup.
 */
#include "com/game/tomes/tomeOfKnowledge.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Runs setupTome before each test of this suite, so setup happens many times in one process. That
// is only harmless while setupTome rebuilds the lists instead of adding to them, which
// SetupAgainBuildsTheSameLists checks.
class KnowledgeListsTest : public ::testing::Test {
protected:
    void SetUp() override { tomeOfKnowledge::setupTome(); }
};

TEST(KnowledgeRules, RuleNumbersAndWages) {
    EXPECT_EQ(tomeOfKnowledge::maxSkillLevel, 16);
    EXPECT_EQ(tomeOfKnowledge::maxTroopsRank, 1);
    EXPECT_EQ(tomeOfKnowledge::baseCatapultDamage, 30);
    EXPECT_EQ(tomeOfKnowledge::upgradeCatapultDamage, 20);
    EXPECT_EQ(tomeOfKnowledge::maxCatapultRank, 7);
    EXPECT_EQ(tomeOfKnowledge::baseTroopUpgradeCost, 2000);
    EXPECT_EQ(tomeOfKnowledge::armySalarySettings, (std::vector<int>{10, 2, -10, -20}));
    EXPECT_EQ(tomeOfKnowledge::armySalaryArray,
              (std::vector<std::string>{"Double Wages", "Normal Wages", "Half Wages", "Not Being Paid!"}));
    EXPECT_EQ(tomeOfKnowledge::getMaxCrew(), 100);
}

TEST(KnowledgeRules, ProvinceColoursByOwner) {
    // Leaders 1 to 4 and 7 to 10 have a colour of their own. Any other number tested, including
    // the gap at 5 and 6, the unowned 0 and the negative -1, must come back as white, 0xFFFFFF.
    const std::vector<std::pair<int, std::uint32_t>> cases{
        {1, 0xFF0000}, {2, 0x000099},  {3, 0x003300},  {4, 0xFF6600},  {7, 0x006633},
        {8, 0x0033CC}, {9, 0x0080FF},  {10, 0x990000}, {0, 0xFFFFFF},  {5, 0xFFFFFF},
        {6, 0xFFFFFF}, {11, 0xFFFFFF}, {12, 0xFFFFFF}, {16, 0xFFFFFF}, {-1, 0xFFFFFF}};
    for (const auto& [leader, colour] : cases)
        EXPECT_EQ(tomeOfKnowledge::getProvinceColor(leader), colour) << leader;
}

TEST_F(KnowledgeListsTest, ListSizes) {
    // Sizes matter because the lists are read by fixed index. Roman numerals need 101 entries to
    // cover 0 to 100, and landArray needs 34 for slot 0 plus provinces 1 to 33. Pointers keep the
    // table from copying the lists.
    const std::vector<std::pair<const std::vector<std::string>*, std::size_t>> sizes{
        {&tomeOfKnowledge::ranksArray, 10},          {&tomeOfKnowledge::placeRanksArray, 8},
        {&tomeOfKnowledge::numberWordsArray, 21},    {&tomeOfKnowledge::romanNumeralsArray, 101},
        {&tomeOfKnowledge::victoryMarginsArray, 11}, {&tomeOfKnowledge::defeatMarginsArray, 11},
        {&tomeOfKnowledge::survivalRanksArray, 6},   {&tomeOfKnowledge::boulderTypesArray, 8},
        {&tomeOfKnowledge::battlefieldsArray, 16},   {&tomeOfKnowledge::armySizesArray, 4},
        {&tomeOfKnowledge::siegeArray, 3},           {&tomeOfKnowledge::battleNamesArray, 39},
        {&tomeOfKnowledge::landArray, 34},           {&tomeOfKnowledge::monsterNamesArray, 6},
        {&tomeOfKnowledge::colossusNamesArray, 11},  {&tomeOfKnowledge::wizardNames, 13},
        {&tomeOfKnowledge::wizardTitles, 13}};
    for (std::size_t i = 0; i < sizes.size(); ++i)
        EXPECT_EQ(sizes[i].first->size(), sizes[i].second) << "list " << i;
}

TEST_F(KnowledgeListsTest, QuotedEntries) {
    using tk = tomeOfKnowledge;
    // The two margin lists run in opposite directions: victories go from "gritty" at 0 to "mighty"
    // at 10, while defeats start with the worst, "disastrous" at 0, and end with "noble" at 10.
    // Several lists keep an empty or placeholder word at slot 0 so that real entries start at 1.
    const std::vector<std::tuple<const std::vector<std::string>*, int, std::string>> cases{
        {&tk::ranksArray, 0, "1st"},
        {&tk::ranksArray, 9, "10th"},
        {&tk::placeRanksArray, 6, "Seventh"},
        {&tk::placeRanksArray, 7, "Last"},
        {&tk::numberWordsArray, 0, "zero"},
        {&tk::numberWordsArray, 13, "thirteen"},
        {&tk::numberWordsArray, 20, "twenty"},
        {&tk::victoryMarginsArray, 0, "gritty"},
        {&tk::victoryMarginsArray, 10, "mighty"},
        {&tk::defeatMarginsArray, 10 - 10, "disastrous"},
        {&tk::defeatMarginsArray, 10 - 0, "noble"},
        {&tk::defeatMarginsArray, 7, "disappointing"},
        {&tk::survivalRanksArray, 0, ""},
        {&tk::survivalRanksArray, 5, "Impossible"},
        {&tk::boulderTypesArray, 0, "Rock"},
        {&tk::boulderTypesArray, 3, "Mad Cow"},
        {&tk::boulderTypesArray, 7, "Molten Rock"},
        {&tk::battlefieldsArray, 0, ""},
        {&tk::battlefieldsArray, 1, "Petrified Forest"},
        {&tk::battlefieldsArray, 15, "Canyon"},
        {&tk::armySizesArray, 0, "Tiny"},
        {&tk::armySizesArray, 3, "Huge"},
        {&tk::siegeArray, 1, "Siege : Player Attacks"},
        {&tk::siegeArray, 2, "Siege : Player Defends"},
        {&tk::battleNamesArray, 0, " battle"},
        {&tk::battleNamesArray, 23, "n altercation"},
        {&tk::battleNamesArray, 38, " hissy fit"},
        {&tk::landArray, 0, "Unknown Land"},
        {&tk::monsterNamesArray, 0, "No monster"},
        {&tk::colossusNamesArray, 0, ""},
        {&tk::colossusNamesArray, 5, ""},
        {&tk::colossusNamesArray, 6, ""},
        {&tk::wizardNames, 0, ""},
        {&tk::wizardTitles, 0, ""},
    };
    // Reading with at() makes a list that is too short throw and fail the test, where operator[]
    // would read past the end.
    for (const auto& [list, index, expected] : cases)
        EXPECT_EQ(list->at(static_cast<std::size_t>(index)), expected) << expected;
}

TEST_F(KnowledgeListsTest, RomanNumerals) {
    // Picks the subtractive forms (4, 9, 40, 49, 90, 99), the longest numeral shown (88) and both
    // ends of the list. Zero has no Roman form and is stored as the digit "0".
    const std::vector<std::pair<int, std::string>> cases{
        {0, "0"},     {1, "I"},  {4, "IV"},        {9, "IX"},  {14, "XIV"},  {40, "XL"},
        {49, "XLIX"}, {50, "L"}, {88, "LXXXVIII"}, {90, "XC"}, {99, "XCIX"}, {100, "C"}};
    for (const auto& [n, numeral] : cases)
        EXPECT_EQ(tomeOfKnowledge::romanNumeralsArray[n], numeral) << n;
}

TEST_F(KnowledgeListsTest, BattleNamesReadWithTheRightArticle) {
    int an = 0;
    for (const auto& noun : tomeOfKnowledge::battleNamesArray) {
        // A noun carries the rest of its article: " battle" gives "A battle" and "n altercation"
        // gives "An altercation". Dropping the leading space or the "n" would spoil the heading.
        const std::string heading = "A" + noun;
        if (noun.rfind("n ", 0) == 0) {
            ++an;
            EXPECT_EQ(heading.substr(0, 3), "An ") << noun;
            EXPECT_NE(heading[3], ' ') << noun;
        } else {
            // ASSERT leaves the test here for an empty noun, whose first character reads as the
            // terminator, so noun[1] is never read beyond it.
            ASSERT_EQ(noun[0], ' ') << noun;
            EXPECT_NE(noun[1], ' ') << noun;
        }
    }
    EXPECT_EQ(an, 3);
}

TEST_F(KnowledgeListsTest, ProperNamesAreFilledAndDistinct) {
    // A set drops duplicates, so 34 distinct names remain only if no two slots, the "Unknown Land"
    // of slot 0 included, share a name.
    std::set<std::string> provinces(tomeOfKnowledge::landArray.begin(), tomeOfKnowledge::landArray.end());
    EXPECT_EQ(provinces.size(), 34u);
    for (int id = 1; id <= 33; ++id) {
        const auto& name = tomeOfKnowledge::landArray[id];
        EXPECT_GE(name.size(), 5u) << id;
        EXPECT_LE(name.size(), 15u) << id;
    }
    for (int kind = 1; kind <= 5; ++kind)
        EXPECT_FALSE(tomeOfKnowledge::monsterNamesArray[kind].empty()) << kind;
    // Leaders 5 and 6 are left out because their colossus slots are empty by design, as
    // QuotedEntries expects.
    for (int leader : {1, 2, 3, 4, 7, 8, 9, 10})
        EXPECT_FALSE(tomeOfKnowledge::colossusNamesArray[leader].empty());
    for (int slot = 1; slot <= 12; ++slot) {
        EXPECT_FALSE(tomeOfKnowledge::wizardNames[slot].empty()) << slot;
        EXPECT_FALSE(tomeOfKnowledge::wizardTitles[slot].empty()) << slot;
    }
}

TEST_F(KnowledgeListsTest, SetupAgainBuildsTheSameLists) {
    // These are copies, not references, so they keep the content from before the second setup. If
    // setup appended, landArray would grow from 34 to 68 entries and the comparison would fail.
    const auto roman = tomeOfKnowledge::romanNumeralsArray;
    const auto lands = tomeOfKnowledge::landArray;
    tomeOfKnowledge::setupTome();
    EXPECT_EQ(tomeOfKnowledge::romanNumeralsArray, roman);
    EXPECT_EQ(tomeOfKnowledge::landArray, lands);
}

TEST_F(KnowledgeListsTest, WordAtStopsAtTheEndOfAList) {
    // An index equal to the size (6 in a list of six) or below zero gives an empty string, while
    // the last valid one, 100 in the numerals, still gives its word.
    const std::vector<std::tuple<const std::vector<std::string>*, int, std::string>> cases{
        {&tomeOfKnowledge::survivalRanksArray, 6, ""},    {&tomeOfKnowledge::numberWordsArray, 21, ""},
        {&tomeOfKnowledge::numberWordsArray, -1, ""},     {&tomeOfKnowledge::romanNumeralsArray, 101, ""},
        {&tomeOfKnowledge::romanNumeralsArray, 100, "C"}, {&tomeOfKnowledge::numberWordsArray, 7, "seven"}};
    for (const auto& [list, index, expected] : cases)
        EXPECT_EQ(tomeOfKnowledge::wordAt(*list, index), expected);
}

} // namespace
