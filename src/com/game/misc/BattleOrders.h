#pragma once
#include <string>

// A side's order for a battle turn, and a figure's own copy of it. The nine
// power orders are the only orders that count as powers.
class BattleOrders {
public:
    BattleOrders() = delete;
    static inline const std::string ARMY_ATTACK = "armyAttack";
    static inline const std::string RANGED_FIRE = "rangedFire";
    static inline const std::string ENTER_OR_LEAVE_THE_FIELD = "enterOrLeaveTheField";
    static inline const std::string FLEE = "flee";
    static inline const std::string AGGRESSIVE = "aggressive";
    static inline const std::string DEFENSIVE = "defensive";
    static inline const std::string ATTACK_FURIOUS = "attackFurious";
    static inline const std::string ATTACK_NORMAL = "attackNormal";
    static inline const std::string ATTACK_CAUTIOUS = "attackCautious";
    static inline const std::string RAISE_DEAD = "raiseDead";
    static inline const std::string MASS_HEAL = "massHeal";
    static inline const std::string LEADERSHIP = "leadership";
    static inline const std::string CALL_LIGHTNING = "callLightning";
    static inline const std::string AIRSTRIKE = "airstrike";
    static inline const std::string IRON_GAUNTLETS = "ironGauntlets";
    static inline const std::string SUMMON_CRITTERS = "summonCritters";
    static inline const std::string CAUSE_FEAR = "causeFear";
    static inline const std::string WAR_DRUMS = "warDrums";
    // A figure's order before its first strike and after its victory pose.
    static inline const std::string WAITING = "waiting";

    static bool isPower(const std::string& order) {
        for (const std::string* power : {&RAISE_DEAD, &MASS_HEAL, &LEADERSHIP, &CALL_LIGHTNING, &AIRSTRIKE,
                                         &IRON_GAUNTLETS, &SUMMON_CRITTERS, &CAUSE_FEAR, &WAR_DRUMS})
            if (order == *power) return true;
        return false;
    }
};
