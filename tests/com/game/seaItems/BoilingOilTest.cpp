/*
 * Drives a pot of boiling oil through its animation on a staged harness and looks at both the
 * frame shown and the paint left in the battle's ground texture. The fixture puts a battle with a
 * blank decal texture on the hub before a pot is made. The tests then step the clock between
 * orders, so the checks depend on running in sequence.
 */
#include "com/game/seaItems/BoilingOil.h"

#include <gtest/gtest.h>

#include <memory>

#include "com/game/seaPhases/BattleFixture.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "platform/display/RenderTexture.h"

namespace {

using battletest::BattleFixture;

class BoilingOilTest : public BattleFixture {
protected:
    std::shared_ptr<LandBattle> battle = std::make_shared<LandBattle>();
    void SetUp() override {
        BattleFixture::SetUp();
        battle->sandTexture = std::make_shared<platform::RenderTexture>(1024, 768);
        hub->landBattle = battle;
    }
    // Any paint in the ground decals around a place.
    bool stampedNear(double x, double y, double reach) const {
        const auto& tex = battle->sandTexture->texture();
        for (int py = int(y); py < int(y + reach); ++py)
            for (int px = int(x - reach); px < int(x + reach); ++px)
                if (tex->pixelAt(px, py) >> 24) return true;
        return false;
    }
};

TEST_F(BoilingOilTest, APotIsHeatedPouredAndStampedUntilItWraps) {
    auto pot = std::make_shared<BoilingOil>(300, 200, 1, false);
    harness.stage().addChild(pot);
    EXPECT_FALSE(pot->touchable());
    EXPECT_EQ(pot->maxFrames, 8);
    EXPECT_EQ(pot->boilingOilAnim->currentFrame(), 0);
    EXPECT_DOUBLE_EQ(pot->boilingOilAnim->pivotY(), 0) << "held at the top of its picture";
    harness.advance(500);
    EXPECT_EQ(pot->boilingOilAnim->currentFrame(), 0) << "a cold pot waits";

    pot->boilOil();
    harness.advance(500);
    EXPECT_EQ(pot->boilingOilAnim->currentFrame(), 1) << "heated, it stays hot";
    // Shows the ground still bare after heating, so the paint found later comes from the pour.
    EXPECT_FALSE(stampedNear(300, 200, 150));

    pot->pourOil();
    EXPECT_EQ(pot->boilingOilAnim->currentFrame(), 2);
    // Five whole steps of 100 ms take frame 2 to 7, the last of eight; the next 50 ms cross the
    // sixth.
    harness.advance(560); // six frames at ten a second
    EXPECT_EQ(pot->boilingOilAnim->currentFrame(), 7) << "the spill";
    harness.advance(50);
    EXPECT_TRUE(stampedNear(300, 200, 160)) << "the spill is left in the ground decals at the pot";
    EXPECT_FALSE(stampedNear(800, 200, 100));
    harness.advance(200);
    EXPECT_EQ(pot->boilingOilAnim->currentFrame(), 0) << "wrapped to the start";
    EXPECT_FALSE(pot->boilingOilAnim->isPlaying());
    // A further second shows that the animation does not loop.
    harness.advance(1000);
    EXPECT_EQ(pot->boilingOilAnim->currentFrame(), 0);

    pot->pourOil(); // a cold pot pours all the same
    EXPECT_TRUE(pot->boilingOilAnim->isPlaying());
}

TEST_F(BoilingOilTest, ThePlayersPotIsMirroredAndRemovalFreesItsPool) {
    auto pot = std::make_shared<BoilingOil>(300, 200, 0.75, true);
    harness.stage().addChild(pot);
    EXPECT_DOUBLE_EQ(pot->boilingOilAnim->scaleX(), -0.75);
    EXPECT_DOUBLE_EQ(pot->boilingOilAnim->scaleY(), 0.75);
    EXPECT_NE(TexturePack::getTexturePack(BoilingOil::POOL, BoilingOil::POOL), nullptr);
    // The test still holds the pot, so removal from the stage, not destruction, must free the
    // pool.
    pot->removeFromParent();
    EXPECT_EQ(TexturePack::getTexturePack(BoilingOil::POOL, BoilingOil::POOL), nullptr);
    EXPECT_EQ(pot->boilingOilAnim, nullptr);
}

} // namespace
