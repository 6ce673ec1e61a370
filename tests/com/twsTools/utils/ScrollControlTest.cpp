/*
 * Drives a ScrollControl through a simulated App, one frame at a time, and checks where the
 * content ends up. Input is queued on the app and takes effect when the next frame advances, at
 * which point the scroller moves the content by easing toward a drag goal, coasting after a wheel
 * turn or rolling by itself. After that its limits pull the content back so that it covers the
 * viewport. The tests also pin down who owns the wheel and when the scroller drops its listeners,
 * since it hooks into both the stage and the content.
 */
#include "com/twsTools/utils/ScrollControl.h"

#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/runtime/App.h"
#include "platform/tween/Tween.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using platform::TouchPhase;

namespace {
// Milliseconds in one frame at 60 frames a second, the unit that advance takes.
const double FRAME = 1000.0 / 60;

class ScrollControlTest : public ::testing::Test {
protected:
    platform::App app;
    std::shared_ptr<platform::Sprite> content = std::make_shared<platform::Sprite>();

    // Content of the given size on the stage at (0, y).
    void place(double width, double height, double y) {
        // The sprite gets its size from this child, so calling place twice on one sprite would
        // stack a second quad in it.
        content->addChild(std::make_shared<platform::Quad>(width, height, 0x336699));
        content->setPosition(0, y);
        app.stage().addChild(content);
    }
    void frame() { app.advance(FRAME); }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            frame();
    }
    // Runs a frame for each phase, so Began, Moved and Ended are handled one after another and
    // each may move the content by one step.
    void touch(TouchPhase phase, double x, double y) {
        app.queueTouch(phase, x, y);
        frame();
    }
};

TEST_F(ScrollControlTest, WheelCoastsWithFrictionFrameByFrameAndStopsBelowOne) {
    place(1024, 3000, -1000);
    ScrollControl sc;
    sc.init(content, ScrollControl::VERTICAL);
    ASSERT_TRUE(sc.holdsWheel());

    app.queueWheel(3, 500, 400);
    // A wheel delta of 3 gives a starting speed of 12, four units per notch.
    double expectedY = -1000, speed = 12;
    int moving = 0;
    for (int f = 1; f <= 60; ++f) {
        frame();
        // The speed is tested before friction is applied, so the last step may be shorter than 1.
        // The first step is 12 x 0.95 = 11.4; after 48 steps the speed is about 1.02, which still
        // allows a 49th step of about 0.97, and the next frame stops.
        if (std::abs(speed) >= 1) {
            speed *= 0.95;
            expectedY += speed;
            ++moving;
        } else {
            speed = 0;
        }
        ASSERT_NEAR(content->y(), expectedY, 1e-9) << "frame " << f;
    }
    EXPECT_EQ(moving, 49);
    EXPECT_NEAR(content->y() + 1000, 209.5, 0.1);
    EXPECT_EQ(sc.vy, 0);

    app.queueWheel(-1, 500, 400);
    frame();
    // A delta of -1 starts at -4, and friction cuts it to -3.8 before the first move.
    EXPECT_NEAR(content->y(), expectedY - 4 * 0.95, 1e-9) << "a negative delta coasts up";
}

TEST_F(ScrollControlTest, DragEasesAnEighthPerFrameThenCoasts) {
    place(1024, 3000, -1000);
    ScrollControl sc;
    sc.init(content, ScrollControl::VERTICAL);

    touch(TouchPhase::Began, 500, 400);
    EXPECT_TRUE(sc.dragging());
    EXPECT_EQ(content->y(), -1000);
    // The goal is the start position plus the finger's travel: -1000 + (240 - 400) = -1160. Each
    // frame covers an eighth of what is left, so 20 units first and then 140 / 8 = 17.5.
    app.queueTouch(TouchPhase::Moved, 520, 240); // 160 up; x is ignored on the vertical axis
    frame();
    EXPECT_EQ(sc.dy(), -1160);
    EXPECT_EQ(sc.dx(), 0);
    EXPECT_DOUBLE_EQ(content->y(), -1000 - 160.0 / 8);
    EXPECT_EQ(content->x(), 0);
    EXPECT_TRUE(sc.scrolling()) << "20 units a frame is above the default sensitivity of 5";
    frame();
    EXPECT_DOUBLE_EQ(content->y(), -1020 - 140.0 / 8);

    // Read before the release, because the frame that handles the release already applies friction
    // once.
    double lastSpeed = sc.vy;
    touch(TouchPhase::Ended, 520, 240);
    EXPECT_FALSE(sc.dragging());
    EXPECT_FALSE(sc.scrolling());
    EXPECT_DOUBLE_EQ(sc.vy, lastSpeed * 0.95) << "the release keeps the speed and coasts";
}

TEST_F(ScrollControlTest, ADragCountsAsScrollingOnlyAboveTheSensitivity) {
    place(1024, 3000, -1000);
    // A drag of 160 units moves 20 units on its first frame.
    struct Case {
        // The comparison is strict: a step of 20 counts as scrolling at a sensitivity of 19 but
        // not at 20.
        int sensitivity;
        bool scrolling;
    } cases[] = {{5, true}, {19, true}, {20, false}, {100, false}};
    for (const Case& c : cases) {
        // Undoes the movement of the previous case, so each drag starts from the same place and
        // its first step is again 20 units.
        content->setY(-1000);
        ScrollControl sc;
        sc.pixel_sensitivity = c.sensitivity;
        sc.init(content, ScrollControl::VERTICAL);
        touch(TouchPhase::Began, 500, 400);
        touch(TouchPhase::Moved, 500, 240);
        EXPECT_EQ(sc.scrolling(), c.scrolling) << c.sensitivity;
        touch(TouchPhase::Ended, 500, 240);
        EXPECT_FALSE(sc.scrolling());
    }
}

TEST_F(ScrollControlTest, TouchesOutsideTheViewPortStartNoDragAndMoveNoGoal) {
    place(1024, 3000, -1000);
    ScrollControl sc;
    sc.init(content, ScrollControl::VERTICAL);
    EXPECT_EQ(sc.viewPort(), (platform::Rect{0, 0, 1024, 768}));

    touch(TouchPhase::Began, 1024, 300); // the right edge lies outside
    EXPECT_FALSE(sc.dragging());
    touch(TouchPhase::Ended, 1024, 300);

    touch(TouchPhase::Began, 0, 0); // the left and top edges lie inside
    EXPECT_TRUE(sc.dragging());
    // The viewport is 768 high and its bottom edge lies outside, just like the right edge at 1024,
    // so this move is ignored although the drag goes on.
    touch(TouchPhase::Moved, 10, 768);
    EXPECT_EQ(sc.dy(), -1000) << "a move outside leaves the goal where it was";
    touch(TouchPhase::Moved, 10, 80);
    EXPECT_EQ(sc.dy(), -920);
}

TEST_F(ScrollControlTest, WheelDuringADragChangesTheSpeedButNeverTheGoal) {
    place(1024, 3000, -1000);
    ScrollControl sc;
    sc.init(content, ScrollControl::VERTICAL);
    touch(TouchPhase::Began, 500, 400);
    touch(TouchPhase::Moved, 500, 480); // goal 80 down
    // The drag works out its step anew from the distance to the goal in each frame, so the extra
    // speed from the wheel dies away.
    app.queueWheel(50, 500, 400);
    frame();
    EXPECT_EQ(sc.dy(), -920);
    frames(200);
    EXPECT_NEAR(content->y(), -920, 1e-6) << "the content settles on the finger's goal";
}

TEST_F(ScrollControlTest, TweenedContentIgnoresTouchesAndAnEndedTouchIsNotSeen) {
    place(1024, 3000, -1000);
    ScrollControl sc;
    sc.init(content, ScrollControl::VERTICAL);
    touch(TouchPhase::Began, 500, 400);
    touch(TouchPhase::Moved, 500, 440);
    // The content is already at x = 0, so this tween moves nothing and merely marks the content as
    // tweened for half a second.
    platform::Tween::to(*content, 0.5, {{"x", 0}});
    frame();
    ASSERT_TRUE(platform::Tween::isTweening(content.get()));
    touch(TouchPhase::Ended, 500, 440);
    EXPECT_TRUE(sc.dragging()) << "the end went by while the content was tweened";
    frames(120);
    EXPECT_NEAR(content->y(), -960, 1e-3) << "it keeps following the last goal";
    // The drag left open by the missed end does not block a new one, and this time the end is
    // seen.
    touch(TouchPhase::Began, 500, 400);
    EXPECT_TRUE(sc.dragging());
    touch(TouchPhase::Ended, 500, 400);
    EXPECT_FALSE(sc.dragging());
}

TEST_F(ScrollControlTest, ContentKeepsCoveringTheViewPort) {
    // Content 3000 high must stay between y = 768 - 3000 = -2232 and y = 0 to cover the viewport.
    // A wheel delta of 30 makes a first step of 30 x 4 x 0.95 = 114, which from -100 would pass
    // the top edge and is cut off at 0.
    struct Case {
        double startY, wheel, endY;
    } cases[] = {
        {40, 0, 0},          // a gap above is closed upward
        {-2300, 0, -2232},   // a gap below is closed downward (768 - 3000)
        {-100, 30, 0},       // coasting down stops at the top edge
        {-2200, -30, -2232}, // coasting up stops at the bottom edge
    };
    for (const Case& c : cases) {
        // A new sprite for each case, because place adds a quad to whatever content holds and
        // would otherwise enlarge or stack it.
        auto fresh = std::make_shared<platform::Sprite>();
        content = fresh;
        place(1024, 3000, c.startY);
        ScrollControl sc;
        sc.init(content, ScrollControl::VERTICAL);
        if (c.wheel != 0) app.queueWheel(c.wheel, 500, 400);
        frames(30);
        EXPECT_DOUBLE_EQ(content->y(), c.endY) << c.startY;
        EXPECT_EQ(sc.vy, 0) << c.startY;
        content->removeFromParent();
    }
}

TEST_F(ScrollControlTest, ContentNoLargerThanTheViewPortNeverMoves) {
    // Exactly as high as the viewport, the largest size that is still left alone, even with wheel,
    // drag and automatic rolling all asking for movement.
    place(1024, 768, 50);
    ScrollControl sc;
    sc.autoScrollY = -0.2;
    sc.init(content, ScrollControl::VERTICAL);
    app.queueWheel(3, 500, 400);
    touch(TouchPhase::Began, 500, 400);
    touch(TouchPhase::Moved, 500, 100);
    frames(20);
    EXPECT_EQ(content->y(), 50) << "not moved and not clamped";
}

TEST_F(ScrollControlTest, MapLimitsHoldTheWorldMapBetweenMinus210And5) {
    // With a height of 1200 the covering rule alone would allow y down to 768 - 1200 = -432, so
    // the stop at -210 can come from the map limit alone.
    place(1024, 1200, 0);
    ScrollControl sc;
    sc.isMap = true;
    sc.init(content, ScrollControl::VERTICAL);

    content->setY(-300);
    frame();
    EXPECT_EQ(content->y(), -210);
    content->setY(40);
    frame();
    EXPECT_EQ(content->y(), 0) << "5 by the map limit, then the gap above closes";

    // A camera pan above the top limit is left alone until it ends.
    content->setY(-250);
    platform::Tween::to(*content, 0.5, {{"y", -300}});
    frame();
    int tweenFrames = 0;
    while (platform::Tween::isTweening(content.get())) {
        ASSERT_LT(content->y(), -250);
        frame();
        ++tweenFrames;
    }
    // Half a second is about 30 frames; the bound leaves room for the frame already run and for
    // rounding at the end.
    EXPECT_GE(tweenFrames, 28);
    EXPECT_EQ(content->y(), -210) << "snapped on the first step after the tween";

    // Below 5 the limit applies during a tween too.
    platform::Tween::to(*content, 0.5, {{"x", 0}});
    frame();
    // The tween is on x, so y is free to be set by hand while the content still counts as tweened.
    content->setY(100);
    frame();
    ASSERT_TRUE(platform::Tween::isTweening(content.get()));
    EXPECT_EQ(content->y(), 0);
}

TEST_F(ScrollControlTest, MapBottomLimitAppliesToContentOfAnySize) {
    // Shorter than the viewport, so no gap is closed afterwards and the content rests at 5 instead
    // of going on to 0.
    place(1024, 400, 60);
    ScrollControl sc;
    sc.isMap = true;
    sc.init(content, ScrollControl::VERTICAL);
    frame();
    EXPECT_EQ(content->y(), 5);
}

TEST_F(ScrollControlTest, CreditsRollUpUntilTheirBottomMeetsTheViewPort) {
    place(1024, 800, 0);
    ScrollControl sc;
    sc.init(content, ScrollControl::VERTICAL);
    // Set after init, so the scroller has to read the value as it runs. At 0.2 a frame the content
    // needs 160 frames to reach 768 - 800 = -32, and the rest of the 201 frames show that it stays
    // there.
    sc.autoScrollY = -0.2;
    frame();
    EXPECT_NEAR(content->y(), -0.2, 1e-9);
    frames(200);
    EXPECT_DOUBLE_EQ(content->y(), -32) << "held with its bottom on the viewport's";
}

TEST_F(ScrollControlTest, OneScrollerHoldsTheWheel) {
    place(1024, 3000, -1000);
    auto other = std::make_shared<platform::Sprite>();
    other->addChild(std::make_shared<platform::Quad>(1024, 3000));
    other->setY(-1000);
    app.stage().addChild(other);

    ScrollControl first;
    first.init(content, ScrollControl::VERTICAL);
    auto second = std::make_unique<ScrollControl>();
    second->init(other, ScrollControl::VERTICAL);
    EXPECT_FALSE(second->holdsWheel());
    app.queueWheel(3, 500, 400);
    frame();
    EXPECT_GT(content->y(), -1000);
    EXPECT_EQ(other->y(), -1000);

    // Killing the holder frees the wheel. The scroller with wheelEnabled off does not claim it,
    // which leaves it for the new second one.
    first.kill();
    ScrollControl noWheel;
    noWheel.wheelEnabled = false;
    noWheel.init(content, ScrollControl::VERTICAL);
    EXPECT_FALSE(noWheel.holdsWheel());
    second = std::make_unique<ScrollControl>();
    second->init(other, ScrollControl::VERTICAL);
    EXPECT_TRUE(second->holdsWheel());
}

TEST_F(ScrollControlTest, InertOffStageAndStoppedByRemoval) {
    ScrollControl inert;
    // The content is not on a stage yet, so init attaches nothing and the scroller stays inactive.
    inert.init(content, ScrollControl::VERTICAL);
    EXPECT_FALSE(inert.active());
    EXPECT_FALSE(app.stage().hasEventListener(platform::Event::TOUCH));
    inert.kill();

    place(1024, 3000, -1000);
    {
        ScrollControl sc;
        sc.init(content, ScrollControl::VERTICAL);
        sc.init(content, ScrollControl::VERTICAL);
        EXPECT_EQ(app.stage().listenerIds(platform::Event::TOUCH).size(), 1u)
            << "a second init does not double";
        EXPECT_TRUE(sc.active());
        // Taking the content off the stage ends the scroller, with its listeners on both the stage
        // and the content.
        content->removeFromParent();
        EXPECT_FALSE(sc.active());
        EXPECT_FALSE(app.stage().hasEventListener(platform::Event::MOUSE_WHEEL));
        EXPECT_FALSE(content->hasEventListener(platform::Event::ENTER_FRAME));
    }
    app.stage().addChild(content);
    app.queueWheel(3, 500, 400);
    frames(5);
    EXPECT_EQ(content->y(), -1000) << "a killed scroller stays killed";
}

TEST_F(ScrollControlTest, DestroyingTheScrollerDropsItsListeners) {
    place(1024, 3000, -1000);
    {
        // The inner scope destroys the scroller without a call to kill, so the destructor has to
        // remove the listeners.
        ScrollControl sc;
        sc.init(content, ScrollControl::VERTICAL);
    }
    EXPECT_FALSE(app.stage().hasEventListener(platform::Event::TOUCH));
    EXPECT_FALSE(content->hasEventListener(platform::Event::ENTER_FRAME));
    app.queueWheel(3, 500, 400);
    frames(3);
    EXPECT_EQ(content->y(), -1000);
}
} // namespace
