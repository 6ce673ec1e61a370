/*
 * Takes the title menu from its splash through timeline, button sets, links, panels and tear-down,
 * on a clock the tests advance. Most tests enter by toFreshTitle(), which notes when the title was
 * set up, and then use runTo() to reach a moment counted from there; buttons are pressed by name
 * through the harness. A press takes effect only once the button has faded in far enough, so tests
 * first run well past the entrance. Tests that return to the title keep the old menu and wait for
 * a different one to be current. Loops over settings or profiles drop the harness after each
 * round.
 */
#include "PortalFixture.h"

#include "com/game/menu/CreditsPanel.h"
#include "com/game/menu/LoadGamePanel.h"
#include "com/game/menu/MainMenu.h"
#include "com/game/menu/NewGamePanel.h"
#include "com/game/misc/MenuName.h"
#include "com/game/misc/MoreGamesOverlay.h"
#include "com/game/misc/PopupText.h"
#include "com/game/tomes/QuestObject.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/SaveGameObject.h"
#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/animation/twsBtn.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "com/twsTools/utils/BackEnd.h"
#include "com/twsTools/utils/MusicManager.h"
#include "com/twsTools/utils/SoundManager.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Clip.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/links/LinkOpener.h"
#include "platform/storage/Storage.h"
#include "platform/tween/Tween.h"

#include <algorithm>
#include <filesystem>

namespace {

class MainMenuTest : public PortalFixture {
protected:
    // Zero point of runTo(). toFreshTitle() sets it for the first title; a test that returns to a
    // second one has to set it again.
    double setUpAt = 0;

    // Looks the menu up anew on each call, so it follows a change of title. The cast to a
    // reference throws if another kind of menu is current, which ends the test there.
    MainMenu& title() { return dynamic_cast<MainMenu&>(current()); }
    // Through the splash; the clock is read at the title's set-up.
    void toFreshTitle(testsupport::GameHarness::Options options = {}) {
        toTitle(std::move(options));
        setUpAt = now();
    }
    // Runs to the given time after the title's set-up.
    void runTo(double ms) {
        // Steps frame by frame and stops at the frame nearest the wanted time; the half frame
        // allows for rounding in the sum. With 16 ms frames runTo(900) goes on below 892 and ends
        // at 896. A time already past runs nothing.
        while (now() - setUpAt < ms - FRAME / 2)
            h->advanceFrames(1);
    }
    bool shown(const std::string& name) { return testsupport::GameHarness::isShown(h->find(name)); }
    bool playing(const std::string& key) { return GlobalVars::gameSounds->soundIsPlaying(key); }
    void writeSaveFile() {
        // Three bytes that only make the file exist, which is enough for the Load Game button to
        // appear. They have to be written before the title builds its buttons, some time after
        // 2050 ms.
        GlobalVars::backEnd->storage().writeFile(BackEnd::saveFileName(), std::vector<std::uint8_t>{1, 2, 3});
    }
};

// ---- Start-up ----

TEST_F(MainMenuTest, StartUpRunsTheTimelineWithAndWithoutFancyEffects) {
    for (bool fancy : {true, false}) {
        SCOPED_TRACE(fancy ? "fancy effects on" : "fancy effects off");
        testsupport::GameHarness::Options options;
        options.boot = [fancy](platform::App&) { GlobalVars::fancyEffectsOn = fancy; };
        toFreshTitle(options);
        GlobalVars::fancyEffectsOn = fancy; // the store read at start-up keeps the default otherwise
        EXPECT_FALSE(GlobalVars::introPlaying);
        EXPECT_FALSE(GlobalVars::gameInProgress);
        EXPECT_EQ(GlobalVars::gameDataObject, nullptr);
        ASSERT_NE(title().whiteQuad, nullptr);
        EXPECT_TRUE(playing(MainMenu::WIND_SOUND));

        struct Step {
            double at;
            bool cover, music, logo, buttons;
        };
        // The sample times lie between the steps, not on them: the music starts between 900 and
        // 1250 ms, the cover goes by 1600, the logo comes by 2050 and the buttons by 2550. Each
        // row tests all four, so a step that comes too early fails as well as one that comes too
        // late.
        for (const Step& step : {Step{900, true, false, false, false}, Step{1250, true, true, false, false},
                                 Step{1600, false, true, false, false}, Step{2050, false, true, true, false},
                                 Step{2550, false, true, true, true}}) {
            runTo(step.at);
            SCOPED_TRACE(step.at);
            EXPECT_EQ(title().whiteQuad != nullptr, step.cover);
            EXPECT_EQ(GlobalVars::musicManager->currentTheme == MusicManager::THEME_ETHEREAL, step.music);
            EXPECT_EQ(title().logoImage != nullptr, step.logo);
            EXPECT_EQ(title().buttonNewGame != nullptr, step.buttons);
        }
        EXPECT_EQ(title().logoImage2 != nullptr, fancy);
        ASSERT_NE(title().versionTextImg, nullptr);
        EXPECT_EQ(title().logoImage->y(), 253);
        EXPECT_NEAR(title().versionTextImg->alpha(), 0.8, 1e-6);
        {
            // Its top-right corner 10 units in from the right edge, 26 above the bottom
            // (the picture's margin aside).
            const platform::Rect b = title().versionTextImg->getBounds(&title());
            EXPECT_NEAR(b.x + b.width, 1024 - 10, 4.5);
            EXPECT_NEAR(b.y, GlobalVars::stageH - 26, 4.5);
        }
        EXPECT_LT(title().logoImage->alpha(), 0.01) << "the logo fades in a second after it is built";
        runTo(4100);
        EXPECT_NEAR(title().logoImage->alpha(), 1, 1e-6);
        if (fancy) {
            EXPECT_LT(title().logoImage2->alpha(), 1);
        }

        // By now the backdrop's entrance is over and the pieces are at rest: the left foreground
        // 110 units in from the left edge, the right one at 1024 - 130 = 894.
        runTo(8100);
        EXPECT_NEAR(title().tournamentMG->y(), GlobalVars::stageH + 2, 0.01);
        EXPECT_NEAR(title().tournamentFGL->x(), 110, 0.01);
        EXPECT_NEAR(title().tournamentFGR->x(), 1024 - 130, 0.01);
        EXPECT_NEAR(title().tournamentSkyBG->scaleX(), 1, 1e-3);
        h.reset();
    }
}

// The backdrop made over the splash, the logo's pictures and the buttons'
// are made in bands ahead of the frames that show them: none of them is
// drawn whole on the frame that builds it, on the way in or at a switch of
// the button sets.
TEST_F(MainMenuTest, TheTitlesPicturesAreMadeAheadOfTheFramesThatShowThem) {
    auto drawnOnTheSpot = [](const std::vector<std::string>& pools) {
        std::vector<long long> counts;
        for (const std::string& pool : pools)
            counts.push_back(GameAssets::packsDrawnOnTheSpot(pool));
        return counts;
    };
    // The splash's own question has buttons: the buttons' pool counts from the title on.
    const std::vector<std::string> pictures = {MainMenu::POOL_FAR, MainMenu::POOL_NEAR, MenuName::MAIN_MENU};
    const std::vector<std::string> buttons = {twsBtn::POOL};
    // Read before the splash, because the backdrop is made while the splash is up. Equal counts
    // later mean that not one picture was drawn in the frame that needed it.
    const std::vector<long long> picturesBefore = drawnOnTheSpot(pictures);
    toFreshTitle();
    const std::vector<long long> buttonsBefore = drawnOnTheSpot(buttons);
    runTo(2600);
    ASSERT_NE(h->find("buttonNewGame"), nullptr);
    ASSERT_NE(title().logoImage, nullptr);
    EXPECT_EQ(drawnOnTheSpot(pictures), picturesBefore) << "backdrop far, near, the title's own";
    EXPECT_EQ(drawnOnTheSpot(buttons), buttonsBefore);

    runTo(5000);
    ASSERT_TRUE(h->clickButton("buttonOptions"));
    h->advance(1000);
    ASSERT_TRUE(h->clickButton("buttonOptions"));
    ASSERT_NE(h->find("buttonNewGame"), nullptr);
    EXPECT_EQ(drawnOnTheSpot(buttons), buttonsBefore) << "the sets switched";
}

// ---- Button sets ----

TEST_F(MainMenuTest, TheButtonSetsFollowTheProfileAndTheSaveFile) {
    struct Case {
        const char* profile;
        bool saveFile;
        std::vector<std::string> round; // left to right
        std::vector<std::string> options;
    };
    const std::vector<std::string> desktopRow = {"buttonSettings", "buttonOptions", "buttonCredits",
                                                 "buttonFullscreen"};
    const std::vector<std::string> mobileRow = {"buttonOptions", "buttonCredits", "buttonSettings"};
    const std::vector<std::string> withFollow = {"buttonLumora",   "buttonTwitter", "buttonDiscord",
                                                 "buttonFacebook", "buttonYouTube", "buttonOptions"};
    const std::vector<std::string> withPrivacy = {"buttonLumora",   "buttonPrivacy", "buttonDiscord",
                                                  "buttonFacebook", "buttonYouTube", "buttonOptions"};
    for (const Case& c :
         {Case{"desktop", false, desktopRow, withFollow}, Case{"desktop", true, desktopRow, withFollow},
          Case{"ios", true, mobileRow, withFollow}, Case{"android", false, mobileRow, withPrivacy}}) {
        SCOPED_TRACE(std::string(c.profile) + (c.saveFile ? " with a save file" : " without one"));
        testsupport::GameHarness::Options options;
        options.profile = c.profile;
        toFreshTitle(options);
        if (c.saveFile) writeSaveFile();
        runTo(2600);
        auto* newGame = h->find("buttonNewGame");
        ASSERT_NE(newGame, nullptr);
        EXPECT_EQ(h->find("buttonLoadGame") != nullptr, c.saveFile);
        // Alone, New Game stands in the middle at 512; with a save file it moves to 358 to make
        // room for Load Game.
        EXPECT_EQ(newGame->x(), c.saveFile ? 512 - 154 : 512);
        std::vector<double> xs;
        for (const auto& name : c.round) {
            auto* button = h->find(name);
            ASSERT_NE(button, nullptr) << name;
            EXPECT_EQ(button->y(), 768 - 60);
            xs.push_back(button->x());
        }
        EXPECT_TRUE(std::is_sorted(xs.begin(), xs.end()));
        EXPECT_EQ(xs.front() + xs.back(), 1024) << "the row is centred";
        EXPECT_NE(h->find("buttonBrassmoor"), nullptr);

        runTo(5000);
        ASSERT_TRUE(h->clickButton("buttonOptions"));
        EXPECT_EQ(title().buttonsPhase, MainMenu::PHASE_OPTIONS);
        EXPECT_EQ(h->find("buttonNewGame"), nullptr);
        EXPECT_EQ(h->find("buttonBrassmoor"), nullptr) << "no promotion in the options set";
        h->advance(600);
        xs.clear();
        for (const auto& name : c.options) {
            auto* button = h->find(name);
            ASSERT_NE(button, nullptr) << name;
            xs.push_back(button->x());
        }
        EXPECT_TRUE(std::is_sorted(xs.begin(), xs.end()));
        EXPECT_EQ(xs.front(), 512 - 375);
        // Follow and Privacy share the second place in the row, so whichever the set does not list
        // must be absent altogether.
        EXPECT_EQ(h->find(c.options == withFollow ? "buttonPrivacy" : "buttonTwitter"), nullptr);
        std::vector<std::string> labels;
        for (const auto& name : c.options) {
            auto* button = dynamic_cast<twsBtn*>(h->find(name));
            labels.push_back(button ? button->butText : "");
        }
        EXPECT_EQ(labels, (c.options == withFollow
                               ? std::vector<std::string>{"Lumora", "Follow", "Discord", "Follow on FB",
                                                          "Subscribe", "Main Menu"}
                               : std::vector<std::string>{"Lumora", "Privacy", "Discord", "Follow on FB",
                                                          "Subscribe", "Main Menu"}));

        // One name serves both sets: in the title's set this button leads to the options, in the
        // options set it leads back. No time passes before the checks, so the new buttons are
        // caught at the start of their fade.
        ASSERT_TRUE(h->clickButton("buttonOptions")); // "Main Menu"
        EXPECT_EQ(title().buttonsPhase, MainMenu::PHASE_DEFAULT);
        EXPECT_LT(title().buttonNewGame->alpha(), 0.1) << "the wide buttons fade in again";
        h.reset();
    }
}

// Link buttons: empty addresses open nothing; a set https: address opens
// through the platform's opener, anything else never reaches it.
TEST_F(MainMenuTest, LinkButtonsOpenOnlyTheirSetHttpsAddresses) {
    std::vector<std::string> opened;
    // Takes the place of the platform's launcher: it keeps the last argument, the address, and
    // reports success without starting anything. It refers to the local list, so the previous
    // launcher is put back before that list goes.
    auto previous = platform::setLinkLauncher([&](const std::vector<std::string>& argv) {
        opened.push_back(argv.back());
        return true;
    });
    toFreshTitle();
    runTo(5000);
    ASSERT_TRUE(h->clickButton("buttonOptions"));
    h->advance(600);
    for (const char* name :
         {"buttonLumora", "buttonTwitter", "buttonDiscord", "buttonFacebook", "buttonYouTube"}) {
        ASSERT_TRUE(h->clickButton(name)) << name;
        h->advance(150);
    }
    EXPECT_TRUE(opened.empty()) << "no address is set in this build";

    // A reference to the live settings. The buttons are not rebuilt after the change, so the
    // address has to be looked up at each press, not kept from when the button was made.
    BackEnd::OutboundLinks& links = GlobalVars::backEnd->links;
    // Of the three, one is https, one plain http and one a local file; the list compared below
    // holds just the first, which also shows that it was opened once.
    links.chatInvite = "https://chat.example.org/invite";
    links.videoChannel = "http://videos.example.org";
    links.publisherSite = "file:///etc/passwd";
    for (const char* name : {"buttonDiscord", "buttonYouTube", "buttonLumora"}) {
        ASSERT_TRUE(h->clickButton(name)) << name;
        h->advance(150);
    }
    EXPECT_EQ(opened, std::vector<std::string>{"https://chat.example.org/invite"});
    EXPECT_EQ(title().buttonsPhase, MainMenu::PHASE_OPTIONS) << "the title is unchanged";
    platform::setLinkLauncher(previous);
}

// ---- Presses and panels ----

TEST_F(MainMenuTest, EarlyPressesAreIgnoredAndEachPanelOpensOnce) {
    toFreshTitle();
    writeSaveFile();
    runTo(3100); // New Game is fading in
    ASSERT_GT(title().buttonNewGame->alpha(), 0);
    ASSERT_LT(title().buttonNewGame->alpha(), MainMenu::PRESS_ALPHA);
    // A true result says only that the click landed on a button. The title itself turns it down,
    // because New Game's alpha is still under PRESS_ALPHA.
    ASSERT_TRUE(h->clickButton("buttonNewGame"));
    EXPECT_EQ(title().newGamePanel, nullptr) << "a press during the entrance does nothing";

    runTo(5100);
    struct Case {
        const char* button;
        std::function<bool()> open;
    };
    for (const Case& c : {Case{"buttonNewGame", [&] { return title().newGamePanel != nullptr; }},
                          Case{"buttonLoadGame", [&] { return title().loadGamePanel != nullptr; }},
                          Case{"buttonCredits", [&] { return title().creditsPanel != nullptr; }}}) {
        SCOPED_TRACE(c.button);
        ASSERT_TRUE(h->clickButton(c.button));
        EXPECT_TRUE(c.open());
        EXPECT_EQ(title().buttonNewGame, nullptr) << "the title's buttons go";
        EXPECT_FALSE(title().logoImage->visible());
        EXPECT_EQ(h->find("buttonBrassmoor"), nullptr);
        EXPECT_FALSE(h->clickButton(c.button));
        if (std::string(c.button) == "buttonLoadGame") {
            EXPECT_TRUE(GlobalVars::loadingFromSavedGame);
        }
        h->advance(600);
        ASSERT_TRUE(h->clickButton("buttonBack"));
        EXPECT_FALSE(c.open());
        // Opening the load panel raises this flag and Back has to lower it; left up, it would
        // carry over to the panel opened next in the loop.
        EXPECT_FALSE(GlobalVars::loadingFromSavedGame);
        EXPECT_TRUE(title().logoImage->visible());
        ASSERT_NE(title().buttonNewGame, nullptr) << "Back gives the buttons back";
        EXPECT_EQ(h->findAll("buttonBack").size(), 0u);
        h->advance(2600); // the round buttons fade in again
    }
    EXPECT_EQ(h->findAll(CreditsPanel::SEQUENCE).size(), 0u);
}

TEST_F(MainMenuTest, TheQuitPromptOverAPanelLeavesTheTitlesButtonsAway) {
    toFreshTitle();
    runTo(5100);
    ASSERT_TRUE(h->clickButton("buttonCredits"));
    // Escape brings up the prompt. Dismissing it rebuilds the title's buttons only when no panel
    // lies over the title; otherwise they would turn up while the credits are open.
    h->key(platform::KeyboardEvent::ESCAPE);
    ASSERT_NE(title().decisionBox, nullptr);
    h->advance(800);
    ASSERT_TRUE(h->clickButton("no"));
    EXPECT_EQ(title().buttonNewGame, nullptr) << "the credits still lie over the title";
    EXPECT_NE(title().creditsPanel, nullptr);
    EXPECT_FALSE(GlobalVars::gamePaused);
    h->advance(200);
    ASSERT_TRUE(h->clickButton("buttonBack"));
    EXPECT_NE(title().buttonNewGame, nullptr);

    // With nothing over the title the prompt's dismissal rebuilds the set.
    h->advance(1500);
    h->key(platform::KeyboardEvent::ESCAPE);
    EXPECT_EQ(title().buttonNewGame, nullptr);
    h->advance(800);
    ASSERT_TRUE(h->clickButton("no"));
    EXPECT_NE(title().buttonNewGame, nullptr);
}

TEST_F(MainMenuTest, ThePromotionOpensTheMoreGamesListWhichGivesTheButtonsBack) {
    toFreshTitle();
    runTo(6000);
    ASSERT_TRUE(h->clickButton("buttonBrassmoor"));
    ASSERT_NE(portal().moreGamesOverlay, nullptr);
    EXPECT_EQ(title().buttonNewGame, nullptr);
    portal().killMoreGames();
    EXPECT_NE(title().buttonNewGame, nullptr);
}

// ---- Error log ----

TEST_F(MainMenuTest, TheErrorLogSwitchTakesAFullRunOfTaps) {
    toFreshTitle();
    runTo(6000);
    // A failed ASSERT in here leaves only the lambda, so the taps stop but the test goes on to its
    // next check.
    auto tapLogo = [&](int times) {
        for (int i = 0; i < times; ++i) {
            ASSERT_TRUE(h->clickButton("buttonErrorLogs"));
            h->advance(120);
        }
    };
    tapLogo(MainMenu::ERROR_LOG_TAPS - 1);
    EXPECT_FALSE(GlobalVars::showErrorsOn) << "one tap short changes nothing";
    EXPECT_FALSE(title().errorsTriggered);
    EXPECT_EQ(title().promoFrame(), 1);

    // The tap count carries over from the call before: ERROR_LOG_TAPS - 1 and this one make a full
    // run. The promotion's frame tells the state: 1 untouched, 2 switched on, 3 switched off
    // again.
    tapLogo(1);
    EXPECT_TRUE(GlobalVars::showErrorsOn);
    EXPECT_TRUE(playing(MainMenu::ERRORS_ON_SOUND));
    EXPECT_EQ(title().promoFrame(), 2);
    EXPECT_EQ(h->findAll("buttonBrassmoor").size(), 1u);
    EXPECT_LT(title().promoBrassmoor->alpha(), 1) << "it enters again, at once";

    tapLogo(MainMenu::ERROR_LOG_TAPS);
    EXPECT_FALSE(GlobalVars::showErrorsOn);
    EXPECT_TRUE(playing(MainMenu::ERRORS_OFF_SOUND));
    EXPECT_EQ(title().promoFrame(), 3);

    // A rebuild keeps the indicator's frame.
    ASSERT_TRUE(h->clickButton("buttonOptions"));
    h->advance(600);
    ASSERT_TRUE(h->clickButton("buttonOptions"));
    EXPECT_EQ(title().promoFrame(), 3);
}

// ---- Display switch ----

TEST_F(MainMenuTest, TheDisplaySwitchReplacesTheForegroundsMidEntrance) {
    testsupport::GameHarness::Options options;
    options.windowWidth = 1024;
    options.windowHeight = 768;
    // A display of a different shape from the 4:3 window, so that the screen's edges move when the
    // mode changes and a foreground left at its old place would be noticed.
    options.boot = [](platform::App& app) { testsupport::GameHarness::setDisplaySize(app, 1600, 900); };
    toFreshTitle(options);
    // The starting mode is read, not assumed; the checks and the names of the screenshots work
    // from either one.
    const bool startedFull = GlobalVars::runFullScreen;
    runTo(5100); // the backdrop is still entering
    ASSERT_TRUE(h->clickButton("buttonFullscreen"));
    EXPECT_NE(GlobalVars::runFullScreen, startedFull);
    h->advance(60);
    const platform::Viewport v = h->app().viewport();
    ASSERT_NE(title().tournamentFGL, nullptr);
    // Exact values already 60 ms after the switch: the foregrounds are put at their places of rest
    // at once and do not finish the entrance. With a left edge of -170, for instance, the left one
    // stands at -60.
    EXPECT_DOUBLE_EQ(title().tournamentFGL->x(), v.screenLeft() + 110);
    EXPECT_DOUBLE_EQ(title().tournamentFGL->y(), 768 - 120);
    EXPECT_DOUBLE_EQ(title().tournamentFGR->x(), v.screenRight() - 130);
    EXPECT_DOUBLE_EQ(title().tournamentFGR->y(), 768 - 60);
    EXPECT_NEAR(title().promoBrassmoor->x(), v.screenLeft() + 100, 1e-6);

    std::filesystem::create_directories("screenshots");
    h->advance(3900);
    ASSERT_NEAR(title().buttonCredits->alpha(), 1, 1e-9);
    // After one switch the mode is the opposite of the starting one, so a start in full screen
    // saves the windowed picture here and the other one after switching back.
    EXPECT_TRUE(h->screenshot(startedFull ? "screenshots/title-windowed.png" : "screenshots/title-full.png"));
    ASSERT_TRUE(h->clickButton("buttonFullscreen"));
    h->advance(3000);
    EXPECT_TRUE(h->screenshot(startedFull ? "screenshots/title-full.png" : "screenshots/title-windowed.png"));
    EXPECT_EQ(GlobalVars::runFullScreen, startedFull);
}

// ---- Returns and tear-down ----

TEST_F(MainMenuTest, LeavingTheTitleFreesItsPoolsAndAFreshOneClearsTheOldGame) {
    toFreshTitle();
    runTo(3000);
    // The old title is kept for comparison. titleIsUp() alone could be true of it, so the wait
    // below also asks for a different current menu.
    auto first = GlobalVars::currentMenu;
    auto clip = platform::AssetLibrary::create("PopupTextMC");
    GameAssets::convertToImage(*clip, "leftBehind", "picture");
    first->navMenuTo(MenuName::MAIN_MENU, MenuName::MAIN_MENU);
    // No frame has run since the call, so the disposal, the end of the wind and the freeing of the
    // logo all happen within navMenuTo itself.
    EXPECT_TRUE(first->isDisposed());
    EXPECT_FALSE(playing(MainMenu::WIND_SOUND));
    EXPECT_EQ(TexturePack::getTexturePack(MenuName::MAIN_MENU, MainMenu::SEQ_LOGO), nullptr);
    ASSERT_TRUE(runUntil([&] { return titleIsUp() && GlobalVars::currentMenu != first; }, 200));
    EXPECT_EQ(portal().menusOnScreen.size(), 1u);
    EXPECT_EQ(TexturePack::getTexturePack("leftBehind"), nullptr) << "the title frees every pool";
}

// Leaving an unfinished campaign's final battle: the cover sees the record
// before the title clears it, and holds 5 s.
TEST_F(MainMenuTest, AFinalBattleLeftUnfinishedHoldsTheCoverFiveSeconds) {
    toFreshTitle();
    auto game = std::make_shared<GameDataObject>();
    game->currentQuestObject = std::make_shared<QuestObject>();
    // A final battle in the record together with an incomplete campaign makes the case; the record
    // has to be in place before navMenuTo, as the new title clears it.
    game->currentQuestObject->finalBattle = true;
    GlobalVars::gameDataObject = game;
    GlobalVars::saveGameObject->campaignComplete = false;
    auto first = GlobalVars::currentMenu;
    first->navMenuTo(MenuName::MAIN_MENU, MenuName::MAIN_MENU);
    ASSERT_TRUE(runUntil([&] { return titleIsUp() && GlobalVars::currentMenu != first; }, 200));
    setUpAt = now();
    EXPECT_EQ(GlobalVars::gameDataObject, nullptr) << "the title clears the record";
    // An ordinary cover is gone by 1600 ms; this one is still fully opaque at 4900 and gone by
    // 5600.
    runTo(4900);
    ASSERT_NE(title().whiteQuad, nullptr);
    EXPECT_EQ(title().whiteQuad->alpha(), 1);
    runTo(5600);
    EXPECT_EQ(title().whiteQuad, nullptr);
}

} // namespace

namespace {

// Narrows the hits by name, then by type, then by exact text; the list is empty when nothing
// matches. The pointers are borrowed from the harness's objects and are good only until those go,
// so callers use the count at once.
std::vector<const PopupText*> popupsSaying(testsupport::GameHarness& h, const std::string& text) {
    std::vector<const PopupText*> found;
    for (auto* obj : h.findAll(PopupText::NAME))
        if (auto* popup = dynamic_cast<const PopupText*>(obj); popup && popup->popupString == text)
            found.push_back(popup);
    return found;
}

// A save file the system will not read: here a folder stands where the file
// should be, which stops a read even as root. The title says so once.
TEST_F(MainMenuTest, ASaveFileThatCannotBeReadIsToldOnTheTitleOnce) {
    testsupport::GameHarness::Options options;
    options.boot = [](platform::App&) {
        std::filesystem::create_directories(platform::Storage::defaultDataRoot() / GlobalVars::gameName);
    };
    // Created before the start-up, because the error is logged while the game first tries to read
    // the file.
    LogLines log;
    toTitle(options);
    EXPECT_EQ(popupsSaying(*h, BackEnd::SAVE_UNREADABLE_TEXT).size(), 1u);
    EXPECT_TRUE(std::any_of(log.lines.begin(), log.lines.end(), [](const auto& line) {
        return line.first == platform::LogLevel::Error && line.second.find("save file") != std::string::npos;
    }));

    // The first message has to be gone before the title is opened again, or it would be taken for
    // a second telling.
    ASSERT_TRUE(runUntil([&] { return popupsSaying(*h, BackEnd::SAVE_UNREADABLE_TEXT).empty(); }, 5000))
        << "the popup line rises and fades";
    auto first = GlobalVars::currentMenu;
    first->navMenuTo(MenuName::MAIN_MENU, MenuName::MAIN_MENU);
    ASSERT_TRUE(runUntil([&] { return titleIsUp() && GlobalVars::currentMenu != first; }, 200));
    h->advanceFrames(2);
    EXPECT_TRUE(popupsSaying(*h, BackEnd::SAVE_UNREADABLE_TEXT).empty());
    EXPECT_TRUE(std::filesystem::is_directory(platform::Storage::defaultDataRoot() / GlobalVars::gameName));
}

} // namespace
