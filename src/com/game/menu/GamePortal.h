#pragma once
#include "platform/display/Sprite.h"
#include "platform/runtime/Lifetime.h"
#include "platform/runtime/Timer.h"
#include "platform/services/AdvertsService.h"
#include "platform/services/MobileServicesCheck.h"
#include "platform/tween/Animatable.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class BaseMenu;
class BackEnd;
class MusicManager;
class GameParticleLayer;
class FXParticleLayer;
class AdsOverlay;
class MoreGamesOverlay;
class LoadingScreen;

// The root of the game's display and its one long-lived hub. It waits for
// the native stage's real width, fades in the pre-init picture, sets up the
// shared services (fonts, adverts, settings, sounds, tables, cursors, the two
// particle layers, music) and opens the splash. From then on it switches
// the full-screen menus by class name: the newest request wins, 100 ms after
// it was made.
class GamePortal : public platform::Sprite {
public:
    static constexpr double NAV_DELAY_MS = 100;
    static constexpr double PHASE_RELAY_MS = 100;
    static constexpr double STAGE_POLL_MS = 200;
    // Our runtime knows the window's width from the start, so a stage that
    // really is 1025 wide is only polled this often before start-up goes on.
    static constexpr int MAX_STAGE_POLLS = 5;
    static inline const std::string CUSTOM_CURSOR = "customCursor";
    static inline const std::string HOURGLASS_CURSOR = "hourglassCursor";
    static inline const std::string ADVERT_NETWORK = "admob";
    static inline const std::string PRE_INIT_CLIP = "PreloaderMovieMC";
    static inline const std::string PRE_INIT_POOL = "backgroundsAtlas";

    GamePortal();
    ~GamePortal() override;

    // Starts making the preloader's picture ahead, over the frames before
    // the portal comes.
    static void drawPreloaderAhead();

    // --- Start-up, in this order ---
    void init();
    void createPreInitImage();
    // worldLeftX of GlobalVars from the screen's width as it is now.
    static void fitWorldEdge();
    // Starts the set-up's steps, which run over the next frames, a few ms'
    // worth a frame (all at once on a fast machine).
    void initPortal();
    void gameReady();
    bool setUpDone() const { return setUpQueue_.empty(); }
    static constexpr double SET_UP_FRAME_MS = 3;

    // --- Navigation ---
    // Asks for the menu named `newMenu` 100 ms from now; a newer request
    // replaces a pending one. No name (nullopt) builds nothing.
    void navMenuTo(const std::optional<std::string>& newMenu,
                   const std::optional<std::string>& lastMenu = std::nullopt);
    void removeFromMenusOnScreen(BaseMenu* menu);
    // Relays a phase change to the current menu 100 ms from now.
    void fadeInFilter(const std::optional<std::string>& phaseName = std::string());

    // --- Services ---
    void killPreloaderMovie();
    void showAdsOverlay(bool showReward);
    void hideAdsOverlay();
    // Opens the more-games pages on top of the stage.
    void showMoreGames();
    // Closes them and gives the current menu its buttons back.
    void killMoreGames();
    void toggleSound();
    void toggleMusic();
    // The achievement hook: it takes an Achievements id and does nothing with it.
    virtual void setAchievement(const std::string& id = "") { (void)id; }

    // --- Loading screen ---
    static constexpr double KEEP_ON_TOP_DELAY_MS = 1500;
    static constexpr double FOLLOW_UP_REMOVAL_MS = 2000;
    // Frees every texture pool and shows a new loading screen (the previous
    // one goes first); from 1500 ms on it is kept above everything else.
    void doLoadingScreen(const std::string& loadPhase);
    void beginLoading();
    // Takes the loading screen down; 2000 ms later that same screen is
    // taken down again should anything have put it back.
    void killLoadingScreen();
    void reallyKillLoadingScreen(const std::shared_ptr<LoadingScreen>& screen);

    // --- State ---
    std::vector<std::shared_ptr<BaseMenu>> menusOnScreen;
    std::shared_ptr<platform::DisplayObject> preloaderMovie;
    std::shared_ptr<BackEnd> backEnd;
    std::shared_ptr<MusicManager> musicManager;
    std::shared_ptr<GameParticleLayer> gameParticleLayer;
    std::shared_ptr<FXParticleLayer> fxParticleLayer;
    std::shared_ptr<AdsOverlay> adsOverlay;
    // The open more-games pages, or none.
    std::shared_ptr<MoreGamesOverlay> moreGamesOverlay;
    // The loading screen shown last; kept after it is taken down.
    std::shared_ptr<LoadingScreen> loadingScreen;
    // Keeps the loading screen on top of the stage on every frame.
    bool loadingStuff = false;

    bool navigationPending() const { return navTimeDelay.active(); }
    // The steps of the set-up as they ran, for the start-up's own checks.
    const std::vector<std::string>& setUpSteps() const { return setUpSteps_; }
    platform::AdvertsService& adverts() { return adverts_; }
    platform::MobileServicesCheck& mobileServices() { return mobileServices_; }

private:
    platform::Timer navTimeDelay;
    platform::Timer stage_timer;
    platform::Timer readyTimer_;
    int stagePolls_ = 0;
    std::vector<std::string> setUpSteps_;
    struct SetUpStep {
        std::string name;
        std::function<void()> run;
    };
    std::deque<SetUpStep> setUpQueue_;
    double setUpBegan_ = 0;
    // Runs the set-up's next steps each frame while the portal lives.
    class SetUpStepper : public platform::Animatable {
    public:
        SetUpStepper(platform::LifeToken portalAlive, GamePortal* portal);
        void advanceTime(double seconds) override;
        bool finished() const override;

    private:
        platform::LifeToken portalAlive_;
        GamePortal* portal_;
    };
    void runSetUpSteps();
    platform::AdvertsService adverts_ = platform::AdvertsService::desktop();
    platform::MobileServicesCheck mobileServices_ = platform::MobileServicesCheck::desktop();

    void processCue();
    void keepLoadingScreenOnTop();
    void continueNavMenuTo(const std::optional<std::string>& newMenu,
                           const std::optional<std::string>& lastMenu);
    void setupAdverts();
    void createAdsOverlay();
    void registerCursors();
    void makeParticleLayers();
    void particleLayersToTop();
    static void setCursor(const std::string& name);
};
