/*
 * Turns a province number into a filled SeaObject record, and answers what a set of provinces
 * earns and which backgrounds have sky. The numbers come from the table here and the words from
 * ProvinceTexts and WorldNames, joined by the province id. Records have to be defined before
 * income is tallied, because the tally reads the value stored in each record on the running game's
 * map and not the table.
 */
#include "com/game/tomes/tomeOfIslands.h"

#include <string>
#include <vector>

#include <algorithm>

#include "com/game/tomes/knowledge/WorldNames.h"
#include "com/game/tomes/provinces/ProvinceTexts.h"
#include "com/game/tomes/tomeOfOceans.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/RunningGame.h"
#include "com/game/world/SeaObject.h"

namespace {

// One row of the province table. The value is half the gold per turn: the
// definition doubles it.
struct ProvinceRow {
    int value;
    std::vector<int> neighbours; // in the map's own order, oddities included
    int background;
    bool improved; // the eight leaders' homes
};

// The position of a row is its key: province n sits at index n - 1, so inserting or moving a row
// shifts the data of the provinces after it. The table is built on the first call and then shared
// by reference.
const std::vector<ProvinceRow>& rows() {
    using I = tomeOfIslands;
    static const std::vector<ProvinceRow> table{
        {2, {3, 2, 7}, I::BG_ICE, false},                       // 1
        {2, {1, 7, 3}, I::BG_ICE, false},                       // 2
        {5, {1, 2, 7, 4, 8, 13}, I::BG_ICE, true},              // 3
        {3, {3, 5}, I::BG_ICE, false},                          // 4
        {5, {4, 6, 11}, I::BG_WOODS, true},                     // 5
        {2, {5, 11}, I::BG_SWAMP, false},                       // 6
        {3, {1, 2, 3, 13}, I::BG_ICE, false},                   // 7
        {5, {3, 9, 15, 14, 13}, I::BG_TOWN, false},             // 8
        {3, {8, 10, 15, 16}, I::BG_WOODS, false},               // 9
        {2, {9, 16, 11}, I::BG_WOODS, false},                   // 10
        {2, {5, 6, 12, 10}, I::BG_SWAMP, false},                // 11
        {3, {11}, I::BG_HILL2, false},                          // 12
        {2, {3, 13, 14, 8, 7}, I::BG_FIELDS, false},            // 13 lists itself
        {4, {8, 13, 15, 19, 18, 20}, I::BG_HILL, false},        // 14
        {7, {9, 16, 24, 19, 14, 8}, I::BG_TOWN, true},          // 15
        {3, {10, 9, 15, 24, 17}, I::BG_FALSEWOOD, false},       // 16
        {5, {16, 24, 25, 32}, I::BG_TOWN, true},                // 17
        {3, {20, 14, 19, 23, 21}, I::BG_SWAMP, false},          // 18
        {2, {15, 24, 25, 22, 23, 18, 14}, I::BG_FIELDS, false}, // 19
        {5, {18, 14}, I::BG_SANDSTONE, true},                   // 20
        {2, {18, 23, 22, 31, 28}, I::BG_SANDSTONE, false},      // 21
        {4, {23, 19, 25, 31, 21, 32}, I::BG_ICE, false},        // 22
        {6, {18, 19, 22, 21}, I::BG_SANDSTONE, true},           // 23
        {2, {15, 16, 17, 25, 19}, I::BG_FIELDS, false},         // 24
        {4, {24, 17, 32, 22, 19}, I::BG_SANDSTONE, false},      // 25
        {3, {28, 29}, I::BG_HILL2, false},                      // 26
        {2, {31, 33}, I::BG_SWAMP, false},                      // 27
        {4, {21, 26, 31, 30, 29}, I::BG_DESERT2, false},        // 28
        {5, {26, 28, 30}, I::BG_DESERT, true},                  // 29
        {2, {29, 28}, I::BG_DESERT2, false},                    // 30
        {2, {28, 21, 22, 27, 32, 22}, I::BG_SWAMP, false},      // 31 lists 22 twice
        {4, {17, 25, 31, 22}, I::BG_CLIFF, false},              // 32
        {5, {27}, I::BG_DESERT2, true},                         // 33
    };
    return table;
}

} // namespace

void tomeOfIslands::defineIsland(SeaObject& sObj) {
    // Defaults go in first because a known province can keep some of them, such as the people when
    // its text names none. crewHere is zeroed on each call, so defining a record again wipes its
    // count.
    sObj.tribeName = ProvinceTexts::DEFAULT_PEOPLE;
    sObj.crewHere = 0;
    sObj.bgFrame = BG_BEACH;
    sObj.improveTextA = ProvinceTexts::DEFAULT_OFFER;
    sObj.improveTextB = ProvinceTexts::DEFAULT_RESULT;

    const std::vector<std::string>& names = WorldNames::provinceNames();
    const int id = sObj.idNum;
    const ProvinceText* texts = ProvinceTexts::forProvince(id);
    // The text lookup alone decides whether an id is known. Index 0 of the names holds the default
    // name, so real names are indexed by the id itself, while the rows need id - 1.
    if (!texts) {
        sObj.itemName = names.at(0);
        sObj.terrainInfo = ProvinceTexts::DEFAULT_DESCRIPTION;
        sObj.itemValue = 0;
        sObj.neighboursArray.clear();
    } else {
        // at() throws for an id that has texts but no row, so both tables must cover the same ids.
        const ProvinceRow& row = rows().at(id - 1);
        sObj.itemName = names.at(id);
        sObj.terrainInfo = texts->description;
        if (texts->people) sObj.tribeName = texts->people;
        sObj.bgFrame = row.background;
        sObj.itemValue = row.value;
        sObj.neighboursArray = row.neighbours;
        // Only ever switched on here: a record that is already improved stays so when it is
        // defined again.
        if (row.improved) sObj.improved = true;
        sObj.improveTextA = texts->offer;
        sObj.improveTextB = texts->result;
    }
    // Doubling comes last and covers both branches: province 15 has 7 in its row and ends with 14,
    // an unknown id stays at 0.
    sObj.itemValue *= 2;
}

int tomeOfIslands::tallyIslandIncome(const std::vector<int>& islandsArray) {
    const GameDataObject* game = RunningGame::game();
    if (!game || !game->oceanMap) return 0;
    int income = 0;
    // Walks the map rather than the list, so ids that match no province add nothing. itemValue is
    // already doubled and must not be doubled again.
    for (const auto& province : game->oceanMap->islands)
        if (province &&
            std::find(islandsArray.begin(), islandsArray.end(), province->idNum) != islandsArray.end())
            income += province->itemValue;
    return income;
}

// BG_HILL shows the sky but BG_HILL2 does not, so province 14 has it and province 12 has none.
// BG_BEACH is the default record's background.
bool tomeOfIslands::showSky(int bgFrame) {
    return bgFrame == BG_BEACH || bgFrame == BG_HILL || bgFrame == BG_CLIFF;
}
