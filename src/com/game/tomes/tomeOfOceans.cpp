/*
 * Builds the map records one at a time on a chain of one-shot timers. Each step makes a record,
 * stores it, raises its counter and ticks the loading bar, then either books itself again or calls
 * the next stage directly. Provinces come first, then the leaders' markers, then the clouds, and
 * the last cloud reports to the world menu. The counters double as the number of the record being
 * made, so they must match the sizes of the lists.
 */
#include "com/game/tomes/tomeOfOceans.h"

#include <algorithm>

#include "com/game/GlobalVars.h"
#include "com/game/menu/GamePortal.h"
#include "com/game/menu/LoadingScreen.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/SeaItemTypes.h"
#include "com/game/tomes/tomeOfIslands.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/RunningGame.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SeaObject.h"
#include "com/twsTools/utils/UNumber.h"

using platform::Point;

const std::array<Point, tomeOfOceans::PROVINCE_SLOTS> tomeOfOceans::islandClassicLocationsArray{{
    {0, 0},
    {832.2, 342.15},
    {1057.25, 389.1},
    {1218.25, 353.05},
    {1529.35, 249.05},
    {1649.4, 268},
    {1804.4, 338.05},
    {1039.25, 467.1},
    {1289.3, 563.1},
    {1451.35, 621.1},
    {1588.4, 612.1},
    {1697.4, 547.1},
    {1862.45, 678.1},
    {1017.25, 637.1},
    {998.2, 871.2},
    {1299.3, 812.15},
    {1558.3, 824.15},
    {1759.3, 1045.15},
    {1124.25, 1154.25},
    {1384.3, 1101.25},
    {981.2, 1124.25},
    {1098.3, 1398.35},
    {1381.35, 1289.3},
    {1269.3, 1245.3},
    {1555.35, 1064.25},
    {1619.35, 1258.25},
    {708.15, 1353.3},
    {1456.3, 1546.3},
    {1004.2, 1591.35},
    {786.15, 1528.35},
    {805.2, 1798.4},
    {1240.3, 1537.35},
    {1660.4, 1364.3},
    {1922.45, 1747.35},
}};

const std::array<Point, tomeOfOceans::PROVINCE_SLOTS> tomeOfOceans::horseLocationsArray{{
    {0, 0},         {81.8, -29.15},  {72.3, -55.55},  {164.1, -44.85}, {13.25, -73.1}, {-4.35, 17.9},
    {30.3, -14.75}, {-67.1, -20.35}, {32.8, -31.7},   {5.1, -13.5},    {17.7, 5.4},    {39.1, -22.9},
    {58.45, 6.65},  {122.6, 51.25},  {72.35, -11.6},  {78.65, -20.35}, {59.2, -54.3},  {67.9, 75.85},
    {71.75, -16},   {-23.75, 17.35}, {66.7, -9.05},   {57.25, -14.7},  {66.1, 8.55},   {40.3, 2.85},
    {-109.2, -9.1}, {25.85, -6.55},  {-67.8, -37.95}, {44.65, 22.3},   {38.45, -21},   {44.75, -32.9},
    {49.75, -19.1}, {103.2, -56.15}, {84.3, -43.6},   {-134.3, -39.8},
}};

void tomeOfOceans::startBuilding() {
    if (const GameDataObject* game = RunningGame::game()) {
        // Both counts are kept at 1 or more because a step makes its record first and compares
        // afterwards with ==. A maximum of 0 would never be met and the chain would not stop. The
        // upper bound keeps province ids inside the tables.
        maxIslands = std::clamp(game->maxIslands, 1, PROVINCE_SLOTS);
        maxShips = std::max(1, std::min(game->maxCaptains, static_cast<int>(game->captainsArray.size())));
    }
    // The first step runs directly, not on a timer, so province 0 exists when startBuilding
    // returns.
    provinceStep();
}

void tomeOfOceans::setStartPos(SeaObject& seaObject, int islandNum, bool isFixed, const std::string& offset) {
    // An id outside 0 to 33 leaves the record where it was.
    if (islandNum < 0 || islandNum >= PROVINCE_SLOTS) return;
    const auto slot = static_cast<std::size_t>(islandNum);
    if (isFixed) {
        seaObject.xpos = UNumber::toInt(islandClassicLocationsArray[slot].x);
        seaObject.ypos = UNumber::toInt(islandClassicLocationsArray[slot].y);
    }
    // The offset is added to the position already cut to whole units. For province 1 with isFixed,
    // x goes 832.2 to 832, then 832 + 81.8 = 913.8 to 913, and y goes 342 - 29.15 = 312.85 to 312.
    // Without isFixed it shifts whatever position the record has.
    if (offset == HORSE_OFFSET) {
        seaObject.xpos = UNumber::toInt(seaObject.xpos + horseLocationsArray[slot].x);
        seaObject.ypos = UNumber::toInt(seaObject.ypos + horseLocationsArray[slot].y);
    }
}

void tomeOfOceans::provinceStep() {
    const int k = islandsLoaded;
    auto province = std::make_shared<SeaObject>(k, SeaItemTypes::ISLAND);
    province->spriteLayer = LAYER_SURFACE;
    province->isSprite = true;
    tomeOfIslands::defineIsland(*province);
    if (GameDataObject* game = RunningGame::game()) game->allCaptainsCheckOwnIsland(province, k, true);
    islands.push_back(province); // only after its home check
    ++islandsLoaded;
    tickLoadingScreen();
    if (islandsLoaded == maxIslands)
        markerStep();
    else
        scheduleNext(&tomeOfOceans::provinceStep);
}

void tomeOfOceans::markerStep() {
    const int i = shipsLoaded;
    auto marker = std::make_shared<SeaObject>(i, SeaItemTypes::SHIP);
    marker->spriteLayer = LAYER_SURFACE;
    marker->isSprite = true;
    const GameDataObject* game = RunningGame::game();
    std::shared_ptr<SailorObject> leader;
    if (game && i < static_cast<int>(game->captainsArray.size()))
        leader = game->captainsArray[static_cast<std::size_t>(i)];
    // The link runs both ways: the leader gets his marker and the marker his number. With no
    // leader the marker is still stored, so places in ships keep matching places in captainsArray.
    if (leader) {
        leader->myShip = marker;
        setStartPos(*marker, leader->startingIsland, true, HORSE_OFFSET);
        marker->itemOwner = leader->characterNum;
    }
    ships.push_back(marker);
    marker->setShipProperties();
    ++shipsLoaded;
    tickLoadingScreen();
    if (shipsLoaded == maxShips)
        cloudStep();
    else
        scheduleNext(&tomeOfOceans::markerStep);
}

void tomeOfOceans::cloudStep() {
    auto cloud = std::make_shared<SeaObject>(cloudsLoaded, SeaItemTypes::CLOUD);
    cloud->spriteLayer = LAYER_AIRBORNE;
    cloud->isSprite = false;
    cloud->itemFrame = 1;
    clouds.push_back(cloud);
    ++cloudsLoaded;
    tickLoadingScreen();
    if (cloudsLoaded == maxClouds) {
        if (GlobalVars::worldMenu) GlobalVars::worldMenu->oceansAreParsed();
    } else {
        scheduleNext(&tomeOfOceans::cloudStep);
    }
}

void tomeOfOceans::scheduleNext(void (tomeOfOceans::*step)()) {
    // The callback holds a bare this, so the timer has to stay in a member that ends with the map.
    // One member is enough because at most one step is waiting at a time.
    loaderTimeout = platform::Timer::once(loadDelay, [this, step] { (this->*step)(); });
}

void tomeOfOceans::tickLoadingScreen() {
    // Without a portal or loading screen the building goes on silently.
    if (GlobalVars::gamePortal && GlobalVars::gamePortal->loadingScreen)
        GlobalVars::gamePortal->loadingScreen->updateLoadingBar();
}
