/*
 * Runs the game's entry object on a headless App with a made-up device and a clock that the test
 * advances by hand, and checks loading, device profiles, screen metrics, keys, suspend and resume,
 * the error overlay and the intro video. boot() builds the App, writes the device into it and then
 * builds Main, and no frame has run when it returns. start() goes on until the display root exists
 * and puts a recording menu in the current menu's place. Much of the state under test lives in the
 * statics of GlobalVars, so the fixture resets them before and after a test. A test that boots
 * again has to do the same itself, and has to destroy Main before the App it was built on.
 */
#include "com/game/Main.h"
#include "com/game/GlobalVars.h"
#include "com/game/menu/BaseMenu.h"
#include "com/game/menu/GamePortal.h"
#include "com/twsTools/utils/PhoneTypes.h"
#include "com/twsTools/utils/SoundManager.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"
#include "platform/runtime/App.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Timer.h"
#include "platform/tween/Juggler.h"
#include "platform/tween/Tween.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {
using platform::KeyboardEvent;

// One frame at 60 a second, about 16.67 ms. Queued keys and activations are looked at after
// advancing by this much.
const double FRAME = 1000.0 / 60;

// The system name is made from the maker, so "Linux" runs "Linux 1.0"; the overlay test reads both
// back from the device.
platform::DeviceInfo device(const char* maker, int x = 1920, int y = 1080, bool installed = true) {
    platform::DeviceInfo d;
    d.manufacturer = maker;
    d.osName = std::string(maker) + " 1.0";
    d.screenResolutionX = x;
    d.screenResolutionY = y;
    d.installedApplication = installed;
    return d;
}

// Counts the calls and does not pass them on to BaseMenu, so Escape opens no real dialog and the
// end of the splash navigates nowhere.
struct RecordingMenu : BaseMenu {
    int quitPrompts = 0, endScreens = 0;
    void doQuitPrompt() override { ++quitPrompts; }
    void endScreen() override { ++endScreens; }
};

// Keeps the sound calls in the order they arrive, because the order is part of what the suspend
// test compares. Muting and volume still reach the real SoundManager; stopping does not.
struct RecordingSounds : SoundManager {
    std::vector<std::string> calls;
    void stopAllSounds() override { calls.push_back("stopAll"); }
    void muteAll(bool mute) override {
        calls.push_back(mute ? "mute" : "unmute");
        SoundManager::muteAll(mute);
    }
    void setGlobalVolume(double v) override {
        // Cut to four characters: 0.75 is printed as "0.750000" and logged as "volume 0.75".
        calls.push_back("volume " + std::to_string(v).substr(0, 4));
        SoundManager::setGlobalVolume(v);
    }
};

class MainTest : public ::testing::Test {
protected:
    // Declared before main, so main is destroyed first even where nothing resets the two by hand.
    std::unique_ptr<platform::App> app;
    std::unique_ptr<Main> main;
    std::shared_ptr<RecordingMenu> menu = std::make_shared<RecordingMenu>();

    void SetUp() override { freshRun(); }
    void TearDown() override {
        // Main goes before the App it was given by reference, and the statics are reset last, so
        // that whatever the two destructors leave in them does not reach the next test.
        main.reset();
        app.reset();
        freshRun();
    }
    static void freshRun() {
        GlobalVars::resetForNewRun();
        PhoneTypes::CURRENT_DEVICE = std::string();
    }

    // The device is in place before Main is constructed on the App. Reset main and app before a
    // second boot: assigning app destroys the old App at once, while the old Main would still be
    // standing on it.
    void boot(const platform::DeviceInfo& d = device("Linux"), Main::Options options = {},
              double windowW = 1024, double windowH = 768) {
        platform::App::Options o;
        o.windowWidth = windowW;
        o.windowHeight = windowH;
        app = std::make_unique<platform::App>(o);
        app->device() = d;
        main = std::make_unique<Main>(*app, std::move(options));
    }
    // Boots and runs until the display root exists.
    void start(const platform::DeviceInfo& d = device("Linux")) {
        boot(d);
        // One frame for start-up, then the root's delay, then two frames of slack. The assertion
        // below leaves just this helper when it fails, not the test that called it.
        app->advance(FRAME + Main::ROOT_DELAY_MS + 2 * FRAME);
        ASSERT_NE(main->portal(), nullptr);
        // From here on Escape and the end of the splash go to the counting menu instead of the one
        // start-up made current.
        GlobalVars::currentMenu = menu;
    }
    // The key waits in the App's queue until the frame below delivers it.
    void key(int code) {
        app->queueKey(code);
        app->advance(FRAME);
    }
    // Throws from inside the App's loop, as an uncaught error in game code would, rather than in
    // the test's own call. The timer is detached because nobody here keeps its handle.
    void throwLater(std::function<void()> fn) {
        platform::Timer::once(0, std::move(fn)).detach();
        app->advance(FRAME);
    }
    // The field is tested first, as there may be none before an error has been shown.
    bool overlayShowing() const { return main->errorText() && main->errorText()->onStage(); }
};

TEST_F(MainTest, PreloaderCountsUpInWholePercentsAndStartsWhenComplete) {
    std::vector<Main::LoadProgress> steps = {{0, 300}, {1, 300}, {150, 300}, {299.5, 300}, {300, 300}};
    std::size_t frame = 0;
    Main::Options o;
    // Reads frame by reference, so the loop counter below picks the share that the next advance()
    // sees. After the loop frame is 5 and min() holds it at the last step, the one that is then
    // changed.
    o.loadProgress = [&] { return steps[std::min(frame, steps.size() - 1)]; };
    boot(device("Linux"), o);
    EXPECT_EQ(main->loadingText()->text(), Main::PRELOADER_TEXT) << "before the first frame";
    // Shares are rounded up: 1 of 300 is 0.33 % and reads 1%, and 299.5 of 300 is 99.83 % and
    // reads 100%. That fourth step shows that the text may say 100% a frame before the game
    // starts.
    const char* expected[] = {"Preparing assets ...0%", "Preparing assets ...1%", "Preparing assets ...50%",
                              "Preparing assets ...100%", "Preparing assets ...100%"};
    for (; frame < steps.size(); ++frame) {
        // Checked before the frame runs, so the last turn proves that 299.5 of 300 did not start
        // the game and that 300 of 300 does.
        EXPECT_EQ(GlobalVars::fps, 0) << "not started before frame " << frame;
        app->advance(FRAME);
        EXPECT_EQ(main->loadingText()->text(), expected[frame]) << "frame " << frame;
    }
    EXPECT_EQ(GlobalVars::fps, 60);
    EXPECT_EQ(app->frameRate(), 60);
    EXPECT_EQ(PhoneTypes::CURRENT_DEVICE.str(), PhoneTypes::DEVICE_APP_PC);
    // Once started the handler is gone: a changed share changes no text.
    steps.back() = {5, 300};
    app->advance(FRAME);
    EXPECT_EQ(main->loadingText()->text(), "Preparing assets ...100%");
}

// With no loadProgress given, the content counts as complete. ROOT is already set by the
// constructor, while the frame rate and the profile wait for the first frame.
TEST_F(MainTest, ContentCompleteAtTheFirstFrameStartsInThatFrame) {
    boot();
    EXPECT_EQ(GlobalVars::ROOT, main.get());
    app->advance(FRAME);
    EXPECT_EQ(main->loadingText()->text(), "Preparing assets ...100%");
    EXPECT_EQ(GlobalVars::fps, 60);
    EXPECT_EQ(GlobalVars::gameProfile, "desktop");
}

// A maker that names both systems, "Android iOS", gets the ios profile, so iOS has to win over
// Android. Phones run without anti-aliasing and keep the screen awake; the desktop profile uses 2
// and lets it sleep.
TEST_F(MainTest, ProfileFollowsTheDevice) {
    struct Case {
        platform::DeviceInfo d;
        const char* profile;
        bool mobile;
        double antiAlias;
        bool awake;
    } cases[] = {
        {device("Linux"), "desktop", false, 2, false},
        {device("Windows"), "desktop", false, 2, false},
        {device("Linux", 1920, 1080, false), "desktop", false, 2, false}, // in a browser
        {device("Macintosh"), "desktop", false, 2, false},
        {device("Android Linux", 480, 800), "android", true, 0, true},
        {device("Android Linux", 1600, 2560), "android", true, 0, true},
        {device("iOS", 750, 1334), "ios", true, 0, true},
        {device("Android iOS", 750, 1334), "ios", true, 0, true},
    };
    for (const auto& c : cases) {
        freshRun();
        // Switched off beforehand, so that the check below shows start-up switching it on.
        GlobalVars::fancyEffectsOn = false;
        boot(c.d);
        app->advance(FRAME);
        EXPECT_EQ(GlobalVars::gameProfile, c.profile) << c.d.manufacturer;
        EXPECT_EQ(GlobalVars::isMobile, c.mobile) << c.d.manufacturer;
        EXPECT_EQ(GlobalVars::antiAliasValue, c.antiAlias) << c.d.manufacturer;
        EXPECT_EQ(app->keepAwake(), c.awake) << c.d.manufacturer;
        EXPECT_TRUE(GlobalVars::fancyEffectsOn) << c.d.manufacturer;
        main.reset();
        app.reset();
    }
}

TEST_F(MainTest, DisplayRootComes500msAfterStartUpOnEveryProfile) {
    for (auto d : {device("Linux"), device("Android Linux", 480, 800), device("iOS", 750, 1334)}) {
        freshRun();
        boot(d);
        app->advance(FRAME); // start-up runs in this frame
        // Stops about 467 ms after the start-up frame, when the root must still be missing. The
        // two frames further down make up the rest of the 500 ms.
        app->advance(Main::ROOT_DELAY_MS - 2 * FRAME);
        EXPECT_EQ(main->portal(), nullptr) << d.manufacturer;
        EXPECT_TRUE(main->preloaderShowing());
        app->advance(2 * FRAME);
        ASSERT_NE(main->portal(), nullptr) << d.manufacturer;
        EXPECT_TRUE(main->portal()->onStage());
        EXPECT_TRUE(main->frameworkRunning());
        EXPECT_FALSE(main->preloaderShowing()) << "the preloader never covers the game";
        main.reset();
        app.reset();
    }
}

// The first two cases differ in stageW alone: 1025 / 800 gives a scale of 1.28125 and 1024 / 800
// gives 1.28, while the full screen size stays with the window. Halves and sizes are cut to whole
// numbers, so 1025 has its centre at 512, and a width of 1365 has its centre at 682.
TEST_F(MainTest, StageMetricsFromTheStageWidthAndTheWindow) {
    struct Case {
        double windowW, windowH;
        int stageW;
        int fullW, fullH, fullWC, fullHC;
        double scale;
    } cases[] = {
        {1024, 768, 1025, 1024, 768, 512, 384, 1.28125}, {1024, 768, 1024, 1024, 768, 512, 384, 1.28},
        {1280, 768, 1024, 1280, 768, 640, 384, 1.28},   // wider: more world on the sides
        {1920, 1080, 1024, 1365, 768, 682, 384, 1.28},  // 1920/1.40625 = 1365.33
        {1024, 1024, 1024, 1024, 1024, 512, 512, 1.28}, // taller
    };
    for (const auto& c : cases) {
        freshRun();
        boot(device("Linux"), {}, c.windowW, c.windowH);
        GlobalVars::stageW = c.stageW;
        // Called by hand after stageW is changed and with no frame in between, so the numbers
        // below come from this call.
        main->doStageGlobals();
        EXPECT_EQ(GlobalVars::stageWC, 512);
        EXPECT_EQ(GlobalVars::stageHC, 384);
        EXPECT_EQ(GlobalVars::fullScreenW, c.fullW) << c.windowW;
        EXPECT_EQ(GlobalVars::fullScreenH, c.fullH) << c.windowW;
        EXPECT_EQ(GlobalVars::fullScreenWC, c.fullWC) << c.windowW;
        EXPECT_EQ(GlobalVars::fullScreenHC, c.fullHC) << c.windowW;
        EXPECT_DOUBLE_EQ(GlobalVars::stageScale, c.scale);
        main.reset();
        app.reset();
    }
}

TEST_F(MainTest, FullScreenSwitchOnlyOnTheDesktop) {
    start();
    GlobalVars::runFullScreen = true;
    main->toggleFullScreen();
    EXPECT_TRUE(app->isFullScreen());
    GlobalVars::runFullScreen = false;
    main->toggleFullScreen();
    EXPECT_FALSE(app->isFullScreen());

    freshRun();
    main.reset();
    app.reset();
    start(device("Android Linux", 480, 800));
    GlobalVars::runFullScreen = true;
    // A width no window has. If the call went on to work out the metrics again on a phone, it
    // would be overwritten.
    GlobalVars::fullScreenW = -1;
    main->toggleFullScreen();
    EXPECT_FALSE(app->isFullScreen());
    EXPECT_EQ(GlobalVars::fullScreenW, -1) << "nothing at all happens on a phone";
}

TEST_F(MainTest, DesktopKeys) {
    start();
    // Full screen is switched on first, so that the check after Escape can tell that the key was
    // used for the quit prompt alone.
    app->setFullScreen(true);
    key(KeyboardEvent::ESCAPE);
    EXPECT_EQ(menu->quitPrompts, 1);
    EXPECT_TRUE(app->isFullScreen()) << "Escape does not leave full screen";

    int others = 0;
    // Listens on the stage beside the game's own key handling. Its count stays at 0 because the
    // press is stopped before it gets here.
    app->stage().addEventListener(platform::Event::KEY_DOWN, [&](platform::Event&) { ++others; });
    key('A');
    EXPECT_EQ(others, 0) << "every key press is consumed";

    GlobalVars::introPlaying = true;
    key(KeyboardEvent::ESCAPE);
    key('A');
    EXPECT_EQ(menu->quitPrompts, 1) << "keys do nothing while the intro plays";

    GlobalVars::introPlaying = false;
    // The fixture still holds the menu, so its count can be read after the global handle is
    // emptied.
    GlobalVars::currentMenu = nullptr;
    key(KeyboardEvent::ESCAPE); // no menu: nothing happens
    EXPECT_EQ(menu->quitPrompts, 1);
}

TEST_F(MainTest, AndroidBackHomeAndMenuSuspendUntilReactivated) {
    for (int code : {KeyboardEvent::BACK, KeyboardEvent::HOME, KeyboardEvent::MENU}) {
        freshRun();
        start(device("Android Linux", 480, 800));
        // Neither an ordinary key nor Escape may suspend the game, which leaves the key under test
        // as the cause.
        key('A');
        key(KeyboardEvent::ESCAPE);
        EXPECT_FALSE(main->suspended());
        EXPECT_EQ(menu->quitPrompts, 0) << "Escape is a desktop key";
        key(code);
        EXPECT_TRUE(main->suspended()) << code;
        EXPECT_EQ(app->frameRate(), 0);
        // Keeping focus changes nothing; only a deactivation and activation resume.
        app->advance(1000);
        // The key has already suspended the game, so this deactivation must change nothing; the
        // activation that follows is what resumes it and brings back 60 frames a second.
        app->queueActivation(false);
        app->advance(FRAME);
        EXPECT_TRUE(main->suspended());
        app->queueActivation(true);
        app->advance(FRAME);
        EXPECT_FALSE(main->suspended()) << code;
        EXPECT_EQ(app->frameRate(), 60);
        main.reset();
        app.reset();
    }
}

TEST_F(MainTest, SuspendStopsFramesTweensAndSoundButNotTimersAndResumeRestoresThem) {
    start(device("Android Linux", 480, 800));
    auto sounds = std::make_shared<RecordingSounds>();
    GlobalVars::gameSounds = sounds;
    // Suspending sets the sound manager's volume to 0 but must leave this setting alone, since the
    // resume reads 0.75 back from it.
    GlobalVars::soundVolume = 0.75;
    int fired = 0, delayed = 0;
    // The timer counts milliseconds and the delayed call seconds, so they are due after 200 ms and
    // 500 ms. The handle is kept for the length of the test.
    auto timer = platform::Timer::once(200, [&] { ++fired; });
    platform::Tween::delayedCall(0.5, [&] { ++delayed; });

    app->queueActivation(false);
    app->advance(FRAME);
    EXPECT_EQ(sounds->calls, (std::vector<std::string>{"stopAll", "mute", "volume 0.00"}));
    EXPECT_TRUE(app->juggler().paused());
    EXPECT_FALSE(main->frameworkRunning());
    EXPECT_EQ(app->frameRate(), 0);
    EXPECT_FALSE(app->timersPaused());
    auto frames = app->frameCount();
    // Ten times as long as the delayed call needs. The timer fires in this stretch, and the
    // delayed call does not because the juggler is paused.
    app->advance(5000);
    EXPECT_EQ(app->frameCount(), frames) << "no frame work while suspended";
    EXPECT_EQ(fired, 1) << "millisecond timers run on while suspended";
    EXPECT_EQ(delayed, 0) << "delayed calls wait with the tweens";

    sounds->calls.clear();
    auto* headless = dynamic_cast<platform::HeadlessBackend*>(&app->backend());
    ASSERT_NE(headless, nullptr);
    int presents = headless->presents();
    app->queueActivation(true);
    app->advance(FRAME);
    EXPECT_EQ(headless->presents(), presents + 1) << "one frame drawn at once on resume";
    EXPECT_EQ(sounds->calls, (std::vector<std::string>{"unmute", "volume 0.75"}));
    EXPECT_FALSE(app->juggler().paused());
    EXPECT_TRUE(main->frameworkRunning());
    EXPECT_EQ(app->frameRate(), 60);
    // The 5000 ms of suspension do not count for the delayed call. With the few frames that ran
    // around it, 250 ms is short of its 500 ms, and the 500 ms after that take it past.
    app->advance(250);
    EXPECT_EQ(delayed, 0) << "the delayed call has time left after the resume";
    app->advance(500);
    EXPECT_EQ(delayed, 1);
}

TEST_F(MainTest, SuspendWithoutASoundManagerAndNoSuspendOffAndroid) {
    start(device("Android Linux", 480, 800));
    app->queueActivation(false);
    app->advance(FRAME);
    EXPECT_TRUE(main->suspended());

    for (auto d : {device("Linux"), device("iOS", 750, 1334)}) {
        freshRun();
        main.reset();
        app.reset();
        start(d);
        // The deactivation and the Back key arrive in the same frame, and neither suspends the
        // game on Linux or iOS.
        app->queueActivation(false);
        key(KeyboardEvent::BACK);
        EXPECT_FALSE(main->suspended()) << d.manufacturer;
        EXPECT_EQ(app->frameRate(), 60);
    }
}

// The two errors that stay hidden, one with the switch off and one for a null reference, must not
// use up the single showing, or the third error would not appear.
TEST_F(MainTest, ErrorOverlayShowsOnlyWithTheSwitchOnNeverForNullReferenceAndOnlyOnce) {
    start();
    throwLater([] { throw platform::RuntimeError(2007, "off"); });
    EXPECT_FALSE(overlayShowing()) << "error logs are off";

    GlobalVars::showErrorsOn = true;
    throwLater([] { throw platform::NullReferenceError("through an empty handle"); });
    EXPECT_FALSE(overlayShowing()) << "1009 never shows";

    throwLater([] { throw platform::RuntimeError(2007, "Parameter text must be non-null."); });
    ASSERT_TRUE(overlayShowing());
    const auto& d = app->device();
    // Id, maker and system come first, so the text starts "2007 Linux || Linux 1.0 || ", then the
    // banner, then the message on a line of its own.
    EXPECT_EQ(main->errorText()->text(), "2007 " + d.manufacturer + " || " + d.osName + " || " +
                                             Main::ERROR_BANNER + "\nParameter text must be non-null.");
    EXPECT_EQ(app->stage().childAt(app->stage().numChildren() - 1), main->errorText()) << "the text on top";
    EXPECT_EQ(main->errorText()->boxWidth(), GlobalVars::fullScreenW);
    EXPECT_EQ(main->errorText()->x(), 0);

    throwLater([] { throw std::runtime_error("second"); });
    EXPECT_EQ(main->errorText()->text().find("second"), std::string::npos) << "a second error adds nothing";

    key(KeyboardEvent::ESCAPE);
    EXPECT_TRUE(overlayShowing()) << "Escape does not clear it";
    key('X');
    EXPECT_FALSE(overlayShowing());
    main->clearErrorLog(); // nothing on screen: nothing happens

    // Clearing the overlay does not make room for another: the run has had its one error.
    throwLater([] { throw platform::RuntimeError(2007, "third"); });
    EXPECT_FALSE(overlayShowing()) << "only the first error of a run shows";
}

// The overlay test builds its text from the constant and would pass with any wording, so the
// wording itself is pinned here. A change to the banner has to be made in both places.
TEST_F(MainTest, ErrorBannerWordForWord) {
    EXPECT_EQ(
        Main::ERROR_BANNER,
        "You are seeing this error because ERROR LOGS are ON.\n\nPlease note that most of the time 1009 "
        "Errors are harmless and will fail silently with ERROR LOGS TURNED off. If you see other error "
        "codes, you may have to restart the game.\n\n<<<<<<<< PRESS ANY KEY TO CLEAR >>>>>>>\n\n****** "
        "ERROR LOG BELOW ********\n\n");
}

TEST_F(MainTest, OverlayStaysOnMobileWhateverTheKeys) {
    start(device("iOS", 750, 1334));
    GlobalVars::showErrorsOn = true;
    throwLater([] { throw std::runtime_error("boom"); });
    ASSERT_TRUE(overlayShowing());
    EXPECT_EQ(main->errorText()->text().substr(0, 2), "0 ") << "errors that are not ours carry id 0";
    // The text starts with the id, and a standard exception has none of its own to give.
    key('X');
    EXPECT_TRUE(overlayShowing());
}

TEST_F(MainTest, WithoutAVideoTheSplashMovesOnAtOnce) {
    start();
    main->addVideo();
    // The end of the splash is put off to the next frame, so a menu that asks for the video is not
    // torn down in the middle of its own call.
    EXPECT_EQ(menu->endScreens, 0) << "never inside the call";
    app->advance(FRAME);
    EXPECT_EQ(menu->endScreens, 1);
    main->removeVideo(); // no video playing: nothing
    app->advance(FRAME);
    EXPECT_EQ(menu->endScreens, 1);
}

TEST_F(MainTest, IntroVideoPlaysToItsLastFrameThenEndsTheSplash) {
    Main::Options o;
    o.introVideo = [] {
        std::vector<platform::TexturePtr> frames;
        // Six frames at 60 a second last 100 ms. The three frames advanced first, 50 ms, leave the
        // video running, and the ten after them carry it past its end. At 512 wide it is half the
        // stage, so it has to be stretched.
        for (int i = 0; i < 6; ++i)
            frames.push_back(platform::Texture::solid(512, 384, 0xFF000000u + i));
        return std::make_shared<platform::MovieClip>(frames, 60);
    };
    boot(device("Linux"), o);
    // The same wait as in start(), written out because start() takes no options and the video has
    // to be handed to boot().
    app->advance(FRAME + Main::ROOT_DELAY_MS + 2 * FRAME);
    GlobalVars::currentMenu = menu;
    GlobalVars::runFullScreen = false;
    main->addVideo();
    ASSERT_TRUE(main->videoPlaying());
    auto clip = app->stage().getChildByName("IntroVideoMC");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->y(), 96) << "windowed";
    EXPECT_DOUBLE_EQ(clip->width(), 1024) << "a narrow video is stretched to the stage";
    app->advance(3 * FRAME);
    EXPECT_EQ(menu->endScreens, 0);
    app->advance(10 * FRAME);
    EXPECT_FALSE(main->videoPlaying());
    EXPECT_EQ(menu->endScreens, 1);
    EXPECT_EQ(app->stage().getChildByName("IntroVideoMC"), nullptr);
}

TEST_F(MainTest, ExitEndsTheApplication) {
    start();
    // This leaves a request on the App and does not end the process, so the App can still be asked
    // about it.
    main->exitApp();
    EXPECT_TRUE(app->exitRequested());
}
} // namespace
