#include "platform/runtime/App.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <malloc.h>
#include <optional>
#include <vector>

#include "platform/backend/HeadlessBackend.h"
#include "platform/backend/SdlBackend.h"
#include "platform/display/EnterFrameChanges.h"
#include "platform/runtime/FrameLog.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Redraw.h"

namespace platform {

void pictureChanged() {
    if (App* app = App::current()) app->pictureChanged();
}

namespace {
App* currentApp = nullptr;
// Every App alive, in the order made: one that goes out of order is taken
// out of the chain of those made before, so none is left pointing at it.
std::vector<App*>& liveApps() {
    static std::vector<App*> apps;
    return apps;
}

// Window-sized blocks (a software renderer's scaled copies take a fresh
// one every frame, a full-screen picture's is 5 MB) come from the heap and
// are reused: mapped anew each time, the first frames that show such a
// picture paid some 5 ms of page faults. Freed memory stays with the game
// up to the trim threshold.
void keepLargeBlocksOnTheHeap() {
    constexpr int MMAP_THRESHOLD = 32 << 20, TRIM_THRESHOLD = 64 << 20;
    mallopt(M_MMAP_THRESHOLD, MMAP_THRESHOLD);
    mallopt(M_TRIM_THRESHOLD, TRIM_THRESHOLD);
}
} // namespace

App* App::current() {
    return currentApp;
}

namespace {
std::unique_ptr<Backend> backendFor(const App::Options& o) {
    if (o.headless)
        return std::make_unique<HeadlessBackend>(o.windowWidth, o.windowHeight, o.displayWidth,
                                                 o.displayHeight);
    return std::make_unique<SdlBackend>(o.title, o.windowWidth, o.windowHeight);
}
} // namespace

App::App(Options options) : App(options, backendFor(options)) {}

App::App(Options options, std::unique_ptr<Backend> backend)
    : options_(std::move(options)), backend_(std::move(backend)), fps_(options_.frameRate) {
    static const bool heapTuned = (keepLargeBlocksOnTheHeap(), true);
    (void)heapTuned;
    previous_ = currentApp;
    currentApp = this;
    liveApps().push_back(this);
    stage_ = std::make_shared<Stage>(1024, 768);
    device_ = DeviceInfo::detect();
    const Viewport v = backend_->viewport();
    fittedWidth_ = v.windowWidth;
    fittedHeight_ = v.windowHeight;
}

App::~App() {
    // Tear the tree down while timers and the juggler can still be reached.
    stage_->dispose();
    juggler_.purge();
    stage_.reset();
    backend_.reset();
    std::erase(liveApps(), this);
    for (App* later : liveApps())
        if (later->previous_ == this) later->previous_ = previous_;
    if (currentApp == this) currentApp = previous_;
}

void App::setFrameRate(double fps) {
    // Frames after this one are counted from now at the new rate.
    frameBaseMs_ = nowMs_;
    frameBaseIndex_ = frames_;
    lastFrameMs_ = nowMs_;
    fps_ = std::max(0.0, fps);
}

double App::nextFrameTime() const {
    return frameBaseMs_ + double(frames_ + 1 - frameBaseIndex_) * 1000.0 / fps_;
}

void App::advance(double ms) {
    const double target = nowMs_ + std::max(0.0, ms);
    while (fps_ > 0 && !exitRequested_) {
        double t = nextFrameTime();
        if (t > target + 1e-7) break;
        // A frame lasts from the frame before, not from where the last
        // advance stopped between two frames.
        double frameMs = t - lastFrameMs_;
        nowMs_ = lastFrameMs_ = t;
        runFrame(frameMs, !backend_->headless()); // a real window shows every frame
    }
    nowMs_ = target;
    if (fps_ <= 0 && !timersPaused_) {
        dispatchInput();
        timers_.runDue(nowMs_, [this](const TimerQueue::Callback& fn) { guard("timer", fn); });
    }
}

int App::run() {
    double realStart = backend_->realTimeMs();
    double virtualStart = nowMs_;
    while (!exitRequested_) {
        double target = virtualStart + (backend_->realTimeMs() - realStart);
        if (fps_ <= 0) {
            backend_->pumpEvents(*this);
            advance(std::max(0.0, target - nowMs_));
            backend_->sleepMs(10);
            continue;
        }
        // Never run more than a few frames to catch up after a stall.
        const double frameMs = 1000.0 / fps_;
        if (target - nowMs_ > 5 * frameMs) {
            double skip = target - nowMs_ - frameMs;
            logDebug("a stall of " + std::to_string(std::lround(skip)) + " ms: the clock leaves it out");
            virtualStart -= skip;
            target -= skip;
        }
        if (nextFrameTime() > target + 1e-7) {
            // The whole wait, however short: asking the window for events
            // in a loop until the frame is due cost a quarter of a still
            // screen's time.
            backend_->sleepMs(std::min(frameMs, nextFrameTime() - target));
            continue;
        }
        backend_->pumpEvents(*this);
        while (!exitRequested_ && fps_ > 0 && nextFrameTime() <= target + 1e-7) {
            double t = nextFrameTime();
            double dt = t - lastFrameMs_;
            nowMs_ = lastFrameMs_ = t;
            // Only the newest of a catch-up run of frames is drawn.
            bool last = t + 1000.0 / fps_ > target + 1e-7;
            runFrame(dt, last);
        }
    }
    return exitCode_;
}

void App::exit(int code) {
    exitRequested_ = true;
    exitCode_ = code;
}

void App::runFrame(double frameMs, bool draw) {
    ++frames_;
    std::optional<FrameLog> timing;
    if (FrameLog::on() && !backend_->headless()) timing.emplace(frames_);
    auto step = [&](const char* name) {
        if (timing) timing->mark(name);
    };
    followDrawableSize();
    dispatchInput();
    step("input");
    if (!timersPaused_)
        timers_.runDue(nowMs_, [this](const TimerQueue::Callback& fn) { guard("timer", fn); });
    step("timers");
    const double seconds = frameMs / 1000.0;
    guard("juggler", [&] { juggler_.advanceTime(seconds); });
    step("tweens");
    dispatchEnterFrame(seconds);
    step("enter-frame");
    if (!draw) return;
    if (pictureChanges_ == changesDrawn_) {
        guard("rest", [&] { backend_->restFrame(*stage_); });
        step("rest");
        return;
    }
    bool shown = false;
    guard("draw", [&] { shown = backend_->present(*stage_); });
    step("draw");
    // What the drawing itself changed (a picture made as it is first drawn)
    // is on this frame already.
    changesDrawn_ = pictureChanges_;
    if (shown) ++framesDrawn_;
}

void App::guard(const char* where, const std::function<void()>& fn) {
    try {
        fn();
    } catch (const RuntimeError& e) {
        reportUncaught({e.errorId(), e.what(), where});
    } catch (const std::exception& e) {
        reportUncaught({0, e.what(), where});
    } catch (...) {
        reportUncaught({0, "unknown error", where});
    }
}

void App::reportUncaught(const UncaughtError& error) {
    logError("uncaught error" + (error.errorId ? " #" + std::to_string(error.errorId) : std::string()) +
             " in " + error.where + ": " + error.message);
    if (errorHandler_) {
        try {
            errorHandler_(error);
        } catch (const std::exception& e) {
            logError(std::string("the error handler failed: ") + e.what());
        }
    }
}

// ---- input ----

void App::queueTouch(TouchPhase phase, double x, double y, int touchId) {
    input_.push_back({InputEvent::Pointer, phase, x, y, 0, touchId, false});
}

void App::queueMouseMove(double x, double y, bool down) {
    input_.push_back({InputEvent::Pointer, down ? TouchPhase::Moved : TouchPhase::Hover, x, y, 0, 0, false});
}

void App::queueKey(int keyCode, bool down) {
    input_.push_back({InputEvent::Key, TouchPhase::Hover, 0, 0, 0, keyCode, down});
}

void App::queueWheel(double delta, double x, double y) {
    input_.push_back({InputEvent::Wheel, TouchPhase::Hover, x, y, delta, 0, false});
}

void App::queueActivation(bool active) {
    input_.push_back({InputEvent::Activation, TouchPhase::Hover, 0, 0, 0, 0, active});
}

void App::dispatchInput() {
    if (input_.empty()) return; // most frames: no queue to make and let go of
    // Events queued by handlers wait for the next frame.
    std::deque<InputEvent> batch;
    batch.swap(input_);
    for (const InputEvent& e : batch) {
        switch (e.kind) {
        case InputEvent::Pointer:
            guard("touch", [&] { dispatchPointer(e); });
            break;
        case InputEvent::Key:
            guard("key", [&] {
                KeyboardEvent ke(e.flag ? Event::KEY_DOWN : Event::KEY_UP, e.code);
                stage_->dispatchEvent(ke);
                // The desktop's own meaning of Escape: leave full screen.
                if (e.flag && e.code == KeyboardEvent::ESCAPE && !ke.isDefaultPrevented() && isFullScreen())
                    setFullScreen(false);
            });
            break;
        case InputEvent::Wheel:
            guard("wheel", [&] {
                WheelEvent we(e.value, e.x, e.y);
                stage_->dispatchEvent(we);
            });
            break;
        case InputEvent::Activation:
            guard("activation",
                  [&] { stage_->dispatchEventWith(e.flag ? Event::ACTIVATE : Event::DEACTIVATE); });
            break;
        }
    }
}

std::shared_ptr<DisplayObject> App::objectUnder(double x, double y) {
    DisplayObject* hit = stage_->hitTest({x, y});
    if (!hit) return stage_;
    auto sp = hit->weak_from_this().lock();
    return sp ? sp : std::static_pointer_cast<DisplayObject>(stage_);
}

void App::sendTouch(const std::shared_ptr<DisplayObject>& target, const Touch& touch) {
    std::shared_ptr<DisplayObject> to = target;
    // A held touch whose object has gone still moves and ends: the stage hears it.
    if ((!to || to->isDisposed() || !to->onStage()) && touch.phase != TouchPhase::Began &&
        touch.phase != TouchPhase::Hover)
        to = stage_;
    if (!to || to->isDisposed()) return;
    TouchEvent ev({touch});
    to->dispatchEvent(ev);
}

void App::dispatchPointer(const InputEvent& e) {
    switch (e.phase) {
    case TouchPhase::Began: {
        auto target = objectUnder(e.x, e.y);
        activeTouch_ = Touch{e.code, TouchPhase::Began, e.x, e.y, e.x, e.y, 1, target};
        pointerDown_ = true;
        sendTouch(target, activeTouch_);
        break;
    }
    case TouchPhase::Moved:
    case TouchPhase::Stationary:
        if (pointerDown_) {
            activeTouch_.previousGlobalX = activeTouch_.globalX;
            activeTouch_.previousGlobalY = activeTouch_.globalY;
            activeTouch_.globalX = e.x;
            activeTouch_.globalY = e.y;
            activeTouch_.phase = e.phase;
            sendTouch(activeTouch_.target.lock(), activeTouch_);
            break;
        }
        [[fallthrough]];
    case TouchPhase::Hover: {
        auto target = objectUnder(e.x, e.y);
        Touch hover{e.code, TouchPhase::Hover, e.x, e.y, e.x, e.y, 0, target};
        auto old = hoverTarget_.lock();
        hoverTarget_ = target;
        if (old && old != target) sendTouch(old, hover); // tells the old one the pointer left
        sendTouch(target, hover);
        break;
    }
    case TouchPhase::Ended:
        if (!pointerDown_) break;
        activeTouch_.previousGlobalX = activeTouch_.globalX;
        activeTouch_.previousGlobalY = activeTouch_.globalY;
        activeTouch_.globalX = e.x;
        activeTouch_.globalY = e.y;
        activeTouch_.phase = TouchPhase::Ended;
        pointerDown_ = false;
        sendTouch(activeTouch_.target.lock(), activeTouch_);
        activeTouch_.target.reset();
        break;
    }
}

void App::dispatchEnterFrame(double seconds) {
    // The stage keeps the list of who listens, so a frame costs what listens,
    // not the size of the tree; and the frame's entries are kept from frame to
    // frame, made again only once a listener or a listed object has come or
    // gone. Taken whole before any listener runs: an object added meanwhile
    // waits for the next frame, one removed or taken off the stage is skipped.
    // The lists hold no object while the listeners run, and a frame begun
    // inside a listener makes its own.
    FrameListeners lists = std::move(frameListeners_);
    frameListeners_.madeFor = nullptr;
    const std::uint64_t changes = enterFrameChanges();
    if (lists.madeFor != stage_.get() || lists.madeAt != changes) {
        lists.objects.clear();
        lists.entries.clear();
        stage_->enterFrameListeners(lists.objects);
        for (const DisplayObjectPtr& o : lists.objects) {
            lists.ids.clear();
            o->listenerIds(Event::ENTER_FRAME, lists.ids);
            for (auto id : lists.ids)
                lists.entries.push_back({id, o});
        }
        lists.objects.clear();
        std::sort(lists.entries.begin(), lists.entries.end(),
                  [](const FrameListeners::Entry& a, const FrameListeners::Entry& b) { return a.id < b.id; });
        lists.madeFor = stage_.get();
        lists.madeAt = changes;
    }
    struct Call {
        DisplayObject* object;
        EventDispatcher::ListenerId id;
        double seconds;
    } call{nullptr, 0, seconds};
    for (const FrameListeners::Entry& en : lists.entries) {
        auto o = en.object.lock();
        if (!o || o->isDisposed() || o->root() != stage_.get()) continue; // taken off the stage meanwhile
        call.object = o.get();
        call.id = en.id;
        // One pointer held, so that the call needs no memory of its own.
        guard("enterFrame", [c = &call] {
            EnterFrameEvent ev(c->seconds);
            c->object->invokeListener(c->id, ev);
        });
    }
    frameListeners_ = std::move(lists);
}

// ---- window ----

void App::followDrawableSize() {
    // Drawing and input read the backend's fit afresh; what changes here is
    // only the news of it.
    const Viewport v = backend_->viewport();
    if (v.windowWidth == fittedWidth_ && v.windowHeight == fittedHeight_) return;
    logInfo("the drawable is now " + std::to_string(int(v.windowWidth)) + "x" +
            std::to_string(int(v.windowHeight)) + "; the stage is fitted to it");
    fittedWidth_ = v.windowWidth;
    fittedHeight_ = v.windowHeight;
    pictureChanged();
    guard("resize", [&] { stage_->dispatchEventWith(Event::RESIZE); });
}

Viewport App::viewport() const {
    return backend_->viewport();
}
void App::setFullScreen(bool on) {
    backend_->setFullScreen(on);
}
bool App::isFullScreen() const {
    return backend_->isFullScreen();
}

void App::registerCursor(const std::string& name, const TexturePtr& picture, int hotX, int hotY) {
    backend_->registerCursor(name, picture, hotX, hotY);
}

void App::setCursor(const std::string& name) {
    cursor_ = name;
    backend_->setCursor(name);
}

} // namespace platform
