// The command bar on the player's turn: which commands it offers, where
// they lie, what each press does and the refusals with their texts.
#include "com/game/panels/MapDisplaysFixture.h"

#include "com/game/menu/GamePortal.h"
#include "com/game/panels/BuyTroopsOverlay.h"
#include "com/game/panels/GarrisonOverlay.h"
#include "com/game/panels/MapOverlay.h"
#include "com/game/panels/TacticsOverlay.h"
#include "com/game/panels/ViewLandOverlay.h"
#include "com/game/tomes/tomeOfSpecialEvents.h"
#include "com/game/world/SpecialEventRecord.h"
#include "platform/runtime/App.h"

namespace {

using Names = std::vector<std::string>;

// Adds three helpers to the map fixture: one puts a special event in force, one presses a button
// by name, and one checks the layout of the row. The tests mostly arrange the game, select a
// province so that the bar lays itself out, and then press or measure.
class OverworldButtonsPanelTest : public MapDisplaysFixture {
protected:
    // Sets the event's number directly on the running game. Call it before select() or press(),
    // whichever is to see the event.
    void event(int number) {
        game->specialEventObject = std::make_shared<SpecialEventRecord>();
        game->specialEventObject->eventNumber = number;
    }
    // The result speaks for the click and not for the command: a press that the bar then ignores,
    // as after the round's end, still gives true.
    bool press(const std::string& name) {
        play(300); // past the buttons' appear effect and the press lock
        return harness.clickButton(name);
    }
    // Every shown button lies on the screen, and the row is centred on it.
    void expectRowOnScreenAndCentred(const std::string& why) {
        const platform::Viewport v = harness.app().viewport();
        const auto shown = bar().shownButtons();
        // A fatal check in a helper ends only the helper, and the calling test goes on. It has to
        // come first because front() and back() below need a button.
        ASSERT_FALSE(shown.empty()) << why;
        for (const auto& b : shown) {
            const platform::Rect r = b->getBounds(&harness.stage());
            EXPECT_GE(r.left(), v.screenLeft() - 0.5) << why << " " << b->name();
            EXPECT_LE(r.right(), v.screenRight() + 0.5) << why << " " << b->name();
            EXPECT_LE(r.bottom(), v.screenBottom() + 0.5) << why << " " << b->name();
            EXPECT_DOUBLE_EQ(b->y(), shown.front()->y()) << why << " one row";
        }
        // The origins of the outer buttons are averaged, not their edges. With a screenLeft of
        // -288 and a width of 1600 the middle is -288 + 800 = 512, and the average may differ from
        // it by 1.
        const double left = shown.front()->localToGlobal({0, 0}).x;
        const double right = shown.back()->localToGlobal({0, 0}).x;
        EXPECT_NEAR((left + right) / 2, v.screenLeft() + v.screenWidthInStage() / 2, 1) << why;
    }
};

TEST_F(OverworldButtonsPanelTest, TheCommandsOfferedFollowTheSelectionTheLaurelsAndTheShops) {
    // The selection and the arrangement are functions because each case starts a new game: home(),
    // neighbour() and player have to be looked up after setUpWith(), not while the table is being
    // built.
    struct Case {
        std::string why;
        int mode;
        std::function<int()> selection;
        std::function<void()> arrange;
        Names expected;
    };
    const std::vector<Case> cases{
        {"standing on his own province",
         GameModes::CONQUER_THE_REALM,
         [&] { return home()->idNum; },
         [] {},
         {"buttonEndTurn", "buttonTactics", "buttonSell", "buttonTransfer", "buttonDig", "buttonImprove"}},
        {"his own province already dug",
         GameModes::CONQUER_THE_REALM,
         [&] { return home()->idNum; },
         [&] { home()->dugHere = true; },
         {"buttonEndTurn", "buttonTactics", "buttonSell", "buttonTransfer", "buttonImprove"}},
        {"a neighbour he does not own",
         GameModes::CONQUER_THE_REALM,
         [&] { return neighbour(); },
         [] {},
         {"buttonEndTurn", "buttonMove", "buttonTactics", "buttonSell"}},
        {"a neighbour of his own",
         GameModes::CONQUER_THE_REALM,
         [&] { return neighbour(); },
         [&] {
             player->ownIsland(province(neighbour()), false);
             province(neighbour())->itemOwner = player->characterNum;
         },
         {"buttonEndTurn", "buttonMove", "buttonTactics", "buttonSell", "buttonTransfer", "buttonImprove"}},
        {"a Laurel calls the wizard",
         GameModes::CONQUER_THE_REALM,
         [&] { return neighbour(); },
         [&] { player->laurels = 1; },
         {"buttonEndTurn", "buttonMove", "buttonTactics", "buttonSell", "buttonWizard"}},
        {"a campaign mission without shops",
         GameModes::CAMPAIGN,
         [&] { return home()->idNum; },
         [&] { game->currentQuestObject->shopsAvailable = false; },
         {"buttonEndTurn", "buttonTactics"}},
        {"a campaign mission with shops",
         GameModes::CAMPAIGN,
         [&] { return home()->idNum; },
         [] {},
         {"buttonEndTurn", "buttonTactics", "buttonSell", "buttonTransfer", "buttonDig", "buttonImprove"}},
    };
    for (const Case& c : cases) {
        // The test framework has already run the set-up once, so that game is taken down first. A
        // new game per case also keeps a laurel or a dug province from reaching the next one.
        TearDown();
        setUpWith(c.mode);
        // The arrangement has to precede select(), since the commands are checked as they stand
        // right after the selection.
        c.arrange();
        select(c.selection());
        EXPECT_TRUE(bar().visible()) << c.why;
        // Vectors compare element by element, so the order of the names is checked as well as
        // their presence.
        EXPECT_EQ(shownNames(), c.expected) << c.why;
    }
}

TEST_F(OverworldButtonsPanelTest, OnMobileTheAdvertWaitsForTheCoolDownAndNoEvent) {
    // Each of the last three cases breaks a single condition and leaves the others at 0, so every
    // one of them is shown to stop the advert by itself.
    struct Case {
        std::string why;
        int coolDown, turnsLeft, eventNumber;
        bool advert;
    };
    const std::vector<Case> cases{{"ready", 0, 0, 0, true},
                                  {"cooling down", 2, 0, 0, false},
                                  {"event turns left", 0, 1, 0, false},
                                  {"an event in force", 0, 0, 11, false}};
    for (const Case& c : cases) {
        TearDown();
        setUpWith(GameModes::CONQUER_THE_REALM, GameProfile::ANDROID);
        game->freeGoldCoolDown = c.coolDown;
        game->specialEventTurnsRemaining = c.turnsLeft;
        // A number of 0 leaves the event object as the set-up made it, rather than putting an
        // event numbered 0 in force.
        if (c.eventNumber) event(c.eventNumber);
        select(home()->idNum);
        EXPECT_EQ(shown("buttonRewardAd"), c.advert) << c.why;
        EXPECT_TRUE(shown("buttonNextProvince") && shown("buttonLastProvince")) << c.why;
    }
    TearDown();
    setUpWith(GameModes::CONQUER_THE_REALM);
    select(home()->idNum);
    // On desktop these buttons are never made, so the pointers are tested for null instead of
    // asking whether the buttons show.
    EXPECT_FALSE(bar().buttonRewardAd) << "no advert on desktop";
    EXPECT_FALSE(bar().buttonNextProvince);
}

TEST_F(OverworldButtonsPanelTest, NextAndLastStepThroughHomeAndItsNeighboursAndWrap) {
    TearDown();
    setUpWith(GameModes::CONQUER_THE_REALM, GameProfile::ANDROID);
    select(home()->idNum);
    const std::vector<int> around = home()->neighboursArray;
    // With fewer than two neighbours the first and the last would be the same province, and the
    // checks could not tell a step from a standstill.
    ASSERT_GE(around.size(), 2u);
    ASSERT_TRUE(press("buttonNextProvince"));
    EXPECT_EQ(map->selectedProvinceObject->idNum, around.front()) << "the first neighbour";
    // Starts at 1 because one press has already reached the first neighbour. With three neighbours
    // the presses lead to the first, second, third and then home, four in all.
    for (std::size_t i = 1; i < around.size(); ++i)
        ASSERT_TRUE(press("buttonNextProvince"));
    EXPECT_EQ(map->selectedProvinceObject->idNum, around.back());
    ASSERT_TRUE(press("buttonNextProvince"));
    EXPECT_EQ(map->selectedProvinceObject->idNum, home()->idNum) << "wraps to the army's own province";
    EXPECT_TRUE(bar().visible());

    // A new turn puts the stepping back at its start, so Last is tested as a first step and not as
    // the undoing of the presses above.
    startPlayersTurn();
    select(home()->idNum);
    ASSERT_TRUE(press("buttonLastProvince"));
    EXPECT_EQ(map->selectedProvinceObject->idNum, around.back()) << "the first Last: the last neighbour";
}

TEST_F(OverworldButtonsPanelTest, TheDesktopRowIsCentredOnTheScreenInAWindowAWideWindowAndFullScreen) {
    select(home()->idNum);
    expectRowOnScreenAndCentred("1024 x 768 window");
    harness.resizeWindow(1600, 768);
    // A few frames let the new window size take effect before the next selection lays out the row.
    play(20);
    select(neighbour());
    expectRowOnScreenAndCentred("wide window");
    // The display size has to be in place before full screen is entered, because the screen then
    // takes its measures from it.
    testsupport::GameHarness::setDisplaySize(harness.app(), 1920, 1080);
    harness.app().setFullScreen(true);
    play(20);
    // Laurels bring in the wizard's button, so the full-screen row is longer than home's plain one
    // and has to be centred anew.
    player->laurels = 3;
    select(home()->idNum);
    expectRowOnScreenAndCentred("full screen");
    play(500); // past the bounce-in
    EXPECT_DOUBLE_EQ(bar().buttonEndTurn->scaleX(), OverworldButtonsPanel::DESKTOP_SCALE);
    EXPECT_FALSE(GlobalVars::verticalButtons) << "building the bar turns the columns off";
}

TEST_F(OverworldButtonsPanelTest, OnMobileTheColumnsHoldTwoButtonsARowWithTheWizardBeside) {
    TearDown();
    GlobalVars::verticalButtons = true;
    setUpWith(GameModes::CONQUER_THE_REALM, GameProfile::ANDROID);
    // Set again because the flag must be on when select() lays out the bar, whatever the set-up
    // has done to it.
    GlobalVars::verticalButtons = true;
    game->freeGoldCoolDown = 0;
    player->laurels = 1;
    select(home()->idNum);
    const auto shown = bar().shownButtons();
    // The other columns are measured from this button. Last and Next fill the first row at x0 and
    // x0 + COLUMN_DX, so End Turn, the third, opens the second row at x0.
    const double x0 = bar().buttonLastProvince->x();
    EXPECT_DOUBLE_EQ(bar().buttonLastProvince->y(), OverworldButtonsPanel::COLUMN_TOP);
    EXPECT_DOUBLE_EQ(bar().buttonNextProvince->x(), x0 + OverworldButtonsPanel::COLUMN_DX);
    EXPECT_DOUBLE_EQ(bar().buttonEndTurn->x(), x0);
    EXPECT_DOUBLE_EQ(bar().buttonEndTurn->y(),
                     OverworldButtonsPanel::COLUMN_TOP + OverworldButtonsPanel::COLUMN_DY);
    EXPECT_DOUBLE_EQ(bar().buttonWizard->x(), x0 + OverworldButtonsPanel::WIZARD_COLUMN_DX);
    EXPECT_DOUBLE_EQ(bar().buttonWizard->y(), OverworldButtonsPanel::COLUMN_TOP);
    EXPECT_DOUBLE_EQ(bar().buttonRewardAd->y(), OverworldButtonsPanel::ADVERT_COLUMN_Y);
    // Children are drawn in index order, so index 0 lies beneath all the others.
    EXPECT_EQ(bar().getChildIndex(bar().buttonRewardAd.get()), 0) << "the advert behind";
    const double screenLeft = harness.app().viewport().screenLeft();
    // The bar's left edge falls on a whole number. floor() goes down below zero too, -100.5 giving
    // -101, which matters because screenLeft is negative when the screen is wider than the stage.
    EXPECT_DOUBLE_EQ(bar().buttonLastProvince->localToGlobal({0, 0}).x,
                     std::floor(screenLeft + OverworldButtonsPanel::MOBILE_OFFSET));

    // The same bar changes from columns to a row with nothing more than the flag and a new
    // selection, so the flag is read at each layout.
    GlobalVars::verticalButtons = false;
    select(home()->idNum);
    EXPECT_DOUBLE_EQ(bar().buttonNextProvince->x() - bar().buttonLastProvince->x(),
                     OverworldButtonsPanel::MOBILE_SPACING);
    EXPECT_DOUBLE_EQ(bar().buttonRewardAd->y(), OverworldButtonsPanel::ADVERT_ROW_Y);
    EXPECT_DOUBLE_EQ(bar().buttonRewardAd->x(),
                     bar().buttonLastProvince->x() + OverworldButtonsPanel::ADVERT_MOBILE_DX);
}

TEST_F(OverworldButtonsPanelTest, MovesBeyondTheBordersAreRefusedWithTheirTextsAndSound) {
    const int far = twoStepsAway();
    ASSERT_GT(far, 0);
    const std::string name = province(far)->itemName;
    select(far);
    ASSERT_TRUE(press("buttonMove"));
    EXPECT_EQ(popupTexts().back(), name + " is beyond our borders.");
    // The recorder keeps its list for the whole test, so this count is cumulative: 1 here and 2
    // after the second refusal.
    EXPECT_EQ(std::count(sounds.played.begin(), sounds.played.end(), std::string("CannotBuyNew")), 1);
    EXPECT_FALSE(bar().visible()) << "a refused move leaves the bar hidden";

    // The same province now belongs to a declared enemy. It is no nearer than before, so the other
    // text shows that enemy control is reported ahead of distance.
    province(far)->itemOwner = enemy->characterNum;
    player->addToEnemies(enemy->characterNum);
    select(far);
    ASSERT_TRUE(press("buttonMove"));
    EXPECT_EQ(popupTexts().back(), name + " is under the control of an enemy faction.");
    EXPECT_EQ(std::count(sounds.played.begin(), sounds.played.end(), std::string("CannotBuyNew")), 2);
    // Neither refusal uses up the player's action, so he may still give another command this turn.
    EXPECT_FALSE(game->playerActed);
}

TEST_F(OverworldButtonsPanelTest, AMoveToANeighbourMarchesOnceAndEndTurnEndsTheTurn) {
    select(neighbour());
    ASSERT_TRUE(press("buttonMove"));
    EXPECT_TRUE(game->playerActed);
    EXPECT_TRUE(popupTexts().empty());
    const auto target = game->destProvinceObj;
    // Called directly because the test wants the check itself, without a button in between. The
    // destination must stay as the first move set it.
    bar().doPreMoveCheck();
    EXPECT_EQ(game->destProvinceObj, target) << "after the move, further moves do nothing";

    // The march has spent the action, so End Turn needs a new turn to act in.
    startPlayersTurn();
    select(home()->idNum);
    ASSERT_TRUE(press("buttonEndTurn"));
    EXPECT_TRUE(game->playerActed);
    EXPECT_EQ(game->roundEnds.size(), 1u);
    EXPECT_FALSE(bar().visible());
}

TEST_F(OverworldButtonsPanelTest, TheLabourDisputeAndTheGreenPromiseRefuseAndBringTheBarBack) {
    struct Case {
        int eventNumber;
        std::string button, text;
    };
    const std::vector<Case> cases{{tomeOfSpecialEvents::SPECIAL_EVENT_LABOUR_DISPUTE, "buttonSell",
                                   "You may not hire troops now because of a labour dispute."},
                                  {tomeOfSpecialEvents::SPECIAL_EVENT_GREEN_DEAL, "buttonImprove",
                                   "You may not improve provinces while the Green Promise is in place."}};
    // Both cases share one game. event() replaces the event object, so only the current case's
    // event is in force.
    for (const Case& c : cases) {
        event(c.eventNumber);
        select(home()->idNum);
        ASSERT_TRUE(press(c.button)) << c.button;
        EXPECT_EQ(popupTexts().back(), c.text);
        // Unlike a refused move, which leaves the bar hidden, these refusals return the player to
        // his commands.
        EXPECT_TRUE(bar().visible()) << c.button;
        EXPECT_FALSE(panels->buyTroopsOverlay || panels->viewLandOverlay) << c.button;
    }
    // The flag is true although no overlay opened, so by itself it does not tell that the land
    // view is up.
    EXPECT_TRUE(game->viewImprovements) << "set before the refusal";
}

TEST_F(OverworldButtonsPanelTest, EachOverlayCommandHidesTheBarAndItsCloseBringsItBack) {
    struct Case {
        std::string button;
        // The overlay does not exist until its button is pressed, so the lambda fetches the host's
        // pointer afterwards. A pointer stored in the table would still be null.
        std::function<std::shared_ptr<MapOverlay>()> open;
    };
    const std::vector<Case> cases{
        {"buttonTactics", [&] { return panels->tacticsOverlay; }},
        {"buttonSell", [&] { return panels->buyTroopsOverlay; }},
        {"buttonTransfer", [&] { return panels->garrisonOverlay; }},
        {"buttonImprove", [&] { return panels->viewLandOverlay; }},
    };
    for (const Case& c : cases) {
        select(home()->idNum);
        ASSERT_TRUE(press(c.button)) << c.button;
        // This copy keeps the overlay alive while it closes, even if the host drops its own
        // pointer during the call.
        const auto overlay = c.open();
        ASSERT_TRUE(overlay) << c.button;
        EXPECT_FALSE(bar().visible()) << c.button;
        EXPECT_FALSE(display().visible()) << c.button;
        overlay->endOverlayPanel(); // its Done
        EXPECT_TRUE(bar().visible()) << c.button;
    }
}

TEST_F(OverworldButtonsPanelTest, DigAndTheWizardReachTheTurnEngineAndTheCrystalBall) {
    player->laurels = 2;
    select(home()->idNum);
    ASSERT_TRUE(press("buttonWizard"));
    EXPECT_TRUE(game->summonWizard);
    EXPECT_TRUE(hub->crystalBallPanel) << "the wizard is called";

    // The wizard's call leaves the crystal ball open and summonWizard set, so digging is tested in
    // a new game.
    TearDown();
    setUpWith(GameModes::CONQUER_THE_REALM);
    select(home()->idNum);
    ASSERT_TRUE(press("buttonDig"));
    EXPECT_TRUE(home()->dugHere);
}

TEST_F(OverworldButtonsPanelTest, PressesAtTheWrongMomentAreIgnoredAndTheWatcherOnlyHides) {
    select(home()->idNum);
    game->roundHasEnded = true;
    ASSERT_TRUE(press("buttonEndTurn"));
    EXPECT_TRUE(game->roundEnds.empty()) << "the round has ended";
    game->roundHasEnded = false;

    GlobalVars::gamePaused = true;
    play(20);
    EXPECT_FALSE(bar().visible()) << "paused";
    // The frames after the pause show that hiding is one-way: ending the pause does not bring the
    // bar back, and something else has to show it.
    GlobalVars::gamePaused = false;
    play(20);
    EXPECT_FALSE(bar().visible()) << "the watcher never shows the bar";

    game->playerTurn = false;
    // Off the player's turn showButtons() marks the computer as thinking and leaves the bar's
    // visibility alone, so here it stays hidden.
    bar().showButtons();
    EXPECT_TRUE(game->cpuThinking) << "off the player's turn";
    EXPECT_FALSE(bar().visible()) << "unchanged";

    game->questIsOver = true;
    // The bar is shown first so that the hiding can be seen. playerTurn is still false, and that
    // case alone would have left the bar showing, so the end of the mission has to be what hides
    // it.
    bar().setVisible(true);
    bar().showButtons();
    EXPECT_FALSE(bar().visible()) << "the mission is over";
}

TEST_F(OverworldButtonsPanelTest, ADoubleTapDuringAStuckComputerTurnHandsTheTurnOver) {
    game->playerTurn = false;
    game->cpuThinking = true;
    game->currentCaptainObject = enemy;
    display().leaderNum = 0;
    // The same call that starts a move acts as an escape while the computer is thinking. Here it
    // applies with the display's leaderNum at 0, and it also ends the round once.
    bar().doPreMoveCheck();
    EXPECT_TRUE(game->playerTurn) << "the map's escape hands the turn to the player";
    EXPECT_EQ(game->roundEnds.size(), 1u);

    // The first escape gave the turn to the player, so the stuck state is set up again before the
    // second way in is tried.
    game->playerTurn = false;
    game->cpuThinking = true;
    display().leaderNum = player->characterNum;
    bar().doPreMoveCheck();
    EXPECT_TRUE(game->playerTurn) << "the display shows the player's own leader";
}

TEST_F(OverworldButtonsPanelTest, AScaleChangeRebuildsTheButtonsAndHidePanelTrueForcesIt) {
    select(home()->idNum);
    // Holding the old button also keeps its address from being reused, so the later inequality
    // really means that a new button was made.
    const auto first = bar().buttonEndTurn;
    select(home()->idNum);
    EXPECT_EQ(bar().buttonEndTurn, first) << "built once";
    bar().hidePanel(true);
    // A current scale of 0 marks the bar as not built, and the next selection then makes the
    // buttons again.
    EXPECT_EQ(bar().currentScale, 0);
    select(home()->idNum);
    EXPECT_NE(bar().buttonEndTurn, first);
    EXPECT_TRUE(first->destroyed());
    // Eight is one entry for each command: End Turn, Move, Tactics, Sell, Transfer, Dig, Improve
    // and Wizard. A rebuild that kept the old entries would give 16.
    EXPECT_EQ(bar().bArray.size(), 8u);
}

} // namespace
