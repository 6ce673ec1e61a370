// The roll of one blow and the damage it deals, as one table: stances,
// the target's style, a colossus mission's tactics, battle rage and the
// duel of colossi, each drawn from a scripted source.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "com/game/misc/BattleOrders.h"
#include "com/game/misc/BattleStances.h"
#include "com/game/world/AttackRoll.h"
#include "com/twsTools/utils/ScriptedRandomSource.h"

namespace {

// Draws that make the two coin tosses of the roll 0 or 1.
constexpr double ZERO = 0.0, ONE = 0.7;
// A lucky hit passes at 0.2 or below.
constexpr double LUCKY = 0.1, UNLUCKY = 0.9;

// One row of the table: a blow, the draws fed to it and the outcome expected. A hit may still
// carry 0 damage, which is how a parry shows.
struct Case {
    std::string name;
    AttackRoll::Blow blow;
    // Taken in order: the toss added to attack, the toss added to defence, then the lucky draw if
    // the blow fell short.
    std::vector<double> draws;
    bool hit;
    int damage;
    // The values after modifiers and tosses, not those in the blow. An attack of 3 with an
    // aggressive stance and a toss of 0 reads 4.
    int attack, defence; // as rolled
};

AttackRoll::Blow blow(int attack, int defence, double damage) {
    AttackRoll::Blow b;
    b.attack = attack;
    b.defence = defence;
    b.damage = damage;
    // Colossus tactics apply to the player's blows, so the rows for them rely on this default. The
    // row for the computer's blow turns it off.
    b.attackerIsPlayer = true;
    return b;
}

// Works on its own copy of the blow, so a row can change a few fields inside the table without
// naming a variable.
template <class F> AttackRoll::Blow with(AttackRoll::Blow b, F change) {
    change(b);
    return b;
}

} // namespace

// A blow hits when its rolled attack is at least the rolled defence; otherwise a lucky draw can
// still save it, except in a duel. Fractions of damage are dropped, so 2.9 deals 2. Rows that test
// a modifier mostly sit at the edge, where one point turns a miss into a hit or back.
TEST(AttackRollTest, RollAndDamageByStanceStyleTacticRageAndDuel) {
    using BS = BattleStances;
    using BO = BattleOrders;
    const std::vector<Case> cases{
        {"equal attack and defence hit", blow(3, 3, 2), {ZERO, ZERO}, true, 2, 3, 3},
        {"the coin tosses count", blow(3, 3, 2), {ZERO, ONE, UNLUCKY}, false, 0, 3, 4},
        {"short by one, no luck", blow(3, 4, 2), {ZERO, ZERO, UNLUCKY}, false, 0, 3, 4},
        {"short by one, the lucky fifth", blow(3, 4, 2), {ZERO, ZERO, LUCKY}, true, 2, 3, 4},
        {"a lucky hit passes at 0.2 exactly", blow(1, 9, 2), {ZERO, ZERO, 0.2}, true, 2, 1, 9},
        {"whole damage points only", blow(3, 3, 2.9), {ZERO, ZERO}, true, 2, 3, 3},
        {"half a point parries", blow(3, 3, 0.5), {ZERO, ZERO}, true, 0, 3, 3},
        {"aggressive attacker +1 attack",
         with(blow(3, 4, 2), [](auto& b) { b.attackerStance = BS::AGGRESSIVE; }),
         {ZERO, ZERO},
         true,
         2,
         4,
         4},
        {"defensive attacker: +1 to the defence it meets",
         with(blow(4, 4, 2), [](auto& b) { b.attackerStance = BS::DEFENSIVE; }),
         {ZERO, ZERO, UNLUCKY},
         false,
         0,
         4,
         5},
        {"target attacking normally gives +1 attack",
         with(blow(3, 4, 2), [](auto& b) { b.targetOrders = BO::ATTACK_NORMAL; }),
         {ZERO, ZERO},
         true,
         2,
         4,
         4},
        {"cautious target +1 defence",
         with(blow(4, 4, 2), [](auto& b) { b.targetOrders = BO::ATTACK_CAUTIOUS; }),
         {ZERO, ZERO, UNLUCKY},
         false,
         0,
         4,
         5},
        {"furious target takes +1 damage",
         with(blow(3, 3, 2), [](auto& b) { b.targetOrders = BO::ATTACK_FURIOUS; }),
         {ZERO, ZERO},
         true,
         3,
         3,
         3},
        {"stance and style together",
         with(blow(3, 5, 2),
              [](auto& b) {
                  // Both bonuses are needed: 3 + 1 + 1 just meets the defence of 5. With one of
                  // them missing the blow would fall short and ask for a third draw.
                  b.attackerStance = BS::AGGRESSIVE;
                  b.targetOrders = BO::ATTACK_NORMAL;
              }),
         {ZERO, ZERO},
         true,
         2,
         5,
         5},
        {"colossus tactic 1: +1 attack, stance and style ignored",
         with(blow(3, 4, 2),
              [](auto& b) {
                  b.colossusQuest = true;
                  b.colossusTactic = 1;
                  // Set so that using them would show: the defensive stance would raise the
                  // defence to 5, and the furious target would raise the damage to 3. The expected
                  // 4 and 2 prove that neither counts beside a tactic.
                  b.attackerStance = BS::DEFENSIVE;
                  b.targetOrders = BO::ATTACK_FURIOUS;
              }),
         {ZERO, ZERO},
         true,
         2,
         4,
         4},
        {"colossus tactic 2: +1 damage",
         with(blow(3, 3, 2),
              [](auto& b) {
                  b.colossusQuest = true;
                  b.colossusTactic = 2;
              }),
         {ZERO, ZERO},
         true,
         3,
         3,
         3},
        {"colossus tactic 3: +1 defence",
         with(blow(3, 3, 2),
              [](auto& b) {
                  b.colossusQuest = true;
                  // The extra point goes to the defence the player's blow meets, so an even 3
                  // against 3 becomes 3 against 4 and falls short.
                  b.colossusTactic = 3;
              }),
         {ZERO, ZERO, UNLUCKY},
         false,
         0,
         3,
         4},
        {"the computer's blow in a colossus mission keeps stance and style",
         with(blow(3, 4, 2),
              [](auto& b) {
                  b.colossusQuest = true;
                  // Would raise the defence to 5 if it applied to the computer. Instead the stance
                  // lifts the attack to 4, which meets the defence of 4, and the furious target
                  // adds the third point of damage.
                  b.colossusTactic = 3;
                  b.attackerIsPlayer = false;
                  b.targetOrders = BO::ATTACK_FURIOUS;
                  b.attackerStance = BS::AGGRESSIVE;
              }),
         {ZERO, ZERO},
         true,
         3,
         4,
         4},
        {"battle rage: a hit of 3 deals 12",
         with(blow(3, 3, 3), [](auto& b) { b.battleRage = true; }),
         {ZERO, ZERO},
         true,
         12,
         3,
         3},
        {"battle rage: a miss deals nothing",
         with(blow(3, 4, 3), [](auto& b) { b.battleRage = true; }),
         {ZERO, ZERO, UNLUCKY},
         false,
         0,
         3,
         4},
        {"duel: defence is the attack, x1.2 rounded up",
         with(blow(3, 99, 3), [](auto& b) { b.colossusDuel = true; }),
         {ZERO, ZERO},
         true,
         4,
         3,
         3},
        {"duel: no lucky hit",
         with(blow(3, 1, 3), [](auto& b) { b.colossusDuel = true; }),
         {ZERO, ONE},
         false,
         0,
         3,
         4},
        {"duel under battle rage: 3 deals 16",
         with(blow(3, 3, 3),
              [](auto& b) {
                  // The order of the two factors shows in the result. The duel comes first: 3 x
                  // 1.2 is 3.6, rounded up to 4, and rage makes that 16. Rage first would give 12
                  // x 1.2, or 14.4, rounded up to 15.
                  b.colossusDuel = true;
                  b.battleRage = true;
              }),
         {ZERO, ZERO},
         true,
         16,
         3,
         3},
    };
    for (const Case& c : cases) {
        // Each row gets its own source, so draws left over by one row cannot shift the next.
        ScriptedRandomSource source;
        for (double d : c.draws)
            source.push(d);
        const AttackRoll::Outcome out = AttackRoll::roll(c.blow, source);
        EXPECT_EQ(out.hit, c.hit) << c.name;
        EXPECT_EQ(out.damage, c.damage) << c.name;
        EXPECT_EQ(out.attack, c.attack) << c.name;
        EXPECT_EQ(out.defence, c.defence) << c.name;
        // Catches a draw too few, such as a lucky draw skipped after a blow that fell short. In a
        // game with a shared stream of draws, a change in their number would shift the results
        // that follow.
        EXPECT_EQ(source.remaining(), 0u)
            << c.name << ": the lucky draw is made only for a blow that fell short";
    }
}
