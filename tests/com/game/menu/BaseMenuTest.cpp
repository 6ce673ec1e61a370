/*
 * Opens a real game at its title screen and checks what menus share through BaseMenu: the quit and
 * decision boxes, tear-down and navigation, cards, fades and quads, the luck test, info panels and
 * popups. A test uses the current menu or lays a recording menu over it, whose log shows which
 * hooks ran and in what order. The menus, the portal and the tests meet in the statics of
 * GlobalVars, above all currentMenu, currentMenuName and gamePaused. Boxes, fades and navigation
 * take game time, so the harness has to be advanced between an action and its result, and the
 * lengths of those waits are often the thing being checked.
 */
#include "PortalFixture.h"
#include "support/LuckRoll.h"

#include "com/game/seaPhases/ChapterAnim.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/DecisionBox.h"
#include "com/game/misc/GamePhases.h"
#include "com/game/misc/InfoText.h"
#include "com/game/misc/PopupText.h"
#include "com/game/panels/TestYourLuckPanel.h"
#include "com/game/seaPhases/LandBattle.h"
#include "com/game/seaPhases/MissionAnim.h"
#include "com/game/tomes/QuestObject.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/SaveGameObject.h"
#include "com/twsTools/animation/twsBtn.h"
#include "platform/display/Quad.h"

#include <filesystem>

namespace {

// A menu that writes down what happens to it.
struct RecordingMenu : BaseMenu {
    // One log for the different hooks, so that their order can be compared as well as their
    // number.
    std::vector<std::string> calls;
    void setupScreen() override { calls.push_back("setupScreen"); }
    void activateButtons() override { calls.push_back("activateButtons"); }
    void deactivateButtons() override { calls.push_back("deactivateButtons"); }
    // Also notes what the menu still holds at this moment, which shows where in the tear-down the
    // call comes.
    void removeAssets() override {
        calls.push_back("removeAssets children=" + std::to_string(numChildren()) +
                        " onStage=" + std::to_string(onStage()));
    }
    void showLuckResult(int result, bool success) override {
        calls.push_back("luck " + std::to_string(result) + (success ? " won" : " lost"));
    }
};

// The luck test has a rule of its own on the world map, so it needs a real WorldMenu. The result
// is all that is replaced here; the other hooks stay as the world menu has them.
struct RecordingWorld : WorldMenu {
    std::vector<std::string> luck;
    void showLuckResult(int result, bool success) override {
        luck.push_back(std::to_string(result) + (success ? " won" : " lost"));
    }
};

class BaseMenuTest : public PortalFixture {
protected:
    // Looks at the stage's direct children and no deeper, so it finds boxes, panels and popups
    // placed on the stage itself, not parts inside a menu.
    int stageChildrenNamed(const std::string& name) {
        int n = 0;
        for (const auto& c : h->stage().children())
            n += c->name() == name;
        return n;
    }
    // A recording menu built as the portal builds menus, on top of the title.
    std::shared_ptr<RecordingMenu> openRecording() {
        // create() already makes the menu current, and reaching the stage runs setupScreen. The
        // log is therefore not empty when this returns, and tests that compare all of it clear it
        // first.
        auto menu = BaseMenu::create<RecordingMenu>();
        h->stage().addChild(menu);
        // Entered by hand in the portal's list, so that the tear-down has an entry to take out.
        portal().menusOnScreen.push_back(menu);
        return menu;
    }
    // Lets a decision box grow in and its buttons fade in.
    void settle() { h->advance(700); }
};

TEST_F(BaseMenuTest, EscapeAsksToQuitAndReturnRestoresThePauseState) {
    toTitle();
    auto title = GlobalVars::currentMenu;
    // Both states are tried, because Return must bring back the state from before the question and
    // not simply end the pause.
    for (bool pausedBefore : {false, true}) {
        GlobalVars::gamePaused = pausedBefore;
        h->key(platform::KeyboardEvent::ESCAPE);
        ASSERT_NE(title->decisionBox, nullptr);
        // Keeps the box alive for the checks after the answer, when the menu has let go of it.
        auto box = title->decisionBox;
        EXPECT_EQ(box->decisionHeading, "Quit the game?");
        EXPECT_EQ(box->decisionMain, BaseMenu::QUIT_TEXT);
        EXPECT_TRUE(title->offerQuit);
        EXPECT_TRUE(GlobalVars::gamePaused);
        EXPECT_EQ(h->stage().getChildIndex(box.get()), h->stage().numChildren() - 1) << "on top";

        h->key(platform::KeyboardEvent::ESCAPE);
        EXPECT_EQ(title->decisionBox, box) << "a second Escape opens nothing";

        settle();
        ASSERT_TRUE(h->clickButton(DecisionBox::NO)) << "Return";
        EXPECT_TRUE(box->killed());
        EXPECT_EQ(title->decisionBox, nullptr);
        EXPECT_FALSE(title->offerQuit);
        EXPECT_EQ(GlobalVars::gamePaused, pausedBefore);
        EXPECT_FALSE(h->app().exitRequested());
    }
    h->key(platform::KeyboardEvent::ESCAPE);
    settle();
    ASSERT_TRUE(h->clickButton(DecisionBox::YES)) << "Quit";
    EXPECT_TRUE(h->app().exitRequested());
}

TEST_F(BaseMenuTest, EscapeBetweenTwoMenusAsksNothing) {
    toTitle();
    auto title = GlobalVars::currentMenu;
    // The title is torn down within this call, but its successor comes later. Until then
    // currentMenu still points at the title, so Escape finds a menu that must no longer open a box
    // or pause the game.
    title->navMenuTo(MenuName::THANK_YOU_MENU, MenuName::MAIN_MENU);
    h->key(platform::KeyboardEvent::ESCAPE); // the torn-down title is still the current menu
    EXPECT_EQ(title->decisionBox, nullptr);
    EXPECT_EQ(stageChildrenNamed(DecisionBox::NAME), 0);
    EXPECT_FALSE(GlobalVars::gamePaused);
    ASSERT_TRUE(runUntil([] { return GlobalVars::currentMenuName == MenuName::THANK_YOU_MENU; }, 200));
    h->key(platform::KeyboardEvent::ESCAPE);
    EXPECT_NE(current().decisionBox, nullptr) << "the new menu asks";
}

TEST_F(BaseMenuTest, AnotherDecisionLeavesTheGamePausedAndRebuildsTheButtons) {
    toTitle();
    auto menu = openRecording();
    menu->calls.clear();
    GlobalVars::gamePaused = false;
    // With an empty second label there is no second button. Nor is this the quit question: the
    // game was running before it, and it stays paused after the answer.
    menu->doDecision("A stranger at the gate", "Let him in?", "Open", "");
    EXPECT_EQ(menu->calls, std::vector<std::string>{"deactivateButtons"});
    settle();
    ASSERT_NE(menu->decisionBox->buttonYes, nullptr);
    EXPECT_EQ(menu->decisionBox->buttonNo, nullptr);
    EXPECT_EQ(menu->decisionBox->buttonYes->x(), 512) << "a lone button stands in the middle";
    ASSERT_TRUE(h->clickButton(DecisionBox::YES));
    EXPECT_TRUE(GlobalVars::gamePaused);
    EXPECT_EQ(menu->calls.back(), "activateButtons");
    EXPECT_EQ(menu->decisionBox, nullptr);
}

TEST_F(BaseMenuTest, TheAnswerGoesToTheMenuCurrentWhenItIsGiven) {
    toTitle();
    auto title = GlobalVars::currentMenu;
    title->doDecision("Which road?", "North or south?", "North", "South");
    settle();
    // The box belongs to the title, but the new menu becomes current while it is open. The answer
    // activates the buttons of the new menu, and the box of the title is still the one that goes.
    auto other = openRecording(); // now the current menu
    ASSERT_EQ(GlobalVars::currentMenu, other);
    other->calls.clear();
    ASSERT_TRUE(h->clickButton(DecisionBox::NO));
    EXPECT_EQ(other->calls, std::vector<std::string>{"activateButtons"});
    EXPECT_TRUE(title->decisionBox->killed());
}

TEST_F(BaseMenuTest, TearDownRunsInItsOrderAndHandsTheRequestOn) {
    toTitle();
    auto menu = openRecording();
    auto child = menu->addChild(std::make_shared<platform::Sprite>());
    auto field = menu->addChild(std::make_shared<platform::Sprite>());
    // Given a numbered text field's name by hand, with totalTextFields set high enough to cover
    // it, so that the tear-down disposes of it as one of the menu's own fields.
    field->setName("bmpFont2");
    menu->totalTextFields = 3;
    menu->addInfoText("Hold the line!", InfoText::COCONUT_HAPPY, 300, 300);
    auto panel = menu->infoText;
    menu->doDecision("Heading", "Text", "Yes", "No");
    auto box = menu->decisionBox;
    // Drops the entries of setupScreen and of the decision box, which deactivated the buttons as
    // well, so the list below holds the departure alone.
    menu->calls.clear();

    menu->navMenuTo(MenuName::GATEWAY_MENU, "RecordingMenu");
    EXPECT_TRUE(field->isDisposed());
    EXPECT_TRUE(panel->killed());
    EXPECT_TRUE(box->killed());
    EXPECT_TRUE(child->isDisposed());
    // Buttons go at the start of the departure and again in the tear-down;
    // the pictures go while the menu still holds its children.
    EXPECT_EQ(menu->calls, (std::vector<std::string>{"deactivateButtons", "deactivateButtons",
                                                     "removeAssets children=1 onStage=1"}));
    EXPECT_TRUE(menu->isDisposed());
    EXPECT_FALSE(menu->onStage());
    EXPECT_EQ(std::count(portal().menusOnScreen.begin(), portal().menusOnScreen.end(), menu), 0);

    // A second request on the leaving menu does nothing more.
    menu->navMenuTo(MenuName::THANK_YOU_MENU, "RecordingMenu");
    EXPECT_EQ(menu->calls.size(), 3u);
    ASSERT_TRUE(runUntil([] { return GlobalVars::currentMenuName == MenuName::GATEWAY_MENU; }, 200));
    EXPECT_EQ(GlobalVars::lastMenuName, "RecordingMenu");
    // Time for a second navigation to show itself. The request for the thank-you menu must have
    // been dropped and not just be late.
    h->advance(300);
    EXPECT_EQ(GlobalVars::currentMenuName, MenuName::GATEWAY_MENU);
}

TEST_F(BaseMenuTest, AMenuInitialisesOnceWhenItReachesTheStage) {
    toTitle();
    // The menu takes its section from this name when it is created, but it becomes the current
    // section when the menu reaches the stage.
    GlobalVars::currentMenuName = "recordingSection";
    auto menu = BaseMenu::create<RecordingMenu>();
    EXPECT_EQ(menu->section, "recordingSection");
    EXPECT_EQ(GlobalVars::currentMenu, menu);
    EXPECT_TRUE(menu->calls.empty());
    // The waiting cursor is put up first, so that the check below shows the menu replacing it.
    h->app().setCursor(GamePortal::HOURGLASS_CURSOR);
    h->stage().addChild(menu);
    EXPECT_EQ(menu->calls, std::vector<std::string>{"setupScreen"});
    EXPECT_EQ(GlobalVars::currentSection, "recordingSection");
    EXPECT_EQ(h->app().cursor(), GamePortal::CUSTOM_CURSOR);
    // Taking the menu off the stage and putting it back must not run setupScreen a second time, or
    // its contents would be built twice.
    menu->removeFromParent();
    h->stage().addChild(menu);
    EXPECT_EQ(menu->calls.size(), 1u);
}

TEST_F(BaseMenuTest, CardsPauseTheGameAndShowOnlyOnce) {
    toTitle();
    auto menu = openRecording();
    GlobalVars::gamePaused = false;
    menu->addChapterAnim();
    auto card = menu->chapterAnim;
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->parent(), menu.get());
    // Cleared again, because the second call has to pause the game even though it finds the card
    // there and makes no new one.
    GlobalVars::gamePaused = false;
    menu->addChapterAnim();
    EXPECT_TRUE(GlobalVars::gamePaused);
    EXPECT_EQ(menu->chapterAnim, card);
    EXPECT_EQ(h->findAll("chapterAnim").size(), 1u);

    menu->addMissionAnim();
    EXPECT_TRUE(card->isDisposed()) << "the chapter card gives way";
    EXPECT_EQ(menu->chapterAnim, nullptr);
    auto mission = menu->missionAnim;
    ASSERT_NE(mission, nullptr);
    EXPECT_EQ(mission->parent(), menu.get());
    EXPECT_EQ(h->findAll("missionAnim").size(), 1u);
    GlobalVars::gamePaused = false;
    menu->addMissionAnim();
    EXPECT_TRUE(GlobalVars::gamePaused);
    EXPECT_EQ(menu->missionAnim, mission);
}

TEST_F(BaseMenuTest, TheBlackQuadHoldsOneSecondOrFiveInTheLastBattle) {
    toTitle();
    auto menu = openRecording();
    struct Case {
        bool finalBattle, campaignComplete;
        double hold;
    };
    // The long hold needs the final battle and an unfinished campaign; with the campaign complete
    // the same battle gets one second again.
    for (const Case c : {Case{false, false, 1000}, Case{true, false, 5000}, Case{true, true, 1000}}) {
        auto game = std::make_shared<GameDataObject>();
        game->currentQuestObject = std::make_shared<QuestObject>();
        game->currentQuestObject->finalBattle = c.finalBattle;
        GlobalVars::gameDataObject = game;
        GlobalVars::saveGameObject = std::make_shared<SaveGameObject>();
        GlobalVars::saveGameObject->campaignComplete = c.campaignComplete;

        menu->addTheBlackQuad(true);
        auto quad = menu->whiteQuad;
        ASSERT_NE(quad, nullptr);
        // The quad reaches two units past the screen on either side, so 1024 becomes 1028,
        // starting at -2.
        EXPECT_EQ(quad->x(), -2);
        EXPECT_EQ(quad->quadWidth(), 1028);
        // Still opaque two frames before the hold ends, partly faded 250 ms after it, and removed
        // 300 ms later. The exact length of the fade is left open.
        h->advance(c.hold - 2 * FRAME);
        EXPECT_EQ(quad->alpha(), 1) << c.hold;
        h->advance(250 + 2 * FRAME);
        EXPECT_GT(quad->alpha(), 0);
        EXPECT_LT(quad->alpha(), 1);
        h->advance(300);
        EXPECT_EQ(menu->whiteQuad, nullptr) << c.hold;
        EXPECT_TRUE(quad->isDisposed());
    }
    // With false it works the other way round: it starts transparent, fades to the given colour
    // and is not removed by itself.
    menu->addTheBlackQuad(false, 0x330000);
    auto quad = menu->whiteQuad;
    EXPECT_EQ(quad->alpha(), 0);
    EXPECT_EQ(quad->color(), 0x330000u);
    h->advance(600);
    EXPECT_EQ(quad->alpha(), 1);
    h->advance(3000);
    EXPECT_EQ(menu->whiteQuad, quad) << "a fade to colour stays until removed";
    menu->killWhiteQuad();
    EXPECT_FALSE(quad->onStage());
}

TEST_F(BaseMenuTest, SlidesStartOffScreenAndTheFadeKindPlacesAtOnce) {
    toTitle();
    auto menu = openRecording();
    struct Case {
        const char* kind;
        double x, y;
    };
    for (const Case c :
         {Case{"left", -1024, 0}, Case{"right", 1024, 0}, Case{"up", 0, -768}, Case{"down", 0, 768}}) {
        menu->setPosition(0, 0);
        // Switched off so that fadeIn() can be seen to switch it on at once, before the slide has
        // begun.
        menu->setTouchable(false);
        menu->fadeIn(c.kind, 0.5, 0.25);
        EXPECT_TRUE(menu->touchable());
        EXPECT_EQ(menu->x(), c.x) << c.kind;
        EXPECT_EQ(menu->y(), c.y) << c.kind;
        // Inside the pause of 0.25 s, so the menu must not have moved. The 600 ms further down
        // bring the total to 800 ms, past the 750 ms of pause and slide together.
        h->advance(200);
        EXPECT_EQ(menu->x(), c.x) << "the pause comes first";
        h->advance(600);
        EXPECT_EQ(menu->x(), 0);
        EXPECT_EQ(menu->y(), 0);
    }
    menu->setPosition(40, 40);
    // The default kind does not slide: the menu is in place when the call returns, with no time
    // advanced.
    menu->fadeIn();
    EXPECT_EQ(menu->x(), 0);
}

TEST_F(BaseMenuTest, TheBackdropGradientFadesInToHalf) {
    toTitle();
    auto menu = openRecording();
    // Moved off the corner so that the quad has to make up for it: at 100 the screen's left edge
    // is -100 in the menu's own space.
    menu->setPosition(100, 0);
    menu->showFilter();
    auto quad = menu->BGGradientQuad;
    ASSERT_NE(quad, nullptr);
    EXPECT_EQ(menu->getChildIndex(quad.get()), menu->numChildren() - 1);
    EXPECT_EQ(quad->x(), -100) << "the screen's corner in the menu's own space";
    EXPECT_EQ(quad->vertexColor(0), GlobalVars::bgQuadColour2);
    EXPECT_EQ(quad->vertexColor(3), GlobalVars::bgQuadColour1);
    EXPECT_EQ(quad->alpha(), 0);
    // About 467 ms in, still within the wait, so nothing shows yet. After 400 ms more the quad has
    // come in fully, which for this backdrop is an alpha of 0.5.
    h->advance(500 - 2 * FRAME);
    EXPECT_EQ(quad->alpha(), 0);
    h->advance(400);
    EXPECT_DOUBLE_EQ(quad->alpha(), 0.5);
    menu->killFilter(true);
    EXPECT_EQ(menu->BGGradientQuad, nullptr);
    EXPECT_TRUE(quad->isDisposed());
}

namespace {
struct ScreenFit {
    int fullW, fullH, fullWC, fullHC, worldLeftX;
};
void expectScreenFit(const ScreenFit& f) {
    EXPECT_EQ(GlobalVars::fullScreenW, f.fullW);
    EXPECT_EQ(GlobalVars::fullScreenH, f.fullH);
    EXPECT_EQ(GlobalVars::fullScreenWC, f.fullWC);
    EXPECT_EQ(GlobalVars::fullScreenHC, f.fullHC);
    // Two units in from the left edge as seen from the centre: a half width of 512 gives -510, and
    // 640 gives -638.
    EXPECT_EQ(GlobalVars::worldLeftX, f.worldLeftX);
}
} // namespace

TEST_F(BaseMenuTest, TheScreenMetricsAndTheMenuFollowTheWindowAsItIsResized) {
    toTitle();
    auto menu = openRecording();
    menu->setPosition(100, 0);
    menu->showFilter();
    menu->addTheBlackQuad(false);
    expectScreenFit({1024, 768, 512, 384, -510});
    std::filesystem::create_directories("screenshots");
    ASSERT_TRUE(h->screenshot("screenshots/screen-fit-1024x768.png"));

    // Wider: 128 more units of world on each side.
    h->resizeWindow(1280, 768);
    // The new size is taken up in the frame after the resize, by the metrics and by quads that are
    // already on screen.
    h->advanceFrames(1);
    expectScreenFit({1280, 768, 640, 384, -638});
    EXPECT_EQ(menu->whiteQuad->quadWidth(), 1284);
    EXPECT_EQ(menu->whiteQuad->x(), -130);
    EXPECT_EQ(menu->BGGradientQuad->quadWidth(), 1280);
    // The left edge moves out by 128, and the menu stands at 100, which gives -228. The other quad
    // adds its two units of overlap instead and starts at -130.
    EXPECT_EQ(menu->BGGradientQuad->x(), -228) << "the screen's corner in the menu's own space";
    ASSERT_TRUE(h->screenshot("screenshots/screen-fit-1280x768.png"));

    // Taller and narrower: 1024 wide at scale 0.75 shows 1365 units of height.
    h->resizeWindow(768, 1024);
    h->advanceFrames(1);
    // The scale is 768 / 1024 = 0.75, and 1024 / 0.75 = 1365.33. The metrics keep 1365 and half of
    // that, 682, while the quads below are checked against the uncut height so that no strip stays
    // open.
    expectScreenFit({1024, 1365, 512, 682, -510});
    const double screenTop = -224 / 0.75; // (1024 - 768 × 0.75) / 2 pixels above the stage
    EXPECT_DOUBLE_EQ(menu->whiteQuad->quadHeight(), 1024 / 0.75 + 4);
    EXPECT_DOUBLE_EQ(menu->whiteQuad->y(), screenTop - 2);
    EXPECT_DOUBLE_EQ(menu->BGGradientQuad->y(), screenTop);
    ASSERT_TRUE(h->screenshot("screenshots/screen-fit-768x1024.png"));
}

TEST_F(BaseMenuTest, FullScreenOnAWiderDisplayRefitsTheStageAndBackOnLeaving) {
    // The first-start question is answered "Full Screen" on a 1280×800 display.
    testsupport::GameHarness::Options o;
    // The display gets its size while the game boots, before the full screen answer makes use of
    // it.
    o.boot = [](platform::App& app) { testsupport::GameHarness::setDisplaySize(app, 1280, 800); };
    toTitle(o);
    ASSERT_TRUE(h->app().isFullScreen());
    EXPECT_EQ(h->app().viewport().windowWidth, 1280);
    expectScreenFit({1228, 768, 614, 384, -612}); // 1280 / (800/768) = 1228.8 wide
    auto menu = openRecording();
    menu->addTheBlackQuad(false);
    // The uncut width is 1228.8, which is 204.8 more than the stage: 102.4 on each side and the
    // two units of overlap.
    EXPECT_DOUBLE_EQ(menu->whiteQuad->x(), -104.4);
    std::filesystem::create_directories("screenshots");
    ASSERT_TRUE(h->screenshot("screenshots/screen-fit-full-screen-1280x800.png"));

    // Leaving full screen must bring back the metrics of the 1024×768 window and refit the quad
    // that is already there.
    GlobalVars::runFullScreen = false;
    GlobalVars::ROOT->toggleFullScreen();
    h->advanceFrames(1);
    expectScreenFit({1024, 768, 512, 384, -510});
    EXPECT_EQ(menu->whiteQuad->x(), -2);
}

TEST_F(BaseMenuTest, TheLuckTestReportsToItsMenuOnce) {
    toTitle();
    auto menu = openRecording();
    menu->testYourLuck("Hold fast", 12, "Mutiny!", 2);
    auto panel = menu->testYourLuckPanel;
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->rollText(), "Roll at least 12 on this d20 dice.");
    stopLuckRollAt(*panel, 15);
    h->advance(LUCK_RESULT_MS + 100);
    // The panel has reported and left its menu, but the test still holds it. Stopping its roll
    // again must bring no second result.
    stopLuckRollAt(*panel, 3);
    h->advance(LUCK_RESULT_MS + 100);
    EXPECT_EQ(menu->calls.back(), "luck 15 won");
    EXPECT_EQ(std::count(menu->calls.begin(), menu->calls.end(), "luck 15 won"), 1);
    EXPECT_EQ(menu->testYourLuckPanel, nullptr);
    EXPECT_FALSE(panel->onStage());

    // On the world map while paused the test is ignored.
    auto world = BaseMenu::create<RecordingWorld>();
    h->stage().addChild(world);
    // The sailing phase together with the pause is the case in which the test is ignored. Once the
    // pause is lifted the same call opens a panel, and a 4 against 12 is reported as lost.
    world->gamePhase = GamePhases::SAIL;
    GlobalVars::gamePaused = true;
    world->testYourLuck("Hold fast", 12, "Mutiny!", 2);
    EXPECT_EQ(world->testYourLuckPanel, nullptr);
    GlobalVars::gamePaused = false;
    world->testYourLuck("Hold fast", 12, "Mutiny!", 2);
    ASSERT_NE(world->testYourLuckPanel, nullptr);
    stopLuckRollAt(*world->testYourLuckPanel, 4);
    h->advance(LUCK_RESULT_MS + 100);
    EXPECT_EQ(world->luck, std::vector<std::string>{"4 lost"});
}

TEST_F(BaseMenuTest, APhaseScreenInsideTheWorldMenuHandsTheCurrentRoleBack) {
    toTitle();
    current().navMenuTo(MenuName::WORLD_MENU, MenuName::MAIN_MENU);
    ASSERT_TRUE(runUntil([] { return GlobalVars::worldMenu && GlobalVars::worldMenu->onStage(); }, 200));
    auto world = GlobalVars::worldMenu;
    for (int i = 0; i < 2; ++i) { // the joust, then the cliff diving
        auto phase = BaseMenu::create<RecordingMenu>();
        // The phase hangs on the world menu and not on the stage, and it is not in the portal's
        // list.
        world->addChild(phase);
        EXPECT_EQ(GlobalVars::currentMenu, phase);
        // Ending a phase gives the current role back to the world menu and starts no navigation.
        // The second round shows that this also works for a phase opened after another has ended.
        phase->killMe();
        EXPECT_EQ(GlobalVars::currentMenu, world);
    }
    EXPECT_EQ(portal().menusOnScreen.size(), 1u) << "the world menu stays";
    EXPECT_FALSE(portal().navigationPending());
}

TEST_F(BaseMenuTest, InfoPanelsAreOneAtATimeAndNoneAfterTheBattle) {
    toTitle();
    current().navMenuTo(MenuName::WORLD_MENU, MenuName::MAIN_MENU);
    ASSERT_TRUE(runUntil([] { return GlobalVars::worldMenu && GlobalVars::worldMenu->onStage(); }, 200));
    auto world = GlobalVars::worldMenu;
    world->addInfoText("Archers, loose!", InfoText::COCONUT_ANGRY, 400, 500);
    auto first = world->infoText;
    // A new panel kills the one before it, so one is left on the stage.
    world->addInfoText("Cavalry, charge!", InfoText::COCONUT_HAPPY, 400, 500);
    EXPECT_TRUE(first->killed());
    EXPECT_EQ(stageChildrenNamed(InfoText::NAME), 1);

    auto battle = std::make_shared<LandBattle>();
    battle->battlePhase = "battleOver";
    world->landBattle = battle;
    // After the battle the old panel still goes but no new one takes its place, which is why the
    // stage ends up with none.
    world->addInfoText("Too late", InfoText::COCONUT_SAD, 400, 500);
    EXPECT_EQ(world->infoText, nullptr);
    EXPECT_EQ(stageChildrenNamed(InfoText::NAME), 0);
}

TEST_F(BaseMenuTest, KillingPopupsReachesEveryOne) {
    toTitle();
    for (int i = 0; i < 3; ++i)
        current().addPopupText("News " + std::to_string(i));
    // Unlike info panels, popups stand side by side, so killing them has to find them all on the
    // stage and not just the latest.
    EXPECT_EQ(stageChildrenNamed(PopupText::NAME), 3);
    current().killAllIPopupTexts();
    EXPECT_EQ(stageChildrenNamed(PopupText::NAME), 0);
}

} // namespace
