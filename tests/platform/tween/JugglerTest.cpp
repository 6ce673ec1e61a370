/*
 * Checks the Juggler as a frame clock: it steps Animatable objects, delayed calls and value tweens
 * that were handed to it directly. Several tests set these beside calls made through Tween, which
 * run in the same App but answer to other controls: purge spares them, and pauseAll stops only
 * them. Time moves through App::advance, except where a test needs exact single steps and calls
 * advanceTime itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/runtime/App.h"
#include "platform/tween/Juggler.h"
#include "platform/tween/Tween.h"

using namespace platform;

namespace {

struct Counter : Animatable {
    int steps = 0;
    void advanceTime(double) override { ++steps; }
};

struct JugglerTest : ::testing::Test {
    App app;
    Juggler& juggler = app.juggler();
};

TEST_F(JugglerTest, PurgeClearsTheFrameClockButTheTweensGoOn) {
    auto clip = std::make_shared<Counter>();
    auto box = std::make_shared<Sprite>();
    int clockCalls = 0, tweenCalls = 0;
    juggler.add(clip);
    juggler.delayedCall(0.5, [&] { ++clockCalls; });
    Tween::delayedCall(0.5, [&] { ++tweenCalls; });
    Tween::to(*box, 1, {{"x", 100}});
    app.advance(100);
    juggler.purge();
    app.advance(1000);
    // 100 ms at 60 frames a second is six steps, and none follow the purge.
    EXPECT_EQ(clip->steps, 6);
    EXPECT_EQ(clockCalls, 0);
    EXPECT_EQ(tweenCalls, 1);
    EXPECT_EQ(box->x(), 100);
    EXPECT_FALSE(juggler.contains(clip.get()));
}

TEST_F(JugglerTest, FrameClockValueTweenStepsOncePerFrameAndLeavesWhenDone) {
    double volume = 1;
    std::vector<double> seen;
    auto fade = juggler.tweenValue(
        &volume, 0.5, [&] { return volume; },
        [&](double v) {
            volume = v;
            seen.push_back(v);
        },
        0);
    app.advance(500);
    EXPECT_EQ(seen.size(), 30u);
    EXPECT_EQ(volume, 0);
    // Index 14 is the fifteenth of 30 frames, 0.25 s into the fade from 1 to 0.
    EXPECT_NEAR(seen[14], 0.5, 1e-6); // linear by default
    EXPECT_TRUE(fade->isFinished());
    EXPECT_EQ(juggler.size(), 0u);
}

TEST_F(JugglerTest, FrameClockDelayedCallIsUntouchedByPauseAllAndDroppedWithItsOwner) {
    int called = 0;
    Lifetime owner;
    juggler.delayedCall(0.2, [&] { ++called; });
    juggler.delayedCall(0.2, owner.token(), [&] { ++called; });
    // Ending the owner drops the call tied to its token, so only the call without an owner is
    // counted.
    owner.end();
    Tween::pauseAll();
    app.advance(500);
    EXPECT_EQ(called, 1);
}

TEST_F(JugglerTest, RemovalDuringAStepIsSafeAndAdditionsWaitForTheNextStep) {
    auto a = std::make_shared<Counter>();
    auto late = std::make_shared<Counter>();
    struct Remover : Animatable {
        Juggler* j;
        Animatable* victim;
        std::shared_ptr<Animatable> toAdd;
        void advanceTime(double) override {
            j->remove(victim);
            j->add(toAdd);
        }
    };
    auto r = std::make_shared<Remover>();
    r->j = &juggler;
    r->victim = a.get();
    r->toAdd = late;
    // Added before a, so it runs first and removes a before a has had its turn in the same step.
    juggler.add(r);
    juggler.add(a);
    juggler.advanceTime(0.1);
    EXPECT_EQ(a->steps, 0);
    EXPECT_EQ(late->steps, 0);
    juggler.advanceTime(0.1);
    // The remover adds late a second time during this step, yet late is stepped once.
    EXPECT_EQ(late->steps, 1);
}

TEST_F(JugglerTest, RemoveTweensTakesOnlyThatKeysFrameClockTweens) {
    double a = 0, b = 0;
    juggler.tweenValue(
        &a, 1, [&] { return a; }, [&](double v) { a = v; }, 1);
    juggler.tweenValue(
        &b, 1, [&] { return b; }, [&](double v) { b = v; }, 1);
    // The address of the value is the key, so b's tween runs on to its end.
    juggler.removeTweens(&a);
    app.advance(1000);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
}

} // namespace
