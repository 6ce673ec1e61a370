// A jouster on its own: the chance of striking held between 1 and 99, the
// figure's set-up timeline, and the pose that follows a tilt's result.
#include "com/game/world/Jouster.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "com/game/GlobalVars.h"
#include "com/game/misc/GamePhases.h"
#include "com/game/tomes/CharacterTypes.h"
#include "com/game/world/SailorObject.h"
#include "com/twsTools/TestClips.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "platform/display/MovieClip.h"
#include "platform/runtime/App.h"

namespace {

// Each test starts from freshly reset globals in the joust phase and steps the app's clock with
// advance. The texture packs and the globals outlive a single test, so TearDown clears both.
class JousterTest : public ::testing::Test {
protected:
    cliptest::EmptyRegistry registry;
    cliptest::WithoutArt standIns;
    std::unique_ptr<platform::App> app = std::make_unique<platform::App>();

    void SetUp() override {
        GlobalVars::resetForNewRun();
        GlobalVars::gamePhase = GamePhases::JOUST;
    }
    void TearDown() override {
        TexturePack::deleteAllTexturePacks();
        GlobalVars::resetForNewRun();
    }
    std::shared_ptr<Jouster> knight(bool player, int leader = 3) {
        auto record = std::make_shared<SailorObject>(leader, CharacterTypes::CAPTAIN);
        record->isPlayer = player;
        return std::make_shared<Jouster>(record);
    }
};

// Both the returned value and the stored field must hold the clamped sum: 50 + 75 is 125 and gives
// 99, 0 - 5 gives 1. Adding nothing to 0 also gives 1, so the floor is not just for negative sums.
TEST_F(JousterTest, TheChanceOfStrikingIsHeldBetweenOneAndNinetyNine) {
    struct Case {
        int start, add, want;
    };
    const std::vector<Case> cases{
        {0, 0, 1}, {0, 25, 25}, {0, 75, 75}, {50, 75, 99}, {99, 1, 99}, {0, -5, 1}, {0, 100, 99},
    };
    auto k = knight(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + " + " + std::to_string(c.add));
        k->impactChance = c.start;
        EXPECT_EQ(k->addImpactChance(c.add), c.want);
        EXPECT_EQ(k->impactChance, c.want);
    }
}

TEST_F(JousterTest, HiddenUntil1250MsScaledAt750AndTheFoeMirrored) {
    auto mine = knight(true, 2);
    auto foe = knight(false, 3);
    app->stage().addChild(foe);
    app->stage().addChild(mine);
    ASSERT_TRUE(mine->horseAnim);
    EXPECT_EQ(mine->getChildAt(0), mine->horseAnim.get()) << "the horse under the knight";
    EXPECT_DOUBLE_EQ(mine->horseAnim->x(), -420);
    EXPECT_DOUBLE_EQ(mine->horseAnim->y(), -300);
    EXPECT_EQ(mine->horseAnim->numFrames(), 7);
    EXPECT_FALSE(mine->horseAnim->isPlaying());
    EXPECT_FALSE(mine->visible());
    EXPECT_DOUBLE_EQ(mine->x(), -2000);
    EXPECT_DOUBLE_EQ(mine->y(), 2000);
    // The steps straddle both marks: 749 ms is just short of the scaling at 750, 751 just past it,
    // and 1251 just past the showing at 1250.
    app->advance(749);
    EXPECT_DOUBLE_EQ(foe->scaleX(), 1);
    app->advance(2);
    EXPECT_DOUBLE_EQ(mine->scaleX(), 0.75);
    // The mirroring lies in the sign of the x scale; the y scale stays positive.
    EXPECT_DOUBLE_EQ(foe->scaleX(), -0.75);
    EXPECT_DOUBLE_EQ(foe->scaleY(), 0.75);
    EXPECT_FALSE(foe->visible());
    app->advance(500);
    EXPECT_TRUE(foe->visible());
    EXPECT_DOUBLE_EQ(foe->alpha(), 1);
    mine->killMe();
    foe->killMe();
}

TEST_F(JousterTest, ATiltsResultPoseGivesWayToWaitingOrLostAfter500Ms) {
    auto k = knight(true);
    app->stage().addChild(k);
    ASSERT_TRUE(k->characterAnim);
    k->animateTiltResult(Jouster::ANIMFRAME_HIT_1, false);
    // This call comes before the first one's 500 ms are over. Its pose replaces the first at once,
    // and its follow-up runs last, so the waiting pose is the one left at 519 ms.
    k->animateTiltResult(Jouster::ANIMFRAME_JOUST_WON, true);
    EXPECT_EQ(k->characterAnim->currentFrame(), Jouster::ANIMFRAME_JOUST_WON);
    app->advance(499);
    EXPECT_EQ(k->characterAnim->currentFrame(), Jouster::ANIMFRAME_JOUST_WON);
    app->advance(20);
    EXPECT_EQ(k->characterAnim->currentFrame(), Jouster::ANIMFRAME_WAITINGHORSE)
        << "both follow-ups, in the order of the calls";
    // A figure torn down early is never touched again.
    k->animateTiltResult(Jouster::ANIMFRAME_HIT_1, false);
    // The last call's follow-up is still 500 ms away when the figure goes; the 2000 ms below run
    // well past it.
    k->killMe();
    app->advance(2000);
    EXPECT_FALSE(k->characterAnim);
    EXPECT_FALSE(k->horseAnim);
}

} // namespace
