/*
 * Checks the easing curves as plain functions from time 0..1 to progress, and the lookup that
 * turns a name into one of them. A table fixes each listed curve at three times, and separate
 * tests cover what such a table cannot show: overshoot, bounces and the slow middle of slowMo. The
 * spelling test compares named eases with the functions in eases, so the names and the curves are
 * checked apart from each other.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/Log.h"
#include "platform/tween/Ease.h"

using namespace platform;

namespace {

// One row of expected results. The rows can be checked against each other: an easeOut is its
// easeIn mirrored, so their halfway values add up to 1, as 0.25 and 0.75 do for Quad, and each
// easeInOut passes 0.5.
struct EaseCase {
    const char* name;
    double at0, atHalf, at1;
};

// Values at the start, halfway and the end, worked out by hand.
const EaseCase knownValues[] = {
    {"linear", 0, 0.5, 1},
    {"Sine.easeIn", 0, 0.2928932188, 1},
    {"Sine.easeOut", 0, 0.7071067812, 1},
    {"Sine.easeInOut", 0, 0.5, 1},
    {"Quad.easeIn", 0, 0.25, 1},
    {"Quad.easeOut", 0, 0.75, 1},
    {"Quad.easeInOut", 0, 0.5, 1},
    {"Cubic.easeIn", 0, 0.125, 1},
    {"Cubic.easeOut", 0, 0.875, 1},
    {"Cubic.easeInOut", 0, 0.5, 1},
    {"Quart.easeIn", 0, 0.0625, 1},
    {"Quart.easeOut", 0, 0.9375, 1},
    {"Quart.easeInOut", 0, 0.5, 1},
    {"Quint.easeIn", 0, 0.03125, 1},
    {"Quint.easeOut", 0, 0.96875, 1},
    {"Quint.easeInOut", 0, 0.5, 1},
    {"Strong.easeOut", 0, 0.96875, 1},
    {"Expo.easeIn", 0, 0.03125, 1},
    {"Expo.easeOut", 0, 0.96875, 1},
    {"Expo.easeInOut", 0, 0.5, 1},
    {"Circ.easeIn", 0, 0.1339745962, 1},
    {"Circ.easeOut", 0, 0.8660254038, 1},
    {"Circ.easeInOut", 0, 0.5, 1},
    {"Back.easeIn", 0, -0.0876975, 1},
    {"Back.easeOut", 0, 1.0876975, 1},
    {"Back.easeInOut", 0, 0.5, 1},
    {"Elastic.easeIn", 0, -0.015625, 1},
    {"Elastic.easeOut", 0, 1.015625, 1},
    {"Elastic.easeInOut", 0, 0.5, 1},
    {"Bounce.easeIn", 0, 0.234375, 1},
    {"Bounce.easeOut", 0, 0.765625, 1},
    {"Bounce.easeInOut", 0, 0.5, 1},
};

TEST(EaseTest, EveryFamilyAtStartHalfwayAndEnd) {
    for (const EaseCase& c : knownValues) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(isEaseName(c.name));
        Ease e = easeByName(c.name);
        // Compared without tolerance, because a tween must land on its end value and not merely
        // near it.
        EXPECT_EQ(e(0), c.at0); // the ends are exact
        EXPECT_NEAR(e(0.5), c.atHalf, 1e-9);
        EXPECT_EQ(e(1), c.at1);
    }
}

TEST(EaseTest, BackOutPassesItsTargetAndBounceOutLandsExactly) {
    Ease back = easeByName("easeOutBack");
    double peak = 0;
    // Samples a hundred steps because the peak lies somewhere inside the run; the end value alone
    // would not show it.
    for (int i = 0; i <= 100; ++i)
        peak = std::max(peak, back(i / 100.0));
    EXPECT_GT(peak, 1.05);
    EXPECT_EQ(back(1), 1.0);

    Ease bounce = easeByName("Bounce.easeOut");
    EXPECT_EQ(bounce(1), 1.0);
    // Its last bounce rises from below to the end.
    EXPECT_LT(bounce(0.95), 1.0);
    // The first arc ends at 1 / 2.75, about 0.36 of the time, and touches the target there before
    // the smaller bounces follow.
    EXPECT_NEAR(bounce(1 / 2.75), 1.0, 1e-12); // touches down once before
}

TEST(EaseTest, ElasticOvershootsOnBothSidesOfItsTarget) {
    Ease out = easeByName("Elastic.easeOut");
    double above = 0, below = 2;
    // Starts at 40 % to leave out the first rise from 0, which would put below under 1 without any
    // swing back. The starting values 0 and 2 lie on the far side of the target, so both have to
    // be replaced by samples.
    for (int i = 40; i <= 100; ++i) {
        above = std::max(above, out(i / 100.0));
        below = std::min(below, out(i / 100.0));
    }
    EXPECT_GT(above, 1);
    EXPECT_LT(below, 1);
}

TEST(EaseTest, EverySpellingTheGameUsesResolves) {
    struct Spelling {
        const char* name;
        double (*expected)(double);
    };
    // Family and direction may come in either order, joined by a dot, a dash, a space or nothing,
    // and case does not matter. Strong and Power4 mean the quint curves and Power2 the cubic ones,
    // while a direction without a family is quadratic.
    const Spelling spellings[] = {
        {"easeOutBack", eases::backOut},
        {"easeInBack", eases::backIn},
        {"easeInOutBack", eases::backInOut},
        {"Back.easeOut", eases::backOut},
        {"backOut", eases::backOut},
        {"easeOutElastic", eases::elasticOut},
        {"easeInElastic", eases::elasticIn},
        {"easeOutBounce", eases::bounceOut},
        {"easeInBounce", eases::bounceIn},
        {"Bounce.easeIn", eases::bounceIn},
        {"Sine.easeOut", eases::sineOut},
        {"sine-out", eases::sineOut},
        {"easeInOutSine", eases::sineInOut},
        {"Cubic.easeInOut", eases::cubicInOut},
        {"Strong.easeIn", eases::quintIn},
        {"Strong.easeInOut", eases::quintInOut},
        {"Power2.easeOut", eases::cubicOut},
        {"Power4.easeIn", eases::quintIn},
        {"Quart.easeInOut", eases::quartInOut},
        {"Quint.easeIn", eases::quintIn},
        {"quintic-in-out", eases::quintInOut},
        {"Expo.easeOut", eases::expoOut},
        {"exponentialOut", eases::expoOut},
        {"Quad.easeOut", eases::quadOut},
        {"quadratic ease-out", eases::quadOut},
        {"easeOut", eases::quadOut},
        {"easeIn", eases::quadIn},
        {"easeInOut", eases::quadInOut},
        {"Linear.easeNone", eases::linear},
        {"easeNone", eases::linear},
        {"Power0.easeNone", eases::linear},
        {"LINEAR", eases::linear},
        {"Circ.easeOut", eases::circOut},
        {"", eases::quadOut},
    };
    for (const Spelling& s : spellings) {
        SCOPED_TRACE(s.name);
        ASSERT_TRUE(isEaseName(s.name));
        Ease e = easeByName(s.name);
        // Halfway is left out on purpose: every easeInOut gives 0.5 there, and Expo.easeOut equals
        // Quint.easeOut, so a wrong family could pass.
        for (double t : {0.1, 0.3, 0.7})
            EXPECT_DOUBLE_EQ(e(t), s.expected(t));
    }
}

TEST(EaseTest, UnknownNameIsLoggedOnceAndEasesLinearly) {
    std::vector<std::string> errors;
    // The sink writes to a local vector, so the previous one goes back before the first ASSERT,
    // which may leave the function early.
    auto previous = setLogSink([&](LogLevel level, const std::string& line) {
        if (level == LogLevel::Error) errors.push_back(line);
    });
    EXPECT_FALSE(isEaseName("Wobble.easeSideways"));
    Ease a = easeByName("Wobble.easeSideways");
    Ease b = easeByName("Wobble.easeSideways");
    setLogSink(previous);
    // One line for the question and both lookups together: asking isEaseName about an unknown name
    // and looking it up again add nothing.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Wobble.easeSideways"), std::string::npos);
    EXPECT_DOUBLE_EQ(a(0.3), 0.3);
    EXPECT_DOUBLE_EQ(b(0.8), 0.8);
}

TEST(EaseTest, SlowMotionLingersInTheMiddle) {
    // Banners: 35 % of the time at the middle, drifting from 50.9 % to 49.1 %.
    Ease e = eases::slowMo(0.35, 1.05);
    EXPECT_EQ(e(0), 0.0);
    EXPECT_EQ(e(1), 1.0);
    // The middle 35 % runs from 0.325 to 0.675. On that stretch the value is 0.525 - 0.05 t, which
    // falls from 0.50875 to 0.49125 and crosses 0.5 at half time, so the banner drifts slightly
    // backwards.
    EXPECT_NEAR(e(0.325), 0.525 - 0.05 * 0.325, 1e-12);
    EXPECT_NEAR(e(0.675), 0.525 - 0.05 * 0.675, 1e-12);
    EXPECT_NEAR(e(0.5), 0.5, 1e-12);
    // Fast at both ends: a fifth of the time covers far more than a fifth.
    EXPECT_GT(e(0.2), 0.4);
    EXPECT_LT(e(0.8), 0.6);
    // The reaper's crossing: linear ratio 0.5, power 0.7: an even pace
    // through the middle half.
    Ease reaper = eases::slowMo(0.5, 0.7);
    // Both steps of 0.1 lie inside the middle half, 0.25 to 0.75, so they must cover equal
    // distances.
    EXPECT_NEAR(reaper(0.6) - reaper(0.5), reaper(0.7) - reaper(0.6), 1e-12);
    EXPECT_TRUE(isEaseName("SlowMo.ease"));
}

} // namespace
