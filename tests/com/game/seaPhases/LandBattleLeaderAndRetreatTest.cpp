// A leader walking onto the field and off it, the essence a leader spends,
// and both sides' retreats: the player's dice over several attempts, the
// computer's army running at once.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "com/game/misc/BattleOrders.h"
#include "com/game/misc/InfoText.h"
#include "com/game/panels/ScrollBattle.h"
#include "com/game/panels/TestYourLuckPanel.h"
#include "com/game/seaPhases/SoldierFixture.h"
#include "platform/display/MovieClip.h"
#include "support/LuckRoll.h"

namespace {

using battletest::NotedSailor;
using battletest::SoldierFixture;
using battletest::StillBattle;

// The stage engine noted, not run.
class LeaderBattle : public StillBattle {
public:
    // A running total next to the shared log, so that a test can state how many stages have passed
    // over several moves or attempts without clearing anything.
    int stages = 0;
    void doNextBattleStage() override {
        ++stages;
        calls.push_back("nextStage");
    }
};

class LandBattleLeaderAndRetreatTest : public SoldierFixture {
protected:
    // The same object as the base's `battle`, kept under its own type for the sake of `stages`.
    // freshBattle sets both together; setting only one would leave the test reading a battle that
    // no longer runs.
    std::shared_ptr<LeaderBattle> leaderBattle;
    void SetUp() override {
        SoldierFixture::SetUp();
        // The game's own frame rate: the waits here are long ones.
        harness.app().setFrameRate(60);
        harness.stage().addChild(hub);
        hub->gamePhase = GamePhases::LAND_BATTLE;
        // Comes last because it uses the hub and the sound recorder that the base has set up.
        freshBattle();
    }
    // A new battle of the same two sides, nothing heard yet.
    void freshBattle() {
        // The outgoing battle is ended before its pointer is replaced. Only the battle is new: the
        // two leaders' records carry over, so a test that changes them must set them again for
        // each case.
        if (battle) battle->killMe();
        leaderBattle = std::make_shared<LeaderBattle>();
        battle = leaderBattle;
        hub->landBattle = battle;
        battle->battlePhase = BattlePhases::MELEE_PHASE;
        sounds->heard.clear();
    }
    void TearDown() override {
        // This second reference must go before the base tears down; otherwise it would keep the
        // battle alive beyond that.
        leaderBattle.reset();
        SoldierFixture::TearDown();
    }
    // The side's leader, off the field, behind its troops at home.
    struct Side {
        std::shared_ptr<NotedSailor> leader, light, heavy;
    };
    Side side(bool mine) {
        const double home = mine ? 300 : 700;
        Side s;
        s.leader = soldier(mine, CharacterTypes::CAPTAIN, home, 400);
        // Only the current x is moved, 400 outwards: -100 for the player and 1100 for the
        // computer. startX keeps the home position, 300 or 700, which is where the leader is
        // expected to walk.
        s.leader->setX(mine ? home - 400 : home + 400);
        // The light soldier stands above the leader's row of 400 and the heavy one below it. The
        // two therefore have to make way in opposite directions.
        s.light = soldier(mine, CharacterTypes::LIGHT_TROOP, home + 20, 300);
        s.heavy = soldier(mine, CharacterTypes::HEAVY_TROOP, home - 20, 700);
        return s;
    }
    std::size_t heard(const std::string& key) const {
        std::size_t n = 0;
        for (const auto& h : sounds->heard)
            if (h.key == key) ++n;
        return n;
    }
};

} // namespace

TEST_F(LandBattleLeaderAndRetreatTest,
       ALeaderWalksInAndOutWhileTheOthersMakeWayAndOnlyTheFirstEntryIsCheered) {
    struct Case {
        bool mine;
        std::string yell;
        double pan;
    };
    for (const Case& c : {Case{true, "squadYell1", -1}, Case{false, "squadYell4", 1}}) {
        SCOPED_TRACE(c.mine ? "player" : "computer");
        freshBattle();
        // References into the current battle, so they have to be bound after freshBattle. Bound
        // earlier, they would point into the battle it replaced.
        bool& onField = c.mine ? battle->playerLeaderInBattle : battle->computerLeaderInBattle;
        const bool& movedThisTurn =
            c.mine ? battle->playerLeaderEnteredThisTurn : battle->computerLeaderEnteredThisTurn;
        const bool& firstEntered = c.mine ? battle->playerFirstEntered : battle->computerFirstEntered;
        Side s = side(c.mine);
        const double lightY = s.light->y(), heavyY = s.heavy->y();

        // In: the leader marches to his place, the others step aside after a pause.
        battle->leaderEnterOrLeaveField(c.mine);
        EXPECT_TRUE(onField);
        EXPECT_TRUE(movedThisTurn);
        EXPECT_TRUE(firstEntered);
        EXPECT_EQ(heard(c.yell), 1u) << "the first entry is cheered";
        for (const auto& h : sounds->heard)
            if (h.key == c.yell) {
                EXPECT_DOUBLE_EQ(h.pan, c.pan);
            }
        EXPECT_EQ(heard("battleFoley"), c.mine ? 1u : 0u) << "the din comes with the player's cry";
        // The steps are chosen around the waits: 750 ms lies before the shortest pause of 0.8 s,
        // 1250 after the longest of 1 s, and 2970 and 3010 enclose the 3 s to the next stage.
        harness.advance(750);
        EXPECT_DOUBLE_EQ(s.light->y(), lightY) << "making way waits 0.8 to 1 s";
        harness.advance(500);
        EXPECT_NE(s.light->y(), lightY);
        EXPECT_NE(s.heavy->y(), heavyY);
        EXPECT_LT(s.light->y(), lightY) << "the upper ranks step up";
        EXPECT_GT(s.heavy->y(), heavyY) << "the lower ones down";
        harness.advance(1720);
        EXPECT_EQ(leaderBattle->stages, 0);
        harness.advance(40);
        EXPECT_EQ(leaderBattle->stages, 1) << "the turn goes on 3 s after the move";
        EXPECT_NEAR(s.leader->x(), s.leader->startX, 0.5) << "the leader stands at his place";
        EXPECT_DOUBLE_EQ(s.leader->alpha(), 1) << "the leader himself does not vanish";
        harness.advance(3000);
        EXPECT_NEAR(s.light->y(), lightY, 0.5) << "and back in line";

        // Out: the leader walks 1200 back towards his own edge, the others step aside at once.
        sounds->heard.clear();
        // The same call works both ways: it turns the side's on-field flag over, so the second
        // call is the way out.
        battle->leaderEnterOrLeaveField(c.mine);
        EXPECT_FALSE(onField);
        harness.advance(100);
        EXPECT_NE(s.light->y(), lightY) << "no pause on the way out";
        harness.advance(2100);
        // Measured from home, the player's leader ends at 300 - 1200 = -900 and the computer's at
        // 700 + 1200 = 1900.
        EXPECT_NEAR(s.leader->x(), s.leader->startX + (c.mine ? -1200 : 1200), 0.5);
        harness.advance(3000);
        EXPECT_EQ(leaderBattle->stages, 2);

        // In again: no cry.
        battle->leaderEnterOrLeaveField(c.mine);
        EXPECT_TRUE(onField);
        // The recorder was last cleared before the way out, so this covers the exit as well as the
        // second entry. The first-entry mark is not taken back when the leader leaves.
        EXPECT_TRUE(sounds->heard.empty()) << "later entries are not cheered";
        harness.advance(3100);
        EXPECT_EQ(leaderBattle->stages, 3);
    }
}

TEST_F(LandBattleLeaderAndRetreatTest, EssenceIsSpentByTheSideAndShownOnItsScroll) {
    hub->overlayPanel->heroScrollBattle =
        std::make_shared<ScrollBattle>(player, ScrollBattle::SIDE_PLAYER, GamePhases::LAND_BATTLE);
    hub->overlayPanel->enemyScrollBattle =
        std::make_shared<ScrollBattle>(computer, ScrollBattle::SIDE_ENEMY, GamePhases::LAND_BATTLE);
    struct Case {
        bool hero;
        int essence, left;
    };
    // The third case is the edge: spending with nothing left stays at 0 instead of going to -1,
    // and the scroll still shows "0".
    for (const Case& c : {Case{true, 3, 2}, Case{true, 1, 0}, Case{true, 0, 0}, Case{false, 2, 1}}) {
        // Both sides are filled up again for each case. The other side's 3 then proves that only
        // the spender was touched.
        player->maxEssence = computer->maxEssence = 3;
        player->currentEssence = computer->currentEssence = 3;
        SailorObject& spender = c.hero ? *player : *computer;
        SailorObject& other = c.hero ? *computer : *player;
        spender.currentEssence = c.essence;
        battle->consumeEssence(c.hero);
        EXPECT_EQ(spender.currentEssence, c.left) << c.essence << (c.hero ? " player" : " computer");
        EXPECT_EQ(other.currentEssence, 3) << "the other side keeps its essence";
        const auto& scroll =
            c.hero ? hub->overlayPanel->heroScrollBattle : hub->overlayPanel->enemyScrollBattle;
        EXPECT_EQ(scroll->shownEssence, std::to_string(c.left)) << "the scroll shows what is left";
    }
}

TEST_F(LandBattleLeaderAndRetreatTest, TheRetreatDiceGetEasierUntilTheArmyFleesAndLosesTheBattle) {
    // The minimum falls by two per attempt: 11, 9, 7, 5, 3, 1. It is not held at 1, for the
    // seventh and eighth attempts give -1 and -3.
    for (int attempt = 1; attempt <= 8; ++attempt)
        EXPECT_EQ(LandBattle::fleeRollMinimum(attempt), 13 - 2 * attempt) << attempt;

    Side mine = side(true);
    auto fallen = soldier(true, CharacterTypes::LIGHT_TROOP, 320, 350);
    fallen->isDead = true;
    side(false);
    battle->heroTroopsSelected = CharacterTypes::LIGHT_TROOP;

    // Five failures, each a roll one short of the attempt's minimum.
    for (int attempt = 1; attempt <= 5; ++attempt) {
        SCOPED_TRACE(attempt);
        // Some value other than 0, so that the reset inside attemptFleeing can be seen. Order and
        // morale are likewise set anew each time, because the failed roll uses up the one and
        // takes 20 from the other (60 to 40).
        battle->fleeCounter = 400;
        battle->heroOrders = BattleOrders::FLEE;
        player->crewMorale = 60;
        battle->attemptFleeing(true);
        EXPECT_EQ(battle->fleeAttempts, attempt);
        EXPECT_EQ(battle->fleeCounter, 0) << "the stall counter starts again";
        EXPECT_TRUE(battle->testingLuck) << "the watchdogs wait for the roll";
        ASSERT_TRUE(hub->testYourLuckPanel);
        TestYourLuckPanel& panel = *hub->testYourLuckPanel;
        EXPECT_EQ(panel.headingString, "You attempt to flee the battle.");
        EXPECT_EQ(panel.eventString, "Retreat!");
        EXPECT_EQ(panel.tFrame, 2);
        const int least = 13 - 2 * attempt;
        EXPECT_EQ(panel.minRoll, least);
        // The highest roll that still fails: 10 on the first attempt, 2 on the fifth. This ties
        // the result to the exact minimum shown on the panel.
        stopLuckRollAt(panel, least - 1);
        // Long enough for the result to be dealt with, but short of the one-second wait that
        // starts there. The stage count is still one behind and catches up only after the next
        // 1100 ms.
        harness.advance(LUCK_RESULT_MS + 100);
        EXPECT_FALSE(battle->testingLuck);
        EXPECT_EQ(battle->heroOrders, "") << "the order is spent";
        EXPECT_EQ(player->crewMorale, 40) << "a failure costs 20 morale";
        ASSERT_TRUE(hub->infoText);
        EXPECT_EQ(hub->infoText->infoString, "Your attempt to flee failed! [ -20 MORALE ]");
        EXPECT_EQ(hub->infoText->coconutFrame, InfoText::COCONUT_ANGRY);
        EXPECT_FALSE(battle->youFledTheBattle);
        EXPECT_FALSE(mine.light->isFleeing);
        EXPECT_EQ(leaderBattle->stages, attempt - 1);
        harness.advance(1100);
        EXPECT_EQ(leaderBattle->stages, attempt) << "the turn goes on a second after the failure";
    }

    // The sixth needs only a 1: the army runs and the battle is lost.
    battle->attemptFleeing(true);
    ASSERT_TRUE(hub->testYourLuckPanel);
    EXPECT_EQ(hub->testYourLuckPanel->minRoll, 1);
    // Set between the attempt and the roll, so any change seen afterwards would come from the
    // successful flight.
    player->crewMorale = 60;
    stopLuckRollAt(*hub->testYourLuckPanel, 1);
    harness.advance(LUCK_RESULT_MS + 100);
    EXPECT_TRUE(battle->youFledTheBattle);
    EXPECT_EQ(player->crewMorale, 60) << "a flight costs no morale of its own";
    for (const auto& figure : {mine.leader, mine.light, mine.heavy})
        EXPECT_TRUE(figure->isFleeing) << "every living figure runs, the leader too";
    EXPECT_FALSE(fallen->isFleeing) << "the dead stay where they fell";
    for (const auto& figure : battle->enemySailorsArray)
        EXPECT_FALSE(figure->isFleeing);
    harness.advance(2000);
    EXPECT_EQ(battle->calls.back(), "lost") << "the morale check's report ends the battle as lost";
    // The five stages are those of the five failures. A successful flight goes through the morale
    // check to the end of the battle and adds none.
    EXPECT_EQ(leaderBattle->stages, 5) << "no further stage";
}

TEST_F(LandBattleLeaderAndRetreatTest, TheComputersRetreatSucceedsAtOnceAndSchedulesNothing) {
    struct Case {
        std::string what;
        // In a siege, playerBesieged tells who holds the castle. True means the computer attacks
        // and its army can run; false means it is inside, where the retreat is recorded but no
        // figure moves.
        bool siege, playerBesieged;
        int leaderNumber;
        bool figuresRun, catapultsLeave;
    };
    const Case cases[] = {
        {"a field battle", false, false, 4, true, false},
        {"the undead leader's soldiers run too", false, false, 10, true, false},
        {"attacking a castle: its catapults withdraw", true, true, 4, true, true},
        {"defending a castle: nobody moves", true, false, 4, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freshBattle();
        // Set for every case because the computer's record outlives freshBattle; otherwise the
        // number of the undead leader would stay on into the siege cases.
        computer->characterNum = c.leaderNumber;
        battle->isSiegeBattle = c.siege;
        battle->playerBesieged = c.playerBesieged;
        battle->maxLandCatapults = 1;
        // A clip without any frames will do, since only its position is read.
        battle->catapultLand1 = std::make_shared<platform::MovieClip>(std::vector<platform::TexturePtr>{});
        battle->catapultLand1->setX(800);
        Side theirs = side(false);
        Side mine = side(true);
        auto fallen = soldier(false, CharacterTypes::LIGHT_TROOP, 720, 350);
        fallen->isDead = true;
        battle->enemyTroopsSelected = CharacterTypes::HEAVY_TROOP;

        battle->attemptFleeing(false);
        EXPECT_TRUE(battle->enemyFledTheBattle);
        EXPECT_FALSE(battle->testingLuck) << "no dice for the computer";
        EXPECT_EQ(hub->testYourLuckPanel, nullptr);
        // The expectation includes the leader, who stands outside the field and never entered it.
        // In the last case all three stay put although enemyFledTheBattle is true.
        for (const auto& figure : {theirs.leader, theirs.light, theirs.heavy})
            EXPECT_EQ(figure->isFleeing, c.figuresRun);
        EXPECT_FALSE(fallen->isFleeing);
        EXPECT_FALSE(mine.light->isFleeing);
        EXPECT_FALSE(battle->youFledTheBattle);
        // Longer than the 3 s that a leader's move waits, so a stage scheduled in that way would
        // have shown. It also gives the catapult time to roll from 800 past 900, towards the
        // computer's edge.
        harness.advance(3100);
        EXPECT_EQ(battle->catapultLand1->x() > 900, c.catapultsLeave);
        EXPECT_EQ(leaderBattle->stages, 0) << "nothing scheduled";
        EXPECT_TRUE(battle->calls.empty()) << "the end tests close the battle later";
    }
}
