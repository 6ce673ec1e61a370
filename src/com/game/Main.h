#pragma once
#include "platform/display/EventDispatcher.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Lifetime.h"
#include "platform/runtime/Timer.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {
class App;
class DisplayObject;
class MovieClip;
class Quad;
class Sprite;
class TextField;
} // namespace platform
class GamePortal;

// The entry object: shows the preloader, classifies the device and picks the
// profile, sets the frame rate and the stage metrics, creates the game's
// display root, handles the desktop keys and full-screen state, suspends and
// resumes on android, receives every uncaught error (and may show the error
// overlay), and plays the desktop intro video for the splash.
class Main {
public:
    // How much of the program's own content has been loaded.
    struct LoadProgress {
        double bytesLoaded = 1;
        double bytesTotal = 1;
    };
    struct Options {
        // Empty: everything is there from the first frame.
        std::function<LoadProgress()> loadProgress;
        // Makes the intro video clip; empty, or a null clip, means this
        // machine has no video and the splash moves on at once.
        std::function<std::shared_ptr<platform::MovieClip>()> introVideo;
    };

    static constexpr double FRAME_RATE = 60;
    // Delay between start-up and the creation of the display root.
    static constexpr double ROOT_DELAY_MS = 500;
    static const std::string PRELOADER_TEXT;
    static const std::string ERROR_BANNER;

    explicit Main(platform::App& app, Options options = {});
    ~Main();
    Main(const Main&) = delete;
    Main& operator=(const Main&) = delete;

    // Start-up once the content is loaded; the preloader calls it.
    void initMain();
    // Recomputes the stage and screen metrics of GlobalVars.
    void doStageGlobals();
    // The drawable size changed: new metrics, the error overlay refitted, and
    // GlobalVars::SCREEN_METRICS_CHANGED sent to every display object.
    void screenResized();
    // Applies GlobalVars::runFullScreen on the desktop profile.
    void toggleFullScreen();
    // Ends the application at once.
    void exitApp();
    // Suspend and resume (android profile).
    void stopGame();
    void restartGame();
    // Takes the error overlay off the stage, if one is showing.
    void clearErrorLog();
    // Start and end of the desktop intro video (the splash calls them).
    void addVideo();
    void removeVideo();
    // Every uncaught error arrives here.
    void catchError(const platform::UncaughtError& error);

    // --- for the harness and tests ---
    platform::App& app() { return app_; }
    const std::shared_ptr<GamePortal>& portal() const { return portal_; }
    // The progress text of the preloader, while it is shown.
    std::shared_ptr<platform::TextField> loadingText() const;
    bool preloaderShowing() const;
    // The error overlay's text while it is on screen.
    const std::shared_ptr<platform::TextField>& errorText() const { return txt_error; }
    bool frameworkRunning() const { return frameworkRunning_; }
    bool suspended() const { return suspended_; }
    bool videoPlaying() const { return introMC != nullptr; }

private:
    platform::App& app_;
    Options options_;
    platform::Lifetime life_;

    std::shared_ptr<platform::Sprite> preloaderMovie;
    std::shared_ptr<GamePortal> portal_;
    bool frameworkRunning_ = false;
    bool suspended_ = false;
    std::shared_ptr<platform::Quad> txtQuad;
    std::shared_ptr<platform::TextField> txt_error;
    bool errorShownOnce_ = false;
    std::shared_ptr<platform::MovieClip> introMC;

    platform::Timer setupTimer_;
    platform::Timer videoTimer_;
    platform::EventDispatcher::ListenerId loadListener_ = 0;
    platform::EventDispatcher::ListenerId videoListener_ = 0;

    void trackLoading();
    void chooseProfile();
    void Init_Mobile();
    void Init_Desktop();
    void createFramework();
    void onRootCreated();
    void setAwakeListeners();
    void onKeyDown(platform::KeyboardEvent& e);
    void onDesktopKeyDown(platform::KeyboardEvent& e);
    void checkVideo();
    void listenOnStage(const std::string& type, std::function<void(platform::Event&)> fn);
    void endSplashScreen();
};
