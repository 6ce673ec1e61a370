/*
 * Checks how one leader's turn hands over to the next: the delays between the steps, what holds a
 * turn open, and the special events that take a slot's place. A test sets the game's state
 * directly, starts a slot with beginNextRound or the whole game with beginFirstRound, and moves
 * the virtual clock with play. The fixture's log records each noted step with its time and a
 * value, and the assertions compare those times. Hooks such as onPlayerTurn let a test act inside
 * the player's slot, and computerPlays set to false leaves a computer leader's turn for the test
 * to end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "com/game/misc/EventTypes.h"
#include "com/game/misc/GamePhases.h"
#include "com/game/panels/EventsPanel.h"
#include "com/game/panels/ParleyPanel.h"
#include "com/game/world/BattleResultRecord.h"
#include "com/game/world/RoundFixture.h"

namespace {

using namespace roundtest;

// Adds a shortcut for the tests that need a computer leader's turn standing open.
class Rounds : public roundtest::RoundFixture {
protected:
    // A fresh game of the player and one computer leader, whose turn is open
    // and stays open until the test ends it.
    void openComputerTurn(int day = 1) {
        // Starting from a new game lets a test call this repeatedly in a loop. Slot 1 is leader 4,
        // since slot 0 belongs to leader 2, the player.
        newGame();
        addLeaders({2, 4});
        game->computerPlays = false;
        game->gameStarted = true;
        game->currentDay = day;
        game->currentRound = 1;
        game->beginNextRound();
    }
};

// Names of the steps logged from the given index on. Callers take log.steps.size() as a mark
// beforehand, so earlier steps stay out of the comparison.
std::vector<std::string> namesSince(const RoundLog& log, std::size_t from) {
    std::vector<std::string> out;
    for (std::size_t i = from; i < log.steps.size(); ++i)
        out.push_back(log.steps[i].what);
    return out;
}

// Speeds 1, 2 and 3 have their own delays; every other value tried, 0 and a negative one included,
// falls back to 200 and 250 ms.
TEST_F(Rounds, handOffsFollowTheTurnSpeed) {
    struct Case {
        int speed;
        double computerEndToCheck, checkToNext;
    };
    const Case cases[] = {{1, 250, 250}, {2, 500, 500}, {3, 1000, 1000},
                          {0, 200, 250}, {4, 200, 250}, {-3, 200, 250}};
    for (const Case& c : cases) {
        SCOPED_TRACE("turn speed " + std::to_string(c.speed));
        GlobalVars::turnSpeed = c.speed;
        openComputerTurn(); // the computer's turn, left open

        // The searches below start 1 ms before the end, so that a step in the very same
        // millisecond is still found.
        const double end = now();
        game->endCurrentRound();
        // Long enough to reach the new day's first turn: at speed 1 it is 250 + 250 + 250 + 200
        // ms, with 5 ms to spare for the frame clock.
        play(c.computerEndToCheck + c.checkToNext + 250 + 200 + 5);
        const double check = log.firstAt("checkVanquished", end - 1);
        const double next = log.firstAt("prepareNextTurn", end - 1);
        const double newDay = log.firstAt("newDay", end - 1);
        const double firstTurn = log.firstAt("beginNextRound", newDay);
        EXPECT_EQ(check - end, c.computerEndToCheck);
        EXPECT_EQ(next - check, c.checkToNext);
        EXPECT_EQ(newDay - next, 250);           // the last slot of the day hands over to the new day
        EXPECT_NEAR(firstTurn - newDay, 200, 1); // on the frame clock

        // The player's end goes to the check at once.
        const double playerEnd = log.firstAt("endCurrentRound", newDay);
        EXPECT_EQ(log.firstAt("checkVanquished", newDay), playerEnd);
        // The slot follows the preparation by 250 ms, and one more millisecond takes the clock
        // past it.
        play(c.checkToNext + 251);
        EXPECT_EQ(log.firstAt("prepareNextTurn", playerEnd) - playerEnd, c.checkToNext);
        EXPECT_EQ(log.firstAt("beginNextRound", playerEnd + c.checkToNext) - playerEnd, c.checkToNext + 250);
    }
}

TEST_F(Rounds, endingATurnRunsItsStepsInOrder) {
    // Day 2, because on day 1 the end of a turn does not put the leader back on his province.
    openComputerTurn(2);
    game->roundNewsText = "The Legion marches.";
    game->battleResultObj = std::make_shared<BattleResultRecord>();

    const std::size_t mark = log.steps.size();
    const double end = now();
    game->endCurrentRound();
    // Read before the clock moves: these four steps happen inside the call itself, and only the
    // check for fallen leaders comes later.
    EXPECT_EQ(namesSince(log, mark), (std::vector<std::string>{"endCurrentRound", "forceLeaderToProvince",
                                                               "hideCommandBar", "popup"}));
    EXPECT_TRUE(game->roundHasEnded);
    EXPECT_EQ(game->battleResultObj, nullptr);
    EXPECT_EQ(hub->popups.back(), std::make_pair(std::string("The Legion marches."), 1));

    // A second end of the same turn is ignored.
    game->endCurrentRound();
    // The check is due after 500 ms. Had the second end counted, there would be two popups and two
    // checks by now.
    play(501);
    EXPECT_EQ(log.only("popup").size(), 1u);
    EXPECT_EQ(log.only("checkVanquished").size(), 1u);
    EXPECT_EQ(log.firstAt("checkVanquished", end - 1) - end, 500);
}

TEST_F(Rounds, anEmptyNewsLineStillShowsAndDayOneSkipsTheReplacing) {
    openComputerTurn();
    game->endCurrentRound();
    // The news text was never set, yet one popup with an empty text is shown.
    EXPECT_EQ(popupTexts(), std::vector<std::string>{""});
    EXPECT_TRUE(log.only("forceLeaderToProvince").size() == 1); // only the turn's start, on day 1
}

TEST_F(Rounds, thePlayersOpenTurnIsNotEndedBeforeHeActs) {
    addLeaders({2, 4});
    game->gameStarted = true;
    game->currentRound = 0;
    game->beginNextRound();
    ASSERT_TRUE(game->playerTurn);

    // The player has not acted yet, so the request is answered with a sound and the turn stays
    // open.
    game->endCurrentRound();
    EXPECT_EQ(log.only("sound:ButtonSpecial3").size(), 1u);
    EXPECT_FALSE(game->roundHasEnded);
    EXPECT_TRUE(hub->popups.empty());

    game->playerActed = true;
    const double end = now();
    game->endCurrentRound();
    EXPECT_TRUE(game->roundHasEnded);
    // No delay here, unlike after a computer leader's turn: the check carries the same time as the
    // end.
    EXPECT_EQ(log.firstAt("checkVanquished", end - 1), end);
}

TEST_F(Rounds, anEndWaitsForAnAutomaticBattleAndIsDroppedInALandBattleOrAParley) {
    openComputerTurn();

    // An automatic battle postpones the end, which is asked for again every 1000 ms until the
    // battle is over.
    game->battleInProgress = true;
    const double asked = now();
    game->endCurrentRound();
    // After 2500 ms there are the first call and the retries at 1000 and 2000. The battle ends at
    // 2500, so the retry at 3000 gets through, and the check follows 500 ms later.
    play(2500);
    const auto tries = log.only("endCurrentRound");
    ASSERT_EQ(tries.size(), 3u);
    EXPECT_EQ(tries[1].at - asked, 1000);
    EXPECT_EQ(tries[2].at - asked, 2000);
    EXPECT_TRUE(hub->popups.empty());
    game->battleInProgress = false;
    play(1100);
    EXPECT_EQ(log.firstAt("popup") - asked, 3000);
    EXPECT_EQ(log.firstAt("checkVanquished") - asked, 3500);

    struct Holder {
        const char* what;
        std::function<void()> hold;
    };
    // The lambdas reach the game through the fixture, so each one acts on the new game that
    // openComputerTurn has just made.
    const Holder holders[] = {
        {"land battle",
         [&] {
             game->battleInProgress = true;
             // The same battleInProgress flag as above, but in the land battle phase the request
             // is dropped and not repeated.
             hub->gamePhase = GamePhases::LAND_BATTLE;
         }},
        {"parley", [&] { panels->parleyPanel = std::make_shared<ParleyPanel>(); }},
    };
    for (const Holder& h : holders) {
        SCOPED_TRACE(h.what);
        openComputerTurn();
        h.hold();
        const std::size_t ends = log.only("endCurrentRound").size();
        game->endCurrentRound();
        // Three retry periods pass without another call, so the count grows by the test's own call
        // alone.
        play(3000);
        EXPECT_EQ(log.only("endCurrentRound").size(), ends + 1); // no retry
        EXPECT_FALSE(game->roundHasEnded);
        // Undone by hand, so that the next case meets no hold but its own.
        hub->gamePhase.clear();
        panels->parleyPanel = nullptr;
    }
}

TEST_F(Rounds, aVisibleCardOrABattleUnderWayKeepsTheTurnOpen) {
    const std::function<void()> holders[] = {
        [&] {
            auto card = std::make_shared<EventRecord>();
            card->eventType = EventTypes::EVENT_DIG;
            panels->showEventsPanel(card);
        },
        [&] {
            // This flag sits on the battle record; the one in the test above sits on the game
            // itself.
            game->battleResultObj = std::make_shared<BattleResultRecord>();
            game->battleResultObj->battleInProgress = true;
        },
    };
    for (const auto& hold : holders) {
        openComputerTurn();
        hold();
        // Counted before the end is asked for, so checks from earlier passes do not disturb the
        // comparison.
        const std::size_t checks = log.only("checkVanquished").size();
        hub->popups.clear();
        game->endCurrentRound();
        play(1500);
        EXPECT_FALSE(game->roundHasEnded);
        EXPECT_TRUE(hub->popups.empty());
        EXPECT_EQ(log.only("checkVanquished").size(), checks);
        // The card has to leave both the display and the panels before the next pass, or it would
        // hold that turn open as well.
        if (panels->eventsPanel) {
            panels->eventsPanel->removeFromParent(true);
            panels->eventsPanel = nullptr;
        }
    }
}

TEST_F(Rounds, theFirstMapEntryPlacesTheLeadersAndWelcomesThem) {
    // Leaders 2 and 4 both claim province 14, so its owner shows the order in which vassals are
    // handed out: the later hand-out, the player's, stands.
    saved->startingAreasLarge = true; // every vassal but the last
    addLeaders({2, 4});               // both list province 14
    // The player's turn is left open, so that nothing moves on while the placing is inspected.
    playerEndsTurns = false;
    game->computerPlays = false;
    const double entry = now();
    game->beginFirstRound();

    EXPECT_EQ(province(14)->itemOwner, 2); // the player's vassals are handed out last
    EXPECT_EQ(province(18)->itemOwner, 4);
    EXPECT_EQ(province(9)->itemOwner, 2);
    EXPECT_EQ(leaderAt(1)->currentIsland, province(20));
    EXPECT_EQ(leaderAt(1)->ship->currentProvinceNum, 20);
    const auto& player = *leaderAt(0);
    EXPECT_EQ(player.currentIsland, province(15));
    EXPECT_EQ(player.ship->currentProvinceNum, 15);
    // Moved home at once, standing where slot 0 fans out to.
    EXPECT_EQ(player.ship->x(), map->island(15)->x() - 20);
    EXPECT_EQ(player.ship->y(), map->island(15)->y() - 50);
    EXPECT_EQ(log.only("sound:WelcomeCrusaders").size(), 1u);

    // The first slot begins 3000 ms after the map is entered; 2999 ms must still show none.
    play(2999);
    EXPECT_TRUE(log.only("beginNextRound").empty());
    play(1);
    EXPECT_EQ(log.firstAt("beginNextRound") - entry, 3000);
    EXPECT_TRUE(game->gameStarted);

    // Coming back on day 1 places no one again; on a later day the slot begins after 1000 ms, unwelcomed.
    province(14)->itemOwner = 4;
    game->beginFirstRound();
    EXPECT_EQ(province(14)->itemOwner, 4);
    game->currentDay = 2;
    const double back = now();
    game->beginFirstRound();
    play(1000);
    // One welcome from the first entry and one from the return on day 1; the return on day 2 adds
    // none.
    EXPECT_EQ(log.only("sound:WelcomeCrusaders").size(), 2u);
    EXPECT_EQ(log.firstAt("beginNextRound", back) - back, 1000);
}

TEST_F(Rounds, noWelcomeInAColossusOrFinalBattleMissionOrWithoutVoice) {
    // Three separate reasons for silence, each tried alone on a new game.
    const std::function<void()> settings[] = {
        [&] { game->isColossusQuest = true; },
        [&] { game->currentQuestObject->finalBattle = true; },
        [&] { GlobalVars::voiceOn = false; },
    };
    for (const auto& set : settings) {
        newGame();
        addLeaders({2});
        set();
        // The welcome is sounded within this call, as the test above shows, so no time has to be
        // played.
        game->beginFirstRound();
        // The voice setting is a global and not part of the game, so it is put back before the
        // next pass.
        GlobalVars::voiceOn = true;
    }
    EXPECT_TRUE(log.only("sound:WelcomeCrusaders").empty());
}

TEST_F(Rounds, aLevelUpHoldsTheSlotAndItsCloseSkipsIt) {
    addLeaders({2, 4, 8});
    game->gameStarted = true;
    game->currentRound = 0;
    // Set during the player's turn and not before it, so that turn still runs and the following
    // slot is the first to find him ready.
    onPlayerTurn = [&] { game->myCaptainObject->readyToLevelUp = true; };
    game->beginNextRound();
    play(2000);
    // The slot after the one in which the player became ready holds.
    EXPECT_EQ(log.only("showShipScreen:phaseCaptain").size(), 1u);
    EXPECT_EQ(panels->overlayPhase, OverlayPanel::PHASE_CAPTAIN);
    EXPECT_TRUE(log.only("doCPUBrain").empty());

    // Without this the hook would make him ready again on his next turn.
    onPlayerTurn = nullptr;
    game->myCaptainObject->readyToLevelUp = false; // the page levels him up
    tomeOfTime::forceNewDay = false;               // and clears the day start before it resumes
    // Resuming skips the held slot: leader 4 was due, and leader 8 is the first computer leader to
    // play.
    hub->resumeGame(true);
    play(5000);
    const auto turns = log.only("doCPUBrain");
    ASSERT_GE(turns.size(), 1u);
    EXPECT_EQ(turns[0].value, 8); // leader 4's slot was not played that day
    EXPECT_EQ(game->currentDay, 2);

    // At the player's own slot the page takes the place of his turn.
    game->myCaptainObject->readyToLevelUp = true;
    play(3000);
    ASSERT_EQ(log.only("showShipScreen:phaseCaptain").size(), 2u);
    EXPECT_EQ(game->currentRound, 0);
    game->myCaptainObject->readyToLevelUp = false;
    hub->resumeGame(true);
    // After the page closes, the order goes on with slot 1; the player gets no turn of his own
    // that day.
    play(1300);
    EXPECT_EQ(game->currentCaptainObject, leaderAt(1));
}

TEST_F(Rounds, aDelayedComputerLeaderSitsOutHisTurnsWithTheirNews) {
    addLeaders({2, 4});
    auto legion = leaderAt(1);
    // Leader 4 is the player's one opponent here, so the delay of 3 turns falls on him, and the
    // call returns his title.
    EXPECT_EQ(game->delayLeader(3), legion->characterTitle);
    game->gameStarted = true;
    // Begin at his own slot, so that the first of the three turns is spent on day 1.
    game->currentRound = 1;
    game->beginNextRound();
    const double start = now();
    play(1000);
    EXPECT_NEAR(log.firstAt("endCurrentRound", start) - start, 1000, 1); // on the frame clock
    // Enough time for the game to reach day 4, by which the three delayed turns have passed.
    play(12000);
    ASSERT_GE(game->currentDay, 4);

    std::vector<std::string> news;
    // A turn without news shows an empty popup, so those are dropped before the lines are
    // compared.
    for (const std::string& text : popupTexts())
        if (!text.empty()) news.push_back(text);
    const std::string& name = legion->characterName;
    ASSERT_GE(news.size(), 3u);
    EXPECT_EQ(news[0], name + " is delayed for 3turns.");
    EXPECT_EQ(news[1], name + " is delayed for 2turns.");
    EXPECT_EQ(news[2], name + " is delayed this turn.");
    const auto turns = log.only("doCPUBrain");
    ASSERT_FALSE(turns.empty());
    // The third newDay opens day 4, since days 1, 2 and 3 were sat out.
    EXPECT_GT(turns.front().at, log.only("newDay").at(2).at); // he plays again on the fourth day
    EXPECT_EQ(legion->turnDelay, 0);
}

TEST_F(Rounds, aDelayedPlayerSeesHisCardsThenPlays) {
    addLeaders({2, 4});
    game->myCaptainObject->turnDelay = 2;
    game->gameStarted = true;
    game->currentRound = 0;
    game->beginNextRound();
    const double start = now();
    // Counted as having acted, or the end that follows the card would be refused like that of any
    // untouched player turn.
    EXPECT_TRUE(game->playerActed);
    play(600);
    ASSERT_EQ(panels->cards.size(), 1u);
    EXPECT_EQ(log.firstAt("showEventsPanel") - start, 500);
    const EventRecord& first = *panels->cards[0];
    EXPECT_EQ(first.eventType, EventTypes::EVENT_DELAYED);
    EXPECT_EQ(first.headingString, "You are delayed!");
    EXPECT_EQ(first.myCaptainObject, game->myCaptainObject);
    EXPECT_EQ(first.mainString,
              "Due to circumstances beyond your powers to control, you have been delayed for the "
              "next 2 turns. All you can do is helplessly watch as the crusades rage on around "
              "you.\n\nYou sit in silent rage and plot your next move.");
    // The slot is his, but he is not given control in it.
    EXPECT_FALSE(game->playerTurn);

    int openTurns = 0;
    // Installed after the delayed slot has begun, so it counts the open turns that come later.
    onPlayerTurn = [&] { ++openTurns; };
    play(7000);
    // The card's close (at once here) ends the turn 250 ms later.
    EXPECT_EQ(log.firstAt("endCurrentRound", start) - log.firstAt("showEventsPanel"), 250);
    // Two delayed turns give two cards: day 1 announces 2 turns, day 2 speaks of this turn. On day
    // 3 he plays and no third card appears.
    ASSERT_GE(panels->cards.size(), 2u);
    EXPECT_EQ(panels->cards[1]->mainString, "In an unfortunate turn of events, you are delayed this turn.");
    EXPECT_EQ(openTurns, 1); // the third day's turn is his own again
    EXPECT_EQ(panels->cards.size(), 2u);
}

// With morale at 5, a roll of 89 keeps the peace and 90 brings a rebellion. The third case adds a
// player who is standing on the land that rebels.
TEST_F(Rounds, aRebellionFollowsAScriptedDraw) {
    struct Case {
        int roll;
        bool standsOnRebelLand;
        bool rebels;
    };
    const Case cases[] = {{89, false, false}, {90, false, true}, {100, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("roll " + std::to_string(c.roll));
        newGame();
        addLeaders({2, 4});
        playerEndsTurns = false;
        auto& player = *game->myCaptainObject;
        player.ownIsland(province(14)); // 15 is home
        player.ownIsland(province(16));
        province(14)->troopsHeavy = 6;
        player.currentIsland = province(c.standsOnRebelLand ? 14 : 15);
        player.crewMorale = 5;
        // The scripted draws pick by index, so the order of this list matters: 0 is home, 1 is
        // province 14, 2 is province 16.
        ASSERT_EQ(player.islandsOwnedArray, (std::vector<int>{15, 14, 16}));
        // The first value is the roll from 1 to 100. The next two are indices into the owned
        // provinces: 0 names home, which does not rebel, and 1 names province 14.
        auto draws = script({drawFor(c.roll, 1, 100), drawFor(0, 0, 2), drawFor(1, 0, 2)});
        // Spare values for whatever else draws during the slot.
        for (int i = 0; i < 20; ++i)
            draws->push(0.5);
        game->gameStarted = true;
        game->currentRound = 0;
        // Marks taken before the slot, so that this pass is judged by its own steps and cards.
        const std::size_t mark = log.steps.size();
        const std::size_t cards = panels->cards.size();
        game->beginNextRound();
        play(600);

        if (!c.rebels) {
            // Below the threshold the slot is an ordinary player turn, and nothing changes hands.
            EXPECT_TRUE(game->playerTurn);
            EXPECT_EQ(province(14)->itemOwner, 2);
            EXPECT_EQ(panels->cards.size(), cards);
            continue;
        }
        EXPECT_FALSE(game->playerTurn);
        const auto names = namesSince(log, mark);
        EXPECT_NE(std::find(names.begin(), names.end(), "sound:rebellion"), names.end());
        EXPECT_NE(std::find(names.begin(), names.end(), "icon:rebel"), names.end());
        // The land ends without an owner and without its 6 heavy troops, and it leaves the
        // player's list too; the three must agree.
        EXPECT_EQ(province(14)->itemOwner, 0);
        EXPECT_EQ(province(14)->troopsHeavy, 0);
        EXPECT_EQ(player.islandsOwnedArray, (std::vector<int>{15, 16}));
        EXPECT_EQ(game->destProvinceObj, province(15));
        EXPECT_EQ(player.currentIsland, province(15)); // a leader on the rebel land goes home
        ASSERT_EQ(panels->cards.size(), cards + 1);
        const EventRecord& card = *panels->cards.back();
        const std::string& land = province(14)->itemName;
        EXPECT_EQ(card.eventType, EventTypes::EVENT_REBELLION);
        EXPECT_EQ(card.headingString, "Rebellion at " + land + "!");
        EXPECT_EQ(
            card.mainString,
            "With morale plummeting across your army and the provinces under your control, it was only a "
            "matter of time before things started to fall apart.\n\nWeary and disgruntled, the citizens of " +
                land + " have overthrown " + player.characterTitle +
                " rule and declared themselves an independent land again.");
        EXPECT_EQ(card.myCaptainObject, game->myCaptainObject);
        // Closing the card ends the turn; the next slot follows.
        play(600 + 250 + 500 + 250);
        EXPECT_EQ(game->currentCaptainObject, leaderAt(1));
    }
}

TEST_F(Rounds, anEmptyTreasuryWarnsOnTheSeventhDayAndEverySixthTurnAfter) {
    addLeaders({2});
    auto& player = *game->myCaptainObject;
    player.troopsHeavy = 60;
    // The troops were set directly, so the crew has to be counted again before the game starts.
    player.countCrew(true);
    std::vector<int> counters;
    // Sampled once per player turn, so the index in the vector plus one is the day.
    onPlayerTurn = [&] { counters.push_back(game->treasuryWarnings); };
    game->beginFirstRound();
    while (game->currentDay < 14)
        play(100);
    // The loop stops as soon as day 14 is reached, and his turn of that day comes a little later.
    play(1500);
    ASSERT_GE(counters.size(), 14u);
    // The counter starts at 5 and falls by one a turn. After the 0 of day 6 it goes back to 5 on
    // day 7 with a warning, and again on day 13. The 5 of day 1 brings none.
    EXPECT_EQ(std::vector<int>(counters.begin(), counters.begin() + 14),
              (std::vector<int>{5, 4, 3, 2, 1, 0, 5, 4, 3, 2, 1, 0, 5, 4}));
    // Either of two recordings may be played, so their counts are added up.
    const auto warnings =
        log.only("sound:TheTreasuryIsEmpty1").size() + log.only("sound:TheTreasuryIsEmpty2").size();
    EXPECT_EQ(warnings, 2u); // days 7 and 13

    // A full treasury clears the counter.
    player.gold = 5000;
    // Run on to the next player turn, the first to see the new gold.
    const std::size_t turns = counters.size();
    while (counters.size() == turns)
        play(100);
    EXPECT_EQ(counters.back(), 0);
}

TEST_F(Rounds, fallenLeadersAreAnnouncedOneAtATime) {
    addLeaders({2, 4, 8});
    game->computerPlays = false;
    game->gameStarted = true;
    // A leader falls when his home has another owner: province 20 goes to the player, and 23 to
    // nobody.
    province(20)->itemOwner = 2; // both homes have fallen
    province(23)->itemOwner = 0;
    game->currentRound = 1;
    game->beginNextRound();
    game->endCurrentRound();
    // The check comes 500 ms after the end and finds both at once, in turn order, but only the
    // first gets his crystal ball straight away.
    play(500);
    EXPECT_TRUE(leaderAt(1)->eliminated && leaderAt(2)->eliminated);
    EXPECT_EQ(game->vanquishedArray, (std::vector<int>{4, 8}));
    const auto balls = log.only("crystalBall");
    ASSERT_EQ(balls.size(), 1u);
    EXPECT_EQ(balls[0].value, 4);
    play(2000);
    EXPECT_TRUE(log.only("prepareNextTurn").empty()); // the check waits for the ball

    // Closing one ball opens the next of the fallen; closing the last one releases the hand-over,
    // 500 ms later.
    hub->endCrystalBallPanel();
    ASSERT_EQ(log.only("crystalBall").size(), 2u);
    EXPECT_EQ(log.only("crystalBall")[1].value, 8);
    hub->endCrystalBallPanel();
    const double closed = now();
    play(3000);
    EXPECT_EQ(log.firstAt("prepareNextTurn") - closed, 500);
    EXPECT_EQ(log.only("crystalBall").size(), 2u);
    EXPECT_TRUE(log.only("doCPUBrain").size() == 1); // only the turn that ended; the fallen play no more
}

TEST_F(Rounds, aMissionEndedByTheGoalTestStartsNoFurtherSlot) {
    addLeaders({2, 4});
    game->gameStarted = true;
    game->currentRound = 0;
    // The result is set while the player's turn is running, so the goal test finds it when that
    // turn ends. The one beginNextRound below is the test's own.
    onPlayerTurn = [&] { game->questResult = {"MISSION COMPLETE", true}; };
    game->beginNextRound();
    play(5000);
    EXPECT_TRUE(game->questIsOver);
    EXPECT_TRUE(log.only("prepareNextTurn").empty());
    EXPECT_EQ(log.only("beginNextRound").size(), 1u);
}

TEST_F(Rounds, aSlotWithoutALeaderGoesToThePlayer) {
    addLeaders({2, 4});
    game->computerPlays = false;
    game->gameStarted = true;
    // Slot 5 does not exist with two leaders. The turn is forced on, and playerRoundNum says which
    // slot is the player's.
    game->playerRoundNum = 0;
    game->currentRound = 5;
    game->beginNextRound();
    EXPECT_EQ(log.only("doReallyForceTurn").size(), 1u);
    EXPECT_EQ(log.only("sound:CannotBuyNew").size(), 1u);
    play(1500);
    EXPECT_EQ(game->currentCaptainObject, game->myCaptainObject);
    EXPECT_EQ(game->currentDay, 1); // the player's slot came next the same day
}

} // namespace

namespace {

// Coming back from the battle must not replay the interrupted turn: the result is applied, and
// then the turn ends.
TEST_F(Rounds, afterALandBattleTheInterruptedSlotAppliesTheRecordFirst) {
    addLeaders({2, 4});
    game->gameStarted = true;
    game->currentDay = 3;
    game->currentRound = 0;
    game->playerCaptainObject = game->myCaptainObject;
    game->computerCaptainObject = leaderAt(1);
    game->currentCaptainObject = game->myCaptainObject; // the interrupted turn was the player's
    game->battleResultObj = std::make_shared<BattleResultRecord>();
    // Complete and lost by the player, so leader 4 is the winner and comes first in doBattleOver.
    game->battleResultObj->battleComplete = true;
    game->battleResultObj->battleWonByPlayer = false;
    const double back = now();
    hub->returnToGameWorld();
    // He counts as having acted, so his turn can be ended after the result is applied.
    EXPECT_TRUE(game->playerActed);
    play(1000);
    ASSERT_EQ(log.only("doBattleOver").size(), 1u);
    // The slot resumes 1000 ms after the return, and the record is applied at that moment.
    EXPECT_EQ(log.firstAt("doBattleOver") - back, 1000);
    EXPECT_EQ(log.only("doBattleOver")[0].value, 4); // the winner first
    EXPECT_FALSE(game->playerTurn);                  // the slot's turn was not set up again
    play(2000);
    EXPECT_EQ(game->battleResultObj, nullptr); // dropped when the turn ended
    EXPECT_EQ(game->currentCaptainObject, leaderAt(1));
}

// The flag is used up by the next slot, whoever's it is: here it is leader 4's, and the player is
// brought home as well.
TEST_F(Rounds, leadersComeHomeAfterATournament) {
    addLeaders({2, 4, 8});
    game->computerPlays = false;
    game->gameStarted = true;
    game->returnToIsland = true;
    leaderAt(2)->eliminated = true;
    // Everyone is put on a province that is nobody's home, so whoever has not moved can be told
    // apart.
    for (const auto& leader : game->captainsArray)
        leader->currentIsland = province(1);
    game->currentRound = 1;
    game->beginNextRound();
    EXPECT_FALSE(game->returnToIsland);
    EXPECT_EQ(leaderAt(0)->currentIsland, province(15));
    EXPECT_EQ(leaderAt(1)->currentIsland, province(20));
    EXPECT_EQ(leaderAt(2)->currentIsland, province(1)); // the fallen stay where they fell
}

TEST_F(Rounds, theMissionsMonsterComesOnDayTwoAndMovesBeforeTheNextSlot) {
    addLeaders({2, 4});
    // Names the monster the mission asks for; the same number must turn up as its mNum.
    game->currentQuestObject->killWanderingMonster = 3;
    game->gameStarted = true;
    game->currentRound = 0;
    game->beginNextRound();
    // Small steps, so the loop stops close to the start of day 2, before its slots have been
    // played.
    while (game->currentDay < 2)
        play(10);
    EXPECT_EQ(map->wanderingMonster, nullptr); // none on day 1
    std::vector<int> slots;
    onPlayerTurn = [&] { slots.push_back(-1); };
    // Computer turns of day 1 are already in the log, so the comparison below is made against this
    // count.
    const std::size_t cpuTurns = log.only("doCPUBrain").size();
    play(4500); // the walk takes 0.75 s and the news on the move 0.5 s more
    ASSERT_NE(map->wanderingMonster, nullptr);
    EXPECT_EQ(map->wanderingMonster->mNum, 3);
    EXPECT_TRUE(game->playerWizardInBattle);
    EXPECT_TRUE(game->monsterMovedThisTurn);
    // The player played, the monster moved in the computer's slot, and the
    // order began again with the player before the computer played.
    EXPECT_EQ(slots.size(), 2u);
    EXPECT_EQ(log.only("doCPUBrain").size(), cpuTurns + 1);
    EXPECT_EQ(game->currentDay, 2);
}

// Four leaders to kill make four days of one duel each. The flag for the final battle is raised on
// the fourth, when 3 are already beaten.
TEST_F(Rounds, aColossusMissionHasOneDuelADay) {
    addLeaders({2, 4});
    game->isColossusQuest = true;
    game->currentQuestObject->isColossusQuest = true;
    game->currentQuestObject->leadersMustKill = {4, 1, 3, 7};
    std::vector<bool> finals;
    onPlayerTurn = [&] { finals.push_back(game->finalColossusBattle); };
    game->beginFirstRound();
    // Stops when the fourth duel opens, so that one is not among the defeated.
    while (finals.size() < 4)
        play(100);
    EXPECT_EQ(finals, (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(game->colossiDefeated, 3);
    EXPECT_EQ(log.only("colossusQuest").size(), 4u);
    EXPECT_EQ(game->currentDay, 4);
    // The computer leaders take no turns in such a mission.
    EXPECT_TRUE(log.only("doCPUBrain").empty());
    EXPECT_TRUE(hub->popups.empty()); // no news lines
    EXPECT_TRUE(log.only("sound:WelcomeCrusaders").empty());
}

// The search passes over allies and fallen leaders: of 8, 4 and 10, the last is the first that
// qualifies.
TEST_F(Rounds, aDelayFallsOnTheFirstEnemyStillInTheGame) {
    addLeaders({2, 8, 4, 10});
    leaderAt(2)->eliminated = true;
    EXPECT_EQ(game->delayLeader(2), leaderAt(3)->characterTitle); // 8 is the player's ally, 4 has fallen
    EXPECT_EQ(leaderAt(3)->turnDelay, 2);
    // With nobody left to delay, the call still returns a general phrase for the news text.
    leaderAt(3)->eliminated = true;
    EXPECT_EQ(game->delayLeader(3), "An enemy leader");
}

} // namespace
