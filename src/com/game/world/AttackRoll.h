#pragma once
#include <string>

class RandomSource;

// One blow of a battlefield soldier, rolled against its target: the
// attacker's attack against the target's defence, each raised by the
// battle's stances, the target's own fighting style or, in a colossus
// mission, the player's chosen tactic; then the damage a hit deals.
class AttackRoll {
public:
    struct Blow {
        int attack = 0;    // the attacker's record
        int defence = 0;   // the target's record
        double damage = 0; // the attacker's record; whole points count
        bool attackerIsPlayer = false;
        bool colossusQuest = false;
        int colossusTactic = 0;
        std::string attackerStance; // the attacking side's stance
        std::string targetOrders;   // the target's last order
        bool colossusDuel = false;
        bool battleRage = false;
    };
    struct Outcome {
        int attack = 0, defence = 0; // as rolled
        bool hit = false;
        int damage = 0;
    };
    // The lucky hit of a blow that fell short.
    static constexpr double LUCKY_HIT = 0.2;
    static constexpr double DUEL_DAMAGE = 1.2;

    static Outcome roll(const Blow& blow, RandomSource& source);
};
