/*
 * Checks what tomeOfIslands::defineIsland writes into a SeaObject for a province id, along with
 * the sky, terrain and income lookups beside it. Tests of single provinces build fresh records
 * through defined and compare them with kRows, with the fallback record or with one another, and
 * need no game. Income is tested on the IslandsOnTheMap fixture, because tallyIslandIncome
 * receives ids alone and reads the gold from the map in GlobalVars. The neighbour lists are also
 * walked as a graph, and the improved provinces are matched with the leaders' homes from
 * tomeOfCharacters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <queue>
#include <set>
#include <string>
#include <vector>

#include "com/game/GlobalVars.h"
#include "com/game/tomes/tomeOfCharacters.h"
#include "com/game/tomes/tomeOfIslands.h"
#include "com/game/tomes/tomeOfKnowledge.h"
#include "com/game/tomes/tomeOfOceans.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SeaObject.h"

namespace {

// Expected fields of one province: gold is compared with itemValue and background with bgFrame.
// Neighbours are compared as a vector, so their order and any repeated entry count too.
struct Row {
    int id;
    int gold;
    std::vector<int> neighbours;
    int background;
    bool improved;
};

// The province table, row by row.
const std::vector<Row> kRows{
    {1, 4, {3, 2, 7}, 11, false},
    {2, 4, {1, 7, 3}, 11, false},
    {3, 10, {1, 2, 7, 4, 8, 13}, 11, true},
    {4, 6, {3, 5}, 11, false},
    {5, 10, {4, 6, 11}, 4, true},
    {6, 4, {5, 11}, 13, false},
    {7, 6, {1, 2, 3, 13}, 11, false},
    {8, 10, {3, 9, 15, 14, 13}, 12, false},
    {9, 6, {8, 10, 15, 16}, 4, false},
    {10, 4, {9, 16, 11}, 4, false},
    {11, 4, {5, 6, 12, 10}, 13, false},
    {12, 6, {11}, 9, false},
    {13, 4, {3, 13, 14, 8, 7}, 10, false},
    {14, 8, {8, 13, 15, 19, 18, 20}, 5, false},
    {15, 14, {9, 16, 24, 19, 14, 8}, 12, true},
    {16, 6, {10, 9, 15, 24, 17}, 1, false},
    {17, 10, {16, 24, 25, 32}, 12, true},
    {18, 6, {20, 14, 19, 23, 21}, 13, false},
    {19, 4, {15, 24, 25, 22, 23, 18, 14}, 10, false},
    {20, 10, {18, 14}, 15, true},
    {21, 4, {18, 23, 22, 31, 28}, 15, false},
    {22, 8, {23, 19, 25, 31, 21, 32}, 11, false},
    {23, 12, {18, 19, 22, 21}, 15, true},
    {24, 4, {15, 16, 17, 25, 19}, 10, false},
    {25, 8, {24, 17, 32, 22, 19}, 15, false},
    {26, 6, {28, 29}, 9, false},
    {27, 4, {31, 33}, 13, false},
    {28, 8, {21, 26, 31, 30, 29}, 14, false},
    {29, 10, {26, 28, 30}, 6, true},
    {30, 4, {29, 28}, 14, false},
    {31, 4, {28, 21, 22, 27, 32, 22}, 13, false},
    {32, 8, {17, 25, 31, 22}, 7, false},
    {33, 10, {27}, 14, true},
};

// The id given to the constructor is what defineIsland goes by, so ids outside the table can be
// passed to get the fallback record.
std::shared_ptr<SeaObject> defined(int id) {
    auto p = std::make_shared<SeaObject>(id, "island");
    tomeOfIslands::defineIsland(*p);
    return p;
}

// Counts the places where a word starts, so a run of spaces adds nothing: "a  b" gives 2. Only the
// space character separates words.
int words(const std::string& s) {
    int n = 0;
    bool in = false;
    for (char c : s) {
        if (c != ' ' && !in) ++n;
        in = c != ' ';
    }
    return n;
}

// A game whose map holds the 34 defined provinces.
class IslandsOnTheMap : public ::testing::Test {
protected:
    std::shared_ptr<GameDataObject> game = std::make_shared<GameDataObject>();
    // Id 0 goes in first so that a position in islands equals the province id, which incomeTallies
    // relies on when it changes islands[15].
    void SetUp() override {
        game->oceanMap = std::make_shared<tomeOfOceans>();
        for (int id = 0; id <= 33; ++id)
            game->oceanMap->islands.push_back(defined(id));
        GlobalVars::gameDataObject = game;
    }
    // Keeps the game from leaking into later tests. Resetting a pointer that a test has already
    // emptied does no harm.
    void TearDown() override { GlobalVars::gameDataObject.reset(); }
};

} // namespace

TEST(tomeOfIslands, everyRowOfTheTable) {
    int total = 0;
    for (const Row& row : kRows) {
        const auto p = defined(row.id);
        SCOPED_TRACE("province " + std::to_string(row.id));
        EXPECT_EQ(p->itemValue, row.gold);
        EXPECT_EQ(p->neighboursArray, row.neighbours);
        EXPECT_EQ(p->bgFrame, row.background);
        EXPECT_EQ(p->improved, row.improved);
        EXPECT_EQ(p->crewHere, 0);
        total += p->itemValue;
    }
    // The sum of the gold column, which incomeTallies expects again when it tallies all 33
    // provinces. A change to one province's gold has to be carried into both.
    EXPECT_EQ(total, 226);
}

TEST(tomeOfIslands, theDefaultRecord) {
    // Ids below, at and above the edges of the table all get the same fallback. Its long texts are
    // pinned by exact length, so even a one-letter edit that changes the length shows up here.
    for (int id : {0, 40, -2}) {
        const auto p = defined(id);
        EXPECT_EQ(p->itemValue, 0);
        EXPECT_TRUE(p->neighboursArray.empty());
        EXPECT_EQ(p->bgFrame, tomeOfIslands::BG_BEACH);
        EXPECT_FALSE(p->improved);
        EXPECT_EQ(p->itemName, "Unknown Land");
        EXPECT_EQ(p->terrainInfo.size(), 26u);
        EXPECT_EQ(p->improveTextA.size(), 214u);
        EXPECT_EQ(p->improveTextB.size(), 211u);
        EXPECT_FALSE(p->tribeName.empty());
    }
}

TEST(tomeOfIslands, theGraphIsMutualAndConnectedButForItsTwoOddities) {
    // Sized 34 so that a province id can serve as the index; slot 0 stays empty.
    std::vector<std::vector<int>> lists(34);
    for (int id = 1; id <= 33; ++id)
        lists[id] = defined(id)->neighboursArray;
    // The two exceptions are pinned first: province 13 lists itself, and province 31 lists 22 at
    // positions 2 and 5. Removing either from the table fails here as well as in
    // everyRowOfTheTable.
    EXPECT_EQ(lists[13][1], 13);
    EXPECT_EQ(std::count(lists[31].begin(), lists[31].end(), 22), 2);
    EXPECT_EQ(lists[31][2], 22);
    EXPECT_EQ(lists[31][5], 22);
    for (int a = 1; a <= 33; ++a) {
        std::set<int> seen;
        for (int b : lists[a]) {
            // Lets the second 22 of province 31 through and no other repeat. The first one still
            // gets the checks below, because seen doesn't hold 22 yet.
            if (a == 31 && b == 22 && seen.count(22)) continue;
            EXPECT_TRUE(seen.insert(b).second) << a << " lists " << b << " twice";
            if (a == b) {
                EXPECT_EQ(a, 13);
                continue;
            }
            // Borders have to be listed from both sides: 1 lists 3, so 3 must list 1.
            EXPECT_NE(std::find(lists[b].begin(), lists[b].end(), a), lists[b].end()) << a << " -> " << b;
        }
    }
    // Breadth-first walk from province 1. insert reports true only for a province not met before,
    // so each is queued once and the loop ends despite the cycles. Reaching 33 means no province
    // is cut off.
    std::set<int> reached{1};
    std::queue<int> open;
    open.push(1);
    while (!open.empty()) {
        const int at = open.front();
        open.pop();
        for (int next : lists[at])
            if (reached.insert(next).second) open.push(next);
    }
    EXPECT_EQ(reached.size(), 33u);
}

TEST(tomeOfIslands, theImprovedProvincesAreTheLeadersHomes) {
    // Compares two sources that must agree: the improved flags of the provinces and the
    // startingIsland of the eight leaders. Moving a leader's home means changing both.
    std::set<int> homes;
    for (int n : {1, 2, 3, 4, 7, 8, 9, 10}) {
        SailorObject l;
        l.characterNum = n;
        tomeOfCharacters::getCaptain(l);
        homes.insert(l.startingIsland);
    }
    std::set<int> improved;
    for (int id = 1; id <= 33; ++id)
        if (defined(id)->improved) improved.insert(id);
    EXPECT_EQ(improved, homes);
    EXPECT_EQ(defined(15)->itemValue, 14); // a home starts improved at its single-doubled value
}

TEST(tomeOfIslands, textsMeetTheirForms) {
    tomeOfKnowledge::setupTome();
    std::set<std::string> offers, results, descriptions;
    // These seven share one improvement offer. Province 5 is a home too but isn't among them, so
    // its offer must be unique like those of ordinary provinces; that leaves 33 - 7 = 26 distinct
    // offers.
    const std::set<int> capitals{3, 15, 17, 20, 23, 29, 33};
    const auto fallback = defined(0);
    std::string capitalOffer;
    for (int id = 1; id <= 33; ++id) {
        const auto p = defined(id);
        SCOPED_TRACE("province " + std::to_string(id));
        EXPECT_EQ(p->itemName, tomeOfKnowledge::landArray.at(id)); // the map shows the same names
        EXPECT_GE(p->itemName.size(), 5u);
        EXPECT_LE(p->itemName.size(), 15u);
        EXPECT_GE(words(p->itemName), 1);
        EXPECT_LE(words(p->itemName), 3);
        // Province 20 is the one row that keeps the fallback tribe name; the others must replace
        // it.
        if (id == 20) {
            EXPECT_EQ(p->tribeName, fallback->tribeName);
        } else {
            EXPECT_NE(p->tribeName, fallback->tribeName);
            EXPECT_GE(p->tribeName.size(), 5u);
            EXPECT_LE(p->tribeName.size(), 13u);
            EXPECT_LE(words(p->tribeName), 2);
        }
        EXPECT_GE(p->terrainInfo.size(), 235u);
        EXPECT_LE(p->terrainInfo.size(), 576u);
        EXPECT_GE(p->improveTextA.size(), 179u);
        EXPECT_LE(p->improveTextA.size(), 338u);
        EXPECT_GE(p->improveTextB.size(), 171u);
        EXPECT_LE(p->improveTextB.size(), 337u);
        for (const std::string* text : {&p->terrainInfo, &p->improveTextA, &p->improveTextB})
            EXPECT_EQ(text->find('\n'), std::string::npos);
        if (capitals.count(id)) {
            // The first capital met, province 3, sets the wording that the other six must repeat.
            if (capitalOffer.empty()) capitalOffer = p->improveTextA;
            EXPECT_EQ(p->improveTextA, capitalOffer);
        } else {
            EXPECT_TRUE(offers.insert(p->improveTextA).second);
        }
        // Result texts and descriptions must differ across all 33 provinces, capitals included,
        // unlike the offers.
        EXPECT_TRUE(results.insert(p->improveTextB).second);
        EXPECT_TRUE(descriptions.insert(p->terrainInfo).second);
    }
    EXPECT_EQ(capitalOffer.size(), 228u);
    EXPECT_EQ(offers.count(capitalOffer), 0u);
    EXPECT_EQ(offers.size(), 26u);
}

TEST(tomeOfIslands, aSecondDefinitionOnAFilledRecordKeepsImproved) {
    auto p = defined(4);
    // Row 4 is not improved in the table, so a define that wrote false would undo what the player
    // had built.
    p->improved = true;
    tomeOfIslands::defineIsland(*p);
    EXPECT_TRUE(p->improved);
    EXPECT_EQ(p->itemValue, 6);
}

TEST(tomeOfIslands, skyAndTerrainWords) {
    for (int code = 0; code <= 16; ++code)
        EXPECT_EQ(tomeOfIslands::showSky(code), code == 2 || code == 5 || code == 7) << code;
    const std::vector<std::string> words{"",       "forest",  "coastal", "forest", "forest", "hills",
                                         "desert", "canyons", "jungle",  "hills",  "fields", "mountains",
                                         "urban",  "swamp",   "desert",  "canyons"};
    // An ASSERT and not an EXPECT, since the loop below would read past the end of a shorter
    // terrainStrings.
    ASSERT_EQ(tomeOfIslands::terrainStrings.size(), words.size());
    for (std::size_t i = 0; i < words.size(); ++i)
        EXPECT_EQ(tomeOfIslands::terrainStrings[i], words[i]) << i;
}

TEST_F(IslandsOnTheMap, incomeTallies) {
    std::vector<int> all;
    for (int id = 1; id <= 33; ++id)
        all.push_back(id);
    EXPECT_EQ(tomeOfIslands::tallyIslandIncome({}), 0);
    // A repeated id counts once: 14, not 28.
    EXPECT_EQ(tomeOfIslands::tallyIslandIncome({15, 15}), 14);
    // Neither id adds anything: province 0 is on the map but worth 0, and 40 has no place on it.
    EXPECT_EQ(tomeOfIslands::tallyIslandIncome({0, 40}), 0);
    EXPECT_EQ(tomeOfIslands::tallyIslandIncome(all), 226);
    // Gold is read from the map at the time of the call, not from the table, so the changed
    // province gives 28 + 8 = 36 together with province 14.
    game->oceanMap->islands[15]->itemValue = 28; // improved since
    EXPECT_EQ(tomeOfIslands::tallyIslandIncome({15, 14}), 36);
    // With no game set, the tally must come back as 0.
    GlobalVars::gameDataObject.reset();
    EXPECT_EQ(tomeOfIslands::tallyIslandIncome({15}), 0);
}
