/*
 * Maps one point per row through the parsed transform and compares it with a result worked out by
 * hand, to within 1e-9 because rotation and skew go through rounding trigonometry.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/assets/SvgTransform.h"

using namespace platform;

// In "rotate(180 10 0)" the turn is about (10, 0): the origin lies 10 to its left and ends 10 to
// its right, at (20, 0).
TEST(SvgTransformTest, ReadsEveryFormAndComposesRightToLeft) {
    struct Case {
        const char* text;
        Point in, out;
    } cases[] = {
        {"", {3, 4}, {3, 4}},
        {"translate(10)", {1, 1}, {11, 1}},
        {"translate(10, -5)", {1, 1}, {11, -4}},
        {"scale(2)", {1, 3}, {2, 6}},
        {"scale(2 3)", {1, 1}, {2, 3}},
        {"rotate(90)", {1, 0}, {0, 1}},
        {"rotate(180 10 0)", {0, 0}, {20, 0}},
        {"matrix(1 0 0 1 5 6)", {0, 0}, {5, 6}},
        {"skewX(45)", {0, 1}, {1, 1}},
        // The rightmost applies first: scale, then move.
        {"translate(10,0) scale(2)", {1, 0}, {12, 0}},
        {"scale(2) translate(10,0)", {1, 0}, {22, 0}},
        {"translate(5,0), rotate(90)", {1, 0}, {5, 1}},
        {"nonsense(3) translate(1,1)", {0, 0}, {1, 1}},
    };
    for (const auto& c : cases) {
        Point p = parseSvgTransform(c.text).transform(c.in);
        EXPECT_NEAR(p.x, c.out.x, 1e-9) << c.text;
        EXPECT_NEAR(p.y, c.out.y, 1e-9) << c.text;
    }
}
