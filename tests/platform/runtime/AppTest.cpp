#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/backend/HeadlessBackend.h"
#include "platform/display/Stage.h"
#include "platform/runtime/App.h"

using namespace platform;

TEST(App, TheStageHearsOfEachNewDrawableSizeOnceWhateverChangedIt) {
    App::Options o;
    o.displayWidth = 1280;
    o.displayHeight = 800;
    App app(o);
    auto& backend = static_cast<HeadlessBackend&>(app.backend());
    int resizes = 0;
    app.stage().addEventListener(Event::RESIZE, [&](Event&) { ++resizes; });
    auto frame = [&] { app.advance(1000.0 / 60); };

    frame();
    EXPECT_EQ(resizes, 0) << "the first size is no change";
    struct Step {
        const char* what;
        std::function<void()> change;
        double width, height;
        int resizes;
    } steps[] = {
        {"the window resized", [&] { backend.setWindowSize(1280, 768); }, 1280, 768, 1},
        {"the same size again", [&] { backend.setWindowSize(1280, 768); }, 1280, 768, 1},
        {"full screen", [&] { app.setFullScreen(true); }, 1280, 800, 2},
        {"another display", [&] { backend.setDisplaySize(1920, 1080); }, 1920, 1080, 3},
        {"resized while full screen", [&] { backend.setWindowSize(800, 600); }, 1920, 1080, 3},
        {"back to the window", [&] { app.setFullScreen(false); }, 800, 600, 4},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.change();
        frame();
        frame();
        EXPECT_EQ(app.viewport().windowWidth, s.width);
        EXPECT_EQ(app.viewport().windowHeight, s.height);
        EXPECT_EQ(resizes, s.resizes);
    }
}

// A frame lasts from the frame before it, however the clock was advanced
// in between: tweens and frame listeners lose no time to an advance that
// stops between two frames.
TEST(App, AFrameLastsFromTheFrameBeforeItWhereverTheClockStopped) {
    App app(App::Options{});
    app.setFrameRate(25); // a frame every 40 ms
    std::vector<double> passed;
    app.stage().addEventListener(Event::ENTER_FRAME, [&](Event& e) {
        passed.push_back(static_cast<EnterFrameEvent&>(e).passedTime() * 1000);
    });
    app.advance(40);
    app.advance(25); // stops between frames
    app.advance(15); // the next frame, at 80 ms
    for (int i = 0; i < 5; ++i)
        app.advance(8); // five short steps to the frame at 120 ms
    ASSERT_EQ(passed.size(), 3u);
    for (double ms : passed)
        EXPECT_NEAR(ms, 40, 1e-6);
    EXPECT_NEAR(app.now(), 120, 1e-6);

    app.setFrameRate(0); // frames stop; the clock runs on
    app.advance(500);
    app.setFrameRate(25);
    app.advance(40);
    ASSERT_EQ(passed.size(), 4u);
    EXPECT_NEAR(passed.back(), 40, 1e-6) << "frames at a new rate count from the change";
}

// The running App is the newest still alive, whatever order they go in.
TEST(App, TheCurrentAppIsTheNewestStillAliveWhateverOrderTheyGoIn) {
    auto first = std::make_unique<App>(App::Options{});
    auto second = std::make_unique<App>(App::Options{});
    auto third = std::make_unique<App>(App::Options{});
    EXPECT_EQ(App::current(), third.get());
    second.reset(); // out of order
    EXPECT_EQ(App::current(), third.get());
    third.reset();
    EXPECT_EQ(App::current(), first.get()) << "not the one that went before";
    first.reset();
    EXPECT_EQ(App::current(), nullptr);
}
