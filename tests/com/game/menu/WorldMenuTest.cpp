/*
 * Drives the hub that hosts the game's phases and checks what it does next: the step a resume
 * takes, what ticks on a frame, when the overworld music is picked again, and how luck rolls, the
 * crystal ball and a map rebuild hand control back. Apart from the first test, the tests stand on
 * HubFixture, whose steps list records the hub's calls in order, so a missing, extra or misplaced
 * call shows as a list mismatch. Time moves only when a test advances the app or the harness.
 * Several tests loop over cases and rebuild the fixture by hand between them, so hub, game, map
 * and steps must be read afresh after that.
 */
#include "com/game/menu/WorldMenu.h"
#include "WorldMenuFixture.h"
#include "com/game/GlobalVars.h"
#include "com/game/misc/GamePhases.h"
#include "com/game/misc/MiniSpeechBubble.h"
#include "com/game/misc/StatText.h"
#include "com/game/panels/CrystalBallPanel.h"
#include "com/game/panels/OverlayPanel.h"
#include "com/game/panels/TestYourLuckPanel.h"
#include "com/game/seaPhases/CaptainBattle.h"
#include "com/game/seaPhases/LandBattle.h"
#include "com/game/tomes/tomeOfOceans.h"
#include "com/game/world/BattleResultRecord.h"
#include "com/game/world/SeaObject.h"
#include "com/twsTools/animation/twsBtn.h"
#include "com/twsTools/utils/MusicManager.h"
#include "com/twsTools/utils/ScriptedRandomSource.h"
#include "platform/runtime/App.h"
#include "support/LuckRoll.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
using namespace hubtest;

// Builds its own app instead of using the fixture, so it resets the run's globals on entry and
// again at the end; otherwise the phase it loads would still be set for later tests.
TEST(WorldMenu, LoadingAPhaseRecordsItAndTearsTheBattleDown) {
    GlobalVars::resetForNewRun();
    platform::App app;
    auto world = std::make_shared<WorldMenu>();
    app.stage().addChild(world);
    EXPECT_EQ(world->gamePhase, "");

    world->loadNextPhase(GamePhases::LAND_BATTLE);
    EXPECT_EQ(world->gamePhase, "landBattle");
    EXPECT_EQ(GlobalVars::gamePhase, "landBattle");

    // The battle is both a child of the hub and its landBattle, and leaving the phase must undo
    // both links. The local pointer keeps the object alive, so its disposed state can still be
    // read once the hub has let go.
    auto battle = std::make_shared<LandBattle>();
    battle->isSiegeBattle = true;
    world->addChild(battle);
    world->landBattle = battle;
    world->loadNextPhase(GamePhases::SAIL);
    EXPECT_EQ(world->landBattle, nullptr);
    EXPECT_TRUE(battle->isDisposed());
    EXPECT_FALSE(battle->onStage());
    EXPECT_EQ(GlobalVars::gamePhase, "sail");
    GlobalVars::resetForNewRun();
}

using ResumeTest = HubFixture;

// Runs resumeGame once per case and compares the whole list of steps. A case differs from its
// neighbours in few settings, so a failure points at the condition that chose the branch.
TEST_F(ResumeTest, TheBranchesOfAResume) {
    struct Case {
        std::string what;
        std::function<void(HubFixture&)> setUp;
        bool forceEndRound;
        Steps expected;
        std::function<void(HubFixture&)> check;
    };
    // Leaves a battle record that the player won over the given province. The cases capture this
    // lambda by reference, so it has to stay in scope until the loop below has finished.
    auto battleWonOver = [](HubFixture& f, int province) {
        f.game->battleResultObj = std::make_shared<BattleResultRecord>();
        f.game->battleResultObj->battleWonByPlayer = true;
        f.game->battleResultObj->provinceIdNum = province;
    };
    const std::vector<Case> cases{
        {"the first resume of a mission starts the day, whose own resume shows the map",
         [](HubFixture&) { tomeOfTime::forceNewDay = true; },
         false,
         {"beginNewDay", "returnToGameWorld"},
         [](HubFixture&) {
             // The request for a new day is used up by the first resume. Were it still set, the
             // resume made from within the day's start would begin another day instead of showing
             // the map.
             EXPECT_FALSE(tomeOfTime::forceNewDay);
             EXPECT_TRUE(tomeOfTime::dayBegun);
         }},
        {"survival never starts a day here",
         [](HubFixture& f) {
             // Both the request and the mode are set, so the case shows that survival wins: the
             // day is not begun and the request stays pending.
             tomeOfTime::forceNewDay = true;
             f.saved->gameMode = GameModes::SURVIVAL;
         },
         false,
         {"returnToGameWorld"},
         [](HubFixture&) { EXPECT_TRUE(tomeOfTime::forceNewDay); }},
        {"the level-up ceremony ends the round",
         [](HubFixture& f) { f.game->roundHasEnded = true; },
         true,
         {"endCurrentRound"},
         [](HubFixture& f) {
             // The forced end marks the player as having acted and clears the round-ended flag,
             // although the flag was set before the resume.
             EXPECT_TRUE(f.game->playerActed);
             EXPECT_FALSE(f.game->roundHasEnded);
         }},
        {"a battle the player won names the province",
         [&](HubFixture& f) { battleWonOver(f, 17); },
         false,
         {"returnToGameWorld"},
         [](HubFixture& f) { EXPECT_EQ(f.game->wonProvince, 17); }},
        {"a siege that is over clears its flags and shows the map",
         [](HubFixture& f) {
             // A broken siege with no castle stage pending: the resume drops both siege flags and
             // goes back to the map.
             f.game->isSiegeBattle = true;
             f.game->siegeBroken = true;
             f.hub->gamePhase = GamePhases::LAND_BATTLE;
         },
         false,
         {"returnToGameWorld"},
         [](HubFixture& f) {
             EXPECT_FALSE(f.game->isSiegeBattle);
             EXPECT_FALSE(f.game->siegeBroken);
         }},
        {"a castle stage without a battle record ends the round",
         [](HubFixture& f) {
             // Same broken siege, but with the castle stage pending and no battle record. The next
             // case adds only the record, and that alone turns a round end into no step at all.
             f.game->siegeBroken = true;
             f.game->siegeInCastlePhase = true;
         },
         false,
         {"endCurrentRound"},
         [](HubFixture& f) { EXPECT_FALSE(f.game->siegeInCastlePhase); }},
        {"a castle stage being loaded goes on by itself",
         [&](HubFixture& f) {
             f.game->siegeBroken = true;
             f.game->siegeInCastlePhase = true;
             battleWonOver(f, 4);
         },
         false,
         {},
         [](HubFixture& f) {
             // With a record present the resume keeps its hands off: both flags must survive for
             // the castle stage that is still loading, and the expected step list is empty.
             EXPECT_TRUE(f.game->siegeInCastlePhase);
             EXPECT_TRUE(f.game->siegeBroken);
         }},
        {"a quick battle goes straight to the land battle",
         [](HubFixture& f) {
             // The phase is cleared after onTheMap, so the mode has to decide where the resume
             // goes. The two survival cases below do the same.
             f.saved->gameMode = GameModes::QUICK_BATTLE;
             f.hub->gamePhase.clear();
         },
         false,
         {"endCurrentPhase:landBattle"},
         [](HubFixture&) { EXPECT_TRUE(GlobalVars::gamePaused); }},
        {"a survival run not begun shows the round card first",
         [](HubFixture& f) {
             f.saved->gameMode = GameModes::SURVIVAL;
             f.hub->gamePhase.clear();
         },
         false,
         {"loadSurvivalPhase"},
         nullptr},
        {"a begun survival round goes to the land battle",
         [](HubFixture& f) {
             f.saved->gameMode = GameModes::SURVIVAL;
             f.hub->gamePhase.clear();
             // The only difference from the case before: once the survival battle has begun, the
             // round card is skipped and the land battle follows directly.
             f.game->survivalBattleBegun = true;
         },
         false,
         {"endCurrentPhase:landBattle"},
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // GoogleTest has already run SetUp for the test, so the loop tears down first and then
        // sets up. The last case is torn down by GoogleTest itself, which keeps the calls paired.
        TearDown();
        SetUp();
        onTheMap();
        // Comes after onTheMap so that the case's own phase, mode and flags are what resumeGame
        // finds.
        c.setUp(*this);
        hub->resumeGame(c.forceEndRound);
        EXPECT_EQ(steps, c.expected);
        // Holds for all the branches, even the one that records no step: the hub is marked as
        // resumed and its frame update is registered.
        EXPECT_TRUE(hub->phaseChanged);
        EXPECT_TRUE(hub->frameUpdateRegistered());
        // Some cases pass nullptr here, and calling an empty std::function would throw.
        if (c.check) c.check(*this);
    }
}

// Every flag starts at the opposite of its expected end value, so a resume that left one of them
// alone would fail.
TEST_F(ResumeTest, ADayStartGoesInItsOrder) {
    onTheMap();
    GlobalVars::loadingFromSavedGame = true;
    game->endOfDayHappening = true;
    game->playerTurn = true;
    tomeOfTime::forceNewDay = true;
    hub->resumeGame();
    EXPECT_EQ(steps, (Steps{"beginNewDay", "returnToGameWorld"}));
    EXPECT_FALSE(GlobalVars::loadingFromSavedGame);
    EXPECT_FALSE(game->endOfDayHappening);
    EXPECT_FALSE(game->playerTurn);
    EXPECT_TRUE(game->playerActed);
    EXPECT_FALSE(GlobalVars::gamePaused);
    EXPECT_TRUE(weather->activated) << "the weather shows for the day";
    EXPECT_EQ(weather->parent(), &harness.stage());
    // The weather's index is exactly one less than the panel host's: it covers the rest of the
    // stage but never the panels.
    EXPECT_EQ(harness.stage().getChildIndex(weather.get()) + 1,
              harness.stage().getChildIndex(hub->overlayPanel.get()))
        << "just below the panel host";
    ASSERT_TRUE(hub->overlayPanel->buttonShip) << "the map button";
    EXPECT_TRUE(hub->overlayPanel->buttonShip->visible());
}

// Ticking needs three things at once: the game not paused, phaseChanged set, and the update
// registered. The test takes them away one at a time and counts the ticks of the map.
TEST_F(ResumeTest, NothingTicksWhilePausedOrBetweenPhases) {
    onTheMap();
    hub->resumeGame();
    ASSERT_TRUE(hub->phaseChanged);
    harness.advanceFrames(5);
    EXPECT_EQ(map->ticks, 5);
    EXPECT_EQ(weather->ticks, 5);

    GlobalVars::gamePaused = true;
    harness.advanceFrames(5);
    EXPECT_EQ(map->ticks, 5);
    EXPECT_EQ(weather->ticks, 5);
    GlobalVars::gamePaused = false;

    // The pause is already lifted here, so phaseChanged alone is what holds the map at five ticks.
    hub->phaseChanged = false;
    harness.advanceFrames(5);
    EXPECT_EQ(map->ticks, 5) << "between a phase change and the next resume";
    hub->phaseChanged = true;

    // The update is still registered from the first resume. One frame must take the count from 5
    // to 6; a second registration would make it 7.
    hub->resumeGame();
    harness.advanceFrames(1);
    EXPECT_EQ(map->ticks, 6) << "a second resume does not register the update twice";

    // The qualified name calls WorldMenu's own version and bypasses any override in the fixture's
    // hub, because the real effects on the update, the pause and the panels are wanted here.
    hub->WorldMenu::endCurrentPhase(GamePhases::LAND_BATTLE);
    EXPECT_FALSE(hub->frameUpdateRegistered());
    EXPECT_TRUE(GlobalVars::gamePaused);
    EXPECT_FALSE(hub->overlayPanel->visible());
    // Both gates are opened again by hand, so a count that stays at 6 can only come from the
    // dropped update.
    GlobalVars::gamePaused = false;
    hub->phaseChanged = true;
    harness.advanceFrames(5);
    EXPECT_EQ(map->ticks, 6) << "the change dropped the update";
}

// Replaces the panels, the weather and both battles with versions that write their name into steps
// when ticked, which turns the order within a frame into a list that can be compared.
TEST_F(ResumeTest, EachFrameTicksThePhaseThenTheWeatherThenThePanels) {
    // Holds a reference to the fixture's list, so the copies kept inside the std::function members
    // all write to the same place.
    struct Noting {
        Steps& steps;
        std::string what;
        void operator()() const { steps.push_back(what); }
    };
    struct Panels : OverlayPanel {
        std::function<void()> note;
        void update() override { note(); }
    };
    struct Sky : HubWeather {
        std::function<void()> note;
        void update() override { note(); }
    };
    struct Battle : LandBattle {
        std::function<void()> note;
        void updateSpecials() override { note(); }
    };
    struct Duel : CaptainBattle {
        std::function<void()> note;
        void updateSpecials() override { note(); }
    };
    for (const std::string& phase : {GamePhases::LAND_BATTLE, GamePhases::CAPTAIN_BATTLE}) {
        SCOPED_TRACE(phase);
        TearDown();
        SetUp();
        auto panels = std::make_shared<Panels>();
        panels->note = Noting{steps, "panels"};
        // The replacements are in place before resumeGame, so the resume and the frames after it
        // work with them and not with the fixture's own objects.
        hub->overlayPanel = panels;
        auto sky = std::make_shared<Sky>();
        sky->note = Noting{steps, "weather"};
        hub->weather = sky;
        auto battle = std::make_shared<Battle>();
        battle->note = Noting{steps, "landBattle"};
        auto duel = std::make_shared<Duel>();
        duel->note = Noting{steps, "captainBattle"};
        // Both battles are hosted together on purpose: only the one that gamePhase names may tick,
        // and the other's name in the list would fail the test.
        hub->landBattle = hub->addChild(battle);
        hub->captainBattle = hub->addChild(duel);
        hub->gamePhase = phase;
        hub->resumeGame();
        GlobalVars::gamePaused = false; // the phases' scenes are ready
        // Drops what the resume itself recorded, leaving only the frames to compare.
        steps.clear();
        harness.advanceFrames(2);
        // Two frames, so the order is also seen to repeat: the phase, the weather and the panels,
        // then the same three again.
        EXPECT_EQ(steps, (Steps{phase, "weather", "panels", phase, "weather", "panels"}));
    }
}

// A forced round end must not leave the hub without its update: three frames still give three
// ticks.
TEST_F(ResumeTest, TheLevelUpResumeTicksTheMapAgain) {
    onTheMap();
    hub->resumeGame(true);
    harness.advanceFrames(3);
    EXPECT_EQ(map->ticks, 3);
}

// ---- Music ----

class MusicTest : public HubFixture {
protected:
    std::shared_ptr<ScriptedRandomSource> draws = std::make_shared<ScriptedRandomSource>();
    std::unique_ptr<RandomStreams::Override> streams;
    void SetUp() override {
        HubFixture::SetUp();
        // Made anew although the member has an initialiser, because looping tests call SetUp again
        // and must start with no leftover draws and a used count of zero.
        draws = std::make_shared<ScriptedRandomSource>();
        app().setFrameRate(0); // the music waits for minutes: timers alone
        // The script goes in as the second stream, which is where the music takes its draws from.
        streams = std::make_unique<RandomStreams::Override>(nullptr, draws);
        GlobalVars::musicManager = std::make_shared<MusicManager>();
        GlobalVars::musicOn = true;
    }
    void TearDown() override {
        // Lifted before the base teardown, in reverse of SetUp. It also has to be gone before a
        // looped SetUp makes the next one, since assigning over the pointer would construct the
        // new override while the old one still stood.
        streams.reset();
        HubFixture::TearDown();
    }
    std::string theme() const { return GlobalVars::musicManager->currentTheme.value_or(""); }
};

// Follows a pick to the millisecond at which its successor is made. The cases cover an overture,
// the three alignments and the colossus quest, which is tested with a good player and still gets a
// theme of its own.
TEST_F(MusicTest, APickPlaysAThemeAndSchedulesTheNextAfterIt) {
    struct Case {
        std::string what;
        std::string alignment;
        bool colossus;
        // The coin gives an overture at 0.2 and no longer at 0.21. The gap runs from 3 to 10
        // seconds: a draw of 0 gives 3000 ms, 0.5 gives 6500 and 0.9999 gives 10000.
        std::vector<double> pick; // the overture coin, the theme, the gap
        std::string theme;
        // Time the theme takes plus the gap, so the overture case is due after 60000 + 3000 =
        // 63000 ms.
        double nextPickMs;
    };
    const std::vector<Case> cases{
        {"an overture", "evil", false, {0.2, 0.5, 0.0}, "OverworldOverture2", 60000 + 3000},
        {"the good row", "good", false, {0.21, 0.3, 0.9999}, "OldTheme", 257000 + 10000},
        {"the neutral row", "neutral", false, {0.9, 0.99, 0.5}, "Orchestral1", 1200000 + 6500},
        {"the evil row", "evil", false, {0.9, 0.0, 0.0}, "Antares2", 52000 + 3000},
        {"a colossus quest", "good", true, {0.9, 0.0, 0.0}, "TitleThemeWithVocals2", 130000 + 3000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        player->alignment = c.alignment;
        game->isColossusQuest = c.colossus;
        for (double d : c.pick)
            draws->push(d);
        const double start = app().now();
        hub->changeOverworldMusic();
        EXPECT_EQ(theme(), c.theme);
        // Exactly three draws belong to a pick, and a change in their number would shift the later
        // ones.
        EXPECT_EQ(draws->remaining(), 0u);

        // Queued ahead so the scheduled pick has something to draw. The draws left tell when it
        // happens; the theme could not, since in the evil row the next pick is Antares2 again.
        draws->push({0.9, 0.0, 0.0}); // the next pick: the row's first theme
        // Stops one millisecond short of the due time, then takes that last millisecond, so a pick
        // that is early or late fails either way.
        app().advance(c.nextPickMs - 1);
        EXPECT_EQ(theme(), c.theme);
        EXPECT_EQ(draws->remaining(), 3u) << "not yet picked at " << app().now() - start;
        app().advance(1);
        EXPECT_EQ(draws->remaining(), 0u) << "picked at " << c.nextPickMs;
        // The scheduled pick has in turn set the timer for the one after it.
        EXPECT_TRUE(GlobalVars::battleMusicTimeout.active());
    }
}

TEST_F(MusicTest, ANewPickReplacesThePendingOne) {
    player->alignment = "evil";
    draws->push({0.9, 0.0, 0.0}); // Antares2, next in 55 s
    hub->changeOverworldMusic();
    app().advance(20000);
    draws->push({0.9, 0.5, 0.0}); // OverworldEvil, next in 107 s
    hub->changeOverworldMusic();
    EXPECT_EQ(theme(), "OverworldEvil");
    // The clock now stands at 75 s, past the first pick's due time of 55 s but short of the
    // second's, which is 20 + 107 = 127 s.
    app().advance(55000);
    EXPECT_EQ(theme(), "OverworldEvil") << "the first pick's successor never comes";
    EXPECT_EQ(draws->remaining(), 0u);
}

// The stop is applied after a first pick, so a timer is already pending. Two things follow: a
// direct request makes no pick, and the pending timer fires without drawing or setting another.
TEST_F(MusicTest, NoPickAfterTheFinalBattleTheCompletedGameOrTheCouncil) {
    const std::vector<std::pair<std::string, std::function<void(MusicTest&)>>> stops{
        {"the final battle", [](MusicTest& f) { f.game->currentQuestObject->finalBattle = true; }},
        {"the game complete", [](MusicTest& f) { f.saved->gameComplete = true; }},
        {"the council reached", [](MusicTest& f) { f.game->pirateCouncilReached = true; }},
    };
    for (const auto& [what, stop] : stops) {
        SCOPED_TRACE(what);
        TearDown();
        SetUp();
        player->alignment = "good";
        draws->push({0.9, 0.0, 0.0}); // OverworldTheme2, next in 131 s
        hub->changeOverworldMusic();
        stop(*this);
        hub->changeOverworldMusic();
        // Three is the first pick alone. The count starts from zero in each case because SetUp
        // makes a new source.
        EXPECT_EQ(draws->used(), 3u) << "no new pick is made";
        EXPECT_TRUE(GlobalVars::battleMusicTimeout.active()) << "the pending pick stays";
        app().advance(131000);
        EXPECT_FALSE(GlobalVars::battleMusicTimeout.active()) << "and ends without a successor";
        EXPECT_EQ(draws->used(), 3u);
    }
}

// The hub is shut down and then released, with a pick still scheduled. A timer that outlived it
// would need further draws, and the count of three shows that none were taken.
TEST_F(MusicTest, ThePendingPickGoesWithTheHub) {
    draws->push({0.9, 0.0, 0.0});
    hub->changeOverworldMusic();
    hub->killMe();
    hub.reset();
    app().advance(200000);
    EXPECT_EQ(draws->remaining(), 0u);
    EXPECT_EQ(draws->used(), 3u) << "no pick after the hub is gone";
}

// ---- Luck, the ball, the map's rebuild ----

using HubPlayTest = HubFixture;

// A luck result carries a token saying which battle asked and for what purpose. It takes effect
// only if the land battle is the current phase and the token belongs to the battle the hub hosts
// now.
TEST_F(HubPlayTest, LuckResultsReachTheLandBattleOnly) {
    auto battle = std::make_shared<LandBattle>();
    hub->landBattle = battle;
    hub->gamePhase = GamePhases::LAND_BATTLE;
    // A roll of 15 against 12 succeeds, so the player flees; the gate stays locked because the
    // token was for a retreat.
    hub->testYourLuck("Flee", 12, "Sound the retreat", 1, battle->luckToken(LuckToken::Purpose::Retreat));
    stopLuckRollAt(*hub->testYourLuckPanel, 15);
    // The result is handed over only after it has been shown for LUCK_RESULT_MS, so the clock goes
    // a little past that.
    app().advance(LUCK_RESULT_MS + 100);
    EXPECT_TRUE(battle->playerFled);
    EXPECT_TRUE(battle->castleDoorLocked);

    // Each gate roll in a battle of its own: a fled battle takes no more results.
    for (const auto& [roll, opens] : {std::pair{3, false}, std::pair{12, true}}) {
        auto siege = std::make_shared<LandBattle>();
        hub->landBattle = siege;
        siege->gateBreachAttempt = true;
        hub->testYourLuck("The gate", 12, "Break the gate", 1, siege->luckToken(LuckToken::Purpose::Gate));
        stopLuckRollAt(*hub->testYourLuckPanel, roll);
        app().advance(LUCK_RESULT_MS + 100);
        EXPECT_EQ(siege->castleDoorLocked, !opens) << "a roll of " << roll;
    }

    auto later = std::make_shared<LandBattle>();
    hub->landBattle = later;
    // The token is valid for the hosted battle here, so the phase is the only thing that can stop
    // the result.
    for (const std::string& phase : {GamePhases::SAIL, GamePhases::CAPTAIN_BATTLE, GamePhases::JOUST}) {
        hub->gamePhase = phase;
        hub->showLuckResult(20, true, later->luckToken(LuckToken::Purpose::Retreat));
    }
    hub->gamePhase = GamePhases::LAND_BATTLE;
    // Now the phase is right and the token is wrong: first one from an earlier battle, then none
    // at all.
    hub->showLuckResult(20, true, battle->luckToken(LuckToken::Purpose::Retreat));
    hub->showLuckResult(20, true);
    EXPECT_FALSE(later->playerFled) << "ignored outside the land battle, from another battle or untold";
    EXPECT_TRUE(later->castleDoorLocked);
}

// Opening the ball pauses the game and hides the panels, and closing it undoes both. What follows
// depends on the mode first: force and destroyAllEnemies change the outcome only in a conquest.
TEST_F(HubPlayTest, TheCrystalBallIsHostedAndHandsBack) {
    struct Case {
        std::string what;
        int mode;
        bool destroyAll;
        bool force;
        Steps after;
    };
    const std::vector<Case> cases{
        {"the fallen-leader check goes on", GameModes::CAMPAIGN, false, false, {"checkVanquished"}},
        {"a forced end outside a conquest goes on too", GameModes::CAMPAIGN, true, true, {"checkVanquished"}},
        {"a conquest to the last enemy is won",
         GameModes::CONQUER_THE_REALM,
         true,
         true,
         {"destroyAllEnemiesComplete:won"}},
        {"another conquest meets the council",
         GameModes::CONQUER_THE_REALM,
         false,
         true,
         {"forceDoPirateCouncil"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        onTheMap();
        saved->gameMode = c.mode;
        game->destroyAllEnemies = c.destroyAll;
        // Registers the frame update, so its removal while the ball is up can be seen. The steps
        // this resume records are cleared next.
        hub->resumeGame();
        steps.clear();
        auto bubble = std::make_shared<MiniSpeechBubble>("Hold the line!", 300, 300);
        harness.stage().addChild(bubble);
        auto fallen = std::make_shared<SailorObject>(7, CharacterTypes::CAPTAIN);

        hub->doCrystalBall(fallen);
        EXPECT_TRUE(GlobalVars::gamePaused);
        EXPECT_FALSE(bubble->onStage()) << "speech bubbles leave at the pause";
        EXPECT_FALSE(hub->overlayPanel->visible());
        EXPECT_FALSE(hub->frameUpdateRegistered());
        // A copy of the pointer, because the hub gives up its own when the ball closes and the
        // panel is still asked about afterwards.
        auto ball = hub->crystalBallPanel;
        ASSERT_TRUE(ball);
        EXPECT_EQ(ball->cObj, fallen);
        EXPECT_TRUE(ball->onStage());

        game->roundHasEnded = true;
        hub->endCrystalBallPanel(c.force);
        EXPECT_EQ(hub->crystalBallPanel, nullptr);
        EXPECT_FALSE(ball->onStage());
        EXPECT_FALSE(GlobalVars::gamePaused);
        EXPECT_TRUE(hub->overlayPanel->visible());
        EXPECT_TRUE(hub->frameUpdateRegistered());
        EXPECT_EQ(steps, c.after);
        // Going on with the vanquished check clears the round-ended flag; a won conquest or the
        // council leaves it set.
        EXPECT_EQ(game->roundHasEnded, c.after != Steps{"checkVanquished"});
    }
}

// Loading a phase tears the map down at once but builds the battle only after a delay. The hub
// goes halfway through, and the clock then runs to one and a half delays, well past the moment of
// creation.
TEST_F(HubPlayTest, ThePendingCreationGoesWithTheHub) {
    onTheMap();
    hub->loadNextPhase(GamePhases::LAND_BATTLE);
    EXPECT_TRUE(map->tornDown());
    app().advance(WorldMenu::PHASE_CREATION_DELAY_MS / 2);
    hub->killMe();
    app().advance(WorldMenu::PHASE_CREATION_DELAY_MS);
    EXPECT_EQ(hub->landBattle, nullptr) << "no battle is built for a hub that is gone";
}

// The fixture's map pointer still refers to the old map after the rebuild, so the hub's new one is
// compared with it. The clock must not move: the new scene is complete before restartSailingWorld
// returns.
TEST_F(HubPlayTest, TheMapIsRebuiltAtOnceWithoutALoadingScreen) {
    onTheMap();
    map->readyToGo = true;
    const double start = app().now();
    hub->restartSailingWorld();
    EXPECT_TRUE(map->tornDown());
    ASSERT_TRUE(hub->sailingWorld);
    EXPECT_NE(hub->sailingWorld, map);
    EXPECT_TRUE(hub->sailingWorld->onStage());
    EXPECT_TRUE(hub->sailingWorld->readyToGo) << "its scene built on the spot";
    EXPECT_EQ(app().now(), start);
    EXPECT_EQ(steps, Steps{"returnToGameWorld"}) << "the rounds start again from the map's return";
    EXPECT_EQ(GlobalVars::gamePortal, nullptr) << "no loading screen was asked for";
}

// The tournament's end asks for the end of the sail phase, while the campaign's end tears down the
// map and the hub itself, so it has to come last.
TEST_F(HubPlayTest, TheMissionsEndAndTheTournamentsEndLeaveTheMap) {
    onTheMap();
    hub->doTournamentComplete();
    EXPECT_EQ(steps, Steps{"endCurrentPhase:sail"});

    hub->addStatText(300, 200, 42, 0xFF0000);
    ASSERT_TRUE(hub->statText);
    EXPECT_EQ(harness.stage().children().back().get(),
              static_cast<platform::DisplayObject*>(hub->statText.get()))
        << "on top of the stage";

    hub->endCampaignPhase();
    EXPECT_TRUE(map->tornDown());
    EXPECT_TRUE(hub->tornDown()) << "the hub leaves for the gateway menu";
}

TEST_F(HubPlayTest, EachModePlaysOnItsOwnMissionRecord) {
    struct Case {
        std::string what;
        int mode;
        int chapter, mission;
        bool siegeTroops;
    };
    const std::vector<Case> cases{
        {"a campaign mission", GameModes::CAMPAIGN, 3, 2, false},
        {"a conquest", GameModes::CONQUER_THE_REALM, 0, 0, true},
        {"a survival run", GameModes::SURVIVAL, 0, 0, true},
        {"a quick battle", GameModes::QUICK_BATTLE, 0, 0, true},
    };
    // The fixture is kept between cases, so a mode must also replace the record left by the one
    // before: the conquest has to get 0 and 0 after the campaign's 3 and 2.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        saved->gameMode = c.mode;
        // Saved progress is the same for all the modes, and only the campaign may copy it into its
        // record.
        saved->currentChapter = 3;
        saved->currentMission = 2;
        hub->oceansAreParsed();
        ASSERT_TRUE(game->currentQuestObject);
        EXPECT_EQ(game->currentQuestObject->cNum, c.chapter);
        EXPECT_EQ(game->currentQuestObject->mNum, c.mission);
        EXPECT_EQ(game->currentQuestObject->siegeTroopsAvailable, c.siegeTroops) << "sieges can be fought";
    }
}

TEST_F(HubPlayTest, ALargeStartingAreaGivesAConquestLeaderHisVassals) {
    saved->gameMode = GameModes::CONQUER_THE_REALM;
    saved->startingAreasLarge = true;
    hub->oceansAreParsed();
    player->startingVassalIslands = {5, 6, 7};
    game->oceanMap = std::make_shared<tomeOfOceans>();
    // Ids 0 to 33 make 34 islands, which covers the three starting vassals 5, 6 and 7. Two of
    // those three end up owned.
    for (int id = 0; id <= 33; ++id)
        game->oceanMap->islands.push_back(std::make_shared<SeaObject>(id, "island"));
    player->createVassals();
    EXPECT_EQ(player->islandsOwnedArray.size(), 2u) << "all but the last of his vassal provinces";
}

} // namespace
