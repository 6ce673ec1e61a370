/*
 * Follows a two-line banner along its timeline: both lines wait half a second, slide in from
 * opposite sides, rest in the middle, slide on and out, and the banner then removes itself. Box
 * clips stand in for the art and a recording sound manager for the speakers. Both lines are filed
 * as textures under fixed names in one pool, so the tests also check that one banner's end does
 * not take away the pictures of the next.
 */
#include "com/game/misc/GiantTextAnim.h"

#include "com/game/GlobalVars.h"
#include "com/twsTools/TestClips.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "com/twsTools/utils/SoundManager.h"
#include "platform/runtime/App.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Keeps the ids of the sounds asked for instead of playing them, so a test can compare the whole
// list in order.
class RecordingSounds : public SoundManager {
public:
    std::vector<std::string> played;
    void playSound(const std::string& id, double, int, double) override { played.push_back(id); }
};

class GiantTextAnimTest : public ::testing::Test {
protected:
    cliptest::EmptyRegistry registry;
    cliptest::WithoutArt standIns;
    cliptest::RegisteredBoxes gold{"GoldGiantTextMC", {{-300, -40, 600, 80}}, 0xE0B040};
    cliptest::RegisteredBoxes silver{"SilverGiantTextMC", {{-300, -40, 600, 80}}, 0xC0C0C0};
    std::unique_ptr<platform::App> app = std::make_unique<platform::App>();
    std::shared_ptr<RecordingSounds> sounds = std::make_shared<RecordingSounds>();

    void SetUp() override {
        GlobalVars::resetForNewRun();
        GlobalVars::stageWC = 512;
        GlobalVars::gameSounds = sounds;
    }
    void TearDown() override { GlobalVars::resetForNewRun(); }
    // Takes a time on the app's clock, not a duration: from 490, advanceTo(1000) runs 510 ms. It
    // lets the tests below read as a timeline.
    void advanceTo(double ms) { app->advance(ms - app->now()); }
    std::shared_ptr<GiantTextAnim> show(const std::string& goldText = "VICTORY") {
        auto banner = std::make_shared<GiantTextAnim>(goldText, "A clean strike", "joustMenu");
        app->stage().addChild(banner);
        return banner;
    }
};

TEST_F(GiantTextAnimTest, SlidesInRestsAndSlidesOutThenRemovesItself) {
    auto banner = show();
    EXPECT_EQ(sounds->played, std::vector<std::string>{"swoosh"});
    ASSERT_TRUE(banner->goldGiantText && banner->silverGiantText);
    EXPECT_TRUE(TexturePack::getTexturePack("joustMenu", "GoldText"));
    EXPECT_TRUE(TexturePack::getTexturePack("joustMenu", "SilverText"));
    auto& g = *banner->goldGiantText;
    auto& s = *banner->silverGiantText;
    // Each line starts 1200 units outside its edge: gold at 1024 + 1200 = 2224 on the right,
    // silver at 0 - 1200 on the left.
    EXPECT_EQ(g.x(), 1024 + 1200);
    EXPECT_EQ(g.y(), 200);
    EXPECT_EQ(s.x(), -1200);
    EXPECT_EQ(s.y(), 300);

    advanceTo(490);
    EXPECT_EQ(g.x(), 2224) << "waits half a second";
    advanceTo(1000);
    EXPECT_LT(g.x(), 2224);
    EXPECT_GT(s.x(), -1200);
    // The slide in ends at 1.5 s, the rest at 2 s and the slide out at 3 s; the checks sit 10 to
    // 20 ms to either side of these points.
    advanceTo(1520);
    EXPECT_DOUBLE_EQ(g.x(), 512);
    EXPECT_DOUBLE_EQ(s.x(), 512);
    advanceTo(1990);
    EXPECT_DOUBLE_EQ(g.x(), 512) << "rests until two seconds";
    advanceTo(2500);
    EXPECT_LT(g.x(), 512);
    EXPECT_GT(s.x(), 512);
    EXPECT_TRUE(banner->parent());
    advanceTo(3020);
    EXPECT_EQ(banner->parent(), nullptr);
    EXPECT_TRUE(banner->killed());
    EXPECT_FALSE(TexturePack::getTexturePack("joustMenu", "GoldText"));
    EXPECT_FALSE(TexturePack::getTexturePack("joustMenu", "SilverText"));
}

TEST_F(GiantTextAnimTest, ABannerKilledBeforeItsTimerNeverSlidesOut) {
    auto banner = show();
    advanceTo(1800);
    banner->killMe();
    EXPECT_EQ(banner->parent(), nullptr);
    EXPECT_FALSE(TexturePack::getTexturePack("joustMenu", "GoldText"));
    advanceTo(2600);
    // At 2.6 s a live banner would be well into its slide out, so a line still at 512 shows that
    // the kill cancelled it.
    EXPECT_DOUBLE_EQ(banner->goldGiantText->x(), 512);
    banner->killMe(); // again: nothing
}

TEST_F(GiantTextAnimTest, AKilledBannerLeavesTheNextBannersPicturesAlone) {
    auto first = show("FIRST");
    advanceTo(2500); // sliding out
    first->killMe();
    auto second = show("SECOND");
    // One draw for each banner. A second banner that reused the texture filed under the same name
    // would leave the count at 1 and show the old words.
    EXPECT_EQ(gold.log->draws(), 2) << "the next banner draws its own lines";
    advanceTo(3500); // the first banner's slide would have ended at 3.0 s
    EXPECT_TRUE(second->parent());
    EXPECT_TRUE(TexturePack::getTexturePack("joustMenu", "GoldText"));
    EXPECT_TRUE(TexturePack::getTexturePack("joustMenu", "SilverText"));
    EXPECT_FALSE(second->goldGiantText->texture()->disposed());
}

TEST_F(GiantTextAnimTest, TheLinesMeetInTheMiddleOfTheVisibleScreen) {
    platform::App::Options wide;
    wide.windowWidth = 1280; // 128 more units of the world on each side
    // Replaces the fixture's app, so it must come before show(), which adds the banner to the
    // stage of the current app. The visible edges are now -128 and 1152, and the lines start at
    // 1152 + 1200 = 2352 and -128 - 1200 = -1328.
    app = std::make_unique<platform::App>(wide);
    auto banner = show();
    EXPECT_DOUBLE_EQ(banner->centerX, -128 + 512);
    EXPECT_DOUBLE_EQ(banner->goldGiantText->x(), 1152 + 1200);
    EXPECT_DOUBLE_EQ(banner->silverGiantText->x(), -128 - 1200);
    advanceTo(1520);
    EXPECT_DOUBLE_EQ(banner->goldGiantText->x(), 384);
}
} // namespace
