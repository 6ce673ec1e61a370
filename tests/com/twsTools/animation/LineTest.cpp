#include "com/twsTools/animation/Line.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using platform::Point;

namespace {

TEST(Line, StartsAtTheOriginAndPointsAtTheDestination) {
    auto from = std::make_shared<Point>(Point{10, 20});
    auto to = std::make_shared<Point>(Point{40, 60});
    Line line(0xFF8800, 4, from, to);
    EXPECT_EQ(line.x(), 10);
    EXPECT_EQ(line.y(), 20);
    EXPECT_DOUBLE_EQ(line.rotation(), std::atan2(40.0, 30.0));
    ASSERT_EQ(line.rectangleCount(), 1u);
    EXPECT_EQ(line.localBounds(), (platform::Rect{0, 0, 50, 4}));
    // The far end of the stroke's start edge lands on the destination.
    Point end = line.transformationMatrix().transform({50, 0});
    EXPECT_NEAR(end.x, 40, 1e-9);
    EXPECT_NEAR(end.y, 60, 1e-9);
    // The stroke lies on the side its positive y turns to, not centred.
    Point side = line.transformationMatrix().transform({0, 4});
    EXPECT_NEAR(side.x, 10 - 4 * 0.8, 1e-9);
    EXPECT_NEAR(side.y, 20 + 4 * 0.6, 1e-9);
}

TEST(Line, HoldsItsPointsByReferenceAndRedrawsOnEveryChange) {
    Line line;
    EXPECT_EQ(*line.origin(), (Point{0, 0}));
    EXPECT_EQ(line.localBounds().width, 0) << "a line from a point to itself draws nothing visible";

    auto from = std::make_shared<Point>(Point{0, 0});
    auto to = std::make_shared<Point>(Point{0, 30});
    line.update(from, to);
    EXPECT_EQ(line.origin(), from);
    EXPECT_DOUBLE_EQ(line.rotation(), M_PI / 2);
    to->y = 0;
    to->x = -12; // the map moves its points in place, then updates
    line.update(line.origin(), line.destination());
    EXPECT_DOUBLE_EQ(line.localBounds().width, 12);
    EXPECT_DOUBLE_EQ(std::abs(line.rotation()), M_PI);

    line.setStrokeWidth(7);
    EXPECT_EQ(line.localBounds().height, 7);
    line.setColor(0x123456);
    EXPECT_EQ(line.color(), 0x123456u);
    EXPECT_EQ(line.rectangleCount(), 1u) << "each redraw clears the last";
}
} // namespace
