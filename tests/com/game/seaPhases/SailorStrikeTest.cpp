// A soldier's strike cycle on the virtual clock: the approach, the lunge,
// the blow and its wound, the parry, the follow-ups and the walk home; the
// multi-strike troop, the cavalry's ride, the archer's shot, a target that
// falls mid-cycle, the cap on strike sounds and the duel of two colossi.
#include <gtest/gtest.h>

#include "com/game/misc/BattleOrders.h"
#include "com/game/misc/BattleStances.h"
#include "com/game/seaPhases/SoldierFixture.h"
#include "com/game/tomes/tomeOfSpecialEvents.h"
#include "com/game/world/SpecialEventRecord.h"
#include "platform/display/filters/ColorMatrixFilter.h"
#include "platform/tween/Tween.h"

namespace {

using battletest::NotedSailor;
using battletest::SteadySource;

class SailorStrikeTest : public battletest::SoldierFixture {
protected:
    // Every draw 0: the shortest times, the low ends of every draw, and
    // every chance passing; the looks too, so every sound plays.
    std::shared_ptr<SteadySource> steady = std::make_shared<SteadySource>(0.0);
    std::unique_ptr<RandomStreams::Override> draws;
    void SetUp() override {
        SoldierFixture::SetUp();
        draws = std::make_unique<RandomStreams::Override>(steady, std::make_shared<SteadySource>(0.0));
    }
    void TearDown() override {
        draws.reset();
        SoldierFixture::TearDown();
    }
    static std::vector<double> times(const NotedSailor& s) {
        std::vector<double> out;
        for (const auto& w : s.wounds)
            out.push_back(w.at);
        return out;
    }
};

TEST_F(SailorStrikeTest, ASoldiersCycleApproachLungeBlowParryFollowUpAndHome) {
    auto mine = soldier(true, CharacterTypes::LIGHT_TROOP, 200, 600);
    auto theirs = soldier(false, CharacterTypes::LIGHT_TROOP, 800, 620, 3, 3, 2, 10);
    battlers({mine}, {theirs});
    const double t0 = now();
    mine->beginMeleeAttack(theirs.get(), 0);
    EXPECT_TRUE(mine->isMoving);
    EXPECT_EQ(mine->enemyTargets.size(), 1u);
    // The player's figure places its target opposite itself about the meeting line.
    EXPECT_EQ(mine->combatPointX + theirs->combatPointX, 2 * mine->centerX - 20)
        << "its own spot drifts by -20";
    harness.advance(500);
    EXPECT_NEAR(mine->x(), mine->combatPointX, 0.5) << "the approach takes 0.5 s";
    EXPECT_NEAR(mine->y(), mine->combatPointY, 0.5);
    // The strike timer fires at 750 ms; a single blow a tenth of the
    // lunge time (0.15 s) later, where the soldier stands.
    harness.advance(264);
    EXPECT_TRUE(theirs->wounds.empty());
    harness.advance(1);
    ASSERT_EQ(times(*theirs), std::vector<double>{t0 + 765});
    EXPECT_EQ(theirs->myCaptainObject->currentHealth, 8);
    EXPECT_TRUE(theirs->injuredThisTurn && theirs->isBleeding);
    EXPECT_FALSE(mine->isMoving) << "it stopped to strike";
    EXPECT_EQ(mine->myOrders, battle->heroOrders) << "the side's order taken at the blow";
    EXPECT_EQ(mine->currentAttacks, 0);
    // The follow-up 500 ms after the blow counts it and starts the walk home.
    harness.advance(499);
    EXPECT_EQ(mine->currentAttacks, 0);
    harness.advance(1);
    EXPECT_EQ(mine->currentAttacks, 1);
    // Home after 0.5 s of waiting and 0.5 s of walking (a tween ends on the
    // frame clock, within a frame or two): the cycle ends there.
    harness.advance(990);
    EXPECT_EQ(mine->currentAttacks, 1);
    harness.advance(20);
    EXPECT_EQ(mine->currentAttacks, 0);
    EXPECT_NEAR(mine->x(), 200, 0.5);
    EXPECT_NEAR(mine->y(), 600, 0.5);
    EXPECT_EQ(theirs->wounds.size(), 1u) << "one blow a cycle";
}

// The meeting spot's height comes from the target's place (the player's
// side) or a wide spread about the meeting line (the computer's), each with
// a drift: where that lies past the field's bottom or above its top, the
// soldier walks to the field's edge instead, and the draws are the same.
TEST_F(SailorStrikeTest, TheMeetingSpotLiesOnTheFieldWhereverTheDrawsAndTheTargetPutIt) {
    struct Case {
        const char* what;
        bool mine;
        double draw;       // every draw of the fight
        int targetAbove;   // the target's feet above the field's bottom
        int expectedAbove; // the spot above the field's bottom
    };
    const int band = 290; // the field's height on a 768-high stage
    const Case cases[] = {
        {"the player's, at a target in the lowest rank, drifting down", true, 0.999, 0, 0},
        {"the player's, at a target on the field's top, drifting up", true, 0.0, band, band},
        {"the player's, at a target mid-field", true, 0.999, 100, 90},
        {"the computer's, at the spread's low end", false, 0.999, 100, 0},
        {"the computer's, at the spread's high end, on the field", false, 0.0, 100, 280},
        {"the computer's, at the spread's middle", false, 0.5, 100, 70},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        steady->value = c.draw;
        auto me = soldier(c.mine, CharacterTypes::LIGHT_TROOP, c.mine ? 200 : 800, 600);
        // The field's band as the deployment lays it: the meeting line 70
        // above its bottom, so the spread's 210 reaches well past it.
        battle->bottomOfMap = me->centerY + 70;
        battle->topOfMap = int(battle->bottomOfMap) - band;
        const int bottom = int(battle->bottomOfMap);
        auto target =
            soldier(!c.mine, CharacterTypes::LIGHT_TROOP, c.mine ? 800 : 200, bottom - c.targetAbove);
        c.mine ? battlers({me}, {target}) : battlers({target}, {me});
        me->beginMeleeAttack(target.get(), 0);
        EXPECT_EQ(me->combatPointY, bottom - c.expectedAbove);
        harness.advance(500);
        EXPECT_NEAR(me->y(), bottom - c.expectedAbove, 0.5) << "the approach ends there";
        harness.advance(3000);
        EXPECT_NEAR(me->y(), 600, 0.5) << "and the cycle home again";
    }
}

TEST_F(SailorStrikeTest, AMultiStrikeTroopLungesTwiceAndItsSurplusFollowUpsSendItHomeAgain) {
    auto mine = soldier(true, CharacterTypes::HEAVY_TROOP, 200, 600, 3, 3, 1, 10, 2);
    auto theirs = soldier(false, CharacterTypes::LIGHT_TROOP, 800, 620, 3, 3, 2, 30);
    battlers({mine}, {theirs});
    const double t0 = now();
    mine->beginMeleeAttack(theirs.get(), 0);
    // 750 ms, then half the lunge time (75 ms) to the meeting line; the
    // 250 ms follow-up closes in again for the second blow.
    harness.advance(1200);
    ASSERT_EQ(theirs->wounds.size(), 2u);
    // (A tween ends on the frame clock, within a frame or two.)
    EXPECT_NEAR(theirs->wounds[0].at, t0 + 825, 2);
    EXPECT_NEAR(theirs->wounds[1].at, t0 + 1150, 3);
    // Follow-ups at 1075 (the second blow), 1325 (home), 1400 and 1650:
    // each surplus one counts once more and starts the walk home anew.
    harness.advance(220);
    EXPECT_EQ(mine->currentAttacks, 3);
    harness.advance(280);
    EXPECT_EQ(mine->currentAttacks, 4);
    harness.advance(930); // 2650: the last walk home ends the cycle
    EXPECT_EQ(mine->currentAttacks, 4);
    harness.advance(40);
    EXPECT_EQ(mine->currentAttacks, 0);
    EXPECT_EQ(theirs->wounds.size(), 2u);
}

TEST_F(SailorStrikeTest, ATargetFallingMidCycleSendsTheNextBlowToTheNextFighter) {
    auto mine = soldier(true, CharacterTypes::HEAVY_TROOP, 200, 600, 3, 3, 2, 10, 2);
    auto first = soldier(false, CharacterTypes::LIGHT_TROOP, 800, 620, 3, 3, 2, 2);
    auto second = soldier(false, CharacterTypes::LIGHT_TROOP, 800, 660, 3, 3, 2, 10);
    battlers({mine}, {first, second});
    mine->beginMeleeAttack(first.get(), 0);
    harness.advance(830);
    ASSERT_EQ(first->wounds.size(), 1u);
    EXPECT_FALSE(first->myCaptainObject->isAlive);
    EXPECT_TRUE(first->sailorMustDie && first->hasDied()) << "it dies once it lies still";
    EXPECT_TRUE(first->airBorne) << "every chance passing: the killing blow throws it";
    harness.advance(400);
    EXPECT_EQ(first->wounds.size(), 1u);
    EXPECT_EQ(second->wounds.size(), 1u) << "the second blow finds the next fighting figure";
    EXPECT_EQ(mine->myTarget, second.get());
}

TEST_F(SailorStrikeTest, CavalryRidesThroughStrikesSoonerAndRidesBackFacingHome) {
    auto rider = soldier(true, CharacterTypes::CAVALRY_TROOP, 150, 600, 3, 3, 2, 10);
    auto theirs = soldier(false, CharacterTypes::LIGHT_TROOP, 800, 620, 3, 3, 2, 30);
    battlers({rider}, {theirs});
    const double t0 = now();
    rider->beginMeleeAttack(theirs.get(), 0);
    const auto v = platform::App::current()->viewport();
    EXPECT_EQ(rider->combatPointX, int(v.screenRight()) - 40 - 20) << "through to the far edge";
    harness.advance(420);
    EXPECT_EQ(times(*theirs), std::vector<double>{t0 + 415}) << "400 ms, then a tenth of 0.15 s";
    // The follow-up at 915; a rider waits 0.2 s and rides back over 1 s.
    harness.advance(495 + 200 + 990);
    EXPECT_EQ(rider->currentAttacks, 1);
    harness.advance(15);
    EXPECT_EQ(rider->currentAttacks, 0);
    EXPECT_NEAR(rider->x(), 150, 0.5);

    // Against cavalry a foot soldier strikes at 350 ms.
    auto foot = soldier(false, CharacterTypes::LIGHT_TROOP, 800, 640);
    battlers({rider}, {foot});
    const double t1 = now();
    foot->beginMeleeAttack(rider.get(), 0);
    harness.advance(400);
    ASSERT_EQ(rider->wounds.size(), 1u);
    EXPECT_DOUBLE_EQ(rider->wounds.front().at, t1 + 365);
}

TEST_F(SailorStrikeTest, ArchersLooseAndTheirBlowFallsASecondLater) {
    battle->battlePhase = BattlePhases::RANGED_PHASE;
    auto archer = soldier(true, CharacterTypes::RANGED_TROOP, 200, 600, 3, 3, 5, 10);
    archer->dogTag = 3;
    auto theirs = soldier(false, CharacterTypes::LIGHT_TROOP, 800, 620, 3, 3, 2, 3);
    const double t0 = now();
    archer->beginRangedAttack(theirs.get(), 7);
    EXPECT_EQ(archer->combatPointX, 200 + 20 - 20) << "a step forward, drifting";
    // 250 + 3 x 10 + 10 ms to the loose, 1010 ms of flight.
    harness.advance(1300);
    ASSERT_EQ(theirs->wounds.size(), 1u);
    EXPECT_DOUBLE_EQ(theirs->wounds.front().at, t0 + 1300);
    EXPECT_FALSE(theirs->myCaptainObject->isAlive);
    EXPECT_EQ(archer->currentAttacks, 1) << "a volley's blow counts at once";
    harness.advance(1001);
    EXPECT_EQ(archer->currentAttacks, 0) << "and the archer is home";

    // An archer whose target has died before the blow deals nothing.
    auto late = soldier(true, CharacterTypes::RANGED_TROOP, 220, 640);
    auto doomed = soldier(false, CharacterTypes::LIGHT_TROOP, 800, 660);
    late->beginRangedAttack(doomed.get(), 0);
    harness.advance(500);
    doomed->myCaptainObject->isAlive = false;
    harness.advance(1500);
    EXPECT_TRUE(doomed->wounds.empty());
    // A leader never shoots.
    auto leader = soldier(true, CharacterTypes::CAPTAIN, 100, 600);
    leader->beginRangedAttack(theirs.get(), 0);
    harness.advance(2000);
    EXPECT_EQ(leader->currentAttacks, 0);
}

TEST_F(SailorStrikeTest, AtMostEightStrikeSoundsAStageAndTheDuelsAreUncapped) {
    auto theirs = soldier(false, CharacterTypes::LIGHT_TROOP, 800, 620, 3, 3, 2, 99);
    std::vector<std::shared_ptr<NotedSailor>> mine;
    for (int i = 0; i < 4; ++i)
        mine.push_back(soldier(true, CharacterTypes::LIGHT_TROOP, 200, 500 + 10 * i));
    battlers(mine, {theirs});
    battle->totalBattleSounds = 6;
    for (auto& s : mine)
        s->beginMeleeAttack(theirs.get(), 0);
    harness.advance(800);
    EXPECT_EQ(theirs->wounds.size(), 4u);
    EXPECT_EQ(battle->totalBattleSounds, 8);
    EXPECT_EQ(sounds->startingWith("hitSword_"), 2u) << "two blows heard, two silent";
    // A parried blow (damage 0.5 cut to 0) under the cap plays a miss group.
    battle->totalBattleSounds = 0;
    auto weak = soldier(true, CharacterTypes::HEAVY_TROOP, 200, 700, 3, 3, 0.5);
    battlers({weak}, {theirs});
    weak->beginMeleeAttack(theirs.get(), 0);
    harness.advance(800);
    EXPECT_EQ(theirs->myCaptainObject->currentHealth, 99 - 8) << "no wound from the parried blow";
    EXPECT_EQ(sounds->startingWith("miss"), 1u);
    EXPECT_EQ(battle->totalBattleSounds, 1);
}

TEST_F(SailorStrikeTest, BattleRageQuadruplesAHitOnTheField) {
    game->specialEventObject = std::make_shared<SpecialEventRecord>();
    game->specialEventObject->eventNumber = tomeOfSpecialEvents::SPECIAL_EVENT_BATTLE_RAGE;
    auto mine = soldier(true, CharacterTypes::LIGHT_TROOP, 200, 600, 3, 3, 3);
    auto theirs = soldier(false, CharacterTypes::LIGHT_TROOP, 800, 620, 3, 3, 2, 30);
    battlers({mine}, {theirs});
    battle->battleStanceEnemy = BattleStances::DEFENSIVE; // the target's stance counts for nothing here
    theirs->myOrders = BattleOrders::ATTACK_FURIOUS;
    mine->beginMeleeAttack(theirs.get(), 0);
    harness.advance(800);
    ASSERT_EQ(theirs->wounds.size(), 1u);
    EXPECT_EQ(theirs->wounds.front().damage, (3 + 1) * 4);
}

TEST_F(SailorStrikeTest, ALeaderOffTheFieldInAnUnbrokenSiegeCannotBeWounded) {
    auto leader = soldier(false, CharacterTypes::CAPTAIN, 800, 600);
    battle->isSiegeBattle = true;
    battle->computerLeaderInBattle = false;
    const int health = computer->currentHealth;
    EXPECT_FALSE(leader->takeDamage(5));
    EXPECT_EQ(computer->currentHealth, health);
    battle->computerLeaderInBattle = true;
    EXPECT_TRUE(leader->takeDamage(5));
    EXPECT_EQ(computer->currentHealth, health - 5);
    battle->siegeBroken = true;
    battle->computerLeaderInBattle = false;
    EXPECT_TRUE(leader->takeDamage(2)) << "a broken siege spares no one";
    EXPECT_EQ(computer->currentHealth, health - 7);
    // The wound's red tint is off again after 250 ms.
    battle->isSiegeBattle = false;
    auto troop = soldier(true, CharacterTypes::LIGHT_TROOP, 200, 600);
    harness.stage().addChild(troop);
    ASSERT_TRUE(troop->characterAnim);
    EXPECT_TRUE(troop->takeDamage(1));
    EXPECT_EQ(troop->characterAnim->filter().get(), troop->styleRed.get());
    harness.advance(250);
    EXPECT_EQ(troop->characterAnim->filter(), nullptr);
    EXPECT_EQ(troop->characterAnim->currentFrame(), troop->myCaptainObject->ANIMFRAME_HURTING)
        << "it stands hurt";
}

TEST_F(SailorStrikeTest, TheColossusDuelEndsBothWays) {
    struct Way {
        std::string name;
        double playerDamage, computerDamage;
        int playerHealth;
        bool playerWins;
    };
    for (const Way& way : {Way{"the player's colossus outlasts 30 rounds", 1, 1, 500, true},
                           Way{"the computer's beats the player's down", 0.5, 4, 6, false}}) {
        TearDown();
        SetUp();
        player->colossusSound = "lion_regent";
        computer->colossusSound = "colossusThud";
        battle->colossusBattleInProgress = true;
        auto mine =
            soldier(true, CharacterTypes::COLOSSUS_TROOP, 300, 600, 3, 3, way.playerDamage, way.playerHealth);
        auto theirs = soldier(false, CharacterTypes::COLOSSUS_TROOP, 700, 600, 3, 3, way.computerDamage, 500);
        battlers({mine}, {theirs});
        mine->myCaptainObject->isPlayer = true;
        const double t0 = now();
        mine->beginMeleeAttack(theirs.get(), 0);
        theirs->beginMeleeAttack(mine.get(), 0);
        ASSERT_EQ(sounds->heard.front().key, "lion_regent") << way.name;
        harness.advance(2500);
        EXPECT_GE(sounds->startingWith("colossusThud"), 1u)
            << way.name << ": the computer answers 2500 ms late";
        Sailor* winner = way.playerWins ? static_cast<Sailor*>(mine.get()) : theirs.get();
        Sailor* loser = way.playerWins ? static_cast<Sailor*>(theirs.get()) : mine.get();
        EXPECT_GE(until([&] { return winner->defeatedColossus; }, 60000), 0) << way.name;
        const double ended = now() - t0;
        if (way.playerWins) {
            // An approach of 1 s, then 0.25 s lunges and 0.5 s follow-ups: the
            // 31st follow-up of the player's colossus wins it.
            // (each tween ends on the frame clock, up to a frame early)
            EXPECT_NEAR(ended, 1000 + 31 * 750, 35) << way.name;
            EXPECT_LT(ended, 1000 + 32 * 750 - 100) << way.name;
            EXPECT_GT(ended, 1000 + 30 * 750 + 100) << way.name;
        }
        EXPECT_EQ(loser->myCaptainObject->currentHealth, 0) << way.name;
        EXPECT_FALSE(loser->myCaptainObject->isAlive) << way.name;
        EXPECT_TRUE(loser->isDead) << way.name;
        EXPECT_EQ(winner->colossusFightRounds, 0) << way.name;
        EXPECT_EQ(winner->currentAttacks, winner->myCaptainObject->maxAttacks) << way.name;
        battle->colossusBattleInProgress = false; // as the battle clears the duel
        harness.advance(3600);
        EXPECT_NEAR(winner->x(), winner->startX, 0.5) << way.name << ": home over 3 s after 0.5 s";
        EXPECT_EQ(winner->currentAttacks, 0) << way.name;
    }
}

} // namespace
