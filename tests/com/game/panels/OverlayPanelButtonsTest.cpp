/*
 * Checks the HUD buttons of the panel host: where they stand, which state shows which of them,
 * when a press is accepted and how the tabs drive the information screen. Tests either call
 * showShipScreen directly or click a button by name through the harness, then compare the host's
 * overlayPhase with the screen's own shipPhase. The pause flag, current menu and settings screen
 * are globals, so tests set the ones they depend on. A derived fixture repeats the placement
 * checks on a wider window.
 */
#include "com/game/panels/OverlayPanel.h"

#include <filesystem>

#include "com/game/menu/SettingsMenu.h"
#include "com/game/misc/MenuName.h"
#include "com/game/panels/CaptainOverlay.h"
#include "com/game/panels/OverworldButtonsPanel.h"
#include "com/game/panels/PanelHostFixture.h"
#include "com/game/panels/ShipScreen.h"
#include "com/twsTools/animation/twsBtn.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"

using panelhost::PanelHostFixture;

namespace {
class OverlayPanelButtonsTest : public PanelHostFixture {
protected:
    void SetUp() override {
        PanelHostFixture::SetUp();
        rebuild(GamePhases::SAIL);
    }
    // Where a HUD button stands on the stage.
    static platform::Point onStageAt(const std::shared_ptr<twsBtn>& b) { return b->localToGlobal({0, 0}); }
    bool dimmed() const { return hub->BGGradientQuad != nullptr; }
    // Counts the three grab sounds as one, so a test holds whichever of them was played for a
    // press.
    int leatherSounds() const {
        int n = 0;
        for (const auto& key : sounds.played)
            if (key == "LeatherParchment_Grab1" || key == "LeatherParchment_Grab2" ||
                key == "LeatherParchment_Grab3")
                ++n;
        return n;
    }
};
} // namespace

TEST_F(OverlayPanelButtonsTest, TheHudButtonsOfEachStateStandInTheirPlaces) {
    // Map button: a 160 x 180 hit area in the screen's top-left corner.
    ASSERT_TRUE(panels->buttonShip);
    // Bounds are taken in the stage's space, so the numbers include the host's own offset and are
    // not relative to the host.
    const platform::Rect map = panels->buttonShip->getBounds(&harness->stage());
    EXPECT_NEAR(map.width, 160, 0.01);
    EXPECT_NEAR(map.height, 180, 0.01);
    EXPECT_NEAR(map.x, 0, 0.01);
    EXPECT_NEAR(map.y, 0, 0.01);
    EXPECT_EQ(panels->buttonShip->bType, Buttons::TYPE_INVISIBLE);
    EXPECT_FALSE(panels->buttonExit);

    panels->showShipScreen(OverlayPanel::PHASE_SHIP);
    struct Place {
        std::shared_ptr<twsBtn> button;
        std::string name;
        int icon;
        double x;
    };
    // Close at the top right, then the tabs right to left, 1024 / 7 = 146 apart.
    const std::vector<Place> row{
        {panels->buttonExit, "buttonExit", Buttons::BUTTON_EXIT, 952},
        {panels->buttonLeaders, "buttonLeaders", Buttons::BUTTON_LEADERS, 806},
        {panels->buttonArmy, "buttonArmy", Buttons::BUTTON_MY_ARMY, 660},
        {panels->buttonCaptain, "buttonCaptain", Buttons::BUTTON_SPELL, 514},
        {panels->buttonIslands, "buttonIslands", Buttons::BUTTON_ISLANDS, 368},
        {panels->buttonOptions, "buttonOptions", Buttons::BUTTON_SETTINGS, 222},
    };
    // The x values start 72 in from the right edge, 1024 - 72 = 952, and drop by 146 for each
    // place: 806, 660, 514, 368 and last 952 - 5 * 146 = 222.
    for (const auto& p : row) {
        ASSERT_TRUE(p.button) << p.name;
        EXPECT_EQ(p.button->name(), p.name);
        EXPECT_EQ(p.button->bType, Buttons::TYPE_ROUND) << p.name;
        EXPECT_DOUBLE_EQ(onStageAt(p.button).x, p.x) << p.name;
        EXPECT_DOUBLE_EQ(onStageAt(p.button).y, 95) << p.name;
    }
    // The map button and the row exclude each other: opening the screen removes the one and builds
    // the other.
    EXPECT_FALSE(panels->buttonShip);
    // The highlight just behind "Army".
    ASSERT_TRUE(panels->roundHighlight);
    EXPECT_EQ(panels->roundHighlight->parent(), panels.get());
    // Later children are drawn on top, so an index one below the button's puts the highlight
    // directly behind it with nothing between.
    EXPECT_EQ(panels->getChildIndex(panels->roundHighlight.get()) + 1,
              panels->getChildIndex(panels->buttonArmy.get()));
    // Button and highlight share a parent, so their plain x and y compare without conversion to
    // stage coordinates.
    EXPECT_DOUBLE_EQ(panels->roundHighlight->x(), panels->buttonArmy->x() - 5);
    EXPECT_DOUBLE_EQ(panels->roundHighlight->y(), panels->buttonArmy->y() - 19);

    // The level-up's state: Close alone.
    panels->prepareExitOverlay();
    panels->showShipScreen(OverlayPanel::PHASE_CAPTAIN);
    ASSERT_TRUE(panels->buttonExit);
    EXPECT_DOUBLE_EQ(onStageAt(panels->buttonExit).x, 952);
    EXPECT_FALSE(panels->buttonArmy);
    EXPECT_FALSE(panels->buttonShip);
    // The highlight object is still held here and merely off the display list, which is why its
    // parent is tested and not the pointer.
    EXPECT_EQ(panels->roundHighlight->parent(), nullptr);
}

TEST_F(OverlayPanelButtonsTest, TheMapButtonOpensTheArmyPageAndEachTabSwitchesInPlace) {
    // The bar is shown first so that finding it hidden after the press proves the press hid it.
    panels->overworldButtonsPanel->setVisible(true);
    ASSERT_TRUE(harness->clickButton("buttonShip"));
    ASSERT_TRUE(panels->shipScreen);
    // The map button opens the page as PHASE_DECK, while the Army tab further down gives
    // PHASE_CREW; both go with the highlight behind Army.
    EXPECT_EQ(panels->shipScreen->shipPhase, ShipScreen::PHASE_DECK);
    EXPECT_EQ(panels->overlayPhase, OverlayPanel::PHASE_SHIP);
    EXPECT_EQ(onStage<ShipScreen>(), 1) << "the first screen went";
    EXPECT_EQ(panels->getChildIndex(panels->roundHighlight.get()) + 1,
              panels->getChildIndex(panels->buttonArmy.get()));
    EXPECT_TRUE(GlobalVars::gamePaused);
    EXPECT_TRUE(dimmed());
    EXPECT_FALSE(panels->captainOverlay->visible());
    EXPECT_FALSE(panels->overworldButtonsPanel->visible());
    // The last child index means the screen is drawn above everything else in the host.
    EXPECT_EQ(panels->getChildIndex(panels->shipScreen.get()), panels->numChildren() - 1);
    EXPECT_EQ(leatherSounds(), 1);

    // This copy is compared after each tab press: the same pointer means the page changed inside
    // the open screen and no second screen was built.
    const auto screen = panels->shipScreen;
    struct Tab {
        std::string button, page;
    };
    // Army comes last because its highlight is already in place at the start; in this order each
    // press has to move the highlight.
    for (const Tab& t : std::vector<Tab>{{"buttonLeaders", ShipScreen::PHASE_LEADERS},
                                         {"buttonCaptain", ShipScreen::PHASE_CAPTAIN},
                                         {"buttonIslands", ShipScreen::PHASE_ISLANDS},
                                         {"buttonArmy", ShipScreen::PHASE_CREW}}) {
        play(150); // past the pressed button's lock
        ASSERT_TRUE(harness->clickButton(t.button)) << t.button;
        EXPECT_EQ(panels->shipScreen, screen) << t.button << " switches in place";
        EXPECT_EQ(screen->shipPhase, t.page);
        auto* tab = panels->getChildByName(t.button);
        EXPECT_EQ(panels->getChildIndex(panels->roundHighlight.get()) + 1, panels->getChildIndex(tab))
            << t.button;
        EXPECT_DOUBLE_EQ(panels->roundHighlight->x(), tab->x() - 5);
    }

    // Set before the close, since the command bar is expected back on the player's turn.
    game->playerTurn = true;
    play(150);
    ASSERT_TRUE(harness->clickButton("buttonExit"));
    EXPECT_FALSE(panels->shipScreen);
    EXPECT_EQ(onStage<ShipScreen>(), 0);
    EXPECT_EQ(panels->overlayPhase, OverlayPanel::PHASE_DEFAULT);
    EXPECT_TRUE(panels->buttonShip);
    EXPECT_FALSE(panels->buttonExit);
    EXPECT_FALSE(GlobalVars::gamePaused);
    // The screen and the pause end with the click itself, but the dimming is only required to be
    // gone after this wait.
    play(1000);
    EXPECT_FALSE(dimmed());
    EXPECT_TRUE(panels->overworldButtonsPanel->visible()) << "the bar is back on the player's turn";
    EXPECT_TRUE(panels->captainOverlay->visible());
}

TEST_F(OverlayPanelButtonsTest, TheSettingsTabOpensTheSettingsScreenOverAnEmptyScreen) {
    panels->showShipScreen(OverlayPanel::PHASE_SHIP);
    // The local pointer keeps the settings screen alive after it leaves the stage, so its parent
    // can still be asked below.
    auto settings = std::make_shared<SettingsMenu>();
    GlobalVars::settingsMenu = settings;
    harness->stage().addChild(settings);
    ASSERT_TRUE(harness->clickButton("buttonOptions"));
    EXPECT_EQ(panels->shipScreen->shipPhase, ShipScreen::PHASE_OPTIONS);
    EXPECT_EQ(settings->parent(), nullptr) << "an open settings screen is closed first";
}

TEST_F(OverlayPanelButtonsTest, PressesAreRefusedOnADimButtonAndOnAComputerLeadersTurn) {
    struct Case {
        std::string why;
        double alpha;
        bool computerActs;
        bool opens;
    };
    // The limit is inclusive: an alpha of 0.95 opens the screen and 0.94 does not. The last case
    // keeps alpha at 1, so the acting leader is the sole reason for its refusal.
    for (const Case& c : std::vector<Case>{{"fully shown", 1, false, true},
                                           {"just below the threshold", 0.94, false, false},
                                           {"at the threshold", 0.95, false, true},
                                           {"dimmed", 0.5, false, false},
                                           {"a computer leader acts", 1, true, false}}) {
        rebuild(GamePhases::SAIL);
        panels->overlayPhase = OverlayPanel::PHASE_DEFAULT;
        panels->activateButtons();
        // The pause flag is global and outlives a rebuild, so it is cleared by hand; otherwise a
        // case that opened the screen could colour the next one's result.
        GlobalVars::gamePaused = false;
        game->currentCaptainObject = c.computerActs ? enemy : player;
        panels->buttonShip->setAlpha(c.alpha);
        sounds.played.clear();
        // The click has to land in the refused cases too. The refusal is read from what follows:
        // no screen, no pause and no sound.
        ASSERT_TRUE(harness->clickButton("buttonShip")) << c.why;
        EXPECT_EQ(panels->shipScreen != nullptr, c.opens) << c.why;
        EXPECT_EQ(GlobalVars::gamePaused, c.opens) << c.why;
        EXPECT_EQ(leatherSounds(), c.opens ? 1 : 0) << c.why;
        if (panels->shipScreen) panels->prepareExitOverlay();
        play(150);
    }
}

TEST_F(OverlayPanelButtonsTest, WhileTheSettingsScreenRunsCloseGivesWayToTheLeaderCardOrImprovements) {
    GlobalVars::gameInProgress = true;
    struct Case {
        std::string menu;
        bool viewImprovements, cardShown, closeShown;
    };
    // Either flag alone hides Close while the settings menu is current. The last case sets both
    // under the world menu and still expects Close, so the menu name decides whether the flags
    // count.
    for (const Case& c : std::vector<Case>{{MenuName::SETTINGS_MENU, false, false, true},
                                           {MenuName::SETTINGS_MENU, true, false, false},
                                           {MenuName::SETTINGS_MENU, false, true, false},
                                           {MenuName::WORLD_MENU, true, true, true}}) {
        GlobalVars::currentMenuName = c.menu;
        game->viewImprovements = c.viewImprovements;
        // Close belongs to the row of this phase, so the phase is set before activateButtons; the
        // check below reads the button's visibility and needs the button to exist.
        panels->overlayPhase = OverlayPanel::PHASE_SHIP;
        panels->captainOverlay->setVisible(c.cardShown);
        panels->activateButtons();
        EXPECT_EQ(panels->buttonExit->visible(), c.closeShown)
            << c.menu << " improvements " << c.viewImprovements << " card " << c.cardShown;
    }
}

TEST_F(OverlayPanelButtonsTest, NoHudButtonsAreBuiltWhileTheDayEnds) {
    // Set ahead of the rebuild so that both ways to the buttons are covered, the host's own
    // construction and the explicit activateButtons call.
    game->endOfDayHappening = true;
    rebuild(GamePhases::SAIL);
    EXPECT_FALSE(panels->buttonShip);
    panels->activateButtons();
    EXPECT_FALSE(panels->buttonShip);
    EXPECT_FALSE(panels->roundHighlight);
}

TEST_F(OverlayPanelButtonsTest, ClosingTheScreenFromOutsideLeavesNoScreenForTheNextPress) {
    panels->showShipScreen(OverlayPanel::PHASE_CAPTAIN); // the level-up
    // Holding the closed screen lets its emptied phase and disposed state be read, and keeps its
    // address from being reused by the new screen it is compared with.
    auto levelUp = panels->shipScreen;
    panels->prepareExitOverlay();
    EXPECT_TRUE(levelUp->shipPhase.empty());
    EXPECT_TRUE(levelUp->isDisposed());
    ASSERT_TRUE(harness->clickButton("buttonShip"));
    ASSERT_TRUE(panels->shipScreen);
    // A press after an outside close has to build a new screen; switching pages on the disposed
    // one would leave the player without a page.
    EXPECT_NE(panels->shipScreen, levelUp);
    EXPECT_EQ(panels->shipScreen->shipPhase, ShipScreen::PHASE_DECK);
}

TEST_F(OverlayPanelButtonsTest, AScreenshotOfTheTabsWithTheHighlightBehindArmy) {
    panels->showShipScreen(OverlayPanel::PHASE_SHIP);
    // Lets time pass before the picture is taken, so that the dimming and other timed changes have
    // moved on.
    play(1000);
    // The path is relative to the working directory, and an existing folder is no error here.
    std::filesystem::create_directories("screenshots");
    const std::string path = "screenshots/panel-host-tabs.png";
    ASSERT_TRUE(harness->screenshot(path));
    EXPECT_TRUE(std::filesystem::exists(path));
}

namespace {
// A window wider than the stage's shape shows more of the world at its sides.
class WideScreenButtonsTest : public OverlayPanelButtonsTest {
protected:
    testsupport::GameHarness::Options harnessOptions() const override {
        testsupport::GameHarness::Options o;
        // 200 more than the stage's 1024, split evenly: the screen runs from -100 to 1124 in stage
        // units.
        o.windowWidth = 1224;
        return o;
    }
};
} // namespace

TEST_F(WideScreenButtonsTest, TheHudKeepsToTheScreensCornersOnAWideWindow) {
    // Fatal on failure, because the positions below are all worked out from this left edge.
    ASSERT_DOUBLE_EQ(harness->app().viewport().screenLeft(), -100);
    const platform::Rect map = panels->buttonShip->getBounds(&harness->stage());
    EXPECT_NEAR(map.x, -100, 0.01) << "the map button in the screen's top-left corner";
    EXPECT_NEAR(map.y, 0, 0.01);
    // The bar is placed from the screen's left edge and not the stage's: -100 + 456 = 356.
    EXPECT_DOUBLE_EQ(panels->overworldButtonsPanel->x(), -100 + 456);
    panels->showShipScreen(OverlayPanel::PHASE_SHIP);
    EXPECT_DOUBLE_EQ(onStageAt(panels->buttonExit).x, 1124 - 72) << "Close stays on the screen";
    EXPECT_DOUBLE_EQ(onStageAt(panels->buttonExit).y, 95);
    // Same spacing as on the normal window, counted from the right edge 1124: Close at 1052, and
    // Options five places further left at 322.
    EXPECT_DOUBLE_EQ(onStageAt(panels->buttonOptions).x, 1124 - 72 - 5 * 146);
}
