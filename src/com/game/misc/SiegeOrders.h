#pragma once
#include <string>

// A side's siege order for a turn. The computer's power orders and its
// archers' "rangedFire" travel as siege orders too.
class SiegeOrders {
public:
    SiegeOrders() = delete;
    static inline const std::string RUN_TO_WALL = "runToWall";
    static inline const std::string BATTERING_RAM = "batteringRam";
    static inline const std::string COLOSSUS_SMASH_WALLS = "colossusSmashWalls";
    static inline const std::string LAND_CATAPULTS = "landCatapults";
    static inline const std::string BOILING_OIL = "boilingOil";
    static inline const std::string OPEN_THE_GATE = "openTheGate";
    static inline const std::string CASTLE_CATAPULTS = "castleCatapults";
    static inline const std::string FIRE_CATAPULT = "fireCatapult";
    static inline const std::string SIEGE_FIRE_ARROWS = "siegeFireArrows";
    static inline const std::string RANGED_FIRE = "rangedFire";
    static inline const std::string FLEE = "flee";
};
