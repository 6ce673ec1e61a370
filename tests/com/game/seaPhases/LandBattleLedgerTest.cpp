// The battle's ledger against the armies: every soldier booked dead on the
// battle's record is one the army lost on the field, from the muster to the
// hand-back, also for an army that came to the field above its cap.
#include <gtest/gtest.h>

#include <memory>

#include "com/game/seaPhases/BattleFixture.h"
#include "com/game/world/BattleResultRecord.h"
#include "com/game/world/Sailor.h"
#include "com/game/world/SeaObject.h"
#include "com/game/world/SoundRecorder.h"

namespace {

using battletest::BattleFixture;

int soldiers(const SailorObject& leader) {
    return leader.troopsLight + leader.troopsHeavy + leader.troopsRanged + leader.troopsCavalry;
}

int booked(const BattleSideRecord& side) {
    return side.deadTroopsLight + side.deadTroopsHeavy + side.deadTroopsRanged + side.deadTroopsCavalry +
           side.deadTroopsColossus;
}

class LandBattleLedgerTest : public BattleFixture {
protected:
    std::unique_ptr<SoundsGuard> sounds;
    std::shared_ptr<LandBattle> battle;

    void SetUp() override {
        BattleFixture::SetUp();
        game->playerCaptainObject = player;
        game->battleResultObj = std::make_shared<BattleResultRecord>();
        sounds = std::make_unique<SoundsGuard>();
    }
    void TearDown() override {
        battle.reset();
        BattleFixture::TearDown();
        sounds.reset();
    }
    void start() { battle = openBattleWithArmiesStanding(); }
};

// 100 heavy, 8 light and 3 riders with the leader make 112: twelve over the
// cap. The muster sends them home; they never fought and are nobody's dead.
TEST_F(LandBattleLedgerTest, AnArmyAboveItsCapMustersAtTheCapWithNoDeadBooked) {
    player->troopsHeavy = 100;
    player->troopsLight = 8;
    player->troopsCavalry = 3;
    computer->troopsLight = 20;
    computer->troopsHeavy = 20;
    computer->troopsRanged = 70;
    game->setupBattleResultObject(*player, *computer);
    ASSERT_EQ(game->battleResultObj->currentCaptainObject.startingTroopsTotal, 112);
    start();
    EXPECT_EQ(player->currentCrew, 100);
    EXPECT_EQ(computer->currentCrew, 100);
    EXPECT_EQ(battle->heroTroopsStartedBattle, 100);
    EXPECT_EQ(battle->enemyTroopsStartedBattle, 100);
    EXPECT_EQ(battle->mySailorsArray.size(), 100u) << "a figure for every soldier and the leader";
    EXPECT_EQ(battle->enemySailorsArray.size(), 100u);
    EXPECT_EQ(booked(game->battleResultObj->currentCaptainObject), 0) << "nobody of ours fell yet";
    EXPECT_EQ(booked(game->battleResultObj->enemyCaptainObject), 0) << "nor of theirs";
    const BattleSideRecord& ours = game->battleResultObj->currentCaptainObject;
    EXPECT_EQ(ours.startingTroopsTotal, 100) << "the army that took the field, the leader included";
    EXPECT_EQ(ours.startingTroopsHeavy + ours.startingTroopsLight + ours.startingTroopsCavalry, 99);
    EXPECT_EQ(ours.startingTroopsHeavy, player->troopsHeavy);
    EXPECT_EQ(ours.startingTroopsLight, player->troopsLight);
    EXPECT_EQ(ours.startingTroopsCavalry, player->troopsCavalry);
    EXPECT_EQ(game->battleResultObj->enemyCaptainObject.startingTroopsTotal, 100);
    EXPECT_EQ(game->battleResultObj->enemyCaptainObject.startingTroopsRanged, computer->troopsRanged);
}

// 101 of light, heavy and ranged join a garrison's commander, two over the
// cap with him: the muster keeps those two back in the province with the
// others that found no room, and a defence that holds gets all 118 back.
TEST_F(LandBattleLedgerTest, AGarrisonAboveTheCapKeepsItsExcessAtHome) {
    auto province = game->getIsland(21);
    province->itemOwner = computer->characterNum;
    province->troopsLight = 60;
    province->troopsHeavy = 30;
    province->troopsRanged = 20;
    province->troopsCavalry = 8;
    game->setupPeasantCaptainObject(1, province, false);
    auto commander = game->peasantCaptainObject;
    ASSERT_EQ(soldiers(*commander), 101);
    game->computerCaptainObject = commander;
    player->troopsLight = 10;
    game->setupBattleResultObject(*player, *commander);
    start();
    EXPECT_EQ(soldiers(*commander), 99) << "the commander makes the hundredth";
    EXPECT_EQ(battle->enemySailorsArray.size(), 100u);
    const BattleSideRecord& garrison = game->battleResultObj->enemyCaptainObject;
    EXPECT_EQ(booked(garrison), 0);
    EXPECT_EQ(garrison.startingTroopsTotal, 99) << "a garrison's commander is no soldier of it";
    EXPECT_EQ(province->waitingTroopsLight + province->waitingTroopsHeavy + province->waitingTroopsRanged +
                  province->waitingTroopsCavalry,
              118 - 99);
    game->restoreGarrisonTroops(province, *commander);
    EXPECT_EQ(province->troopsLight + province->troopsHeavy + province->troopsRanged +
                  province->troopsCavalry,
              118);
    EXPECT_EQ(province->troopsCavalry, 8);
}

// Deaths and flights over a full army, then the hand-back: the booked dead
// are exactly what each army is short of the muster.
TEST_F(LandBattleLedgerTest, TheBookedDeadAreWhatTheArmyLostFromTheMusterToTheHandBack) {
    struct Case {
        const char* what;
        int heavy, light, cavalry;
    };
    const Case cases[] = {
        {"an army under its cap", 60, 8, 3},
        {"an army at its cap", 88, 8, 3},
        {"an army above its cap", 100, 8, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        player->troopsHeavy = c.heavy;
        player->troopsLight = c.light;
        player->troopsCavalry = c.cavalry;
        computer->troopsLight = computer->troopsHeavy = 20;
        game->setupBattleResultObject(*player, *computer);
        start();
        const int mustered = soldiers(*player);
        const int enemyMustered = soldiers(*computer);
        auto& mine = battle->mySailorsArray;
        auto& theirs = battle->enemySailorsArray;
        ASSERT_GT(mine.size(), 40u);
        ASSERT_EQ(theirs.size(), 41u);
        for (std::size_t i = 1; i <= 20; ++i)
            mine[i]->doDeath();
        for (std::size_t i = 21; i <= 30; ++i)
            mine[i]->beginFleeing(0, true, true);
        for (std::size_t i = 1; i <= 5; ++i)
            theirs[i]->doDeath();
        for (std::size_t i = 6; i <= 12; ++i)
            theirs[i]->beginFleeing(0, true, true);
        harness.advance(3000);
        battle->returnTroops();
        EXPECT_EQ(mustered - soldiers(*player), 20) << "the runners came home";
        EXPECT_EQ(booked(game->battleResultObj->currentCaptainObject), mustered - soldiers(*player));
        const BattleSideRecord& ours = game->battleResultObj->currentCaptainObject;
        EXPECT_EQ(ours.startingTroopsTotal - booked(ours), 1 + soldiers(*player)) << "the record's survivors";
        EXPECT_EQ(enemyMustered - soldiers(*computer), 5);
        EXPECT_EQ(booked(game->battleResultObj->enemyCaptainObject), enemyMustered - soldiers(*computer));
        TearDown();
    }
}

} // namespace
