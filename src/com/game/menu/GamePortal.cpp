/*
 * Brings the game up and then moves it from menu to menu. init waits for the stage width,
 * createPreInitImage fades in the preloader, and the end of that fade calls initPortal, which
 * queues the set-up steps and works through them in short slices until gameReady opens the first
 * menu. After that navMenuTo starts a short delay, continueNavMenuTo builds the menu, and
 * removeFromMenusOnScreen asks for the next one when the last has gone. Several objects made here
 * are also published through GlobalVars, where later steps look for them.
 */
#include "com/game/menu/GamePortal.h"

#include "com/game/GlobalVars.h"
#include "com/game/Main.h"
#include "com/game/menu/BaseMenu.h"
#include "com/game/menu/MenuRegistry.h"
#include "com/game/menu/PublisherMenu.h"
#include "com/game/misc/AdsOverlay.h"
#include "com/game/misc/CursorImages.h"
#include "com/game/misc/GameProfile.h"
#include "com/game/misc/MenuName.h"
#include "com/game/misc/MoreGamesOverlay.h"
#include "com/game/tomes/tomeOfKnowledge.h"
#include "com/game/tomes/tomeOfTime.h"
#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/animation/PicturesAhead.h"
#include "com/twsTools/animation/particles/FXParticleLayer.h"
#include "com/twsTools/animation/particles/GameParticleLayer.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "com/twsTools/utils/BackEnd.h"
#include "com/twsTools/utils/MusicManager.h"
#include "com/twsTools/utils/SoundManager.h"
#include "com/twsTools/utils/UNumber.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Clip.h"
#include "platform/runtime/App.h"
#include "platform/runtime/FrameLog.h"
#include "platform/runtime/Log.h"
#include "platform/tween/Tween.h"

#include <algorithm>
#include <chrono>
#include <functional>

namespace {
// Dereferences the current application without a check, so it may be used only while one is
// running; the constructor tests for that before it calls init.
platform::App& app() {
    return *platform::App::current();
}
} // namespace

GamePortal::GamePortal() {
    setName("GamePortal");
    addEventListener(platform::Event::ENTER_FRAME, [this](platform::Event&) { processCue(); });
    addEventListener(GlobalVars::SCREEN_METRICS_CHANGED, [](platform::Event&) { fitWorldEdge(); });
    if (GlobalVars::isMobile) {
        // The mobile services are put in place before init, because setupAdverts later asks them
        // what is available.
        adverts_ = platform::AdvertsService::mobileStandIn();
        mobileServices_ = platform::MobileServicesCheck::mobileStandIn();
    }
    // A portal made outside a running application (a record under test) has
    // no stage to wait for.
    if (platform::App::current()) init();
}

GamePortal::~GamePortal() = default;

void GamePortal::processCue() {
    keepLoadingScreenOnTop();
}

// ---- Start-up ----

void GamePortal::init() {
    const double nativeWidth = app().viewport().windowWidth;
    const bool widthKnown = static_cast<int>(nativeWidth) != GlobalVars::stageW;
    // The starting value of stageW serves as the marker for a width not yet known, so it must not
    // be overwritten before this comparison. A window that really has that width never differs
    // from it, and the poll limit is what lets start-up go on.
    if (widthKnown || stagePolls_ >= MAX_STAGE_POLLS) {
        if (!widthKnown)
            platform::logInfo("The native stage is 1025 units wide; start-up goes on with that width.");
        stage_timer.cancel();
        GlobalVars::stageW = 1024;
        createPreInitImage();
        return;
    }
    stage_timer.cancel();
    ++stagePolls_;
    stage_timer = platform::Timer::once(STAGE_POLL_MS, lifeToken(), [this] { init(); });
}

void GamePortal::fitWorldEdge() {
    // The runtime fits the stage into the window itself; its edges are read here.
    const platform::Viewport v = app().viewport();
    // Minus half the visible width, moved 2 units inwards: a width of 1200 gives -598, or -538 on
    // mobile with the extra 60.
    GlobalVars::worldLeftX =
        UNumber::toInt(-(v.screenWidthInStage() * 0.5) + 2) + (GlobalVars::isMobile ? 60 : 0);
}

void GamePortal::createPreInitImage() {
    fitWorldEdge();

    // Every frame of the clip is drawn; the picture shows the first.
    auto clip = platform::AssetLibrary::create(PRE_INIT_CLIP);
    auto picture = GameAssets::convertToImage(*clip, PRE_INIT_POOL, "preloaderMovie", 0, 0);
    picture->setTouchable(false);
    const platform::Rect b = picture->localBounds();
    // The pivot is the middle of the bottom edge, so the position below sets where the picture
    // stands, 120 units above the stage's lower edge. Adding b.x and b.y keeps this right when the
    // drawing does not begin at its own origin.
    picture->setPivotX(b.x + b.width / 2);
    picture->setPivotY(b.y + b.height);
    picture->setPosition(GlobalVars::stageWC, GlobalVars::stageH - 120);
    picture->setAlpha(0);
    preloaderMovie = picture;
    addChild(picture);
    // The set-up hangs on this fade: initPortal runs from its completion, after the half-second
    // delay and the one-second tween. The owner token ties the tween to the portal's life.
    platform::Tween::to(*picture, 1, {{"alpha", 1}}, "easeOutSine")
        ->delay(0.5)
        .owner(lifeToken())
        .onComplete([this] { initPortal(); });
    // The splash's pictures are made over the preloader's frames.
    PublisherMenu::drawPicturesAhead();
}

void GamePortal::drawPreloaderAhead() {
    // The pool, name and last two arguments have to stay the same as in createPreInitImage, which
    // uses the frames prepared here.
    PicturesAhead::drawAhead(platform::AssetLibrary::create(PRE_INIT_CLIP), PRE_INIT_POOL, "preloaderMovie",
                             0, 0);
}

void GamePortal::initPortal() {
    // The steps in order, a few milliseconds' worth each frame, so that no
    // frame of the window waits for all of them (they take 20-50 ms on a
    // busy machine). The splash is still asked for 100 ms after they began.
    setUpBegan_ = app().now();
    setUpQueue_.clear();
    // Steps run in the order they are queued, and some lean on earlier ones: writing the settings,
    // for instance, uses the back end that the settings step publishes.
    auto step = [this](const char* name, std::function<void()> fn) {
        setUpQueue_.push_back({name, std::move(fn)});
    };
    // Does no work, yet its name still goes into setUpSteps_ in its turn.
    step("fit the stage", [] {});
    step("fonts", [] { GameAssets::setupFonts(); });
    // Our sound layer always mixes with other applications' audio.
    step("ambient sound", [] {});
    step("adverts", [this] { setupAdverts(); });
    // shared_from_this needs a shared_ptr that already owns the portal. That cannot hold inside
    // the constructor, but this step runs only after the preloader's fade.
    step("publish the portal",
         [this] { GlobalVars::gamePortal = std::static_pointer_cast<GamePortal>(shared_from_this()); });
    step("settings", [this] {
        // A back end that is already published is kept, and its settings are not loaded a second
        // time.
        if (GlobalVars::backEnd) return;
        backEnd = std::make_shared<BackEnd>();
        addChild(backEnd);
        GlobalVars::backEnd = backEnd;
        backEnd->loadSettings();
    });
    // Decided while the queue is being filled, before the first step has run, so nothing a step
    // changes can affect it.
    if (GlobalVars::gameProfile == GameProfile::DESKTOP && GlobalVars::ROOT)
        step("display state", [] {
            GlobalVars::ROOT->toggleFullScreen();
            // A screen of another shape asks for the splash's pictures anew.
            PublisherMenu::drawPicturesAhead();
        });
    step("menus on screen", [this] { menusOnScreen.clear(); });
    step("sounds", [] {
        GlobalVars::initSounds();
        GlobalVars::gameSounds->setGlobalVolume(GlobalVars::soundVolume);
    });
    step("tables", [] {
        tomeOfKnowledge::setupTome();
        tomeOfTime::setupTome();
    });
    step("cursors", [this] { registerCursors(); });
    step("particle layers", [this] { makeParticleLayers(); });
    step("write the settings", [] { GlobalVars::backEnd->saveSettings(); });
    step("schedule the splash", [this] {
        // Time already spent on the steps comes off the delay: with a delay of 100 ms, 40 ms of
        // work leaves 60, while 150 ms of work leaves 0 rather than a negative wait.
        const double left = std::max(0.0, NAV_DELAY_MS - (app().now() - setUpBegan_));
        readyTimer_ = platform::Timer::once(left, lifeToken(), [this] { gameReady(); });
    });
    step("music", [this] {
        musicManager = std::make_shared<MusicManager>();
        GlobalVars::musicManager = musicManager;
    });
    // The first slice runs at once; a stepper joins the juggler only when steps are left for later
    // frames.
    runSetUpSteps();
    if (!setUpDone()) app().juggler().add(std::make_shared<SetUpStepper>(lifeToken(), this));
}

void GamePortal::runSetUpSteps() {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    // At least one step runs in each call, however long it takes, so the queue always moves on.
    // The time is looked at between steps only, and a long step can therefore overrun the frame's
    // share.
    do {
        if (setUpQueue_.empty()) return;
        // The step leaves the queue before it runs, so a nested call could not start it a second
        // time, and the function stays alive in this local until it returns.
        SetUpStep next = std::move(setUpQueue_.front());
        setUpQueue_.pop_front();
        setUpSteps_.push_back(next.name);
        next.run();
    } while (std::chrono::duration<double, std::milli>(Clock::now() - start).count() < SET_UP_FRAME_MS);
}

// The portal is held as a plain pointer, which does not keep it alive. The token tells whether it
// still exists and must be tested before each use of the pointer.
GamePortal::SetUpStepper::SetUpStepper(platform::LifeToken portalAlive, GamePortal* portal)
    : portalAlive_(std::move(portalAlive)), portal_(portal) {}

void GamePortal::SetUpStepper::advanceTime(double) {
    if (!portalAlive_.expired()) portal_->runSetUpSteps();
}

bool GamePortal::SetUpStepper::finished() const {
    // The order matters: once the token has expired, the portal is not touched.
    return portalAlive_.expired() || portal_->setUpDone();
}

// The music step is queued behind the one that starts this timer, so steps can still be waiting
// when it fires. They are then finished here in one go, without waiting for further frames.
void GamePortal::gameReady() {
    // Never before the set-up has finished.
    while (!setUpDone())
        runSetUpSteps();
    navMenuTo(MenuName::PUBLISHER_MENU);
}

void GamePortal::setupAdverts() {
    // Missing mobile services end the matter on the Android profile only, with a dialog if the
    // user can put it right. Other profiles go on to the advert service's own checks.
    if (mobileServices_.availability() != platform::MobileServicesStatus::Success &&
        GlobalVars::gameProfile == GameProfile::ANDROID) {
        if (mobileServices_.isUserResolvable()) mobileServices_.showErrorDialog();
        return;
    }
    if (!adverts_.isSupported() || !adverts_.isNetworkSupported(ADVERT_NETWORK)) return;
    // The callback may come after the portal has gone, so it carries the life token and tests it
    // before it touches this.
    auto alive = lifeToken();
    adverts_.initialise(ADVERT_NETWORK, [this, alive] {
        if (!alive.expired()) createAdsOverlay();
    });
}

void GamePortal::createAdsOverlay() {
    // A repeated callback keeps the overlay that already exists.
    if (!adsOverlay) adsOverlay = std::make_shared<AdsOverlay>();
}

void GamePortal::registerCursors() {
    app().registerCursor(CUSTOM_CURSOR, CursorImages::MouseCursorImage(), 0, 0);
    app().registerCursor(HOURGLASS_CURSOR, CursorImages::MouseCursorHourglassImage(), 0, 0);
    setCursor(CUSTOM_CURSOR);
}

void GamePortal::makeParticleLayers() {
    gameParticleLayer = std::make_shared<GameParticleLayer>();
    GlobalVars::gameParticleLayer = gameParticleLayer;
    fxParticleLayer = std::make_shared<FXParticleLayer>();
    GlobalVars::fxParticleLayer = fxParticleLayer;
    particleLayersToTop();
}

// Called again after each new menu goes on the stage, so that the layers are added later than the
// menu and the FX layer last of all.
void GamePortal::particleLayersToTop() {
    platform::Stage& stage = app().stage();
    if (gameParticleLayer) stage.addChild(gameParticleLayer);
    if (fxParticleLayer) stage.addChild(fxParticleLayer);
}

void GamePortal::setCursor(const std::string& name) {
    app().setCursor(name);
}

// ---- Navigation ----

void GamePortal::navMenuTo(const std::optional<std::string>& newMenu,
                           const std::optional<std::string>& lastMenu) {
    if (gameParticleLayer) gameParticleLayer->killParticles();
    // A newer request replaces one still waiting, so of two calls within the delay only the second
    // opens a menu. The names are captured by value because the caller's strings may be gone when
    // the timer fires.
    navTimeDelay.cancel();
    navTimeDelay = platform::Timer::once(NAV_DELAY_MS, lifeToken(),
                                         [this, newMenu, lastMenu] { continueNavMenuTo(newMenu, lastMenu); });
    setCursor(HOURGLASS_CURSOR);
}

void GamePortal::continueNavMenuTo(const std::optional<std::string>& newMenu,
                                   const std::optional<std::string>& lastMenu) {
    if (!newMenu) return;
    // A missing or empty last menu leaves the remembered name alone.
    if (lastMenu && !lastMenu->empty()) GlobalVars::lastMenuName = *lastMenu;
    // No forced memory collection: nothing here collects garbage.
    TexturePack::deleteTexturePack(GameAssets::OVERFLOW_POOL);
    std::string name = *newMenu;
    if (!MenuRegistry::knows(name)) {
        // Better the title screen than a blank one.
        platform::logError("No menu is registered as \"" + name + "\"; opening " + MenuName::MAIN_MENU +
                           " instead.");
        name = MenuName::MAIN_MENU;
    }
    // Stored before the menu is built, so code run during the build already sees the new name.
    // After an unknown request it holds the title screen's name, which removeFromMenusOnScreen
    // would then reopen.
    GlobalVars::currentMenuName = name;
    platform::FrameLog::setScene(name);
    std::shared_ptr<BaseMenu> menu = MenuRegistry::build(name);
    menu->setName(name);
    app().stage().addChild(menu);
    particleLayersToTop();
    menusOnScreen.push_back(menu);
    setCursor(CUSTOM_CURSOR);
}

void GamePortal::removeFromMenusOnScreen(BaseMenu* menu) {
    auto it = std::find_if(menusOnScreen.begin(), menusOnScreen.end(),
                           [menu](const std::shared_ptr<BaseMenu>& m) { return m.get() == menu; });
    // The list shares ownership of the menu, so this may drop its last owner; the pointer must not
    // be used afterwards.
    if (it != menusOnScreen.end()) menusOnScreen.erase(it);
    // With no menu left, the one named in currentMenuName is opened. A closing menu that wants a
    // different successor has to write its name there first.
    if (menusOnScreen.empty()) navMenuTo(GlobalVars::currentMenuName);
}

void GamePortal::fadeInFilter(const std::optional<std::string>& phaseName) {
    if (!phaseName) return;
    std::string phase = *phaseName;
    // No member keeps this timer, so it is detached to run by itself, while the life token still
    // ties it to the portal. The current menu is looked up when it fires, so the phase goes to
    // whichever menu is current by then.
    platform::Timer::once(PHASE_RELAY_MS, lifeToken(), [phase] {
        if (GlobalVars::currentMenu) GlobalVars::currentMenu->changeGamePhaseAfterFilter(phase);
    }).detach();
}

// ---- Services ----

void GamePortal::killPreloaderMovie() {
    if (!preloaderMovie) return;
    // The picture leaves the display before its texture pack is deleted, so it is not left on the
    // stage without its frames. Clearing the pointer makes a second call harmless.
    preloaderMovie->removeFromParent(true);
    preloaderMovie = nullptr;
    TexturePack::deleteTexturePack(PRE_INIT_POOL, "preloaderMovie");
}

void GamePortal::showAdsOverlay(bool showReward) {
    // Until the advert service has answered there is no overlay, and the request is dropped.
    if (adsOverlay) adsOverlay->showAd(showReward);
}

void GamePortal::hideAdsOverlay() {
    if (adsOverlay) adsOverlay->removeFromParent();
}

void GamePortal::showMoreGames() {
    moreGamesOverlay = std::make_shared<MoreGamesOverlay>();
    app().stage().addChild(moreGamesOverlay);
}

void GamePortal::killMoreGames() {
    if (moreGamesOverlay) {
        // Moving the pointer out empties the member before killMe runs, so a call back into this
        // method finds nothing left to close.
        auto overlay = std::move(moreGamesOverlay);
        overlay->killMe();
    }
    if (GlobalVars::currentMenu) GlobalVars::currentMenu->activateButtons();
}

void GamePortal::toggleSound() {
    // The choice is flipped even when no sound layer exists yet.
    GlobalVars::soundOn = !GlobalVars::soundOn;
    auto sounds = GlobalVars::gameSounds;
    if (!sounds) return;
    sounds->muteAll(!GlobalVars::soundOn);
    sounds->setGlobalVolume(GlobalVars::soundOn ? GlobalVars::soundVolume : 0);
}

void GamePortal::toggleMusic() {
    auto sounds = GlobalVars::gameSounds;
    if (sounds) sounds->setGlobalVolume(GlobalVars::soundVolume);
    double& v = GlobalVars::musicVolume;
    // Quarters are exact in a double, so these comparisons can be relied on. Starting from 0.5,
    // successive calls give 0.75, 1, 0, 0.25 and 0.5 again.
    if (v == 0) {
        v = 0.25;
    } else if (v == 0.25) {
        v = 0.5;
    } else if (v == 0.5) {
        v = 0.75;
    } else if (v == 0.75) {
        v = 1;
    } else if (v == 1) {
        v = 0;
    }
    GlobalVars::musicOn = v != 0;
    if (auto music = GlobalVars::musicManager) {
        if (!GlobalVars::musicOn) {
            music->fadeOutGameMusic(0);
        } else {
            music->lastTheme = std::string();
            music->fadeOutGameMusic(0);
            // A theme has to be set before the next line dereferences it, as none may have been
            // chosen so far.
            if (!music->currentTheme) music->currentTheme = MusicManager::THEME_ETHEREAL;
            music->changeGameMusic(*music->currentTheme, 0, 1, 0, true);
        }
    }
    if (sounds) sounds->setGlobalVolume(GlobalVars::soundVolume);
}
