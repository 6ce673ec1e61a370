/*
 * Drives timers by hand: a test creates Timer handles, moves the app's clock with advance, then
 * checks what the callbacks recorded. Callbacks run inside advance and write to locals by
 * reference, so nothing waits on real time. Handles stay in named variables because a handle's end
 * cancels its timer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/App.h"
#include "platform/runtime/Timer.h"
#include "platform/tween/Tween.h"

using namespace platform;

namespace {
// Built anew for each test, so frame counts start at 0 and order starts empty.
struct TimerTest : ::testing::Test {
    App app;
    std::vector<std::string> order;
};
} // namespace

TEST_F(TimerTest, ASecondOfAdvanceRunsSixtyFrames) {
    app.advance(1000);
    EXPECT_EQ(app.frameCount(), 60u);
    EXPECT_DOUBLE_EQ(app.now(), 1000);
    // Frames add up over calls: 500 ms at 60 a second is 30 more, on top of the first 60.
    app.advance(500);
    EXPECT_EQ(app.frameCount(), 90u);
}

TEST_F(TimerTest, DueOrderThenCreationOrder) {
    auto a = Timer::once(50, [&] { order.push_back("a50"); });
    auto b = Timer::once(20, [&] { order.push_back("b20"); });
    auto c = Timer::once(50, [&] { order.push_back("c50"); });
    auto d = Timer::once(20, [&] { order.push_back("d20"); });
    app.advance(100);
    EXPECT_EQ(order, (std::vector<std::string>{"b20", "d20", "a50", "c50"}));
}

TEST_F(TimerTest, CancelledTimersNeverFire) {
    int fired = 0;
    auto t = Timer::once(10, [&] { ++fired; });
    auto r = Timer::repeat(10, 0, [&] { ++fired; });
    t.cancel();
    r.cancel();
    {
        auto scoped = Timer::once(10, [&] { ++fired; }); // the handle's end cancels it
    }
    app.advance(200);
    EXPECT_EQ(fired, 0);
    EXPECT_FALSE(t.active());
}

TEST_F(TimerTest, ZeroDelayTimerFromACallbackRunsAfterItInTheSamePass) {
    Timer inner;
    // The inner handle lives outside the callback; as a local in there it would cancel its timer
    // on return.
    auto outer = Timer::once(10, [&] {
        inner = Timer::once(0, [&] { order.push_back("inner"); });
        order.push_back("outer-end");
    });
    // One frame's time, about 16.7 ms: enough for the timer at 10 ms and for the one it starts.
    app.advance(1000.0 / 60);
    EXPECT_EQ(order, (std::vector<std::string>{"outer-end", "inner"}));
}

TEST_F(TimerTest, RepeatCountAndOwnerLifetime) {
    int ticks = 0, owned = 0;
    auto r = Timer::repeat(100, 3, [&] { ++ticks; });
    Lifetime owner;
    auto o = Timer::once(50, owner.token(), [&] { ++owned; });
    owner.end();
    app.advance(1000);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(owned, 0);
    // Both handles are still in scope, so the queue itself must have dropped the finished repeat
    // and the ownerless timer.
    EXPECT_EQ(app.timers().activeCount(), 0u);
}

TEST_F(TimerTest, ErrorsInCallbacksAreReportedAndTheLoopGoesOn) {
    std::vector<UncaughtError> errors;
    app.setUncaughtErrorHandler([&](const UncaughtError& e) { errors.push_back(e); });
    auto bad = Timer::once(10, [] { throw NullReferenceError("freed handle"); });
    int later = 0;
    auto good = Timer::once(20, [&] { ++later; });
    app.advance(100);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].errorId, 1009);
    EXPECT_EQ(errors[0].where, "timer");
    EXPECT_EQ(later, 1);
}

TEST_F(TimerTest, StoppedFramesKeepTimersUnlessPaused) {
    int fired = 0;
    app.setFrameRate(0);
    auto t = Timer::once(100, [&] { ++fired; });
    app.advance(200);
    EXPECT_EQ(app.frameCount(), 0u);
    EXPECT_EQ(fired, 1);
    app.setTimersPaused(true);
    // Due after 10 ms, but 200 ms pass while paused without a call; it fires only once timers run
    // again.
    auto u = Timer::once(10, [&] { ++fired; });
    app.advance(200);
    EXPECT_EQ(fired, 1);
    app.setTimersPaused(false);
    app.setFrameRate(60);
    app.advance(1000);
    EXPECT_EQ(fired, 2);
    EXPECT_EQ(app.frameCount(), 60u);
}

TEST_F(TimerTest, ARepeatingTimerKeepsItsCallbackStateAcrossCalls) {
    std::vector<int> seen;
    // The count lives in the callback itself, so calling a fresh copy each time would record 1, 1,
    // 1.
    auto r = Timer::repeat(100, 3, [&seen, count = 0]() mutable { seen.push_back(++count); });
    app.advance(1000);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
}

TEST_F(TimerTest, ATimerCancelledInsideItsOwnCallbackStops) {
    int calls = 0;
    Timer r;
    // A count of 0 does not mean no calls, as the one call before the cancel shows.
    r = Timer::repeat(10, 0, [&] {
        ++calls;
        r.cancel();
    });
    app.advance(200);
    EXPECT_EQ(calls, 1);
}

TEST_F(TimerTest, TheWatchTagsTimersAndOwnedTweensAndHearsTheTaggedOnesFire) {
    std::vector<std::string> tagged, fired;
    // Set before any timer is made, so that all five are tagged. A null tag leaves the timer
    // unheard: the unowned one fires at 20 ms without a record.
    app.timers().watch(
        [&](const LifeToken* owner) -> TimerQueue::Tag {
            tagged.push_back(owner ? "owned" : "unowned");
            // Numbers follow creation, unowned timers included, so the repeat is t4 and the tween
            // t5.
            return owner ? std::make_shared<std::string>("t" + std::to_string(tagged.size())) : nullptr;
        },
        [&](const TimerQueue::Tag& tag) { fired.push_back(*static_cast<const std::string*>(tag.get())); });
    Lifetime alive, gone;
    auto a = Timer::once(10, alive.token(), [] {});
    auto b = Timer::once(20, [] {});
    auto c = Timer::once(30, gone.token(), [] {});
    auto d = Timer::repeat(40, 2, alive.token(), [] {});
    auto tween = Tween::delayedCall(0.05, alive.token(), [] {});
    gone.end();
    app.advance(1000);
    EXPECT_EQ(tagged, (std::vector<std::string>{"owned", "unowned", "owned", "owned", "owned"}));
    // A dropped timer (its owner gone) never fires; a repeat fires under its tag each time.
    EXPECT_EQ(fired, (std::vector<std::string>{"t1", "t4", "t5", "t4"}));
}
