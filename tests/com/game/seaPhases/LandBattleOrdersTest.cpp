/*
 * Checks how a land battle takes in orders, judges whether the squads still stand, and handles the
 * player's retreat. The tests call the battle's order methods directly and read back what it
 * stored, while a subclass counts each request for the next stage in place of running it. The
 * player's orders raise that count, at once or after a delay, and the computer's leave it alone.
 * The count and the stored orders carry over from step to step within a test, so the expected
 * values depend on the order of the calls.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "com/game/misc/BattleOrders.h"
#include "com/game/misc/BattlePhases.h"
#include "com/game/misc/InfoText.h"
#include "com/game/misc/SiegeOrders.h"
#include "com/game/panels/TestYourLuckPanel.h"
#include "com/game/seaPhases/BattleFixture.h"

namespace {

using battletest::BattleFixture;

// The battle with its stage engine noted, not run: an order's arrival is
// seen as a push of the engine.
class IntakeBattle : public LandBattle {
public:
    // Runs up over a whole test and is not reset between steps, so each expected number includes
    // the pushes before it.
    int pushes = 0;
    void doNextBattleStage() override { ++pushes; }
};

class LandBattleOrdersTest : public BattleFixture {
protected:
    // Built with the fixture object, before SetUp runs; SetUp then hands this same battle to the
    // hub.
    std::shared_ptr<IntakeBattle> battle = std::make_shared<IntakeBattle>();
    void SetUp() override {
        BattleFixture::SetUp();
        // At 1000 frames a second a frame lasts 1 ms, fine enough to test just before and just
        // after a delay ends.
        harness.app().setFrameRate(1000);
        game->playerCaptainObject = player;
        hub->landBattle = battle;
        // The phase matters to the computer's orders: in the melee they also set the player's
        // target.
        battle->battlePhase = BattlePhases::TACTICAL;
    }
};

} // namespace

TEST_F(LandBattleOrdersTest, ThePlayersOrderIsStoredAndMovesTheTurnOn) {
    player->troopsLight = 3;
    computer->troopsHeavy = 2;
    battle->updateHeroOrders(BattleOrders::ATTACK_NORMAL, CharacterTypes::LIGHT_TROOP,
                             CharacterTypes::HEAVY_TROOP);
    EXPECT_EQ(battle->heroOrders, BattleOrders::ATTACK_NORMAL);
    EXPECT_EQ(battle->heroTroopsSelected, CharacterTypes::LIGHT_TROOP);
    EXPECT_EQ(battle->heroTroopsTargeted, CharacterTypes::HEAVY_TROOP);
    EXPECT_EQ(battle->pushes, 1) << "a kind named: the next stage at once";
    // Three light troops and the leader make 4; the computer's two heavy and its leader make 3.
    EXPECT_EQ(player->currentCrew, 4) << "both armies recounted";
    EXPECT_EQ(computer->currentCrew, 3);
    EXPECT_FALSE(battle->peasantSelected);

    // No kind (a stance, a power): the next stage 500 ms later.
    battle->updateHeroOrders(BattleOrders::ARMY_ATTACK, 0, 0);
    EXPECT_TRUE(battle->peasantSelected);
    EXPECT_FALSE(battle->leaderOrRangedDecisionMade);
    // 499 ms falls short of the 500 ms wait and 2 more pass it, so the count goes from 1 to 2
    // between the two checks.
    harness.advance(499);
    EXPECT_EQ(battle->pushes, 1);
    harness.advance(2);
    EXPECT_EQ(battle->pushes, 2);

    // Archers aimed at the enemy leader count as a kind; the aim is then spent.
    battle->archersTargetingEnemyCaptain = true;
    // The selected kind is 0 here, as for the stance above, yet the push comes with no time
    // advanced.
    battle->updateHeroOrders(BattleOrders::RANGED_FIRE, 0, CharacterTypes::CAPTAIN);
    EXPECT_EQ(battle->pushes, 3);
    EXPECT_FALSE(battle->archersTargetingEnemyCaptain);

    // A land monster is one target.
    game->landMonsterBattle = 12;
    // Any nonzero monster battle will not do as a claim here; with 12 set, the heavy troops passed
    // as target are stored as 0.
    battle->updateHeroOrders(BattleOrders::RANGED_FIRE, CharacterTypes::RANGED_TROOP,
                             CharacterTypes::HEAVY_TROOP);
    EXPECT_EQ(battle->heroTroopsTargeted, 0);
}

TEST_F(LandBattleOrdersTest, TheComputersOrderWaitsAndInASiegeTravelsAsItsSiegeOrder) {
    battle->updateEnemyOrders(BattleOrders::ATTACK_FURIOUS, CharacterTypes::HEAVY_TROOP,
                              CharacterTypes::LIGHT_TROOP);
    EXPECT_EQ(battle->enemyOrders, BattleOrders::ATTACK_FURIOUS);
    EXPECT_EQ(battle->enemyTroopsSelected, CharacterTypes::HEAVY_TROOP);
    EXPECT_EQ(battle->enemyTroopsTargeted, CharacterTypes::LIGHT_TROOP);
    EXPECT_EQ(battle->heroTroopsTargeted, 0) << "only the melee meets the kind sent";
    battle->battlePhase = BattlePhases::MELEE_PHASE;
    battle->updateEnemyOrders(BattleOrders::ATTACK_NORMAL, CharacterTypes::CAVALRY_TROOP,
                              CharacterTypes::LIGHT_TROOP);
    EXPECT_EQ(battle->heroTroopsTargeted, CharacterTypes::CAVALRY_TROOP);
    EXPECT_EQ(battle->pushes, 0) << "the computer's order never moves the turn";

    battle->isSiegeBattle = true;
    // With the siege flag set, the same method stores the order in the siege fields. The selected
    // kind is still the cavalry of the call before.
    battle->updateEnemyOrders(SiegeOrders::RANGED_FIRE, CharacterTypes::RANGED_TROOP,
                              CharacterTypes::HEAVY_TROOP);
    EXPECT_EQ(battle->enemySiegeOrders, SiegeOrders::RANGED_FIRE);
    EXPECT_EQ(battle->enemyCatapultTarget, "misc");
    EXPECT_EQ(battle->enemyCatapultPower, "misc");
    EXPECT_EQ(battle->enemyTroopsSelected, CharacterTypes::CAVALRY_TROOP) << "nothing else stored";
    EXPECT_EQ(battle->pushes, 0);

    // The player's siege order moves the turn on; both persist.
    battle->updateSiegeOrders("middle", "low", true, SiegeOrders::LAND_CATAPULTS);
    EXPECT_EQ(battle->heroSiegeOrders, SiegeOrders::LAND_CATAPULTS);
    EXPECT_EQ(battle->heroCatapultTarget, "middle");
    EXPECT_EQ(battle->heroCatapultPower, "low");
    EXPECT_EQ(battle->pushes, 1);
    // The third argument names the side: true stored the player's order above, false brings the
    // computer's, which neither replaces it nor pushes the turn.
    battle->updateSiegeOrders("misc", "misc", false, SiegeOrders::BOILING_OIL);
    EXPECT_EQ(battle->heroSiegeOrders, SiegeOrders::LAND_CATAPULTS);
    EXPECT_EQ(battle->pushes, 1);
}

TEST_F(LandBattleOrdersTest, TheSquadTestAndTheMissingTroops) {
    struct Case {
        const char* why;
        int enemyTroops;
        bool enemyLeaderOnField, enemyAlive, monster;
        bool stands;
    };
    // A fallen leader ends his side even with 3 troops left, while with no troops the answer turns
    // on whether the leader is on the field.
    const Case cases[] = {
        {"troops left", 3, false, true, false, true},
        {"the leader alone, off the field", 0, false, true, false, false},
        {"the leader alone, on the field", 0, true, true, false, true},
        {"the leader fallen", 3, true, false, false, false},
        {"a monster counts no troops", 0, true, true, true, true},
    };
    for (const Case& c : cases) {
        // A new battle for each row keeps the flags one row leaves behind out of the next.
        auto fresh = std::make_shared<IntakeBattle>();
        hub->landBattle = fresh;
        computer->troopsLight = c.enemyTroops;
        computer->isAlive = c.enemyAlive;
        computer->isMonster = c.monster;
        fresh->computerLeaderInBattle = c.enemyLeaderOnField;
        // Two light troops keep the player's side standing in each row, so the result turns on the
        // enemy alone and mySquadAlive stays true even where the answer is false.
        player->troopsLight = 2;
        EXPECT_EQ(fresh->areAnyTroopsAreAlive(), c.stands) << c.why;
        EXPECT_TRUE(fresh->mySquadAlive) << c.why;
    }

    player->troopsRanged = 0;
    player->troopsLight = 1;
    // The second argument picks the army: true looks at the player's troops, false at the
    // computer's.
    EXPECT_TRUE(battle->checkTroopsAreDead(CharacterTypes::RANGED_TROOP, true));
    EXPECT_FALSE(battle->checkTroopsAreDead(CharacterTypes::LIGHT_TROOP, true));
    EXPECT_FALSE(battle->checkTroopsAreDead(CharacterTypes::CAPTAIN, true))
        << "the leader never counts as gone";
    EXPECT_FALSE(battle->checkTroopsAreDead(0, true));
    computer->troopsColossus = 0;
    EXPECT_TRUE(battle->checkTroopsAreDead(CharacterTypes::COLOSSUS_TROOP, false));
}

TEST_F(LandBattleOrdersTest, ThePlayersRetreatRollsTheDiceAndAFailureCostsMorale) {
    harness.stage().addChild(hub);
    battle->attemptFleeing(true);
    ASSERT_TRUE(hub->testYourLuckPanel);
    EXPECT_EQ(hub->testYourLuckPanel->headingString, TestYourLuckPanel::FLEE_HEADING);
    EXPECT_EQ(hub->testYourLuckPanel->minRoll, 11);
    EXPECT_EQ(hub->testYourLuckPanel->tFrame, TestYourLuckPanel::BATTLE_CARD);
    EXPECT_TRUE(battle->testingLuck) << "the watchdogs wait";
    // The second attempt lowers the least roll from 11 to 9, two points easier.
    battle->attemptFleeing(true);
    EXPECT_EQ(hub->testYourLuckPanel->minRoll, 9) << "easier at every attempt";

    // A known start for the cost of failure: 50 less 20 leaves 30.
    player->crewMorale = 50;
    battle->heroOrders = BattleOrders::FLEE;
    battle->attemptFleeingComplete(false);
    EXPECT_FALSE(battle->testingLuck);
    EXPECT_EQ(battle->heroOrders, "");
    EXPECT_EQ(player->crewMorale, 30);
    ASSERT_TRUE(hub->infoText);
    EXPECT_EQ(hub->infoText->infoString, "Your attempt to flee failed! [ -20 MORALE ]");
    // 999 ms is just short of the one-second wait; 2 more carry the clock to 1001 and the push
    // arrives.
    harness.advance(999);
    EXPECT_EQ(battle->pushes, 0);
    harness.advance(2);
    EXPECT_EQ(battle->pushes, 1) << "the turn goes on a second later";

    battle->attemptFleeingComplete(true);
    EXPECT_TRUE(battle->youFledTheBattle);
}
