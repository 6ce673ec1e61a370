/*
 * Checks the life of a Tween from creation to its end: delay, start values, repeats, takeover by
 * newer tweens, killing, and targets or owners that vanish. The Tween functions are given no App,
 * yet what they create runs in the fixture's app and is counted by its juggler. Nothing moves
 * until app.advance is called, so a test sets up tweens, advances by exact milliseconds and reads
 * the target in between. Callbacks leave their marks in counters or in calls, which show both
 * whether they ran and in what order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/runtime/App.h"
#include "platform/runtime/Log.h"
#include "platform/tween/Tween.h"

using namespace platform;

namespace {

// One frame at 60 frames a second, used to stop just before or step just past a boundary.
constexpr double frameMs = 1000.0 / 60;

struct TweenTest : ::testing::Test {
    App app;
    std::shared_ptr<Sprite> box = std::make_shared<Sprite>();
    std::vector<std::string> calls;
};

TEST_F(TweenTest, ReachesItsEndOnTimeAndCompletesOnce) {
    box->setX(10);
    int completed = 0, updates = 0;
    Tween::to(*box, 1, {{"x", 110}, {"alpha", 0}}, "linear")->onUpdate([&] { ++updates; }).onComplete([&] {
        ++completed;
    });
    app.advance(500);
    EXPECT_NEAR(box->x(), 60, 1e-6); // read at the start, halfway now
    EXPECT_NEAR(box->alpha(), 0.5, 1e-6);
    EXPECT_EQ(completed, 0);
    app.advance(500);
    EXPECT_EQ(box->x(), 110);
    EXPECT_EQ(box->alpha(), 0);
    EXPECT_EQ(completed, 1);
    // One update for each frame of the second, the last one included.
    EXPECT_EQ(updates, 60);
    app.advance(500);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(Tween::isTweening(box.get()));
}

TEST_F(TweenTest, WithoutANamedEaseItIsQuadraticOut) {
    Tween::to(*box, 1, {{"x", 100}});
    app.advance(500);
    // Quadratic out at half time is 1 - 0.5 * 0.5 = 0.75.
    EXPECT_NEAR(box->x(), 75, 1e-6);
}

TEST_F(TweenTest, StartValuesAreReadWhenTheDelayEnds) {
    Tween::to(*box, 1, {{"x", 100}}, "linear")->delay(0.5);
    app.advance(250);
    box->setX(50); // moved by someone else during the delay
    app.advance(250 + 500);
    // From 50, where the box stood when the delay ended, halfway to 100 is 75. A start value read
    // at creation would give 50.
    EXPECT_NEAR(box->x(), 75, 1e-6);
}

TEST_F(TweenTest, FromTweenShowsItsStartAtOnceAndHoldsItThroughItsDelay) {
    box->setAlpha(1);
    box->setScale(1);
    Tween::from(*box, 0.25, {{"alpha", 0}, {"scale", 0}}, "Sine.easeOut")->delay(0.75);
    // The values given are the start and the current ones become the end. They are applied within
    // the call itself, so the box does not show at full size during the delay.
    EXPECT_EQ(box->alpha(), 0);
    EXPECT_EQ(box->scaleX(), 0);
    app.advance(500);
    EXPECT_EQ(box->alpha(), 0);
    EXPECT_EQ(box->scaleY(), 0);
    EXPECT_FALSE(Tween::isTweening(box.get())); // still waiting
    // Now at 875 ms, halfway through the quarter second that began at 750 ms.
    app.advance(375);
    EXPECT_GT(box->alpha(), 0);
    EXPECT_LT(box->alpha(), 1);
    EXPECT_TRUE(Tween::isTweening(box.get()));
    app.advance(500);
    EXPECT_EQ(box->alpha(), 1);
    EXPECT_EQ(box->scaleX(), 1);
}

TEST_F(TweenTest, PauseAllFreezesTweensAndDelayedCallsAndResumeGoesOn) {
    int called = 0;
    Tween::to(*box, 1, {{"x", 100}}, "linear");
    Tween::delayedCall(0.75, [&] { ++called; });
    app.advance(500);
    Tween::pauseAll();
    const double frozen = box->x();
    EXPECT_NEAR(frozen, 50, 1e-6);
    app.advance(2000);
    EXPECT_EQ(box->x(), frozen);
    EXPECT_EQ(called, 0);
    Tween::resumeAll();
    // The call was due after 750 ms. The two paused seconds do not count, so it fires now, after
    // 500 + 250 ms of running time.
    app.advance(250);
    EXPECT_NEAR(box->x(), 75, 1e-6);
    EXPECT_EQ(called, 1);
    app.advance(250);
    EXPECT_EQ(box->x(), 100);
}

TEST_F(TweenTest, YoyoWithOneRepeatComesBackToTheStart) {
    box->setY(20);
    int completed = 0;
    // repeat counts the extra runs, so repeat(1) makes two: out to 120 and back to 20.
    Tween::to(*box, 0.5, {{"y", 120}}, "linear")->repeat(1).yoyo().onComplete([&] { ++completed; });
    app.advance(250);
    EXPECT_NEAR(box->y(), 70, 1e-6);
    app.advance(250);
    EXPECT_NEAR(box->y(), 120, 1e-6);
    app.advance(250);
    EXPECT_NEAR(box->y(), 70, 1e-6);
    app.advance(250);
    EXPECT_EQ(box->y(), 20);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, PulseWithRepeatDelayEndsBackAtItsStart) {
    // Alpha up and back three times, 0.4 s a run, 0.4 s between runs: 4.4 s.
    box->setAlpha(0.2);
    bool done = false;
    // Six runs and five pauses: 6 * 0.4 + 5 * 0.4 = 4.4 s. With yoyo an even number of runs ends
    // back at the start value.
    Tween::to(*box, 0.4, {{"alpha", 1}}, "Sine.easeInOut")->yoyo().repeat(5).repeatDelay(0.4).onComplete([&] {
        done = true;
    });
    app.advance(600); // in the pause after the first run: held at its end
    EXPECT_EQ(box->alpha(), 1);
    // Stops one frame short of the end, so the next frame alone has to complete it.
    app.advance(4400 - 600 - frameMs);
    EXPECT_FALSE(done);
    app.advance(frameMs);
    EXPECT_TRUE(done);
    EXPECT_NEAR(box->alpha(), 0.2, 1e-12);
}

TEST_F(TweenTest, RepeatWithoutYoyoStartsEachRunAgainFromTheStart) {
    const double down = -3 * std::numbers::pi / 180;
    Tween::to(*box, 0.25, {{"rotation", down}}, "Quart.easeInOut")->repeat(4);
    app.advance(250 + frameMs);
    // down is negative, so greater means closer to upright. One frame into the second run the
    // rotation has hardly left 0 again.
    EXPECT_GT(box->rotation(), down / 10); // back near upright
    app.advance(1250);
    // Without yoyo the fifth and last run ends at the target, and the box stays there.
    EXPECT_NEAR(box->rotation(), down, 1e-12);
}

TEST_F(TweenTest, ANewerTweenTakesThePropertyOverAndAnEmptiedOneNeverCompletes) {
    std::vector<std::string> done;
    Tween::to(*box, 1, {{"x", 100}}, "linear")->onComplete([&] { done.push_back("old x"); });
    // Takes x from the first tween, which has nothing left to move and so never completes. The
    // third tween later takes x from this one, which still finishes its y.
    Tween::to(*box, 1, {{"x", 100}, {"y", 100}}, "linear")->onComplete([&] { done.push_back("old xy"); });
    app.advance(500);
    Tween::to(*box, 0.5, {{"x", -100}}, "linear")->onComplete([&] { done.push_back("new x"); });
    app.advance(frameMs);
    app.advance(500);
    EXPECT_EQ(box->x(), -100);
    EXPECT_EQ(box->y(), 100); // the older tween kept what was not taken
    EXPECT_EQ(done, (std::vector<std::string>{"old xy", "new x"}));
}

TEST_F(TweenTest, ADelayedTweenTakesOverOnlyWhenItStarts) {
    Tween::to(*box, 1, {{"x", 100}}, "linear");
    Tween::to(*box, 1, {{"x", 0}}, "linear")->delay(0.5);
    app.advance(250);
    EXPECT_NEAR(box->x(), 25, 1e-6); // the first still moves it
    app.advance(250 + 500);
    // The same 25 as before by another route: first a quarter of the way from 0 to 100, now
    // halfway from 50 down to 0.
    EXPECT_NEAR(box->x(), 25, 1e-6); // the second, from 50 when it began, is halfway to 0
}

TEST_F(TweenTest, KillTweensOfStopsThemWithOrWithoutCompletion) {
    int completed = 0;
    Tween::to(*box, 1, {{"x", 100}}, "linear")->onComplete([&] { ++completed; });
    app.advance(500);
    // Without the second argument the tween just stops: x stays at its halfway value and
    // onComplete is not called.
    Tween::killTweensOf(box.get());
    app.advance(1000);
    EXPECT_NEAR(box->x(), 50, 1e-6);
    EXPECT_EQ(completed, 0);

    Tween::to(*box, 1, {{"y", 100}}, "linear")->delay(2).onComplete([&] { ++completed; });
    // With true the tween jumps to its end and completes within this call, even though its delay
    // of 2 s has not passed.
    Tween::killTweensOf(box.get(), true);
    EXPECT_EQ(box->y(), 100);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(Tween::isTweening(box.get()));
}

TEST_F(TweenTest, KillAllEndsTweensAndDelayedCalls) {
    int called = 0;
    Tween::to(*box, 1, {{"x", 100}});
    Tween::delayedCall(0.1, [&] { ++called; });
    Tween::killAll();
    app.advance(1000);
    EXPECT_EQ(box->x(), 0);
    EXPECT_EQ(called, 0);
    EXPECT_EQ(app.juggler().tweens().size(), 0u);
}

TEST_F(TweenTest, DisposedTargetIsDroppedWithoutBeingTouched) {
    int called = 0;
    Tween::to(*box, 1, {{"x", 100}})->onUpdate([&] { ++called; }).onComplete([&] { ++called; });
    app.advance(200);
    const double x = box->x();
    // The updates of the first 200 ms have been counted, so the counter starts again to catch
    // calls made after dispose.
    called = 0;
    box->dispose();
    app.advance(2000);
    EXPECT_EQ(box->x(), x);
    EXPECT_EQ(called, 0);
    EXPECT_EQ(app.juggler().tweens().size(), 0u);
}

TEST_F(TweenTest, FreedTargetIsNeverReached) {
    // Run under the sanitizers: a write to the freed object would be caught.
    auto doomed = std::make_shared<Quad>(10, 10);
    Tween::to(*doomed, 1, {{"x", 100}, {"color", 0xFF0000}})->onComplete([&] {
        calls.push_back("complete");
    });
    // Still waiting in its delay when the target goes, while the tween above is already running,
    // so both states are covered.
    Tween::from(*doomed, 1, {{"alpha", 0}})->delay(0.5);
    app.advance(100);
    // Drops the last reference, so the object is freed here with both tweens still pending.
    doomed.reset();
    app.advance(2000);
    EXPECT_TRUE(calls.empty());
}

TEST_F(TweenTest, AThrowingCallbackIsReportedAndTheOthersGoOn) {
    std::vector<UncaughtError> errors;
    app.setUncaughtErrorHandler([&](const UncaughtError& e) { errors.push_back(e); });
    // Silences the log for the test; quiet holds the previous sink, which is put back after the
    // run.
    auto quiet = setLogSink([](LogLevel, const std::string&) {});
    auto other = std::make_shared<Sprite>();
    // Throws at 100 ms, while the other tween is still running and has to finish at 200 ms.
    Tween::to(*box, 0.1, {{"x", 10}})->onComplete([] { throw std::runtime_error("bad completion"); });
    Tween::to(*other, 0.2, {{"x", 10}})->onComplete([&] { calls.push_back("other"); });
    app.advance(500);
    setLogSink(quiet);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].where, "tween");
    EXPECT_EQ(calls, (std::vector<std::string>{"other"}));
    EXPECT_EQ(other->x(), 10);
}

TEST_F(TweenTest, TintTweensEachChannelOnItsOwn) {
    auto bar = std::make_shared<Quad>(100, 10, 0xC80000);
    Tween::to(*bar, 1, {{"color", 0x0000C8}}, "linear");
    app.advance(500);
    // Not the number halfway between, but each channel halfway.
    EXPECT_EQ(bar->color(), 0x640064u);
    app.advance(500);
    EXPECT_EQ(bar->color(), 0x0000C8u);
}

TEST_F(TweenTest, PlainValueThroughASetterStartsFromItsValueAtTheFirstStep) {
    double volume = 0.8;
    Tween::value(
        &volume, 1, [&] { return volume; }, [&](double v) { volume = v; }, 0, "linear")
        ->delay(0.5);
    // Changed during the delay, so the run goes from 0.4 to 0. At 1000 ms it is halfway, at 0.2.
    volume = 0.4;
    app.advance(1000);
    EXPECT_NEAR(volume, 0.2, 1e-6);
    // A plain value has no object behind it, so its address serves as the key.
    EXPECT_TRUE(Tween::isTweening(&volume));
    app.advance(500);
    EXPECT_EQ(volume, 0);
}

TEST_F(TweenTest, UnknownPropertyIsLoggedAndTheRestAnimates) {
    std::vector<std::string> errors;
    auto previous = setLogSink([&](LogLevel level, const std::string& line) {
        if (level == LogLevel::Error) errors.push_back(line);
    });
    Tween::to(*box, 1, {{"wobble", 3}, {"x", 10}}, "linear");
    // Restored before time moves, so the error that is counted came from the Tween::to call and
    // not from a later step.
    setLogSink(previous);
    app.advance(1000);
    EXPECT_EQ(box->x(), 10);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("wobble"), std::string::npos);
}

TEST_F(TweenTest, CallbacksRunInOrderAndACallbackMayStartTheNextTween) {
    Tween::to(*box, 0.5, {{"x", 100}})
        ->delay(0.25)
        .onStart([&] { calls.push_back("start"); })
        .onComplete([&] {
            calls.push_back("complete");
            // Starts at about 750 ms, while the callback of the finished tween is still running,
            // and ends well within the 2200 ms advanced.
            Tween::to(*box, 0.5, {{"x", 0}}, "linear")->onComplete([&] { calls.push_back("second"); });
        });
    app.advance(200);
    EXPECT_TRUE(calls.empty());
    app.advance(2000);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "complete", "second"}));
    EXPECT_EQ(box->x(), 0);
}

TEST_F(TweenTest, NothingMovesWhileFramesAreStoppedOrTheJugglerIsPaused) {
    int called = 0;
    Tween::to(*box, 1, {{"x", 100}}, "linear");
    Tween::delayedCall(0.5, [&] { ++called; });
    // With no frames nothing is stepped, and the time that passes is not made up later: x is still
    // 0 after the rate returns.
    app.setFrameRate(0);
    app.advance(3000);
    EXPECT_EQ(box->x(), 0);
    app.setFrameRate(60);
    app.juggler().setPaused(true);
    app.advance(3000);
    EXPECT_EQ(box->x(), 0);
    EXPECT_EQ(called, 0);
    app.juggler().setPaused(false);
    // Exactly the tween's own second, so x reaches 100 only if neither standstill used up any of
    // it.
    app.advance(1000);
    EXPECT_EQ(box->x(), 100);
    EXPECT_EQ(called, 1);
}

TEST_F(TweenTest, DelayedCallOfAGoneOwnerIsDropped) {
    int called = 0;
    {
        // Leaving the block destroys the owner before the call is due, which drops it just as an
        // explicit end would.
        Lifetime owner;
        Tween::delayedCall(0.1, owner.token(), [&] { ++called; });
    }
    Lifetime kept;
    Tween::delayedCall(0.1, kept.token(), [&] { ++called; });
    app.advance(500);
    EXPECT_EQ(called, 1);
}

} // namespace
