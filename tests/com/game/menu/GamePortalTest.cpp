/*
 * Checks the portal from start-up through menu changes on the virtual clock: the set-up order,
 * delayed building of menus, the list of menus on screen, stacking on the stage, and the music and
 * sound switches. Many tests go to the title, ask for another menu, and run frames until a global
 * such as currentMenuName or settingsMenu changes, because a request builds its menu after a
 * delay. Game and tests share their state through GlobalVars, where a test can also put its own
 * sound manager. Time bounds leave room for a frame or two because the clock moves in whole
 * frames.
 */
#include "PortalFixture.h"

#include "com/game/menu/MenuRegistry.h"
#include "com/game/menu/SettingsMenu.h"
#include "com/game/menu/WorldMenu.h"
#include "com/twsTools/animation/particles/FXParticleLayer.h"
#include "com/twsTools/animation/particles/GameParticleLayer.h"
#include "com/twsTools/utils/MusicManager.h"
#include "com/twsTools/utils/SoundManager.h"

#include <algorithm>

namespace {

using Options = testsupport::GameHarness::Options;

// Children with a higher index are drawn in front, so comparing indexes tells which object covers
// which.
int stageIndex(testsupport::GameHarness& h, const platform::DisplayObject* obj) {
    return h.stage().getChildIndex(obj);
}

TEST_F(PortalFixture, StartUpRunsItsStepsInOrderAndOpensTheSplashThenTheTitle) {
    boot();
    // The root appears 500 ms after the entry object starts.
    ASSERT_TRUE(runUntil([this] { return h->game()->portal() != nullptr; }, 600));
    auto root = h->game()->portal();
    EXPECT_EQ(GlobalVars::stageW, 1024) << "the native stage reported its width at once";
    ASSERT_NE(root->preloaderMovie, nullptr);
    EXPECT_EQ(root->preloaderMovie->x(), 512);
    EXPECT_EQ(root->preloaderMovie->y(), 648);
    EXPECT_EQ(root->preloaderMovie->alpha(), 0);
    const double rootAt = now();

    // The pre-init picture waits 0.5 s, then fades in over 1 s; set-up follows.
    h->advance(500 - 2 * FRAME);
    EXPECT_EQ(root->preloaderMovie->alpha(), 0);
    // Together with the advance above this makes 1000 ms since the root appeared: 500 of waiting
    // and half of the one-second fade, hence an alpha between 0.5 and 1.
    h->advance(500 + 2 * FRAME);
    EXPECT_GT(root->preloaderMovie->alpha(), 0.5);
    EXPECT_LT(root->preloaderMovie->alpha(), 1);
    EXPECT_EQ(GlobalVars::gamePortal, nullptr) << "not published before the fade ends";
    ASSERT_TRUE(runUntil([] { return GlobalVars::gamePortal != nullptr; }, 600));
    const double setUpAt = now();
    // The wait of 500 ms and the fade of 1000 ms add up to 1500.
    EXPECT_NEAR(setUpAt - rootAt, 1500, 2 * FRAME);
    // The steps run a few ms' worth a frame, all of them before the splash is asked for.
    ASSERT_TRUE(runUntil([&] { return root->setUpDone(); }, GamePortal::NAV_DELAY_MS - FRAME));
    // The limit above is a frame short of the navigation delay, so the steps are finished while
    // the splash request is still to come.
    EXPECT_FALSE(root->navigationPending());

    // Compared entry by entry, in order. A step that is added, renamed or moved in set-up has to
    // be changed here too.
    const std::vector<std::string> expected = {
        "fit the stage",
        "fonts",
        "ambient sound",
        "adverts",
        "publish the portal",
        "settings",
        "display state",
        "menus on screen",
        "sounds",
        "tables",
        "cursors",
        "particle layers",
        "write the settings",
        "schedule the splash",
        "music",
    };
    EXPECT_EQ(root->setUpSteps(), expected);

    // What set-up leaves behind.
    EXPECT_EQ(GlobalVars::gamePortal.get(), root.get());
    EXPECT_NE(GlobalVars::gameSounds, nullptr);
    EXPECT_NE(GlobalVars::musicManager, nullptr);
    EXPECT_EQ(h->app().cursor(), GamePortal::CUSTOM_CURSOR);
    ASSERT_NE(GlobalVars::gameParticleLayer, nullptr);
    ASSERT_NE(GlobalVars::fxParticleLayer, nullptr);
    // Counted after set-up has added both particle layers, which must take the last two places to
    // be drawn over the menus.
    const int n = h->stage().numChildren();
    EXPECT_EQ(stageIndex(*h, GlobalVars::gameParticleLayer.get()), n - 2);
    EXPECT_EQ(stageIndex(*h, GlobalVars::fxParticleLayer.get()), n - 1);
    EXPECT_EQ(stageIndex(*h, root.get()), 0) << "the portal lies under everything";
    EXPECT_TRUE(root->menusOnScreen.empty());

    // 100 ms later the splash is asked for; 100 ms after that it is built.
    ASSERT_TRUE(runUntil([&] { return root->navigationPending(); }, 200));
    EXPECT_NEAR(now() - setUpAt, 100, FRAME + 1);
    EXPECT_EQ(h->app().cursor(), GamePortal::HOURGLASS_CURSOR);
    ASSERT_TRUE(runUntil([] { return GlobalVars::currentMenuName == MenuName::PUBLISHER_MENU; }, 200));
    EXPECT_NEAR(now() - setUpAt, 200, 2 * FRAME + 1);
    EXPECT_EQ(root->preloaderMovie, nullptr) << "the splash takes the pre-init picture away";

    // The splash hands over to the title screen.
    ASSERT_TRUE(throughSplash());
    EXPECT_EQ(GlobalVars::lastMenuName, MenuName::PUBLISHER_MENU);
    // An ASSERT, because front() on an empty list is undefined.
    ASSERT_EQ(root->menusOnScreen.size(), 1u);
    EXPECT_EQ(root->menusOnScreen.front(), GlobalVars::currentMenu);
    EXPECT_EQ(h->find(MenuName::PUBLISHER_MENU), nullptr) << "the splash tore itself down";
    EXPECT_EQ(h->app().cursor(), GamePortal::CUSTOM_CURSOR);
}

// A reported width of 1025 is treated as not yet real, so start-up polls the stage for it. When
// the polls run out it carries on with 1024.
TEST_F(PortalFixture, AStageReportedAs1025WideIsPolledOnlyAWhile) {
    Options o;
    o.windowWidth = 1025;
    boot(o);
    ASSERT_TRUE(runUntil([this] { return h->game()->portal() != nullptr; }, 600));
    auto root = h->game()->portal();
    EXPECT_EQ(root->preloaderMovie, nullptr) << "still waiting for the real width";
    EXPECT_EQ(GlobalVars::stageW, 1025);
    // The interval times the number of polls is the whole waiting time. This stops one frame short
    // of it, and the two frames further down cross it.
    h->advance(GamePortal::STAGE_POLL_MS * GamePortal::MAX_STAGE_POLLS - FRAME);
    EXPECT_EQ(root->preloaderMovie, nullptr);
    h->advance(2 * FRAME);
    ASSERT_NE(root->preloaderMovie, nullptr) << "start-up goes on instead of waiting for ever";
    EXPECT_EQ(GlobalVars::stageW, 1024);
    EXPECT_TRUE(throughSplash());
}

TEST_F(PortalFixture, TheWorldsLeftEdgeFollowsTheScreenWidth) {
    struct Case {
        double width;
        const char* profile;
        int worldLeftX;
    };
    // Width and profile both count. One unit less of width moves the edge by one, from -681 to
    // -680, and the android and ios rows lie 60 further right than desktop: -681 + 60 = -621.
    const Case cases[] = {
        {1366, "desktop", -681},
        {1366, "android", -621},
        {1365, "desktop", -680},
        {1365, "ios", -620},
    };
    for (const Case& c : cases) {
        Options o;
        o.windowWidth = c.width;
        o.profile = c.profile;
        boot(o);
        // The portal is null until the entry object has created it, so it is tested before its
        // picture is read.
        ASSERT_TRUE(
            runUntil([this] { return h->game()->portal() && h->game()->portal()->preloaderMovie; }, 700));
        EXPECT_EQ(GlobalVars::worldLeftX, c.worldLeftX) << c.width << " " << c.profile;
        // Each case boots a game of its own, so this one's harness is dropped first.
        h.reset();
    }
}

TEST_F(PortalFixture, OfTwoRequestsWithin100MsOnlyTheSecondIsBuilt100MsAfterIt) {
    toTitle();
    std::vector<std::pair<std::string, double>> built;
    // Notes the menu name and the time whenever the name changes. It returns false on purpose:
    // runUntil then runs its full 300 ms, and a late build of the first request would be caught
    // too.
    auto watch = [&] {
        if (built.empty() || built.back().first != GlobalVars::currentMenuName)
            built.emplace_back(GlobalVars::currentMenuName, now());
        return false;
    };
    // Records the title as entry 0, so entry 1 is the first menu built after the requests.
    watch();
    current().navMenuTo(MenuName::QUICK_BATTLE_MENU, MenuName::MAIN_MENU);
    h->advance(50);
    const double second = now();
    // Asked of the portal itself, because the first request has already torn down the title.
    portal().navMenuTo(MenuName::GATEWAY_MENU, MenuName::MAIN_MENU);
    runUntil(watch, 300);
    ASSERT_EQ(built.size(), 2u) << "the first request never builds";
    EXPECT_EQ(built[1].first, MenuName::GATEWAY_MENU);
    EXPECT_GE(built[1].second, second + 100);
    EXPECT_LE(built[1].second,
              second + 100 + FRAME + 1e-6); // a due time on a frame edge may wait for the next
    EXPECT_EQ(portal().menusOnScreen.size(), 1u);
    EXPECT_EQ(GlobalVars::currentMenu->name(), MenuName::GATEWAY_MENU);
}

TEST_F(PortalFixture, ANullRequestBuildsNothingAndLeavesTheHourglass) {
    toTitle();
    portal().navMenuTo(std::nullopt);
    EXPECT_EQ(h->app().cursor(), GamePortal::HOURGLASS_CURSOR);
    // Three times the build delay, so a menu that was going to be built would be there by now.
    h->advance(300);
    EXPECT_EQ(GlobalVars::currentMenuName, MenuName::MAIN_MENU);
    EXPECT_EQ(portal().menusOnScreen.size(), 1u);
    EXPECT_EQ(h->app().cursor(), GamePortal::HOURGLASS_CURSOR);
}

TEST_F(PortalFixture, AnUnregisteredNameIsLoggedAndOpensTheTitle) {
    toTitle();
    // Set up before the request, so that the error line written while serving it is among those
    // collected.
    LogLines log;
    current().navMenuTo("HallOfMirrors", MenuName::MAIN_MENU);
    ASSERT_TRUE(runUntil(titleIsUp, 300));
    EXPECT_EQ(GlobalVars::currentMenuName, MenuName::MAIN_MENU);
    // The previous menu is the title as well, since the request gave that name as its origin.
    EXPECT_EQ(GlobalVars::lastMenuName, MenuName::MAIN_MENU);
    EXPECT_EQ(portal().menusOnScreen.size(), 1u);
    EXPECT_EQ(h->app().cursor(), GamePortal::CUSTOM_CURSOR);
    bool logged = std::any_of(log.lines.begin(), log.lines.end(), [](const auto& l) {
        return l.first == platform::LogLevel::Error && l.second.find("HallOfMirrors") != std::string::npos;
    });
    EXPECT_TRUE(logged);
}

TEST_F(PortalFixture, TheRegistryBuildsExactlyTheNineMenusByName) {
    toTitle();
    const std::vector<std::string> names = MenuRegistry::names();
    EXPECT_EQ(names.size(), 9u);
    for (const std::string& name : names) {
        // The registry is called directly here, so the name that navigation would have set is set
        // by hand.
        GlobalVars::currentMenuName = name;
        auto menu = MenuRegistry::build(name);
        ASSERT_NE(menu, nullptr) << name;
        EXPECT_EQ(menu->section, name);
        // Building a menu makes it the current one, except for the settings screen, which leaves
        // currentMenu as it was.
        EXPECT_EQ(GlobalVars::currentMenu == menu, name != MenuName::SETTINGS_MENU) << name;
    }
    EXPECT_EQ(MenuRegistry::build("JoustMenu"), nullptr) << "phases are built by the world menu";
}

TEST_F(PortalFixture, TheSettingsScreenOpensOverTheTitleWhichStaysCurrent) {
    toTitle();
    auto title = GlobalVars::currentMenu;
    title->doSettings();
    ASSERT_TRUE(runUntil([] { return GlobalVars::settingsMenu != nullptr; }, 200));
    EXPECT_EQ(GlobalVars::currentMenu, title);
    EXPECT_EQ(GlobalVars::currentMenuName, MenuName::SETTINGS_MENU);
    EXPECT_EQ(GlobalVars::lastMenuName, MenuName::MAIN_MENU);
    ASSERT_EQ(portal().menusOnScreen.size(), 2u);
    EXPECT_EQ(portal().menusOnScreen[0], title);
    EXPECT_TRUE(title->onStage());
    // The new screen is placed above the title but still beneath the effects layer, which stays
    // last on the stage.
    EXPECT_GT(stageIndex(*h, GlobalVars::settingsMenu.get()), stageIndex(*h, title.get()));
    EXPECT_EQ(stageIndex(*h, GlobalVars::fxParticleLayer.get()), h->stage().numChildren() - 1);

    // Escape still asks the title screen.
    h->key(platform::KeyboardEvent::ESCAPE);
    // The key goes to currentMenu, which is still the title although currentMenuName now names the
    // settings.
    EXPECT_NE(title->decisionBox, nullptr);
}

TEST_F(PortalFixture, AMenuLeavesTheListByIdentityNotByClass) {
    toTitle();
    current().doSettings();
    ASSERT_TRUE(runUntil([] { return GlobalVars::settingsMenu != nullptr; }, 200));
    auto first = GlobalVars::settingsMenu;
    // Off the stage, still in the list.
    first->removeFromParent();
    // Cleared so that the next wait ends with the second screen and not at once with the first.
    GlobalVars::settingsMenu = nullptr;
    current().doSettings();
    ASSERT_TRUE(runUntil([] { return GlobalVars::settingsMenu != nullptr; }, 200));
    auto second = GlobalVars::settingsMenu;
    ASSERT_NE(first, second);
    // The title and two settings screens: taking the first off the stage by hand did not take it
    // off the list.
    ASSERT_EQ(portal().menusOnScreen.size(), 3u);

    second->killMe();
    auto& list = portal().menusOnScreen;
    // Both screens have the same class, so a removal that matched by class could have taken the
    // first one instead.
    EXPECT_EQ(std::count(list.begin(), list.end(), first), 1);
    EXPECT_EQ(std::count(list.begin(), list.end(), second), 0);
    EXPECT_EQ(list.size(), 2u);
}

TEST_F(PortalFixture, AMenuChangeTearsDownShowsTheHourglassAndKeepsParticlesOnTop) {
    toTitle();
    auto title = GlobalVars::currentMenu;
    // A plain sprite with no part in the menu's own logic, so its disposal shows that teardown
    // reaches the children.
    auto marker = std::make_shared<platform::Sprite>();
    title->addChild(marker);
    title->navMenuTo(MenuName::THANK_YOU_MENU, MenuName::MAIN_MENU);
    // No frame has run since the request, so the teardown happens inside the call itself; only the
    // building is delayed.
    EXPECT_TRUE(title->isDisposed());
    EXPECT_TRUE(marker->isDisposed()) << "the old menu's children go with it";
    EXPECT_FALSE(title->onStage());
    EXPECT_TRUE(portal().menusOnScreen.empty()) << "for 100 ms no menu is on screen";
    EXPECT_EQ(h->app().cursor(), GamePortal::HOURGLASS_CURSOR);
    ASSERT_TRUE(runUntil([] { return GlobalVars::currentMenuName == MenuName::THANK_YOU_MENU; }, 200));
    EXPECT_EQ(h->app().cursor(), GamePortal::CUSTOM_CURSOR);
    const int n = h->stage().numChildren();
    // The new menu goes in directly beneath the two particle layers, which keep the last two
    // places.
    EXPECT_EQ(stageIndex(*h, GlobalVars::currentMenu.get()), n - 3);
    EXPECT_EQ(stageIndex(*h, GlobalVars::gameParticleLayer.get()), n - 2);
    EXPECT_EQ(stageIndex(*h, GlobalVars::fxParticleLayer.get()), n - 1);
    EXPECT_EQ(GlobalVars::lastMenuName, MenuName::MAIN_MENU);
}

TEST_F(PortalFixture, TearingDownTheOnlyMenuWithNoNextOpensItAgain) {
    toTitle();
    auto title = GlobalVars::currentMenu;
    title->killMe();
    // The name is the same before and after, so the new title is told by its pointer. Holding the
    // old one also keeps its address from being used again.
    ASSERT_TRUE(runUntil([&] { return GlobalVars::currentMenu != title && titleIsUp(); }, 200));
    EXPECT_EQ(portal().menusOnScreen.size(), 1u);
}

// The sound manager as the music switch sees it: it keeps every stop and start.
struct RecordingSounds : SoundManager {
    std::vector<std::string> calls;
    void playSound(const std::string& id, double volume, int repetitions, double panning) override {
        // to_string writes six decimals, so four characters are kept: 0.25 gives "0.250000" and is
        // stored as "0.25".
        calls.push_back("play " + id + " " + std::to_string(volume).substr(0, 4) + " x" +
                        std::to_string(repetitions));
        (void)panning;
    }
    void stopSound(const std::string& id) override { calls.push_back("stop " + id); }
    void setGlobalVolume(double volume) override {
        calls.push_back("volume " + std::to_string(volume).substr(0, 4));
    }
    void muteAll(bool mute) override { calls.push_back(mute ? "mute" : "unmute"); }
};

TEST_F(PortalFixture, TheMusicSwitchStepsTheVolumeAndRestartsTheTheme) {
    toTitle();
    auto sounds = std::make_shared<RecordingSounds>();
    GlobalVars::gameSounds = sounds;
    auto music = GlobalVars::musicManager;
    struct Step {
        double from, to;
        bool on;
    };
    // The volume climbs in quarters and goes from 1 back to 0, which is the one step that ends
    // with the music off. A volume between the steps, such as 0.3, stays where it is and counts as
    // on.
    const Step steps[] = {{0, 0.25, true}, {0.25, 0.5, true}, {0.5, 0.75, true},
                          {0.75, 1, true}, {1, 0, false},     {0.3, 0.3, true}};
    for (const Step& s : steps) {
        GlobalVars::musicVolume = s.from;
        portal().toggleMusic();
        // Exact comparison works because quarters have exact binary values, and 0.3 is expected
        // back unchanged.
        EXPECT_EQ(GlobalVars::musicVolume, s.to) << s.from;
        EXPECT_EQ(GlobalVars::musicOn, s.on) << s.from;
    }

    // Off: the theme stops at once.
    music->currentTheme = "TitleTheme";
    GlobalVars::musicVolume = 1;
    sounds->calls.clear();
    portal().toggleMusic();
    // The global volume stays at 1.00 although the music volume is now 0: the theme is silenced by
    // stopping it by name.
    EXPECT_EQ(sounds->calls, (std::vector<std::string>{"volume 1.00", "stop TitleTheme", "volume 1.00"}));

    // On: the current theme restarts from its beginning, once, at the music volume.
    sounds->calls.clear();
    portal().toggleMusic();
    // The music volume went from 0 to 0.25, and the theme plays at that. The stops come before the
    // play, so two copies do not sound together.
    EXPECT_EQ(sounds->calls, (std::vector<std::string>{"volume 1.00", "stop TitleTheme", "stop TitleTheme",
                                                       "play TitleTheme 0.25 x0", "volume 1.00"}));
    EXPECT_EQ(music->lastTheme, "TitleTheme");

    // With no theme played yet, the ethereal one starts.
    music->currentTheme.reset();
    GlobalVars::musicVolume = 0.5;
    sounds->calls.clear();
    portal().toggleMusic();
    // 0.5 steps up to 0.75, the volume the theme is started at.
    EXPECT_EQ(sounds->calls, (std::vector<std::string>{"volume 1.00", "stop EtherealTheme",
                                                       "play EtherealTheme 0.75 x0", "volume 1.00"}));
    EXPECT_EQ(music->currentTheme, MusicManager::THEME_ETHEREAL);
}

TEST_F(PortalFixture, TheSoundSwitchMutesAndRestoresTheVolume) {
    toTitle();
    auto sounds = std::make_shared<RecordingSounds>();
    GlobalVars::gameSounds = sounds;
    GlobalVars::soundVolume = 0.8;
    portal().toggleSound();
    EXPECT_FALSE(GlobalVars::soundOn);
    portal().toggleSound();
    EXPECT_TRUE(GlobalVars::soundOn);
    // Muting sends a volume of 0 but leaves the chosen one alone, which is how the second switch
    // can bring back 0.80.
    EXPECT_EQ(sounds->calls, (std::vector<std::string>{"mute", "volume 0.00", "unmute", "volume 0.80"}));
}

TEST_F(PortalFixture, APhaseChangeReachesTheCurrentMenu100MsLater) {
    toTitle();
    current().navMenuTo(MenuName::WORLD_MENU, MenuName::MAIN_MENU);
    // The pointer is tested first because the world menu is built some frames after the request.
    ASSERT_TRUE(runUntil([] { return GlobalVars::worldMenu && GlobalVars::worldMenu->onStage(); }, 200));
    // A pointer of the test's own, so the menu can still be called after the global is cleared
    // below.
    auto world = GlobalVars::worldMenu;
    world->changeGamePhase("landBattle");
    h->advance(100 - FRAME);
    // The new phase is held back for the whole delay; the menu still has its empty phase a frame
    // before.
    EXPECT_EQ(world->gamePhase, "");
    h->advance(2 * FRAME); // the first frame at or after the relay's time
    EXPECT_EQ(world->gamePhase, "landBattle");
    EXPECT_EQ(GlobalVars::gamePhase, "landBattle");

    // Without a world menu the change leads to the title screen.
    GlobalVars::worldMenu = nullptr;
    world->changeGamePhase("sail");
    // The limit leaves time for two delays in a row, the relay's 100 ms and then the portal's own
    // before it builds the title.
    ASSERT_TRUE(runUntil(titleIsUp, 400));
    EXPECT_EQ(GlobalVars::lastMenuName, MenuName::WORLD_MENU);
}

} // namespace
