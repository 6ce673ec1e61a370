/*
 * Follows the save icon through the time after a save, on the harness's clock instead of real
 * time. Each test saves, which notes the moment, then moves the clock to points counted from that
 * save and reads the icon's parent, alpha and scale. In a game the icon appears at 250 ms, begins
 * to shrink at 1250 ms and is gone by 1750 ms; outside one the shrinking starts at 250 ms and ends
 * at 750 ms. GlobalVars and the texture packs are shared by all tests, so both are cleared at the
 * end.
 */
#include <gtest/gtest.h>

#include "com/game/GlobalVars.h"
#include "com/game/world/SaveGameObject.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "com/twsTools/utils/BackEnd.h"
#include "platform/display/Texture.h"
#include "support/GameHarness.h"

namespace {

// Checks stand two frames, about 33 ms, to either side of an expected moment, so none hangs on the
// exact frame.
constexpr double FRAME = 1000.0 / 60;

class SaveIcon : public ::testing::Test {
protected:
    testsupport::GameHarness h{[] {
        testsupport::GameHarness::Options o;
        o.windowWidth = 1366; // wider than the stage: the icon keeps to the screen's edge
        return o;
    }()};
    std::shared_ptr<BackEnd> backEnd;
    double savedAt = 0;

    void SetUp() override {
        GlobalVars::resetForNewRun();
        backEnd = std::make_shared<BackEnd>();
        h.stage().addChild(backEnd);
        GlobalVars::backEnd = backEnd;
    }
    void TearDown() override {
        TexturePack::deleteAllTexturePacks();
        GlobalVars::resetForNewRun();
    }
    void save() {
        ASSERT_TRUE(backEnd->doSaveGameDataObject());
        savedAt = h.app().now();
    }
    // Counts from the last save, not from the previous call: at(500) after at(283) advances 217
    // ms. Times must therefore rise within one save.
    void at(double ms) { h.advance(savedAt + ms - h.app().now()); }
    // The last child is drawn above the others. The tests run in this order because the icon may
    // be null or off the stage, and its index means something only while the stage is its parent.
    bool onTop() {
        const auto& icon = backEnd->saveGameIcon;
        return icon && icon->parent() == &h.stage() &&
               h.stage().getChildIndex(icon.get()) == h.stage().numChildren() - 1;
    }
};

TEST_F(SaveIcon, inAGameItStaysASecondThenShrinksAway) {
    GlobalVars::gameInProgress = true;
    save();
    at(250 - 2 * FRAME);
    EXPECT_FALSE(onTop());
    at(250 + 2 * FRAME);
    ASSERT_TRUE(onTop());
    const auto& icon = backEnd->saveGameIcon;
    const platform::Viewport v = h.app().viewport();
    EXPECT_DOUBLE_EQ(icon->x(), v.screenRight() - 50);
    EXPECT_DOUBLE_EQ(icon->y(), v.screenTop() + 50);
    const platform::Rect b = icon->getBounds(&h.stage());
    EXPECT_NEAR(b.x + b.width / 2, icon->x(), 0.5) << "its pivot is its centre";
    EXPECT_NEAR(b.y + b.height / 2, icon->y(), 0.5);
    EXPECT_TRUE(icon->visible());

    at(1250 - 2 * FRAME);
    EXPECT_EQ(icon->alpha(), 1);
    EXPECT_EQ(icon->scaleX(), 1);
    at(1250 + 100);
    EXPECT_LT(icon->alpha(), 1);
    EXPECT_LT(icon->scaleX(), 1);
    EXPECT_TRUE(onTop());
    at(1250 + 500 + 2 * FRAME);
    EXPECT_FALSE(icon->visible());
    EXPECT_EQ(icon->parent(), nullptr);
    // The shrink ends at half size, so it is the removal from the stage that makes the icon
    // vanish, not its scale.
    EXPECT_NEAR(icon->scaleX(), 0.5, 1e-6);
}

TEST_F(SaveIcon, outsideAGameItShrinksAwayAtOnce) {
    save();
    at(250 + 2 * FRAME);
    ASSERT_TRUE(onTop());
    // Halfway through the 500 ms shrink that began at 250 ms.
    at(500);
    EXPECT_LT(backEnd->saveGameIcon->alpha(), 1);
    at(750 + 2 * FRAME);
    EXPECT_EQ(backEnd->saveGameIcon->parent(), nullptr);
}

TEST_F(SaveIcon, afterEveryPoolWasFreedItStillShowsItsPicture) {
    GlobalVars::gameInProgress = true;
    TexturePack::deleteAllTexturePacks(); // as a loading screen does
    ASSERT_TRUE(backEnd->saveGameIcon->texture()->disposed());
    save();
    at(250 + 2 * FRAME);
    ASSERT_TRUE(onTop());
    EXPECT_FALSE(backEnd->saveGameIcon->texture()->disposed());
    EXPECT_NE(TexturePack::getTexturePack(BackEnd::SAVE_ICON_POOL, BackEnd::SAVE_ICON_SEQUENCE), nullptr);
    EXPECT_GT(backEnd->saveGameIcon->width(), 20);
}

TEST_F(SaveIcon, aLaterSaveShowsItAgainFromTheStart) {
    GlobalVars::gameInProgress = true;
    save();
    at(1250 + 250); // shrinking
    save();
    // The first save's shrink would have ended 1750 ms after it, which is 250 ms after this second
    // save, so a leftover of it would show here.
    at(250 + 2 * FRAME);
    ASSERT_TRUE(onTop());
    EXPECT_EQ(backEnd->saveGameIcon->alpha(), 1);
    EXPECT_EQ(backEnd->saveGameIcon->scaleX(), 1);
    at(1000 - 2 * FRAME);
    EXPECT_EQ(backEnd->saveGameIcon->alpha(), 1) << "the first save's timer no longer hides it";
}

} // namespace
