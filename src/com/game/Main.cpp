#include "com/game/Main.h"

#include "com/game/GlobalVars.h"
#include "com/game/menu/BaseMenu.h"
#include "com/game/menu/GamePortal.h"
#include "com/game/misc/GameProfile.h"
#include "com/twsTools/utils/PhoneTypes.h"
#include "com/twsTools/utils/SoundManager.h"
#include "com/twsTools/utils/UNumber.h"
#include "platform/backend/Backend.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/runtime/App.h"
#include "platform/runtime/Log.h"
#include "platform/services/IntroVideoPlayer.h"
#include "platform/tween/Tween.h"

#include <cmath>

const std::string Main::PRELOADER_TEXT = "Preparing assets ...";

const std::string Main::ERROR_BANNER =
    "You are seeing this error because ERROR LOGS are ON.\n\nPlease note that most of the time 1009 Errors "
    "are "
    "harmless and will fail silently with ERROR LOGS TURNED off. If you see other error codes, you may have "
    "to "
    "restart the game.\n\n<<<<<<<< PRESS ANY KEY TO CLEAR >>>>>>>\n\n****** ERROR LOG BELOW ********\n\n";

Main::Main(platform::App& app, Options options) : app_(app), options_(std::move(options)) {
    GlobalVars::ROOT = this;
    // Vertical sync is left to the backend, which paces frames itself.
    app_.setUncaughtErrorHandler([this](const platform::UncaughtError& e) { catchError(e); });

    preloaderMovie = std::make_shared<platform::Sprite>();
    preloaderMovie->setName("preloaderMovie");
    auto text = std::make_shared<platform::TextField>(1024, 60, PRELOADER_TEXT, "serif", 28, 0xFFFFFF);
    text->setName("loadingText");
    text->setY(354);
    preloaderMovie->addChild(text);
    app_.stage().addChild(preloaderMovie);
    loadListener_ = preloaderMovie->addEventListener(platform::Event::ENTER_FRAME,
                                                     [this](platform::Event&) { trackLoading(); });
    listenOnStage(platform::Event::RESIZE, [this](platform::Event&) { screenResized(); });
}

Main::~Main() {
    life_.end();
    app_.setUncaughtErrorHandler({});
    // Every way of quitting returns from main() here, then the App goes, then
    // the program's statics. The shared state holds the game (the portal, its
    // menus and their buttons): it goes now, not among the statics, which
    // would leave it to run after those it uses are gone.
    GlobalVars::releaseHandles();
    if (preloaderMovie) preloaderMovie->removeFromParent(true);
    if (GlobalVars::ROOT == this) GlobalVars::ROOT = nullptr;
}

std::shared_ptr<platform::TextField> Main::loadingText() const {
    if (!preloaderMovie || preloaderMovie->numChildren() == 0) return nullptr;
    return std::dynamic_pointer_cast<platform::TextField>(preloaderMovie->childAt(0));
}

bool Main::preloaderShowing() const {
    return preloaderMovie && preloaderMovie->onStage();
}

void Main::trackLoading() {
    LoadProgress p = options_.loadProgress ? options_.loadProgress() : LoadProgress{};
    double share = p.bytesTotal > 0 ? p.bytesLoaded / p.bytesTotal : 1.0;
    // The text comes before the test, so the last one shows 100.
    if (auto text = loadingText())
        text->setText(PRELOADER_TEXT + UNumber::toString(std::ceil(share * 100)) + "%");
    if (p.bytesLoaded >= p.bytesTotal) {
        preloaderMovie->removeEventListener(platform::Event::ENTER_FRAME, loadListener_);
        initMain();
    }
}

void Main::initMain() {
    PhoneTypes::setDevice(app_.device());
    PhoneTypes::CURRENT_DEVICE = PhoneTypes::DEVICE_DETECT;
    doStageGlobals();
    GlobalVars::fps = static_cast<int>(FRAME_RATE);
    app_.setFrameRate(GlobalVars::fps);
    // The stored setting, read later by the display root, overrides this.
    GlobalVars::fancyEffectsOn = true;
    chooseProfile();
    GamePortal::drawPreloaderAhead();
}

void Main::chooseProfile() {
    auto later = [this](void (Main::*step)()) {
        setupTimer_ = platform::Timer::once(ROOT_DELAY_MS, life_.token(), [this, step] { (this->*step)(); });
    };
    if (PhoneTypes::isIOS()) {
        app_.setKeepAwake(true);
        GlobalVars::gameProfile = GameProfile::IOS;
        GlobalVars::isMobile = true;
        later(&Main::Init_Mobile);
    } else if (PhoneTypes::isAndroid()) {
        app_.setKeepAwake(true);
        GlobalVars::gameProfile = GameProfile::ANDROID;
        GlobalVars::isMobile = true;
        later(&Main::Init_Mobile);
    } else {
        GlobalVars::isMobile = false;
        GlobalVars::fancyEffectsOn = true;
        GlobalVars::antiAliasValue = 2;
        Init_Desktop();
    }
}

void Main::Init_Mobile() {
    // Multi-touch and the ban on running in the background need nothing of
    // our runtime: one touch is all it gives, and it never runs hidden.
    createFramework();
    if (GlobalVars::gameProfile == GameProfile::ANDROID) setAwakeListeners();
}

void Main::Init_Desktop() {
    listenOnStage(platform::Event::KEY_DOWN,
                  [this](platform::Event& e) { onDesktopKeyDown(static_cast<platform::KeyboardEvent&>(e)); });
    setupTimer_ = platform::Timer::once(ROOT_DELAY_MS, life_.token(), [this] { createFramework(); });
}

void Main::listenOnStage(const std::string& type, std::function<void(platform::Event&)> fn) {
    app_.stage().addEventListener(type, life_.token(), std::move(fn));
}

void Main::createFramework() {
    if (portal_) return;
    portal_ = std::make_shared<GamePortal>();
    // The game's display lies under the entry object's own views.
    app_.stage().addChildAt(portal_, 0);
    onRootCreated();
}

void Main::onRootCreated() {
    // The preloader never covers the game.
    if (preloaderMovie) preloaderMovie->removeFromParent();
    doStageGlobals();
    frameworkRunning_ = true;
}

void Main::doStageGlobals() {
    platform::Viewport v = app_.viewport();
    GlobalVars::stageWC = UNumber::toInt(GlobalVars::stageW * 0.5);
    GlobalVars::stageHC = UNumber::toInt(GlobalVars::stageH * 0.5);
    GlobalVars::fullScreenW = UNumber::toInt(v.screenWidthInStage());
    GlobalVars::fullScreenH = UNumber::toInt(v.screenHeightInStage());
    // The stage's edges seen from the screen's top-left corner.
    GlobalVars::fullScreenWC = UNumber::toInt(-v.screenLeft() + GlobalVars::stageWC);
    GlobalVars::fullScreenHC = UNumber::toInt(-v.screenTop() + GlobalVars::stageHC);
    GlobalVars::stageScale = GlobalVars::stageW / 800.0;
}

void Main::screenResized() {
    doStageGlobals();
    if (txtQuad) txtQuad->setSize(GlobalVars::fullScreenW, GlobalVars::fullScreenH);
    if (txt_error) txt_error->setBoxSize(GlobalVars::fullScreenW, GlobalVars::fullScreenH);
    platform::Event changed(GlobalVars::SCREEN_METRICS_CHANGED);
    app_.stage().broadcastEvent(changed);
}

void Main::toggleFullScreen() {
    if (GlobalVars::gameProfile != GameProfile::DESKTOP) return;
    app_.setFullScreen(GlobalVars::runFullScreen);
    doStageGlobals();
}

void Main::exitApp() {
    app_.exit(0);
}

void Main::setAwakeListeners() {
    listenOnStage(platform::Event::ACTIVATE, [this](platform::Event&) { restartGame(); });
    listenOnStage(platform::Event::DEACTIVATE, [this](platform::Event&) { stopGame(); });
    listenOnStage(platform::Event::KEY_DOWN,
                  [this](platform::Event& e) { onKeyDown(static_cast<platform::KeyboardEvent&>(e)); });
}

void Main::onKeyDown(platform::KeyboardEvent& e) {
    int k = e.keyCode();
    if (k == platform::KeyboardEvent::BACK || k == platform::KeyboardEvent::HOME ||
        k == platform::KeyboardEvent::MENU)
        stopGame();
}

void Main::onDesktopKeyDown(platform::KeyboardEvent& e) {
    // Every key is ours: no default action (such as Escape leaving full
    // screen) and no other listener.
    e.preventDefault();
    e.stopImmediatePropagation();
    if (GlobalVars::introPlaying) return;
    if (e.keyCode() == platform::KeyboardEvent::ESCAPE) {
        if (GlobalVars::currentMenu) GlobalVars::currentMenu->doQuitPrompt();
    } else {
        clearErrorLog();
    }
}

void Main::stopGame() {
    if (auto sounds = GlobalVars::gameSounds) {
        sounds->stopAllSounds();
        sounds->muteAll(true);
        sounds->setGlobalVolume(0);
    }
    platform::Tween::pauseAll();
    app_.juggler().setPaused(true);
    frameworkRunning_ = false;
    app_.setFrameRate(0);
    // Millisecond timers run on, as they do whenever tweens are paused; only
    // the juggler's delayed calls wait for the resume.
    suspended_ = true;
}

void Main::restartGame() {
    frameworkRunning_ = true;
    // One frame at once, so the screen is not stale until the next one.
    app_.backend().present(app_.stage());
    app_.setFrameRate(GlobalVars::fps);
    if (auto sounds = GlobalVars::gameSounds) {
        sounds->muteAll(false);
        sounds->setGlobalVolume(GlobalVars::soundVolume);
    }
    app_.juggler().setPaused(false);
    platform::Tween::resumeAll();
    suspended_ = false;
}

void Main::catchError(const platform::UncaughtError& error) {
    // The runtime has logged it already; the game goes on.
    if (!GlobalVars::showErrorsOn || error.errorId == platform::NullReferenceError::ID || errorShownOnce_)
        return;
    errorShownOnce_ = true;

    const platform::DeviceInfo& d = app_.device();
    std::string text = std::to_string(error.errorId) + " " + d.manufacturer + " || " + d.osName + " || " +
                       ERROR_BANNER + "\n" + error.message;
    double w = GlobalVars::fullScreenW, h = GlobalVars::fullScreenH;
    txtQuad = std::make_shared<platform::Quad>(w, h, 0xFFFFFF);
    txtQuad->setName("txtQuad");
    txtQuad->setAlpha(0.8);
    txt_error = std::make_shared<platform::TextField>(w, h, text, "serif", 16, 0x000000);
    txt_error->setName("txt_error");
    txt_error->setAutoScale(true);
    txt_error->setHAlign(platform::HAlign::Left);
    txt_error->setVAlign(platform::VAlign::Top);
    app_.stage().addChild(txtQuad);
    app_.stage().addChild(txt_error);
}

void Main::clearErrorLog() {
    if (!txtQuad || !txtQuad->onStage()) return;
    txtQuad->removeFromParent(true);
    txt_error->removeFromParent(true);
}

void Main::addVideo() {
    if (introMC) return;
    std::shared_ptr<platform::MovieClip> clip = options_.introVideo ? options_.introVideo() : nullptr;
    if (!clip) {
        // No video on this machine: the player says so at once, and the
        // splash moves on as if it had ended (never inside this call).
        platform::IntroVideoPlayer().play(
            [this] { videoTimer_ = platform::Timer::once(0, life_.token(), [this] { endSplashScreen(); }); });
        return;
    }
    introMC = clip;
    introMC->setName("IntroVideoMC");
    auto& stage = app_.stage();
    if (introMC->width() < stage.stageWidth()) {
        introMC->setWidth(stage.stageWidth());
        introMC->setHeight(stage.stageHeight());
    }
    introMC->setPosition(0, GlobalVars::runFullScreen ? 0 : 96);
    stage.addChild(introMC);
    app_.juggler().add(introMC);
    introMC->play();
    videoListener_ =
        introMC->addEventListener(platform::Event::ENTER_FRAME, [this](platform::Event&) { checkVideo(); });
}

void Main::checkVideo() {
    if (introMC && introMC->currentFrame() >= introMC->numFrames() - 1) removeVideo();
}

void Main::removeVideo() {
    if (!introMC) return;
    auto clip = std::move(introMC);
    introMC = nullptr;
    clip->removeEventListener(platform::Event::ENTER_FRAME, videoListener_);
    clip->stop();
    app_.juggler().remove(clip.get());
    clip->removeFromParent(true);
    endSplashScreen();
}

void Main::endSplashScreen() {
    if (GlobalVars::currentMenu) GlobalVars::currentMenu->endScreen();
}
