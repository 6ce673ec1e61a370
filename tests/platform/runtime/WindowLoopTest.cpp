// The window's loop on a clock of the test's own: it sleeps through the
// time between frames rather than asking the window for events over and
// over, and input still reaches the first frame after it came.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/backend/Backend.h"
#include "platform/display/Stage.h"
#include "platform/runtime/App.h"

using namespace platform;

namespace {

// A window whose real time moves only as the loop sleeps (plus a little
// for each thing the loop asks of it), whose input comes when the test says.
class ClockedWindow : public Backend {
public:
    struct Input {
        double atMs;
        std::function<void(App&)> queue;
    };
    double nowMs = 0;
    double costMs = 0.01; // what each question to the window takes
    double endMs = 1000;  // the loop is asked to end at the first pump after this
    int pumps = 0, sleeps = 0;
    double slept = 0;
    std::vector<Input> inputs;

    bool headless() const override { return false; }
    void pumpEvents(App& app) override {
        ++pumps;
        nowMs += costMs;
        for (auto it = inputs.begin(); it != inputs.end();) {
            if (it->atMs <= nowMs) {
                it->queue(app);
                it = inputs.erase(it);
            } else {
                ++it;
            }
        }
        if (nowMs >= endMs) app.exit(0);
    }
    bool present(Stage&) override {
        nowMs += costMs;
        return true;
    }
    Viewport viewport() const override { return Viewport::fit(1024, 768); }
    void setFullScreen(bool) override {}
    bool isFullScreen() const override { return false; }
    void registerCursor(const std::string&, const TexturePtr&, int, int) override {}
    void setCursor(const std::string&) override {}
    double realTimeMs() const override {
        const_cast<ClockedWindow*>(this)->nowMs += costMs;
        return nowMs;
    }
    void sleepMs(double ms) override {
        ++sleeps;
        slept += ms;
        nowMs += ms;
    }
};

struct Looped {
    ClockedWindow* window;
    std::unique_ptr<App> app;
};

Looped loopOn(double frameRate = 60) {
    auto owned = std::make_unique<ClockedWindow>();
    ClockedWindow* window = owned.get();
    App::Options o;
    o.headless = false;
    o.frameRate = frameRate;
    return {window, std::make_unique<App>(o, std::move(owned))};
}

} // namespace

// At rest a frame costs one question to the window and one sleep: nothing
// spins between frames, at any frame rate, and the frames keep to the clock.
TEST(WindowLoop, AFrameAtRestAsksTheWindowOnceAndSleepsTheRest) {
    for (double rate : {60.0, 30.0, 24.0}) {
        SCOPED_TRACE(rate);
        Looped l = loopOn(rate);
        l.app->run();
        const double frames = double(l.app->frameCount());
        EXPECT_NEAR(frames, rate, 1) << "a second's frames";
        EXPECT_LE(l.window->pumps, frames + 1);
        EXPECT_LE(l.window->sleeps, frames + 1);
        EXPECT_GT(l.window->slept, 950) << "the time between frames is slept";
    }
}

// An input that comes while the loop sleeps is handled by the next frame,
// however little of the frame's time is left when it comes.
TEST(WindowLoop, InputReachesTheFirstFrameAfterItCame) {
    for (double at : {100.0, 108.0, 116.5, 116.66, 500.01}) {
        SCOPED_TRACE(at);
        Looped l = loopOn();
        double heardAt = -1;
        l.app->stage().addEventListener(Event::KEY_DOWN, [&](Event&) {
            if (heardAt < 0) heardAt = l.window->nowMs;
        });
        l.window->inputs.push_back({at, [](App& app) { app.queueKey(65, true); }});
        l.app->run();
        ASSERT_GE(heardAt, at);
        EXPECT_LE(heardAt - at, 1000.0 / 60 + 0.5) << "within a frame of its coming";
    }
}

// A stalled frame (the window took half a second) is not caught up frame by
// frame: the loop goes on from the present at the usual pace.
TEST(WindowLoop, AStallIsLeftOutOfTheClock) {
    Looped l = loopOn();
    bool stalled = false;
    l.app->stage().addEventListener(Event::ENTER_FRAME, [&](Event&) {
        if (!stalled && l.app->now() >= 200) {
            stalled = true;
            l.window->nowMs += 500;
        }
    });
    l.app->run();
    EXPECT_TRUE(stalled);
    EXPECT_NEAR(double(l.app->frameCount()), 60 - 30, 3) << "half a second of frames left out";
    EXPECT_LE(l.window->pumps, int(l.app->frameCount()) + 1);
}
