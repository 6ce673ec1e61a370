/*
 * Pins down numeric conversions to exact results: storing a double in 32 bits, rounding, printing,
 * parsing, and distance and angle from the origin. Most tests walk a table of rows and stream the
 * input or the expected text into the failure message, so a failing row can be told from its
 * neighbours.
 */
#include "com/twsTools/utils/UNumber.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {
const double NaN = std::numeric_limits<double>::quiet_NaN();
const double Inf = std::numeric_limits<double>::infinity();

// Whole parts outside 32 bits wrap modulo 2^32, so -2147483649 + 4294967296 gives 2147483647. A
// bare cast of such a value, or of NaN, would be undefined behaviour.
TEST(UNumber, StoringIntoAnIntCutsTowardZeroAndWraps) {
    struct Case {
        double in;
        std::int32_t out;
    } cases[] = {
        {2.9, 2},
        {-2.9, -2},
        {0.5, 0},
        {-0.5, 0},
        {512.5, 512},
        {NaN, 0},
        {Inf, 0},
        {-Inf, 0},
        {2147483647.0, 2147483647},
        {2147483648.0, -2147483647 - 1},
        {4294967296.0, 0},
        {-2147483649.0, 2147483647},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UNumber::toInt(c.in), c.out) << c.in;
    EXPECT_EQ(UNumber::toUint(-1.0), 0xFFFFFFFFu);
    EXPECT_EQ(UNumber::toUint(0xDBAA57), 0xDBAA57u);
}

// A half goes toward positive infinity, so -2.5 gives -2 where std::round gives -3. The row
// 0.49999999999999994 catches a plain floor(x + 0.5), whose sum rounds to 1.
TEST(UNumber, RoundsHalfUp) {
    struct Case {
        double in, out;
    } cases[] = {
        {2.5, 3}, {-2.5, -2}, {-2.6, -3}, {0.49999999999999994, 0}, {-0.5, 0},
        {1.4, 1}, {-1.5, -1}, {7, 7},     {3333.4999, 3333},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UNumber::roundHalfUp(c.in), c.out) << c.in;
    EXPECT_EQ(UNumber::roundToInt(-2.5), -2);
    EXPECT_EQ(UNumber::ceilToInt(99.01), 100);
    EXPECT_TRUE(std::isnan(UNumber::roundHalfUp(NaN)));
}

// Plain digits run from 0.000001 up to 1e20; 1e21 and 1e-7 switch to an exponent. Negative zero
// loses its sign.
TEST(UNumber, PrintsNumbersWithoutTrailingPointZero) {
    struct Case {
        double in;
        const char* out;
    } cases[] = {
        {7, "7"},
        {-3, "-3"},
        {0, "0"},
        {-0.0, "0"},
        {0.25, "0.25"},
        {33.33, "33.33"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1.28125, "1.28125"},
        {100000, "100000"},
        {123456789012.0, "123456789012"},
        {1e21, "1e+21"},
        {1.5e21, "1.5e+21"},
        {1e20, "100000000000000000000"},
        {0.000001, "0.000001"},
        {1e-7, "1e-7"},
        {1.25e-7, "1.25e-7"},
        {NaN, "NaN"},
        {Inf, "Infinity"},
        {-Inf, "-Infinity"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UNumber::toString(c.in), c.out) << c.out;
    EXPECT_EQ(UNumber::toString(42), "42");
    EXPECT_EQ(UNumber::toString(-7L), "-7");
}

TEST(UNumber, ParsesOnlyTextsThatSpellANumber) {
    EXPECT_EQ(UNumber::parse("7"), 7);
    EXPECT_EQ(UNumber::parse(" 7.0 "), 7);
    EXPECT_EQ(UNumber::parse("-12.5"), -12.5);
    EXPECT_EQ(UNumber::parse("+3"), 3);
    EXPECT_EQ(UNumber::parse("Infinity"), Inf);
    // strtod would accept "inf", "nan" and the leading 7 of "7a"; here the whole text must be a
    // number.
    for (const char* none : {"", "  ", "seven", "7a", "inf", "nan", "-", "1,000"})
        EXPECT_TRUE(std::isnan(UNumber::parse(none))) << none;
}

TEST(UNumber, GeometryAboutTheOrigin) {
    struct P {
        double x, y;
    };
    EXPECT_DOUBLE_EQ(UNumber::getDistance(P{3, 4}), 5);
    EXPECT_DOUBLE_EQ(UNumber::getRadians(P{0, 2}), M_PI / 2);
    EXPECT_DOUBLE_EQ(UNumber::getRadians(-1, 0), M_PI);
}
} // namespace
