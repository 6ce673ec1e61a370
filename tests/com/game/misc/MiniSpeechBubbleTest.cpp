// The speech bubble: kept inside the side edges, hung by its corner (frame
// 4 by its middle), rising in, holding, fading and freeing its picture; gone
// at once at a pause; two bubbles of one text each keep their own picture.
#include "com/game/misc/MiniSpeechBubble.h"

#include <gtest/gtest.h>

#include <memory>

#include "com/game/seaPhases/BattleFixture.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"

namespace {

using battletest::BattleFixture;

// Puts bubbles on the stage of a battle harness and looks for their pictures in the pool named
// after the hub's section.
class MiniSpeechBubbleTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        // Frames of one millisecond let the checks below stop within a few milliseconds of a
        // change.
        harness.app().setFrameRate(1000);
        hub->section = "WorldMenu";
        GlobalVars::gamePaused = false;
    }
    std::shared_ptr<MiniSpeechBubble> said(const std::string& text, int x = 400, int y = 300, int frame = 2) {
        auto bubble = std::make_shared<MiniSpeechBubble>(text, x, y, frame);
        harness.stage().addChild(bubble);
        return bubble;
    }
    // Looks up the bubble's own sequence name, so the answer concerns this bubble even when
    // another shows the same text.
    bool filed(const MiniSpeechBubble& b) const {
        return bool(TexturePack::getTexturePack("WorldMenu", b.sequence()));
    }
};

TEST_F(MiniSpeechBubbleTest, NearASideEdgeItMovesAHundredInward) {
    const auto v = harness.app().viewport();
    // The expected places below hold only for visible edges at 0 and 1024, so any other view stops
    // the test here.
    ASSERT_DOUBLE_EQ(v.screenLeft(), 0);
    ASSERT_DOUBLE_EQ(v.screenRight(), 1024);
    const struct {
        // The shift applies strictly within 100 units of an edge: 924 and 100 stay, 925 and 99
        // move. It is a fixed step and not a clamp, so -50 becomes 50 and not 100.
        int given, placed;
    } cases[] = {{950, 850}, {925, 825}, {924, 924}, {500, 500}, {100, 100}, {99, 199}, {20, 120}, {-50, 50}};
    for (const auto& c : cases) {
        // Made on the stack and never put on the stage: the place is settled in the constructor,
        // while the picture waits for the stage.
        MiniSpeechBubble bubble("Hold!", c.given, 333);
        EXPECT_DOUBLE_EQ(bubble.x(), c.placed) << c.given;
        EXPECT_DOUBLE_EQ(bubble.y(), 333) << "the height is kept";
        EXPECT_FALSE(bubble.miniTextImage) << "nothing drawn before the stage";
    }
}

TEST_F(MiniSpeechBubbleTest, RisesHoldsFadesAndFreesItsPicture) {
    struct Case {
        int frame;
        double holdMs;
    };
    // Frames 1 and 2 hold for 4 s, 3 and 4 for 7 s; rise and fade take half a second each in all
    // of them.
    for (const Case c : {Case{1, 4000}, Case{2, 4000}, Case{3, 7000}, Case{4, 7000}}) {
        SCOPED_TRACE(c.frame);
        auto bubble = said("For the Crusade!", 400, 300, c.frame);
        ASSERT_TRUE(bubble->miniTextImage);
        EXPECT_FALSE(bubble->touchable());
        EXPECT_TRUE(filed(*bubble));
        EXPECT_DOUBLE_EQ(bubble->alpha(), 0);
        const platform::Rect b = bubble->miniTextImage->localBounds();
        if (c.frame == MiniSpeechBubble::CENTRED_FRAME) {
            EXPECT_NEAR(bubble->miniTextImage->pivotX(), b.x + b.width / 2, 1e-9) << "centred";
            EXPECT_NEAR(bubble->miniTextImage->pivotY(), b.y + b.height / 2, 1e-9);
        } else {
            EXPECT_NEAR(bubble->miniTextImage->pivotX(), b.x, 1e-9) << "hung from its corner";
            EXPECT_NEAR(bubble->miniTextImage->pivotY(), b.y, 1e-9);
        }
        // 5 ms past the end of the rise, a margin that carries through the steps below.
        harness.advance(505);
        EXPECT_DOUBLE_EQ(bubble->alpha(), 1);
        EXPECT_DOUBLE_EQ(bubble->y(), 280) << "risen by 20";
        // For a 4 s hold this reaches 505 + 3990 = 4495 ms, just before the fade begins at 4500.
        harness.advance(c.holdMs - 10);
        EXPECT_DOUBLE_EQ(bubble->alpha(), 1) << "held";
        // Now at 4750 ms, 250 into a fade of 500: half is left, and 0.5 cubed is 0.125.
        harness.advance(255); // halfway through the cubic fade
        EXPECT_NEAR(bubble->alpha(), 0.125, 0.02);
        EXPECT_TRUE(bubble->onStage());
        // Reaches 5010 ms, just past the end at 5000.
        harness.advance(260);
        EXPECT_FALSE(bubble->onStage());
        EXPECT_TRUE(bubble->killed());
        EXPECT_FALSE(filed(*bubble)) << "its picture is freed";
    }
}

TEST_F(MiniSpeechBubbleTest, APauseEndsEveryBubbleAtOnce) {
    auto rising = said("Onward!");
    harness.advance(200);
    auto held = said("Steady, lads.", 600, 300, 3);
    harness.advance(1000);
    // The bubbles are now 1200 and 1000 ms old, both holding, with seconds still to run; only the
    // pause can explain their going.
    hub->pauseGame();
    for (const auto& bubble : {rising, held}) {
        EXPECT_FALSE(bubble->onStage());
        EXPECT_TRUE(bubble->killed());
        EXPECT_FALSE(filed(*bubble));
    }
    // One made after the pause hears the next one, and only that.
    GlobalVars::gamePaused = false;
    auto later = said("Again!");
    harness.advance(100);
    EXPECT_TRUE(later->onStage());
    hub->pauseGame();
    EXPECT_FALSE(later->onStage());
}

TEST_F(MiniSpeechBubbleTest, TwoBubblesOfOneTextKeepTheirOwnPictures) {
    auto first = said("Huzzah!");
    auto second = said("Huzzah!", 700);
    // The number drawn for each bubble goes into its sequence name and keeps equal texts apart in
    // the pool.
    EXPECT_NE(first->rNum, second->rNum);
    EXPECT_NE(first->sequence(), second->sequence());
    EXPECT_TRUE(filed(*first));
    EXPECT_TRUE(filed(*second));
    // Freeing the first must not touch the second, whose picture was drawn from the same words.
    first->killMe();
    EXPECT_FALSE(filed(*first));
    EXPECT_TRUE(filed(*second)) << "the other keeps its picture";
    ASSERT_TRUE(second->miniTextImage);
    EXPECT_TRUE(second->miniTextImage->texture());
    EXPECT_TRUE(second->onStage());

    // Passes a number instead of a string and leaves out the frame, which then defaults to 2.
    auto number = std::make_shared<MiniSpeechBubble>(1250, 400, 300);
    EXPECT_EQ(number->miniString, "1250") << "a number in its decimal form";
    EXPECT_EQ(number->miniFrame, 2);
    // Taken off by its owner, a bubble still runs out its time and frees itself.
    harness.stage().addChild(number);
    // Taken off after 100 ms and run for 5000 more, the bubble passes its full 500 + 4000 + 500
    // ms, so its timing must not depend on being on stage.
    harness.advance(100);
    number->removeFromParent();
    harness.advance(5000);
    EXPECT_TRUE(number->killed());
    EXPECT_FALSE(filed(*number));
}

} // namespace
