// A window draws a frame only when its picture changed since the last one;
// the clock, timers and animations run on every frame all the same.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>

#include "platform/backend/SdlBackend.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/runtime/App.h"
#include "platform/runtime/Timer.h"
#include "platform/tween/Tween.h"

using namespace platform;

namespace {

class DrawOnlyWhenChanged : public ::testing::Test {
protected:
    std::unique_ptr<App> app;
    std::shared_ptr<Quad> box;
    std::shared_ptr<TextField> text;

    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        App::Options o;
        o.headless = false; // a window of the dummy driver: frames are drawn
        app = std::make_unique<App>(o);
        auto* sdl = dynamic_cast<SdlBackend*>(&app->backend());
        ASSERT_TRUE(sdl && sdl->ok());
        box = app->stage().addChild(std::make_shared<Quad>(100, 80, 0xC08040));
        text = app->stage().addChild(std::make_shared<TextField>(300, 40, "At rest", "serif", 20, 0xFFFFFF));
        app->advance(100); // the first picture is drawn
    }
    void TearDown() override {
        box.reset();
        text.reset();
        app.reset();
    }
    // Frames drawn over `ms` of the clock.
    std::uint64_t drawnOver(double ms) {
        const std::uint64_t before = app->framesDrawn();
        app->advance(ms);
        return app->framesDrawn() - before;
    }
};

TEST_F(DrawOnlyWhenChanged, AStillStageDrawsNothingWhileItsClockAndTimersRunOn) {
    int fired = 0;
    std::vector<double> firedAt;
    auto timer = Timer::once(500, [&] {
        ++fired;
        firedAt.push_back(app->now());
    });
    int enterFrames = 0;
    app->stage().addEventListener(Event::ENTER_FRAME, [&](Event&) { ++enterFrames; });
    const std::uint64_t frames = app->frameCount();
    const double start = app->now();

    EXPECT_EQ(drawnOver(2000), 0u) << "nothing changed";
    EXPECT_EQ(app->frameCount() - frames, 120u) << "frames ran all the same";
    EXPECT_EQ(enterFrames, 120);
    ASSERT_EQ(fired, 1);
    EXPECT_NEAR(firedAt[0] - start, 500, 1000.0 / 60);
}

// Each change of what shows draws one frame, and only one.
TEST_F(DrawOnlyWhenChanged, EachKindOfChangeDrawsTheNextFrame) {
    // A child that shows (an empty one changes no pixel, so draws nothing),
    // over the box, so that its order shows too.
    auto child = std::make_shared<Quad>(50, 50, 0x40C080);
    struct Change {
        const char* what;
        std::function<void()> make;
    } changes[] = {
        {"moved", [&] { box->setX(box->x() + 1); }},
        {"scaled", [&] { box->setScale(1.5); }},
        {"turned", [&] { box->setRotation(0.3); }},
        {"faded", [&] { box->setAlpha(0.5); }},
        {"recoloured", [&] { box->setColor(0x102030); }},
        {"resized", [&] { box->setSize(20, 20); }},
        {"hidden", [&] { box->setVisible(false); }},
        {"new text", [&] { text->setText("Now moving"); }},
        {"a child added", [&] { app->stage().addChild(child); }},
        {"a child reordered", [&] { app->stage().setChildIndex(child.get(), 0); }},
        {"a child removed", [&] { child->removeFromParent(); }},
        {"the stage's colour", [&] { app->stage().setColor(0x405060); }},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        c.make();
        EXPECT_EQ(drawnOver(1000.0 / 60), 1u);
        EXPECT_EQ(drawnOver(500), 0u) << "then it rests again";
    }
    // Setting what is already there changes nothing.
    box->setX(box->x());
    box->setAlpha(box->alpha());
    text->setText(text->text());
    app->stage().addChild(text); // on top already, as a screen keeping its cover up does each frame
    EXPECT_EQ(drawnOver(500), 0u);
}

TEST_F(DrawOnlyWhenChanged, ALiveTweenDrawsEveryFrameAndOnlyWhileItMoves) {
    Tween::to(*box, 1, {{"x", 300}})->delay(0.5);
    EXPECT_EQ(drawnOver(490), 0u) << "a tween waiting out its delay changes nothing";
    EXPECT_GE(drawnOver(1100), 59u) << "the second it moves, to its last frame";
    EXPECT_DOUBLE_EQ(box->x(), 300);
    EXPECT_EQ(drawnOver(1000), 0u) << "done";
}

TEST_F(DrawOnlyWhenChanged, APlayingClipDrawsOnItsFramesOnly) {
    auto clip = std::make_shared<MovieClip>(
        std::vector<TexturePtr>{Texture::solid(8, 8, 0xFFFF0000), Texture::solid(8, 8, 0xFF00FF00)}, 10);
    clip->setLoop(true);
    app->stage().addChild(clip);
    app->juggler().add(clip);
    clip->play();
    drawnOver(1000.0 / 60);
    // Ten frames a second on a sixty-frame clock: one drawn frame in six.
    EXPECT_NEAR(double(drawnOver(1000)), 10, 1);
    clip->stop();
    drawnOver(1000.0 / 60);
    EXPECT_EQ(drawnOver(1000), 0u);
}

} // namespace
