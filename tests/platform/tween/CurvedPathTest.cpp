/*
 * Checks CurvedPath first as plain geometry, then as the track of a running Tween. The geometry
 * tests call begin with the start point before they ask for pointAt, since the factories take only
 * the points after the start. The tween tests pass the path to Tween::along and move time with
 * App::advance, reading the sprite between steps.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/display/Sprite.h"
#include "platform/runtime/App.h"
#include "platform/tween/CurvedPath.h"
#include "platform/tween/Tween.h"

using namespace platform;

namespace {

TEST(CurvedPathTest, ThroughThreePointsPassesTheMiddleAtHalfTime) {
    CurvedPath path = CurvedPath::through({{200, -300}, {400, 0}});
    path.begin({0, 0});
    EXPECT_EQ(path.pointAt(0), (Point{0, 0}));
    Point mid = path.pointAt(0.5);
    EXPECT_NEAR(mid.x, 200, 1e-9);
    EXPECT_NEAR(mid.y, -300, 1e-9);
    EXPECT_NEAR(path.pointAt(1).x, 400, 1e-9);
    EXPECT_NEAR(path.pointAt(1).y, 0, 1e-9);
    // With the middle halfway across, the horizontal motion is even: a
    // boulder stays over a shadow that moves linearly.
    EXPECT_NEAR(path.pointAt(0.25).x, 100, 1e-9);
}

TEST(CurvedPathTest, QuadraticAndCubicFollowTheirControls) {
    CurvedPath q = CurvedPath::quadratic({{50, 100}, {100, 0}});
    q.begin({0, 0});
    EXPECT_NEAR(q.pointAt(0.5).x, 50, 1e-9);
    // The weights at half time are 1/4, 1/2 and 1/4, so y is half of the control's 100.
    EXPECT_NEAR(q.pointAt(0.5).y, 50, 1e-9); // halfway toward the control
    CurvedPath c = CurvedPath::cubic({{0, 100}, {100, 100}, {100, 0}});
    c.begin({0, 0});
    // The weights at half time are 1/8, 3/8, 3/8 and 1/8: x is 37.5 + 12.5 = 50 and y is 37.5 +
    // 37.5 = 75.
    EXPECT_NEAR(c.pointAt(0.5).x, 50, 1e-9);
    EXPECT_NEAR(c.pointAt(0.5).y, 75, 1e-9);
    EXPECT_NEAR(c.pointAt(1).x, 100, 1e-9);
}

TEST(CurvedPathTest, ThroughManyPointsVisitsEveryOne) {
    CurvedPath path = CurvedPath::through({{100, 50}, {200, 0}, {300, 80}});
    path.begin({0, 0});
    // Three points after the start make three stretches of equal time, so each point is met at a
    // multiple of one third.
    EXPECT_NEAR(path.pointAt(1.0 / 3).x, 100, 1e-9);
    EXPECT_NEAR(path.pointAt(2.0 / 3).y, 0, 1e-9);
    EXPECT_NEAR(path.pointAt(1).y, 80, 1e-9);
}

TEST(CurvedPathTest, ATweenAlongAPathTurnsWithItsDirectionOfTravel) {
    App app;
    auto boulder = std::make_shared<Sprite>();
    boulder->setPosition(0, 0);
    Tween::along(*boulder, 1, CurvedPath::through({{200, -300}, {400, 0}}), "linear")->orientToPath();
    app.advance(500);
    EXPECT_NEAR(boulder->x(), 200, 1e-6);
    EXPECT_NEAR(boulder->y(), -300, 1e-3);
    EXPECT_NEAR(boulder->rotation(), 0, 1e-3); // level at the top of the arc
    app.advance(250);
    // Going down and to the right: between 0 and a quarter turn, matching
    // the step it just took.
    const double before = boulder->rotation();
    // Taken before a single frame passes, so that atan2 gives the direction of just that step, in
    // radians like rotation.
    const double x0 = boulder->x(), y0 = boulder->y();
    app.advance(1000.0 / 60);
    const double stepAngle = std::atan2(boulder->y() - y0, boulder->x() - x0);
    EXPECT_GT(before, 0);
    EXPECT_LT(before, std::numbers::pi / 2);
    EXPECT_NEAR(boulder->rotation(), stepAngle, 0.02);
    app.advance(500);
    EXPECT_NEAR(boulder->x(), 400, 1e-9);
    EXPECT_NEAR(boulder->y(), 0, 1e-9);
}

TEST(CurvedPathTest, AnotherTweenOfXTakesTheCurvesXButLeavesItsY) {
    App app;
    auto thing = std::make_shared<Sprite>();
    Tween::along(*thing, 1, CurvedPath::through({{100, -100}, {200, 0}}), "linear");
    app.advance(250);
    // Starts a quarter of the way along the curve and is over before the next check. The curve
    // must not write x again afterwards, yet its y still reaches the middle point at half time.
    Tween::to(*thing, 0.1, {{"x", -50}}, "linear");
    app.advance(250);
    EXPECT_EQ(thing->x(), -50);
    EXPECT_NEAR(thing->y(), -100, 1e-3);
}

} // namespace
