#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Geometry.h"
#include "platform/runtime/Timer.h"

class SeaObject;

// The world-map builder of one game, kept by the game record as oceanMap for
// the record's life: the 34 province records (slot 0 a default record never
// shown), one marker record per leader and three cloud records. It makes one
// record per step on a chain of 1 ms timers, turning the loading screen's
// wheels once per record; every leader's home becomes his stronghold while
// the provinces are made; after the last cloud the world menu takes over.
class tomeOfOceans {
public:
    // The drawing layers a record carries in spriteLayer.
    static constexpr int LAYER_UNDERWATER = 0;
    static constexpr int LAYER_SURFACE = 1;
    static constexpr int LAYER_AIRBORNE = 2;
    static constexpr int PROVINCE_SLOTS = 34;
    static inline const std::string HORSE_OFFSET = "horse";

    // The map point of each province and the offset of a leader's marker from
    // the point of its home, by province id. Both map styles use these.
    static const std::array<platform::Point, PROVINCE_SLOTS> islandClassicLocationsArray;
    static const std::array<platform::Point, PROVINCE_SLOTS> horseLocationsArray;

    // An empty map with its tables; startBuilding makes the records.
    tomeOfOceans() = default;
    tomeOfOceans(const tomeOfOceans&) = delete;
    tomeOfOceans& operator=(const tomeOfOceans&) = delete;

    std::vector<std::shared_ptr<SeaObject>> islands; // by province id 0-33
    std::vector<std::shared_ptr<SeaObject>> ships;   // by the leader's place in the turn order
    std::vector<std::shared_ptr<SeaObject>> clouds;  // 0-2
    int oceanSizeX = 2000;
    int oceanSizeY = 2000;
    int maxIslands = PROVINCE_SLOTS;
    int maxShips = 1;
    int maxClouds = 3;
    int islandsLoaded = 0;
    int shipsLoaded = 0;
    int cloudsLoaded = 0;
    int loadDelay = 1;             // ms before each timed step
    platform::Timer loaderTimeout; // the next step; dropping the map cancels it

    // Takes the counts from the running game and makes slot 0 at once; the
    // other records follow on timers.
    void startBuilding();

    // With isFixed, puts the record on the point of province islandNum; with
    // the "horse" offset, then moves it to where a leader's marker stands
    // there. Positions are whole map units, each sum cut toward zero.
    static void setStartPos(SeaObject& seaObject, int islandNum = 0, bool isFixed = false,
                            const std::string& offset = "");

private:
    void provinceStep();
    void markerStep();
    void cloudStep();
    void scheduleNext(void (tomeOfOceans::*step)());
    static void tickLoadingScreen();
};
