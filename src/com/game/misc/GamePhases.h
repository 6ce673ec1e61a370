#pragma once
#include <string>

// The game phases the world menu switches between (WorldMenu::loadNextPhase).
class GamePhases {
public:
    GamePhases() = delete;
    static inline const std::string SAIL = "sail"; // the world map
    static inline const std::string ISLAND = "island";
    static inline const std::string LAND_BATTLE = "landBattle";
    static inline const std::string CAPTAIN_BATTLE = "captainBattle";
    static inline const std::string JOUST = "joust";
    static inline const std::string CLIFF_DIVING = "cliffDiving";
    static inline const std::string SURVIVAL_PHASE = "survivalPhase";
    static inline const std::string DEATH_PHASE = "deathPhase";
};
