#pragma once
#include <string>

// The phases a land battle passes through (LandBattle::battlePhase).
class BattlePhases {
public:
    BattlePhases() = delete;
    // Set-up and intro: the armies have not moved.
    static inline const std::string PRE_BATTLE = "preBattle";
    // The armies march on, until the first stage.
    static inline const std::string ARRIVE = "arrive";
    static inline const std::string SIEGE_PHASE = "siegePhase";
    // Orders are chosen.
    static inline const std::string TACTICAL = "tactical";
    static inline const std::string SPELLS = "spells";
    static inline const std::string RANGED_PHASE = "rangedPhase";
    // The battlers are picked after the side's archers fired.
    static inline const std::string MELEE = "melee";
    static inline const std::string MELEE_PHASE = "meleePhase";
    // Decided; never left.
    static inline const std::string BATTLE_OVER = "battleOver";
};
