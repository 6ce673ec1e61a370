// The battle's judgement and its end from plain records: the order of the
// end test, the fallen leader's heading, the flight report, the army's
// give-up, the stall watchdog and the hand-back over modes and sieges.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "com/game/misc/BattlePhases.h"
#include "com/game/misc/InfoText.h"
#include "com/game/misc/MonsterTypes.h"
#include "com/game/seaPhases/BattleFixture.h"
#include "com/game/world/Sailor.h"
#include "com/twsTools/utils/RandomStreams.h"
#include "com/twsTools/utils/ScriptedRandomSource.h"

namespace {

using battletest::BattleFixture;

// The battle with its endings noted instead of taken.
class EndingBattle : public LandBattle {
public:
    // The endings in the order they were asked for. Tests that trigger several in turn clear this
    // between steps.
    std::vector<std::string> calls;
    // While true, a battle over is noted and goes no further. Tests of the real ending set it to
    // false, and the base class then runs with nothing noted.
    bool recordOver = true;
    void doBattleOver(bool victory, bool allDead) override {
        if (recordOver) {
            calls.push_back(std::string(victory ? "victory" : "defeat") + (allDead ? " allDead" : ""));
            return;
        }
        LandBattle::doBattleOver(victory, allDead);
    }
    // This and the overrides below replace the base methods completely, so a test sees which
    // ending was chosen without any of its effects.
    void stormTheCastle() override { calls.push_back("storm"); }
    void attemptFleeing(bool isHero) override { calls.push_back(isHero ? "heroRetreat" : "enemyRetreat"); }
    void doNextTurn() override { calls.push_back("nextTurn"); }
    void doQuickBattleOver() override { calls.push_back("title"); }
    void doDeath() override { calls.push_back("gameOver"); }
    void doSurvivalVictory() override { calls.push_back("nextRound"); }
    // Joins the noted calls with commas, so one comparison checks which endings came, their order
    // and that none came twice. An empty text means that nothing ended.
    std::string said() const {
        std::string out;
        for (const auto& c : calls)
            out += (out.empty() ? "" : ", ") + c;
        return out;
    }
};

// The hub with its phase requests noted.
class RecordingHub : public WorldMenu {
public:
    std::vector<std::string> phases;
    // The request is noted and not carried out, so the hub stays in place and a test can count how
    // often a phase was asked for.
    void endCurrentPhase(const std::string& nextPhase) override { phases.push_back(nextPhase); }
};

// Sets up a battle that is never deployed: it is not put on the stage here, and its state is
// written by hand. Several tests call SetUp and TearDown themselves for each case, on top of the
// framework's own calls, so both must bear being run twice in a row.
class LandBattleEndTest : public BattleFixture {
protected:
    std::shared_ptr<EndingBattle> battle;
    std::shared_ptr<RecordingHub> recordingHub;
    void SetUp() override {
        // Must come first, because it prepares the records used below. The hub is then swapped for
        // the recording one, and both global pointers have to follow it so that phase requests
        // reach the recorder.
        BattleFixture::SetUp();
        recordingHub = std::make_shared<RecordingHub>();
        hub = recordingHub;
        GlobalVars::worldMenu = hub;
        GlobalVars::currentMenu = hub;
        game->playerCaptainObject = player;
        battle = std::make_shared<EndingBattle>();
        hub->landBattle = battle;
        // Normally a matter of deployment, set by hand here. With 3 light troops a side as well,
        // the starting state is a battle that goes on, and each case changes just what it tests.
        battle->playerLeaderInBattle = battle->computerLeaderInBattle = true;
        player->characterName = "Sir Aldric";
        computer->characterName = "Baron Morcant";
        player->troopsLight = 3;
        computer->troopsLight = 3;
    }
    void TearDown() override {
        // The hub holds the battle too, so its pointer is cleared first and the reset below can
        // drop the fixture's own hold before the base class takes the rest down.
        hub->landBattle = nullptr;
        battle.reset();
        recordingHub.reset();
        BattleFixture::TearDown();
    }
};

TEST_F(LandBattleEndTest, TheEndTestJudgesInItsOrderWithTheLeadersDeathFirst) {
    // The set function changes the fresh records, goesOn is the expected return value, and calls
    // is the expected text of noted endings.
    struct Case {
        std::string what;
        std::function<void(EndingBattle&, SailorObject& hero, SailorObject& enemy)> set;
        bool goesOn;
        std::string calls;
    };
    const std::vector<Case> cases = {
        {"both stand", [](EndingBattle&, SailorObject&, SailorObject&) {}, true, ""},
        {"the enemy's army is gone",
         [](EndingBattle&, SailorObject&, SailorObject& e) {
             e.troopsLight = 0;
             e.isAlive = false;
         },
         false, "victory"},
        {"the enemy leader alone, off the field",
         [](EndingBattle& b, SailorObject&, SailorObject& e) {
             // The enemy leader is still alive here. Being off the field with no troops left is
             // enough to lose.
             e.troopsLight = 0;
             b.computerLeaderInBattle = false;
         },
         false, "victory"},
        {"our army is gone",
         [](EndingBattle& b, SailorObject& h, SailorObject&) {
             h.troopsLight = 0;
             b.playerLeaderInBattle = false;
         },
         false, "defeat"},
        {"both gone together",
         [](EndingBattle& b, SailorObject& h, SailorObject& e) {
             // With both sides gone the player loses, and the second argument marks that nobody is
             // left.
             h.troopsLight = e.troopsLight = 0;
             b.playerLeaderInBattle = b.computerLeaderInBattle = false;
         },
         false, "defeat allDead"},
        {"our leader fell as the enemy was wiped out",
         [](EndingBattle&, SailorObject& h, SailorObject& e) {
             // The enemy is wiped out as well, but this is neither a victory nor an allDead
             // defeat: our leader's death is judged before the armies are counted.
             h.isAlive = false;
             e.troopsLight = 0;
             e.isAlive = false;
         },
         false, "defeat"},
        {"the main wall is down and we attack",
         [](EndingBattle& b, SailorObject&, SailorObject&) {
             // A middle wall at 0 ends the siege for an attacking player by storming, even though
             // both armies still stand.
             b.isSiegeBattle = true;
             b.middleWallStrength = 0;
         },
         false, "storm"},
        {"the main wall is down but we defend",
         [](EndingBattle& b, SailorObject&, SailorObject&) {
             // The same wall decides nothing when the player is the one besieged, so the battle
             // goes on.
             b.isSiegeBattle = b.playerBesieged = true;
             b.middleWallStrength = 0;
         },
         true, ""},
        {"the wall is down and our leader fell",
         [](EndingBattle& b, SailorObject& h, SailorObject&) {
             // Both endings would apply, and the leader's death wins over the fallen wall.
             b.isSiegeBattle = true;
             b.middleWallStrength = 0;
             h.isAlive = false;
         },
         false, "defeat"},
        {"a monster with no army stands while it lives",
         [](EndingBattle&, SailorObject&, SailorObject& e) {
             // An empty army does not end the battle when the enemy is a monster that is still
             // alive.
             e.isMonster = true;
             e.troopsLight = 0;
         },
         true, ""},
    };
    for (const auto& c : cases) {
        SetUp(); // a fresh battle and records per case
        c.set(*battle, *player, *computer);
        EXPECT_EQ(battle->checkBattleStillGoing(), c.goesOn) << c.what;
        EXPECT_EQ(battle->said(), c.calls) << c.what;
        TearDown();
    }
}

TEST_F(LandBattleEndTest, AnAttackerWithoutKindsLosesItsRamAndLadders) {
    battle->isSiegeBattle = true;
    battle->hasBatteringRam = battle->attackersAtWall = true;
    battle->ladderPhase = 3;
    // With neither heavy nor light troops left, the 2 ranged ones keep the battle going, but the
    // ram, the place at the wall and the ladder phase are all given up.
    player->troopsHeavy = 0;
    player->troopsLight = 0;
    player->troopsRanged = 2;
    EXPECT_TRUE(battle->checkBattleStillGoing());
    EXPECT_FALSE(battle->hasBatteringRam);
    EXPECT_FALSE(battle->attackersAtWall);
    EXPECT_EQ(battle->ladderPhase, 0);
}

TEST_F(LandBattleEndTest, TheFallenLeadersHeadingByModeAndPlace) {
    auto province = std::make_shared<SeaObject>(5, "island");
    province->itemName = "Harrowmere";
    struct Case {
        int mode;
        bool inProvince, siege;
        std::string text;
    };
    // The mode is judged first: survival and quick battle use the plain defeat text even with a
    // province and a siege set. Otherwise the province decides, and the siege changes the wording
    // just when there is one, so the last row ignores its siege flag.
    const std::vector<Case> cases = {
        {GameModes::SURVIVAL, true, true, "You were defeated by Baron Morcant in battle."},
        {GameModes::QUICK_BATTLE, false, false, "You were defeated by Baron Morcant in battle."},
        {GameModes::CONQUER_THE_REALM, true, true, "Sir Aldric died at the siege of Harrowmere."},
        {GameModes::CAMPAIGN, true, false, "Sir Aldric died in battle at Harrowmere."},
        {GameModes::CAMPAIGN, false, true, "You died in battle."},
    };
    for (const auto& c : cases) {
        player->currentIsland = c.inProvince ? province : nullptr;
        EXPECT_EQ(LandBattle::deathStringFor(*player, "Baron Morcant", c.mode, c.siege), c.text);
    }
    // The end test writes it into the fallen leader's record.
    player->currentIsland = province;
    player->isAlive = false;
    // The test sets this flag and not isSiegeBattle, and still expects the siege wording: fighting
    // on after the walls are broken counts as dying at the siege.
    battle->siegeBroken = true;
    battle->checkBattleStillGoing();
    EXPECT_EQ(player->deathString, "Sir Aldric died at the siege of Harrowmere.");
}

TEST_F(LandBattleEndTest, TheFlightReportSpeaksBySideAndCount) {
    // The first two numbers are the troops that fled this turn, the next two the crew counts. A
    // face of -1 goes with the rows that have no text.
    struct Case {
        int heroFled, enemyFled, heroCrew, enemyCrew;
        std::string text;
        int face;
    };
    // Flight on both sides gives one shared text whatever the numbers. Flight on one side has one
    // wording for a single troop and another with the count. A crew count of 1 on the side that
    // fled silences the report, as in the fourth and seventh rows.
    const std::vector<Case> cases = {
        {2, 1, 5, 5, "Morale plummets. Troops from both side flee the field.", InfoText::COCONUT_SAD},
        {1, 0, 5, 5, "A troop has abandoned the battle!", InfoText::COCONUT_SAD},
        {3, 0, 5, 5, "For shame! 3 troops fled the field!", InfoText::COCONUT_SAD},
        {3, 0, 1, 5, "", -1},
        {0, 1, 5, 5, "Look! An enemy fled the field in fear!", InfoText::COCONUT_HAPPY},
        {0, 4, 5, 5, "Cowards! 4 enemy troops have fled the battle!", InfoText::COCONUT_ANGRY},
        {0, 4, 5, 1, "", -1},
        {0, 0, 5, 5, "", -1},
    };
    for (const auto& c : cases) {
        int face = -1;
        EXPECT_EQ(LandBattle::flightReport(c.heroFled, c.enemyFled, c.heroCrew, c.enemyCrew, &face), c.text);
        EXPECT_EQ(face, c.face) << c.text;
    }
    // A report is read for 2 s before the turn ends; no flight ends it at once.
    battle->playerTroopsFled = 2;
    battle->didTroopsFlee();
    EXPECT_EQ(battle->said(), "");
    // The two steps close in on the wait: nothing at 1990 ms, and the turn has ended by 2010 ms.
    harness.advance(1990);
    EXPECT_EQ(battle->said(), "");
    harness.advance(20);
    EXPECT_EQ(battle->said(), "nextTurn");
    EXPECT_EQ(battle->playerTroopsFled, 0) << "the turn's flights are cleared";
    battle->calls.clear();
    // The counts were cleared above, so there is nothing to report and the turn ends inside the
    // call, with no time advanced.
    battle->didTroopsFlee();
    EXPECT_EQ(battle->said(), "nextTurn");
    battle->calls.clear();
    // With the enemy marked as having fled the battle, the same step ends in victory in place of
    // the next turn.
    battle->enemyFledTheBattle = true;
    battle->didTroopsFlee();
    EXPECT_EQ(battle->said(), "victory");
}

TEST_F(LandBattleEndTest, TheComputersArmyGivesUpOnlyOnALowDrawAndLowMorale) {
    // A scripted game stream: the chance test passes (0.0), the draw is 5.
    struct Case {
        int morale, colossus, heroSoldiers;
        bool givesUp;
    };
    // Against a draw of 5, morale 3 gives up but morale 5 does not, so morale must lie strictly
    // below the draw. The last two rows keep the low morale and show that one colossus on the
    // computer's side, or a player with a single soldier, prevents the surrender.
    const std::vector<Case> cases = {{3, 0, 3, true}, {5, 0, 3, false}, {3, 1, 3, false}, {3, 0, 1, false}};
    for (const auto& c : cases) {
        SetUp();
        computer->crewMorale = c.morale;
        computer->troopsColossus = c.colossus;
        player->troopsLight = c.heroSoldiers;
        // The crew total is worked out from the troop counts, so it has to be refreshed after they
        // change.
        player->countCrew(false);
        {
            // The inner block bounds the life of this override, so the two scripted values serve
            // the morale check alone and not the time advanced afterwards.
            RandomStreams::Override guard(
                std::make_shared<ScriptedRandomSource>(std::initializer_list<double>{0.0, 0.99}));
            battle->doMoraleCheck();
        }
        harness.advance(600);
        EXPECT_EQ(battle->said(), c.givesUp ? "enemyRetreat" : "nextTurn")
            << "morale " << c.morale << " colossus " << c.colossus << " soldiers " << c.heroSoldiers;
        TearDown();
    }
}

TEST_F(LandBattleEndTest, ASoldiersFledGoBackToTheirArmiesButNoLeaderOrMonster) {
    player->troopsLight = 1;
    computer->troopsHeavy = 0;
    // Each entry is the type of one figure that ran, so a kind appears once per soldier. Two light
    // entries raise the count from 1 to 3, while the captain and monster entries must add nothing.
    battle->playerTroopsFledArray = {CharacterTypes::LIGHT_TROOP, CharacterTypes::LIGHT_TROOP,
                                     CharacterTypes::CAPTAIN, CharacterTypes::RANGED_TROOP};
    battle->computerTroopsFledArray = {CharacterTypes::HEAVY_TROOP, CharacterTypes::LAND_MONSTER};
    battle->returnTroops();
    EXPECT_EQ(player->troopsLight, 3);
    EXPECT_EQ(player->troopsRanged, 1);
    EXPECT_EQ(computer->troopsHeavy, 1);
    player->countCrew(false);
    // The 3 light and 1 ranged troops plus the leader make 5. Counting the leader's own entry as a
    // soldier would give 6.
    EXPECT_EQ(player->currentCrew, 5) << "the leader who ran is no soldier";
}

TEST_F(LandBattleEndTest, TheStallWatchdogEndsAStalledBattleByRoleAndWaitsForRollsAndTheDuel) {
    struct Case {
        std::string what;
        std::function<void(EndingBattle&)> set;
        std::string calls;
    };
    // The first three rows show that the ending depends on who holds the castle: the computer
    // retreats unless the player is the attacker, who storms it. The last three set one blocking
    // state each and expect silence even at the limit.
    const std::vector<Case> cases = {
        {"a field battle: the computer retreats", [](EndingBattle&) {}, "enemyRetreat"},
        {"we defend a castle: the computer retreats",
         [](EndingBattle& b) { b.isSiegeBattle = b.playerBesieged = true; }, "enemyRetreat"},
        {"we attack a castle: we storm it", [](EndingBattle& b) { b.isSiegeBattle = true; }, "storm"},
        {"a luck roll holds it", [](EndingBattle& b) { b.testingLuck = true; }, ""},
        {"the colossus duel holds it", [](EndingBattle& b) { b.colossusBattleInProgress = true; }, ""},
        {"a decided battle holds it", [](EndingBattle& b) { b.battleIsOver = true; }, ""},
    };
    for (const auto& c : cases) {
        SetUp();
        c.set(*battle);
        // The watchdog counts calls and not time, so it is driven directly. After 899 calls
        // nothing may have happened, the 900th acts, and the 901st must not act again.
        for (int frame = 0; frame < 899; ++frame)
            battle->updateSpecials();
        EXPECT_EQ(battle->said(), "") << c.what << ": not before 900 frames";
        battle->updateSpecials();
        EXPECT_EQ(battle->said(), c.calls) << c.what;
        battle->updateSpecials();
        EXPECT_EQ(battle->said(), c.calls) << c.what << ": once";
        TearDown();
    }
}

// The hand-back as one table over modes and siege roles.
TEST_F(LandBattleEndTest, TheHandBackWritesTheResultAndChoosesTheNextPhase) {
    // Here now is the noted text right after the end, after3s the whole text once the wait is
    // over, and phase the last one asked of the hub. The two final flags are the expected shared
    // siege flags, compared just in siege rows.
    struct Case {
        std::string what;
        int mode;
        bool siege, besieged, victory, castlePhase, leaderFell;
        std::string now, after3s, phase;
        bool gSiege, gBroken;
    };
    // In a siege the walls fall when victory and besieged differ: the player breaks in, or fails
    // to hold. Those rows ask for another land battle and keep the siege flag, even in quick
    // battle. If the walls hold, the campaign returns to sailing and quick battle to the title. In
    // survival a fallen leader ends the game at once, and the unchanged text after 3 s shows it is
    // not ended twice.
    const std::vector<Case> cases = {
        {"a field battle won", GameModes::CONQUER_THE_REALM, false, false, true, false, false, "", "", "sail",
         false, false},
        {"a field battle lost", GameModes::CAMPAIGN, false, false, false, false, false, "", "", "sail", false,
         false},
        {"the castle battle after a siege", GameModes::CAMPAIGN, false, false, true, true, false, "", "",
         "sail", false, false},
        {"survival won", GameModes::SURVIVAL, false, false, true, false, false, "", "nextRound", "", false,
         false},
        {"survival lost", GameModes::SURVIVAL, false, false, false, false, false, "", "gameOver", "", false,
         false},
        {"survival, our leader fell", GameModes::SURVIVAL, false, false, false, false, true, "gameOver",
         "gameOver", "", false, false},
        {"quick battle", GameModes::QUICK_BATTLE, false, false, true, false, false, "", "title", "", false,
         false},
        {"quick battle, our leader fell", GameModes::QUICK_BATTLE, false, false, false, false, true, "",
         "title", "", false, false},
        {"we defend and hold", GameModes::CAMPAIGN, true, true, true, false, false, "", "", "sail", false,
         true},
        {"we defend and the walls fall", GameModes::CAMPAIGN, true, true, false, false, false, "", "",
         "landBattle", true, true},
        {"we attack and break in", GameModes::CAMPAIGN, true, false, true, false, false, "", "", "landBattle",
         true, true},
        {"we attack and fail", GameModes::CAMPAIGN, true, false, false, false, false, "", "", "sail", false,
         true},
        {"quick battle: we break in", GameModes::QUICK_BATTLE, true, false, true, false, false, "", "",
         "landBattle", true, true},
        {"quick battle: we hold", GameModes::QUICK_BATTLE, true, true, true, false, false, "", "title", "",
         false, true},
    };
    for (const auto& c : cases) {
        SetUp();
        saved->gameMode = c.mode;
        game->battleResultObj = std::make_shared<BattleResultRecord>();
        battle->isSiegeBattle = c.siege;
        battle->playerBesieged = c.besieged;
        // In the castle phase the shared flag is set while the battle's own stays false, so that
        // row goes through the field battle's ending and not the siege's.
        game->isSiegeBattle = c.siege || c.castlePhase;
        game->siegeBroken = c.castlePhase;
        game->siegeInCastlePhase = c.castlePhase;
        // Unequal stocks make the rule visible: a player who attacks without any ends with 1,
        // while the computer's 3 fall to 0 just when it attacked and lost.
        player->catapults = 0;
        computer->catapults = 3;
        player->maxHealth = computer->maxHealth = 40;
        // Both leaders start below their maximum of 40, at different values, so the healing shows
        // on each of them.
        player->currentHealth = 10;
        computer->currentHealth = 5;
        computer->crewMorale = 20;
        // Just the life flag is taken. The checks below expect the record to be refilled to 40
        // health all the same, with the leader still dead.
        if (c.leaderFell) player->isAlive = false;
        battle->endLandBattle(c.victory);
        EXPECT_EQ(battle->said(), c.now) << c.what;
        // Passes the 3 s wait after which survival and quick battle choose their next step.
        harness.advance(3100);
        EXPECT_EQ(battle->said(), c.after3s) << c.what;
        EXPECT_EQ(recordingHub->phases.empty() ? "" : recordingHub->phases.back(), c.phase) << c.what;
        EXPECT_LE(recordingHub->phases.size(), 1u) << c.what;
        EXPECT_TRUE(game->battleResultObj->battleComplete) << c.what;
        EXPECT_EQ(game->battleResultObj->battleWonByPlayer, c.victory) << c.what;
        if (c.siege) {
            EXPECT_EQ(game->isSiegeBattle, c.gSiege) << c.what;
            EXPECT_EQ(game->siegeBroken, c.gBroken) << c.what;
            EXPECT_EQ(player->catapults, c.besieged ? 0 : 1) << c.what << ": an attacker keeps a catapult";
            EXPECT_EQ(computer->catapults, c.besieged && c.victory ? 0 : 3) << c.what;
        }
        if (c.castlePhase) {
            EXPECT_FALSE(game->siegeInCastlePhase) << c.what;
        }
        EXPECT_EQ(player->currentHealth, 40) << c.what << ": our leader healed";
        EXPECT_EQ(player->isAlive, !c.leaderFell) << c.what << ": a fallen leader stays fallen";
        EXPECT_EQ(computer->currentHealth, 40) << c.what;
        EXPECT_EQ(computer->crewMorale, 99) << c.what << ": the most morale there is";
        // Asks for the way back a second time. Where the ending has already requested a phase,
        // this must not add another.
        battle->returnToOverworld(c.victory);
        EXPECT_LE(recordingHub->phases.size(), 1u) << c.what << ": the map is asked for once";
        TearDown();
    }
}

TEST_F(LandBattleEndTest, ASecondBattleOverStopsAtItsGuardAndTheEndRunsOnce) {
    saved->gameMode = GameModes::CONQUER_THE_REALM;
    game->battleResultObj = std::make_shared<BattleResultRecord>();
    // The real ending has to run here, as the noting path would return before any guard is
    // reached.
    battle->recordOver = false;
    battle->doBattleOver(true, false);
    EXPECT_EQ(battle->battlePhase, BattlePhases::BATTLE_OVER);
    // Comes with the opposite result while the first ending is still waiting, so a missing guard
    // would show as a changed winner or a second phase request.
    battle->doBattleOver(false, false);
    harness.advance(2100);
    EXPECT_TRUE(battle->battleIsOver);
    EXPECT_TRUE(game->battleResultObj->battleWonByPlayer) << "the first result holds";
    ASSERT_EQ(recordingHub->phases.size(), 1u);
    EXPECT_EQ(recordingHub->phases.front(), GamePhases::SAIL);
    // Calls the later step directly, past the first guard, to show that a battle already over is
    // not ended again from there either.
    battle->continueDoBattleOver(false, false);
    EXPECT_EQ(recordingHub->phases.size(), 1u);
    EXPECT_TRUE(game->battleResultObj->battleWonByPlayer);
}

TEST_F(LandBattleEndTest, TheStretcherHoldsTheEndButTheWizardsLeaveAtOnce) {
    game->playerWizardInBattle = game->computerWizardInBattle = true;
    battle->recordOver = false;
    // Set before the ending is asked for. The battle must then stay out of its over phase, yet
    // both wizard flags are cleared within the same call, with no time advanced.
    battle->stretcherInProgress = true;
    battle->doBattleOver(true, false);
    EXPECT_FALSE(game->playerWizardInBattle);
    EXPECT_FALSE(game->computerWizardInBattle);
    EXPECT_NE(battle->battlePhase, BattlePhases::BATTLE_OVER);
}

TEST_F(LandBattleEndTest, AGarrisonInASpecialBattleSetsNoSpecialFlag) {
    game->currentQuestObject->specialBattle = true;
    // This name is what sets the case apart: a win against it in a special battle leaves the
    // success flag unset. With another name below, a loss does set the failure flag.
    computer->characterName = "Garrison Commander";
    battle->checkSpecialVictoryConditions(true);
    EXPECT_FALSE(game->specialBattleSucceeded);
    computer->characterName = "Baron Morcant";
    battle->checkSpecialVictoryConditions(false);
    EXPECT_TRUE(game->specialBattleFailed);
    // The achievement is looked up by monster type, and its text need not match the constant's
    // name: YETI_PROJECT gives DEFEAT_YETI.
    EXPECT_EQ(LandBattle::monsterAchievement(MonsterTypes::GORILLA), "DEFEAT_GORILLA");
    EXPECT_EQ(LandBattle::monsterAchievement(MonsterTypes::YETI_PROJECT), "DEFEAT_YETI");
}

} // namespace
