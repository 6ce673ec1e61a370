/*
 * Drives the settings menu through real button clicks and simulated time, once opened from the
 * title and once from a running campaign. The first fixture opens the menu over the title and
 * offers a press that lets time pass; the second builds on it, plays up to the player's turn and
 * opens the same menu from the information screen. Tests then compare labels, global settings,
 * stored values and the menus left on screen. In both cases the menu beneath stays the current one
 * while settings are open.
 */
#include "PortalFixture.h"

#include "com/game/menu/MainMenu.h"
#include "com/game/menu/SettingsMenu.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/GameModes.h"
#include "com/game/panels/OverlayPanel.h"
#include "com/game/world/GameDataObject.h"
#include "com/twsTools/animation/twsBtn.h"
#include "com/twsTools/utils/BackEnd.h"
#include "com/twsTools/utils/MusicManager.h"
#include "com/twsTools/utils/SoundManager.h"
#include "platform/display/Image.h"
#include "platform/sound/AudioOutput.h"
#include "support/PlayerTurn.h"

#include <functional>

namespace {

class SettingsMenuTest : public PortalFixture {
protected:
    // Reads the global on each call, so it turns null as soon as the menu is closed and can serve
    // as the condition in a wait.
    std::shared_ptr<SettingsMenu> settings() { return GlobalVars::settingsMenu; }
    MainMenu& title() { return dynamic_cast<MainMenu&>(current()); }
    // Must run before any press, since it brings up the title and clicks its settings button after
    // 5200 ms. It returns void because the ASSERT macros need that; a failed one leaves this
    // helper, not the test that called it.
    void openFromTitle(testsupport::GameHarness::Options options = {}) {
        toTitle(std::move(options));
        h->advance(5200);
        ASSERT_TRUE(h->clickButton("buttonSettings"));
        ASSERT_TRUE(runUntil([&] { return settings() != nullptr; }, 200));
        EXPECT_EQ(GlobalVars::currentMenu.get(), &title()) << "the title stays the current menu";
        EXPECT_FALSE(title().logoImage->visible());
    }
    // Clicks and then runs 120 ms, so callers see the state after short delays have passed. Tests
    // that look at the moment of the click itself call clickButton directly.
    void press(const std::string& name) {
        ASSERT_TRUE(h->clickButton(name)) << name;
        h->advance(120);
    }
};

TEST_F(SettingsMenuTest, EachButtonCyclesItsSettingAndStoresIt) {
    openFromTitle();
    struct Case {
        std::string button;
        std::function<std::string()> label;
        std::vector<std::string> labels; // before, then after each press
    };
    // All rows run in one open menu and their effects add up. The map names and narrator rows stop
    // after one press, which leaves both off for the read-back at the end.
    const std::vector<Case> cases = {
        {"buttonSound", SettingsMenu::soundLabel, {"Sound On", "Sound Off", "Sound On"}},
        {"buttonMusic",
         SettingsMenu::musicLabel,
         {"Music : Normal", "Music : Loud", "Music : Loudest", "Music : OFF", "Music : Soft",
          "Music : Normal"}},
        {"buttonFancyFX", SettingsMenu::fancyLabel, {"Fancy FX On", "Fancy FX Off", "Fancy FX On"}},
        {"buttonTurnSpeed",
         SettingsMenu::turnSpeedLabel,
         {"Turn Speed: Med", "Turn Speed: Slow", "Turn Speed: Fast", "Turn Speed: Med"}},
        {"buttonShowProvinceNames", SettingsMenu::provinceNamesLabel, {"Map Names On", "Map Names Off"}},
        {"buttonVoice", SettingsMenu::voiceLabel, {"Narrator : On", "Narrator : Off"}},
        {"buttonMapStyle", SettingsMenu::mapStyleLabel, {"Map: Vantor", "Map: Classic", "Map: Vantor"}},
        {"buttonLeaderIcon",
         SettingsMenu::leaderIconLabel,
         {"Icons: Portrait", "Icons: Steed", "Icons: Hero", "Icons: Portrait"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        EXPECT_EQ(c.label(), c.labels[0]);
        // Starts at 1 because the label at index 0 was compared before any press.
        for (std::size_t i = 1; i < c.labels.size(); ++i) {
            press(c.button);
            EXPECT_EQ(c.label(), c.labels[i]);
        }
    }
    EXPECT_EQ(h->find("buttonVerticals"), nullptr) << "no map-button layout on the desktop";
    EXPECT_EQ(settings()->buttonMainMenu->x(), 512);

    // What the store now holds, read back as a restart would.
    BackEnd reader(GlobalVars::backEnd->storage());
    // Both are set to true first, so the false values expected below can only come from the store.
    GlobalVars::showProvinceNames = true;
    GlobalVars::voiceOn = true;
    reader.loadSettings();
    EXPECT_FALSE(GlobalVars::showProvinceNames);
    EXPECT_FALSE(GlobalVars::voiceOn);
}

TEST_F(SettingsMenuTest, ValuesOutsideACycleShowTheirFallbackAndWrapToOne) {
    openFromTitle();
    // None of these three values is reached by pressing: each label shows a fallback, and one
    // press brings the setting to 1. Icon type 0 reads as Circles, a label outside the button's
    // cycle, and then steps to Hero.
    GlobalVars::turnSpeed = 7;
    GlobalVars::mapStyle = 5;
    GlobalVars::leaderIconType = 0;
    EXPECT_EQ(SettingsMenu::turnSpeedLabel(), "Turn Speed: Slow");
    EXPECT_EQ(SettingsMenu::mapStyleLabel(), "Map: Vantor");
    EXPECT_EQ(SettingsMenu::leaderIconLabel(), "Icons: Circles");
    press("buttonTurnSpeed");
    press("buttonMapStyle");
    press("buttonLeaderIcon");
    EXPECT_EQ(GlobalVars::turnSpeed, 1);
    EXPECT_EQ(GlobalVars::mapStyle, 1);
    EXPECT_EQ(GlobalVars::leaderIconType, 1);
    EXPECT_EQ(SettingsMenu::leaderIconLabel(), "Icons: Hero");
}

TEST_F(SettingsMenuTest, SoundOffSilencesTheMusicAndMusicOffStopsTheTheme) {
    openFromTitle();
    press("buttonSound");
    EXPECT_EQ(platform::AudioOutput::masterVolume(), 0) << "the mixer is silent, music and all";
    press("buttonSound");
    EXPECT_EQ(platform::AudioOutput::masterVolume(), 1);

    // From Normal, three presses pass Loud and Loudest and reach OFF, where the volume is 0 and
    // the theme stops. The fourth press moves on to Soft and the theme plays again.
    for (int i = 0; i < 3; ++i)
        press("buttonMusic");
    EXPECT_EQ(GlobalVars::musicVolume, 0);
    EXPECT_FALSE(GlobalVars::musicOn);
    EXPECT_FALSE(GlobalVars::gameSounds->soundIsPlaying(MusicManager::THEME_ETHEREAL));
    press("buttonMusic");
    EXPECT_TRUE(GlobalVars::musicOn);
    EXPECT_TRUE(GlobalVars::gameSounds->soundIsPlaying(MusicManager::THEME_ETHEREAL));
}

TEST_F(SettingsMenuTest, DoneAtTheTitleBringsTheLogoBackOnce) {
    openFromTitle();
    EXPECT_EQ(SettingsMenu::mainButtonLabel(), SettingsMenu::LABEL_DONE);
    // Both are taken before the press so that the logo can be told apart from its replacement and
    // the version text recognised as the same one.
    auto oldLogo = title().logoImage;
    auto version = title().versionTextImg;
    press("buttonMainMenu");
    EXPECT_EQ(settings(), nullptr);
    EXPECT_NE(title().logoImage, oldLogo) << "the logo is built anew";
    EXPECT_EQ(title().versionTextImg, version) << "the version text stays";
    // A count of one shows that closing the settings adds no second version text.
    EXPECT_EQ(h->findAll(MainMenu::SEQ_VERSION).size(), 1u);
    h->advance(500);
    EXPECT_NE(title().buttonNewGame, nullptr);
}

TEST_F(SettingsMenuTest, OnMobileTheLayoutButtonSharesTheBottomRow) {
    testsupport::GameHarness::Options options;
    options.profile = "android";
    openFromTitle(options);
    ASSERT_NE(settings()->buttonVerticals, nullptr);
    EXPECT_EQ(settings()->buttonVerticals->y(), settings()->buttonMainMenu->y());
    // The two positions add up to 1024, so the buttons sit mirrored around 512, the place the main
    // button has to itself on the desktop.
    EXPECT_EQ(settings()->buttonVerticals->x() + settings()->buttonMainMenu->x(), 1024);
    press("buttonVerticals");
    EXPECT_FALSE(GlobalVars::verticalButtons);
    EXPECT_EQ(SettingsMenu::verticalsLabel(), "Horizontal Map Btns");
}

// ---- From a real game ----

class SettingsInGameTest : public SettingsMenuTest {
protected:
    std::shared_ptr<GameDataObject> game;
    // Holding a reference here keeps the world menu alive after the global is cleared, so the quit
    // test can still ask whether it was torn down.
    std::shared_ptr<WorldMenu> hub;

    // The order matters: the world menu must be on stage before it is stored, and the player's
    // turn must be open before the information screen is shown. The wait for the turn allows up to
    // 60000 ms of game time.
    void SetUp() override {
        toTitle();
        game = testsupport::handOverNewGame(GameModes::CAMPAIGN, 1, 2);
        ASSERT_TRUE(runUntil([] { return GlobalVars::worldMenu && GlobalVars::worldMenu->onStage(); }, 300));
        hub = GlobalVars::worldMenu;
        ASSERT_TRUE(runUntil([&] { return testsupport::playersTurnIsOpen(*game); }, 60000));
        h->advance(2000);
        openFromInfoScreen();
    }
    void TearDown() override {
        // The fixture's own references go first, so neither object is kept alive by them while the
        // base takes the rest down.
        hub.reset();
        game.reset();
        PortalFixture::TearDown();
    }
    // Takes the route through the ship screen's options button, which leaves the world menu
    // current with the settings above it.
    void openFromInfoScreen() {
        hub->overlayPanel->showShipScreen(OverlayPanel::PHASE_SHIP);
        h->advance(600);
        ASSERT_TRUE(h->clickButton("buttonOptions"));
        ASSERT_TRUE(runUntil([&] { return settings() != nullptr; }, 300));
        EXPECT_EQ(GlobalVars::currentMenu, hub);
    }
};

TEST_F(SettingsInGameTest, AMapStyleChangeRebuildsTheMapAndClosesTheInformationScreen) {
    EXPECT_EQ(SettingsMenu::mainButtonLabel(), SettingsMenu::LABEL_QUIT_CAMPAIGN);
    auto oldMap = hub->sailingWorld;
    ASSERT_NE(oldMap, nullptr);
    // Clicked without the usual 120 ms, which would run past the 25 ms delay and hide that the old
    // map is still there right after the click.
    ASSERT_TRUE(h->clickButton("buttonMapStyle"));
    EXPECT_EQ(hub->sailingWorld, oldMap) << "the rebuild waits 25 ms";
    h->advance(30);
    EXPECT_EQ(GlobalVars::mapStyle, 2);
    EXPECT_NE(hub->sailingWorld, oldMap);
    EXPECT_EQ(hub->overlayPanel->shipScreen, nullptr);
    ASSERT_NE(settings(), nullptr) << "hidden, until the information screen's next press";
    EXPECT_FALSE(settings()->visible());
    // The menu object remains, but its buttons are already gone, so a null check on the menu alone
    // does not tell whether it can be used.
    EXPECT_EQ(settings()->buttonSound, nullptr);
}

TEST_F(SettingsInGameTest, QuitGameLeadsToOneFreshTitleAndSavesNothing) {
    // Recorded before quitting, so the final comparison holds whether or not a save file existed
    // beforehand.
    const bool hadSave = GlobalVars::backEnd->storage().fileExists(BackEnd::saveFileName());
    ASSERT_TRUE(h->clickButton("buttonMainMenu"));
    EXPECT_EQ(settings(), nullptr);
    EXPECT_FALSE(hub->overlayPanel->onStage()) << "the map panels and the information screen go";
    // At 900 ms the game must still be running; the wait after it allows 400 ms more, so the title
    // has to appear by about 1300 ms.
    h->advance(900);
    EXPECT_TRUE(GlobalVars::gameInProgress) << "the game ends 1000 ms after the press";
    ASSERT_TRUE(runUntil([&] { return titleIsUp(); }, 400));
    EXPECT_FALSE(GlobalVars::gameInProgress);
    EXPECT_TRUE(hub->tornDown());
    EXPECT_EQ(GlobalVars::gameDataObject, nullptr);
    EXPECT_EQ(GlobalVars::worldMenu, nullptr);
    EXPECT_EQ(portal().menusOnScreen.size(), 1u);
    // Another 500 ms gives a second title time to show up if one had been queued.
    h->advance(500);
    EXPECT_EQ(portal().menusOnScreen.size(), 1u) << "exactly one title";
    EXPECT_EQ(GlobalVars::backEnd->storage().fileExists(BackEnd::saveFileName()), hadSave);
}

} // namespace
