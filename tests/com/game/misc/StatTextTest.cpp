/*
 * Runs StatText on an App stage with plain boxes in place of its clip, and checks how it names its
 * picture, moves, fades and frees itself. The show() helper puts a text on the stage,
 * app.advance() moves its clock on, and TexturePack is then asked whether the picture is still
 * held. Test and class share state through GlobalVars: currentSection names the pool and
 * fancyEffectsOn chooses between rising and standing still, so both are set before the step that
 * depends on them. The last test uses no fixture and checks the clip's own art.
 */
#include "com/game/misc/StatText.h"

#include "com/game/GlobalVars.h"
#include "com/twsTools/TestClips.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/runtime/App.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {
const double FRAME = 1000.0 / 60;

class StatTextTest : public ::testing::Test {
protected:
    cliptest::EmptyRegistry registry;
    cliptest::WithoutArt standIns;
    // Each box is x, y, width, height and is centred on the origin, for example -40 + 80 / 2 = 0.
    // The centring check in the first test relies on this.
    cliptest::RegisteredBoxes splat{"DamageSplatMC",
                                    {{-30, -20, 60, 40},
                                     {-40, -20, 80, 40},
                                     {-30, -20, 60, 40},
                                     {-30, -20, 60, 40},
                                     {-30, -20, 60, 40},
                                     {-50, -20, 100, 40}},
                                    0xAA0000};
    // Declared last, so it is destroyed first, while the registrations above still exist.
    platform::App app;

    void SetUp() override {
        GlobalVars::resetForNewRun();
        // Set after the reset so that the reset cannot overwrite it. The tests look pictures up
        // under this same name.
        GlobalVars::currentSection = "WorldMenu";
    }
    void TearDown() override { GlobalVars::resetForNewRun(); }
    // Without a word the text shows the number. The returned pointer keeps the text alive once it
    // has left the stage, so tests can still read its final state.
    std::shared_ptr<StatText> show(int x, int y, int stat, std::optional<std::string> word = std::nullopt,
                                   int frame = 1) {
        auto text = std::make_shared<StatText>(x, y, stat, 0xFFFFFF, frame, std::move(word));
        app.stage().addChild(text);
        return text;
    }
};

TEST_F(StatTextTest, ShowsTheWordOrElseTheNumberOnItsSplatFrame) {
    auto zero = show(10, 10, 0);
    EXPECT_EQ(zero->shownText(), "0");
    EXPECT_EQ(zero->sequence(), "damageSplatnull_10");
    // No word and the same x give the base name damageSplatnull_10 again, so this picture gets the
    // suffix _2. MISS below has a base name of its own and needs none.
    auto negative = show(10, 10, -12);
    EXPECT_EQ(negative->shownText(), "-12");
    EXPECT_EQ(negative->sequence(), "damageSplatnull_10_2") << "a second number at the same x";
    auto miss = show(10, 10, 7, "MISS", 2);
    EXPECT_EQ(miss->shownText(), "MISS");
    EXPECT_EQ(splat.log->frames.back(), 2) << "drawn from the frame asked for";
    EXPECT_EQ(miss->sequence(), "damageSplatMISS_10");
    EXPECT_FALSE(miss->touchable());
    ASSERT_TRUE(miss->damageSplat);
    // The picture's pivot is its centre.
    platform::Rect b = miss->damageSplat->getBounds(miss.get());
    EXPECT_NEAR(b.x + b.width / 2, 0, 1e-9);
    EXPECT_NEAR(b.y + b.height / 2, 0, 1e-9);
}

TEST_F(StatTextTest, RisesFiftyOneFramesThenSlowsAndFadesAndGoesOnItsSeventyNinthFrame) {
    GlobalVars::fancyEffectsOn = true;
    auto text = show(100, 500, 42);
    double expectedY = 500, speed = 1, alpha = 1;
    for (int frame = 1; frame <= 78; ++frame) {
        app.advance(FRAME);
        expectedY -= speed;
        // Checked after the move, so frame 51 still rises a full pixel and frame 52 is the first
        // to rise only 0.9.
        if (frame > 50) {
            alpha *= 0.9;
            speed *= 0.9;
        }
        ASSERT_TRUE(text->parent()) << "frame " << frame;
        ASSERT_NEAR(text->y(), expectedY, 1e-9) << "frame " << frame;
        ASSERT_NEAR(text->alpha(), alpha, 1e-9) << "frame " << frame;
        if (frame <= 51) {
            ASSERT_EQ(text->y(), 500 - frame);
        }
    }
    app.advance(FRAME);
    EXPECT_EQ(text->parent(), nullptr) << "gone on its 79th frame";
    // The 79th move is made before the text leaves: 51 whole pixels, then 28 shrinking steps from
    // 0.9 down, which add about 8.53.
    EXPECT_NEAR(500 - text->y(), 59.53, 0.01);
    EXPECT_EQ(text->lifeSpan, 79);
    EXPECT_TRUE(text->killed());
    EXPECT_FALSE(TexturePack::getTexturePack("WorldMenu", text->sequence())) << "its picture is freed";
}

TEST_F(StatTextTest, WithoutFancyEffectsItStaysStillAndGoesAfterOneSecond) {
    GlobalVars::fancyEffectsOn = false;
    auto text = show(100, 500, 42);
    app.advance(990);
    EXPECT_EQ(text->y(), 500);
    EXPECT_EQ(text->alpha(), 1);
    EXPECT_TRUE(text->parent());
    app.advance(20);
    EXPECT_EQ(text->parent(), nullptr);
}

TEST_F(StatTextTest, TwoTextsWithOneWordAtOneXKeepTheirOwnPictures) {
    auto older = show(200, 300, 0, "Parry", 2);
    auto newer = show(200, 300, 0, "Parry", 2);
    ASSERT_NE(older->sequence(), newer->sequence());
    EXPECT_TRUE(TexturePack::getTexturePack("WorldMenu", older->sequence()));
    // Were the name shared, this call would take the newer text's picture away too.
    older->killMe();
    EXPECT_TRUE(TexturePack::getTexturePack("WorldMenu", newer->sequence())) << "the newer keeps its picture";
    EXPECT_FALSE(TexturePack::getTexturePack("WorldMenu", older->sequence()));
}

TEST_F(StatTextTest, KillMeIsFinalAndFreesFromThePoolCurrentThen) {
    GlobalVars::fancyEffectsOn = false;
    auto text = show(50, 50, 9);
    GlobalVars::currentSection = "LandBattle"; // a phase change since it was made
    // The kill works on the LandBattle pool, so the picture stored under WorldMenu stays there.
    text->killMe();
    EXPECT_TRUE(TexturePack::getTexturePack("WorldMenu", text->sequence()));
    text->killMe();
    EXPECT_EQ(text->numChildren(), 0);
    app.advance(1500); // its still-timer does not come back
    EXPECT_EQ(text->parent(), nullptr);
}
} // namespace

namespace {
TEST(StatTextArt, EveryLookInUseHasTheTextField) {
    auto clip = platform::AssetLibrary::create(StatText::CLIP_NAME);
    ASSERT_EQ(clip->source(), platform::Clip::Source::Art);
    for (int frame : {1, 2, 4, 6}) {
        clip->gotoAndStop(frame);
        EXPECT_TRUE(clip->setText(StatText::TEXT_FIELD, "27")) << frame;
        EXPECT_GT(clip->bounds().width, 0) << frame;
    }
}
} // namespace
