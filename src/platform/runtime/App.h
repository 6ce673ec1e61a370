#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Stage.h"
#include "platform/display/Touch.h"
#include "platform/runtime/DeviceInfo.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/TimerQueue.h"
#include "platform/runtime/Viewport.h"
#include "platform/tween/Juggler.h"

namespace platform {

class Backend;

// The one running application: clock, frame loop, timers, juggler, stage and
// input. Each frame: queued input → due timers → juggler → enter-frame
// handlers → draw. Headless, time moves only through advance(); with a
// window, run() paces frames to real time. A window draws a frame only when
// its picture has changed since the last one drawn (pictureChanged()); the
// clock, timers and animations run on every frame all the same.
class App {
public:
    struct Options {
        bool headless = true;
        double windowWidth = 1024, windowHeight = 768;
        // Headless: the display that full screen fills (0: the window's size).
        double displayWidth = 0, displayHeight = 0;
        std::string title = "Brassmoor Crusader Vantor";
        double frameRate = 60;
    };

    explicit App(Options options);
    App() : App(Options{}) {}
    // An App on a backend of the caller's (a test's stand-in for a window).
    App(Options options, std::unique_ptr<Backend> backend);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // The App being run (the most recently made one that still exists).
    static App* current();

    Stage& stage() { return *stage_; }
    const std::shared_ptr<Stage>& stagePtr() const { return stage_; }
    Juggler& juggler() { return juggler_; }
    TimerQueue& timers() { return timers_; }
    Backend& backend() { return *backend_; }

    double now() const { return nowMs_; }
    std::uint64_t frameCount() const { return frames_; }
    // Frames the window has drawn and shown (a frame whose changes left
    // every pixel as it was is neither).
    std::uint64_t framesDrawn() const { return framesDrawn_; }
    // Something on the stage changed how it looks: the next frame is drawn.
    void pictureChanged() { ++pictureChanges_; }
    double frameRate() const { return fps_; }
    // 0 stops frames (no juggler, enter-frame or drawing); timers go on unless
    // they are paused too.
    void setFrameRate(double fps);
    void setTimersPaused(bool paused) { timersPaused_ = paused; }
    bool timersPaused() const { return timersPaused_; }

    // Headless: runs every frame that falls within the next `ms`.
    void advance(double ms);
    // Runs the window's loop until exit() is called; returns the exit code.
    // Between frames it sleeps until the next is due; the window's events
    // are taken once, just before the frames they feed, so a frame at rest
    // asks the window system once and input waits for no more than it did.
    int run();
    void exit(int code = 0);
    bool exitRequested() const { return exitRequested_; }
    int exitCode() const { return exitCode_; }

    // Input, in stage units; handled at the start of the next frame.
    void queueTouch(TouchPhase phase, double stageX, double stageY, int touchId = 0);
    void queueMouseMove(double stageX, double stageY, bool buttonDown);
    void queueKey(int keyCode, bool down = true);
    void queueWheel(double delta, double stageX, double stageY);
    void queueActivation(bool active);

    // Every exception that escapes a callback reaches this handler (after it
    // is logged); the frame loop goes on.
    using ErrorHandler = std::function<void(const UncaughtError&)>;
    void setUncaughtErrorHandler(ErrorHandler h) { errorHandler_ = std::move(h); }
    // Runs fn, reporting what it throws as coming from `where`.
    void guard(const char* where, const std::function<void()>& fn);
    void reportUncaught(const UncaughtError& error);

    Viewport viewport() const;
    void setFullScreen(bool on);
    bool isFullScreen() const;

    DeviceInfo& device() { return device_; }
    void setKeepAwake(bool on) { keepAwake_ = on; }
    bool keepAwake() const { return keepAwake_; }

    void registerCursor(const std::string& name, const TexturePtr& picture, int hotX, int hotY);
    void setCursor(const std::string& name);
    const std::string& cursor() const { return cursor_; }

private:
    struct InputEvent {
        enum Kind { Pointer, Key, Wheel, Activation } kind;
        TouchPhase phase = TouchPhase::Hover;
        double x = 0, y = 0, value = 0;
        int code = 0;
        bool flag = false;
    };

    Options options_;
    std::unique_ptr<Backend> backend_;
    std::shared_ptr<Stage> stage_;
    Juggler juggler_;
    TimerQueue timers_;
    DeviceInfo device_;
    ErrorHandler errorHandler_;
    std::deque<InputEvent> input_;
    App* previous_ = nullptr;

    double nowMs_ = 0;
    double lastFrameMs_ = 0; // when the newest frame ran
    double fps_ = 60;
    double frameBaseMs_ = 0;
    std::uint64_t frameBaseIndex_ = 0, frames_ = 0, framesDrawn_ = 0;
    // The picture's changes so far, and how many of them the window shows.
    std::uint64_t pictureChanges_ = 1, changesDrawn_ = 0;
    bool timersPaused_ = false, exitRequested_ = false, keepAwake_ = false;
    int exitCode_ = 0;
    std::string cursor_;
    // The drawable size the stage was last fitted to.
    double fittedWidth_ = 0, fittedHeight_ = 0;

    // Pointer state: the touch in progress and the object under a hovering mouse.
    bool pointerDown_ = false;
    Touch activeTouch_;
    std::weak_ptr<DisplayObject> hoverTarget_;

    double nextFrameTime() const;
    void runFrame(double frameMs, bool draw);
    // Refits the stage when the drawable size has changed, whatever changed
    // it (full screen, a resize, another display), and tells the stage.
    void followDrawableSize();
    void dispatchInput();
    void dispatchPointer(const InputEvent& e);
    void sendTouch(const std::shared_ptr<DisplayObject>& target, const Touch& touch);
    void dispatchEnterFrame(double seconds);
    // What a frame's enter-frame dispatch lists, kept for the next.
    struct FrameListeners {
        struct Entry {
            EventDispatcher::ListenerId id;
            std::weak_ptr<DisplayObject> object;
        };
        std::vector<DisplayObjectPtr> objects;
        std::vector<EventDispatcher::ListenerId> ids;
        std::vector<Entry> entries;
        // The stage and the count of enter-frame changes the entries were
        // made for (see EnterFrameChanges.h); none while a dispatch holds them.
        const Stage* madeFor = nullptr;
        std::uint64_t madeAt = 0;
    };
    FrameListeners frameListeners_;
    std::shared_ptr<DisplayObject> objectUnder(double x, double y);
};

} // namespace platform
