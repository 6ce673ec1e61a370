#include "com/game/world/AttackRoll.h"

#include <cmath>

#include "com/game/misc/BattleOrders.h"
#include "com/game/misc/BattleStances.h"
#include "com/twsTools/utils/snippets.h"

namespace {
constexpr int TACTIC_ATTACK = 1, TACTIC_DAMAGE = 2, TACTIC_DEFENCE = 3;
}

AttackRoll::Outcome AttackRoll::roll(const Blow& blow, RandomSource& source) {
    Outcome out;
    int a = blow.attack;
    // In a duel of colossi each blow meets its own strength.
    int d = blow.colossusDuel ? blow.attack : blow.defence;
    // The player's colossus fights by the tactic chosen for the mission
    // instead of by stance and style.
    const bool byTactic = blow.colossusQuest && blow.attackerIsPlayer;
    if (byTactic) {
        if (blow.colossusTactic == TACTIC_ATTACK) ++a;
        if (blow.colossusTactic == TACTIC_DEFENCE) ++d;
    } else {
        if (blow.attackerStance == BattleStances::AGGRESSIVE) ++a;
        if (blow.attackerStance == BattleStances::DEFENSIVE) ++d;
        if (blow.targetOrders == BattleOrders::ATTACK_NORMAL) ++a;
        if (blow.targetOrders == BattleOrders::ATTACK_CAUTIOUS) ++d;
    }
    a += snippets::randomBetween(0, 1, source);
    d += snippets::randomBetween(0, 1, source);
    out.attack = a;
    out.defence = d;
    out.hit = a >= d || (!blow.colossusDuel && snippets::coinFlip(LUCKY_HIT, source));

    int damage = 0;
    if (out.hit) {
        damage = int(blow.damage);
        if (byTactic) {
            if (blow.colossusTactic == TACTIC_DAMAGE) ++damage;
        } else if (blow.targetOrders == BattleOrders::ATTACK_FURIOUS) {
            ++damage;
        }
        if (blow.battleRage) damage *= 2;
    }
    if (blow.colossusDuel) damage = int(std::ceil(damage * DUEL_DAMAGE));
    // Battle rage doubles once more, hit or miss: a hit deals four times.
    if (blow.battleRage) damage *= 2;
    out.damage = damage;
    return out;
}
