/*
 * Pins down the state of a newly built game record and its basic questions about leaders: finding
 * one by number, counting those left and settling a home province. The fixture resets the globals
 * and the clock, builds one record and publishes it through GlobalVars before each test. Leaders
 * are added by hand to captainsArray, so a test knows exactly who is in play. The defaults are
 * held in tables of name, actual and expected value, which a loop then compares.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "com/game/GlobalVars.h"
#include "com/game/tomes/CharacterTypes.h"
#include "com/game/tomes/tomeOfTime.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SeaObject.h"

namespace {

class GameRecord : public ::testing::Test {
protected:
    // The same record that GlobalVars points to during a test, so code that goes through the
    // global sees the leaders added here.
    std::shared_ptr<GameDataObject> game;

    void SetUp() override {
        // Both resets come first, because the globals and the clock are static and would carry
        // values over from an earlier test.
        GlobalVars::resetForNewRun();
        tomeOfTime::resetForNewRun();
        // Must be set before the record is built. The day check in the defaults test then proves
        // that construction restarted the clock, which a clock already at day 1 could not show.
        tomeOfTime::currentDay = 40; // a new record starts a new clock
        game = std::make_shared<GameDataObject>();
        GlobalVars::gameDataObject = game;
    }
    // Clears the static state again, so the record built here does not stay published for tests
    // that use another fixture.
    void TearDown() override {
        GlobalVars::resetForNewRun();
        tomeOfTime::resetForNewRun();
    }

    // Appends at the end, so the order of the calls is the order in captainsArray. The leader is
    // returned for tests that change it or compare against it.
    std::shared_ptr<SailorObject> addLeader(int number) {
        auto l = std::make_shared<SailorObject>(number, CharacterTypes::CAPTAIN);
        game->captainsArray.push_back(l);
        return l;
    }
};

TEST_F(GameRecord, everyFieldStartsAtItsDefault) {
    const GameDataObject& g = *game;
    // One row of the table. Brace initialisation allows no narrowing, so a field changed to a
    // floating type stops the test from compiling instead of being silently cut to an int.
    struct Int {
        const char* field;
        int value, expected;
    };
    // The values are copied from the fresh record as the table is built. Zero is not the general
    // default: numbers that stand for nothing yet, such as myCaptainNum or
    // lastCollectableProvinceNum, start at -1, while days, turns and rounds count from 1. A
    // changed default has to be changed here as well.
    const Int ints[] = {
        {"maxCaptains", g.maxCaptains, 8},
        {"totalCaptains", g.totalCaptains, 0},
        {"myCaptainNum", g.myCaptainNum, -1},
        {"currentRound", g.currentRound, 1},
        {"currentCaptain", g.currentCaptain, 0},
        {"playerRoundNum", g.playerRoundNum, 2},
        {"gameDifficulty", g.gameDifficulty, 2},
        {"startingCrusaderLevel", g.startingCrusaderLevel, 0},
        {"xpGrowth", g.xpGrowth, 0},
        {"gameLengthDays", g.gameLengthDays, 104},
        {"averageWeather", g.averageWeather, 2},
        {"maxIslands", g.maxIslands, 34},
        {"currentDay", g.currentDay, 1},
        {"currentTurn", g.currentTurn, 1},
        {"currentSeason", g.currentSeason, 1},
        {"currentYear", g.currentYear, 592},
        {"daysUntilReset", g.daysUntilReset, 1000},
        {"daysUntilEndGame", g.daysUntilEndGame, 0},
        {"currentChapter", g.currentChapter, 1},
        {"currentMission", g.currentMission, 1},
        {"colossiDefeated", g.colossiDefeated, -1},
        {"myFinalRank", g.myFinalRank, -1},
        {"myTournamentRank", g.myTournamentRank, 10},
        {"movingExhausted", g.movingExhausted, 0},
        {"nextProvinceCount", g.nextProvinceCount, 0},
        {"treasuryWarnings", g.treasuryWarnings, 0},
        {"crystalBallWarnings", g.crystalBallWarnings, 0},
        {"freeGoldCoolDown", g.freeGoldCoolDown, 4},
        {"autoBattlePhase", g.autoBattlePhase, 0},
        {"totalCurrentDamage", g.totalCurrentDamage, 0},
        {"totalEnemyDamage", g.totalEnemyDamage, 0},
        {"landMonsterBattle", g.landMonsterBattle, 0},
        {"wonProvince", g.wonProvince, 0},
        {"specialEventTurnsRemaining", g.specialEventTurnsRemaining, 0},
        {"specialChance", g.specialChance, 1},
        {"lastCollectableProvinceNum", g.lastCollectableProvinceNum, -1},
        {"tournamentDay", g.tournamentDay, 0},
        {"survivalCurrentRound", g.survivalCurrentRound, 0},
        {"survivalFightsWon", g.survivalFightsWon, 0},
        {"survivalCurrentDifficulty", g.survivalCurrentDifficulty, 0},
        {"survivalEnemyCaptainNum", g.survivalEnemyCaptainNum, 0},
        {"quickBattleSelectedBattlefield", g.quickBattleSelectedBattlefield, 1},
    };
    // EXPECT lets the loop go on after a mismatch, so one run reports every wrong default. The
    // field name is added to the message because the two numbers alone would not tell which row
    // failed.
    for (const Int& f : ints)
        EXPECT_EQ(f.value, f.expected) << f.field;

    // Kept apart from the integers so that a failure prints true or false; an int field in this
    // table would be refused as narrowing.
    struct Flag {
        const char* field;
        bool value, expected;
    };
    // Five switches start on: alliesOn, destroyAllEnemies, monstersExist, firstDay and
    // quickBattleSpellsOn. The others start off.
    const Flag flags[] = {
        {"alliesOn", g.alliesOn, true},
        {"permadeath", g.permadeath, false},
        {"destroyAllEnemies", g.destroyAllEnemies, true},
        {"monstersExist", g.monstersExist, true},
        {"firstDay", g.firstDay, true},
        {"endOfDayHappening", g.endOfDayHappening, false},
        {"isColossusQuest", g.isColossusQuest, false},
        {"finalColossusBattle", g.finalColossusBattle, false},
        {"questIsOver", g.questIsOver, false},
        {"pirateCouncilReached", g.pirateCouncilReached, false},
        {"firstMetWizard", g.firstMetWizard, false},
        {"specialBattleFailed", g.specialBattleFailed, false},
        {"specialBattleSucceeded", g.specialBattleSucceeded, false},
        {"wanderingMonsterKilled", g.wanderingMonsterKilled, false},
        {"wanderingMonsterFought", g.wanderingMonsterFought, false},
        {"tournamentComplete", g.tournamentComplete, false},
        {"finalBattleFought", g.finalBattleFought, false},
        {"roundReady", g.roundReady, false},
        {"roundHasEnded", g.roundHasEnded, false},
        {"playerTurn", g.playerTurn, false},
        {"playerActed", g.playerActed, false},
        {"playerMovedAlready", g.playerMovedAlready, false},
        {"cpuThinking", g.cpuThinking, false},
        {"gameStarted", g.gameStarted, false},
        {"captainMovedThisTurn", g.captainMovedThisTurn, false},
        {"movedThisRound", g.movedThisRound, false},
        {"giveTroopsReward", g.giveTroopsReward, false},
        {"summonWizard", g.summonWizard, false},
        {"viewImprovements", g.viewImprovements, false},
        {"parleyInProgress", g.parleyInProgress, false},
        {"returnToIsland", g.returnToIsland, false},
        {"battleInProgress", g.battleInProgress, false},
        {"isSiegeBattle", g.isSiegeBattle, false},
        {"siegeBroken", g.siegeBroken, false},
        {"siegeInCastlePhase", g.siegeInCastlePhase, false},
        {"playerBeingInvaded", g.playerBeingInvaded, false},
        {"garrisonBattle", g.garrisonBattle, false},
        {"playerWizardInBattle", g.playerWizardInBattle, false},
        {"computerWizardInBattle", g.computerWizardInBattle, false},
        {"monsterMovedThisTurn", g.monsterMovedThisTurn, false},
        {"monsterCannotAppearAnymore", g.monsterCannotAppearAnymore, false},
        {"tournamentOffered", g.tournamentOffered, false},
        {"survivalBattleBegun", g.survivalBattleBegun, false},
        {"quickBattleSpellsOn", g.quickBattleSpellsOn, true},
        {"buyArmySoundPlayed", g.buyArmySoundPlayed, false},
        {"garrisonSoundPlayed", g.garrisonSoundPlayed, false},
        {"tacticsSoundPlayed", g.tacticsSoundPlayed, false},
    };
    for (const Flag& f : flags)
        EXPECT_EQ(f.value, f.expected) << f.field;

    // Records and lists start as none (or empty), texts empty.
    EXPECT_TRUE(g.captainsArray.empty() && g.vanquishedArray.empty() && g.survivalCaptainsArray.empty() &&
                g.survivalUpgradesArray.empty());
    // Each pointer is tested for null. As they are joined in one condition, a failure says that
    // some leader is set but not which one.
    EXPECT_TRUE(!g.myCaptainObject && !g.currentCaptainObject && !g.otherCaptainObject &&
                !g.playerCaptainObject && !g.computerCaptainObject && !g.enemyCaptainObject &&
                !g.arenaHeroGladiator && !g.arenaVillainGladiator && !g.peasantCaptainObject &&
                !g.killCaptainObject);
    EXPECT_TRUE(!g.currentQuestObject && !g.lastProvinceObj && !g.destProvinceObj && !g.battleResultObj &&
                !g.specialEventObject && !g.monsterProvinceObj && !g.collectableProvinceObj &&
                !g.tournamentObject && !g.oceanMap);
    EXPECT_TRUE(g.forceKilledByName.empty() && g.wizardBattleResult.empty() && g.roundNewsText.empty());
    EXPECT_FALSE(g.ft1.active());
    // The clock was started afresh: day 1 and an hour of the day.
    EXPECT_EQ(tomeOfTime::currentDay, 1);
    // The starting hour is not a fixed number, so only its range is checked; 0 is outside it.
    EXPECT_GE(g.currentHour, 1);
    EXPECT_LE(g.currentHour, 23);
}

// The lookup goes by the leader's number and not by position: leader 9 is found although he stands
// at index 1. A number that is not in play gives a null pointer.
TEST_F(GameRecord, leadersAreLookedUpInTurnOrder) {
    addLeader(8);
    auto braxis = addLeader(9);
    EXPECT_EQ(game->getCaptain(9), braxis);
    EXPECT_EQ(game->getCaptain(3), nullptr);
    EXPECT_EQ(game->getCaptainTitle(9), braxis->characterTitle);
    // Titles never need a null check by the caller, as a number without a leader in play, be it 0
    // or 4, gives a fixed text.
    EXPECT_EQ(game->getCaptainTitle(0), "An unknown faction"); // an unowned province
    EXPECT_EQ(game->getCaptainTitle(4), "An unknown faction");
    EXPECT_TRUE(game->checkLeaderInGame(8));
    EXPECT_FALSE(game->checkLeaderInGame(10));
}

// The leader added first plays the part of the player here, since myCaptainNum keeps its default
// of -1. Of three leaders, losing the second leaves 2. Marking the player as eliminated leaves it
// at 2, made up of him and leader 10.
TEST_F(GameRecord, thePlayersLeaderAlwaysCountsAsRemaining) {
    auto player = addLeader(2);
    auto second = addLeader(8);
    addLeader(10);
    EXPECT_EQ(game->getCaptainsRemaining(), 3);
    second->eliminated = true;
    EXPECT_EQ(game->getCaptainsRemaining(), 2);
    player->eliminated = true;
    EXPECT_EQ(game->getCaptainsRemaining(), 2);
}

TEST_F(GameRecord, aHomeIsTakenAndFortifiedByItsLeader) {
    auto templar = addLeader(8); // home 23
    auto province = std::make_shared<SeaObject>(23, "island");
    const SeaObject& home = *province;
    // Leader 8 is the only one in play and his home is 23, so 22 matches nobody. Asking for the
    // province to be taken changes nothing without a match.
    EXPECT_FALSE(game->allCaptainsCheckOwnIsland(province, 23 - 1, true));
    EXPECT_TRUE(game->allCaptainsCheckOwnIsland(province, 23));
    EXPECT_EQ(home.itemOwner, 0); // only asked
    EXPECT_FALSE(home.isStronghold);
    // The third argument turns the question into an action: the province gets its owner,
    // stronghold and crew of 12, and the leader's own list gains it.
    EXPECT_TRUE(game->allCaptainsCheckOwnIsland(province, 23, true));
    EXPECT_EQ(home.itemOwner, 8);
    EXPECT_TRUE(home.isStronghold);
    EXPECT_EQ(home.crewHere, 12);
    // The number appears once although the question was asked before, so asking alone does not add
    // to the list.
    EXPECT_EQ(templar->islandsOwnedArray, std::vector<int>{23});
}

} // namespace
