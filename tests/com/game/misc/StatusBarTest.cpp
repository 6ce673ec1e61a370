/*
 * Checks StatusBar's three layers and its vial: the value bar that jumps, the lag bar that follows
 * it and the background behind them. A test calls updateBar() and then moves the app's clock to
 * chosen moments, reading widths, colours and opacity on the way. One update sets off a chain: a
 * lag of one second, then, for an empty bar only, a fade of half a second that ends with the bar
 * hidden. A later update has to break that chain wherever it stands, which two of the tests cover.
 */
#include "com/game/misc/StatusBar.h"

#include "com/game/GlobalVars.h"
#include "com/twsTools/TestClips.h"
#include "platform/runtime/App.h"

#include <gtest/gtest.h>

#include <memory>

namespace {
const double FRAME = 1000.0 / 60;

class StatusBarTest : public ::testing::Test {
protected:
    cliptest::EmptyRegistry registry;
    cliptest::WithoutArt standIns;
    cliptest::RegisteredBoxes vial{"BarVialMC", {{0, 0, 138, 24}}, 0x553311};
    platform::App app;

    void SetUp() override {
        GlobalVars::resetForNewRun();
        GlobalVars::currentSection = "OverlayPanel";
    }
    void TearDown() override { GlobalVars::resetForNewRun(); }
    std::shared_ptr<StatusBar> bar(int type) {
        auto b = std::make_shared<StatusBar>(type);
        app.stage().addChild(b);
        return b;
    }
    // Takes a moment on the app's clock, not a length of time: advanceTo(1100) after
    // advanceTo(990) runs 110 ms. Moments must therefore rise within a test.
    void advanceTo(double ms) { app.advance(ms - app.now()); }
};

TEST_F(StatusBarTest, BuildsFullWithItsVialAndTypeColours) {
    struct Case {
        int type;
        std::uint32_t value, lag;
    } cases[] = {{4, 0x00CC00, 0xFFFFFF}, {5, 0x663399, 0x000000}, {6, 0xFFFF99, 0x000000}};
    for (const Case& c : cases) {
        auto b = bar(c.type);
        EXPECT_EQ(b->statusBarFG->color(), c.value);
        EXPECT_EQ(b->statusBarMG->color(), c.lag);
        EXPECT_EQ(b->statusBarBG->color(), 0x000000u);
        EXPECT_EQ(b->statusBarBG->alpha(), 0.5);
        EXPECT_EQ(StatusBar::widthOf(*b->statusBarFG), 130);
        EXPECT_EQ(b->statusBarFG->quadHeight(), 20);
        EXPECT_EQ(b->getChildIndex(b->barVial.get()), 3) << "the vial on top";
        // The vial is 138 by 24 around a bar of 130 by 20, so this offset leaves an equal rim of 4
        // at the sides and 2 above and below.
        EXPECT_EQ(b->barVial->x(), -4);
        EXPECT_EQ(b->barVial->y(), -2);
        EXPECT_TRUE(b->visible());
    }
}

// Width and colour both come from the rounded percentage, held between 0 and 100. From 66 the bar
// is green, from 33 yellow, below that red. For example 2/3 gives 66.67, so the width is 1.3 *
// 66.67 = 86.671.
TEST_F(StatusBarTest, ValueBarColourFollowsThePercentageRoundedToTwoDecimals) {
    struct Case {
        int a, b;
        double width;
        std::uint32_t colour;
    } cases[] = {
        {66, 100, 85.8, 0x00CC00},
        {65, 100, 84.5, 0xFFCC00},
        {33, 100, 42.9, 0xFFCC00},
        {32, 100, 41.6, 0xCC0000},
        {2, 3, 86.671, 0x00CC00},        // 66.67 %
        {65999, 100000, 85.8, 0x00CC00}, // 65.999 % rounds to 66 %
        {32999, 100000, 42.9, 0xFFCC00}, // 32.999 % rounds to 33 %
        {3299, 10000, 42.887, 0xCC0000},
        {5, 0, 130, 0x00CC00}, // over nothing: full
        {0, 0, 0, 0xCC0000},
        {-5, 100, 0, 0xCC0000},
        {250, 100, 130, 0x00CC00},
    };
    // One bar takes the cases in turn, so the colour must also change back, as from red at
    // 3299/10000 to green at 5/0.
    auto b = bar(StatusBar::TYPE_BATTLE);
    for (const Case& c : cases) {
        b->updateBar(c.a, c.b);
        EXPECT_NEAR(StatusBar::widthOf(*b->statusBarFG), c.width, 1e-9) << c.a << "/" << c.b;
        EXPECT_EQ(b->statusBarFG->color(), c.colour) << c.a << "/" << c.b;
    }
    // At 10 % a battle bar would be red.
    auto experience = bar(StatusBar::TYPE_EXPERIENCE);
    experience->updateBar(10, 100);
    EXPECT_EQ(experience->statusBarFG->color(), 0x663399u) << "only battle bars change colour";
}

TEST_F(StatusBarTest, TheLagBarFlashesWhiteAndFollowsTheValueOverOneSecond) {
    auto b = bar(StatusBar::TYPE_EXPERIENCE);
    b->updateBar(25, 100);
    EXPECT_EQ(StatusBar::widthOf(*b->statusBarFG), 32.5) << "the value bar jumps at once";
    EXPECT_EQ(StatusBar::widthOf(*b->statusBarMG), 130);
    EXPECT_EQ(b->statusBarMG->color(), 0xFFFFFFu);
    advanceTo(500);
    double half = StatusBar::widthOf(*b->statusBarMG);
    // A cubic ease-out has covered 7/8 of the way at half time.
    EXPECT_NEAR(half, 130 - 97.5 * 0.875, 3);
    EXPECT_NE(b->statusBarMG->color(), 0xFFFFFFu);
    // The extra 20 ms leave room for the frame on which the one-second lag starts.
    advanceTo(1020);
    EXPECT_NEAR(StatusBar::widthOf(*b->statusBarMG), 32.5, 1e-9);
    EXPECT_EQ(b->statusBarMG->color(), 0x000000u);
    advanceTo(3000);
    EXPECT_TRUE(b->visible()) << "a bar with a value does not fade";
    EXPECT_EQ(b->alpha(), 1);
}

TEST_F(StatusBarTest, AnEmptyBarFadesAndHidesOneAndAHalfSecondsAfterTheUpdate) {
    auto b = bar(StatusBar::TYPE_BATTLE);
    b->updateBar(0, 0);
    advanceTo(990);
    EXPECT_EQ(b->alpha(), 1);
    // The lag ended at about 1000 ms and the fade runs until about 1500 ms, so this moment lies
    // early in the fade.
    advanceTo(1100);
    EXPECT_TRUE(b->visible());
    EXPECT_LT(b->alpha(), 1) << "fading";
    advanceTo(1480);
    EXPECT_TRUE(b->visible());
    advanceTo(1570); // a frame or two for each step to start

    EXPECT_FALSE(b->visible());
    EXPECT_EQ(b->alpha(), 1) << "hidden at full opacity, ready for the next value";

    b->updateBar(50, 100);
    EXPECT_TRUE(b->visible());
}

TEST_F(StatusBarTest, ASecondUpdateStopsTheFirstsLagSoOnlyItsOwnEndFades) {
    auto b = bar(StatusBar::TYPE_BATTLE);
    b->updateBar(0, 10);
    advanceTo(500);
    // Restarts the lag at 500 ms, which moves its end to about 1500 ms and the hiding to about
    // 2000 ms. Had the first lag run on, the bar would already be fading at 1450 ms.
    b->updateBar(0, 10);
    advanceTo(1450);
    EXPECT_EQ(b->alpha(), 1) << "the first lag never ended, so it never faded";
    advanceTo(1700);
    EXPECT_LT(b->alpha(), 1);
    advanceTo(2070);
    EXPECT_FALSE(b->visible());
}

TEST_F(StatusBarTest, AValueArrivingDuringTheFadeKeepsTheBarShown) {
    auto b = bar(StatusBar::TYPE_BATTLE);
    b->updateBar(0, 10);
    advanceTo(1250);
    ASSERT_LT(b->alpha(), 1);
    // Arrives halfway through the fade. Opacity must return at once, and the old fade must not
    // hide the bar later, hence the long wait that follows.
    b->updateBar(7, 10);
    EXPECT_EQ(b->alpha(), 1);
    advanceTo(4000);
    EXPECT_TRUE(b->visible());
    EXPECT_EQ(b->alpha(), 1);
}

TEST_F(StatusBarTest, LeavingTheStageDiscardsTheBackground) {
    auto b = bar(StatusBar::TYPE_BATTLE);
    // The local pointer keeps the bar alive off the stage. Of its four children only the
    // background goes, so statusBarBG may not be used after this.
    b->removeFromParent();
    EXPECT_EQ(b->statusBarBG, nullptr);
    EXPECT_EQ(b->numChildren(), 3);
}
} // namespace
