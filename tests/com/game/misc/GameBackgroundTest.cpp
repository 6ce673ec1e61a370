// The joust's strips on a stand-in tile of about 600 units,
// on a 4:3 screen whose visible left edge is 0: the build, the step, the
// strict wrap one tile at a time.
#include "com/game/misc/GameBackground.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "com/game/GlobalVars.h"
#include "com/game/misc/BgLayer.h"
#include "com/twsTools/TestClips.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "platform/runtime/App.h"

namespace {

class GameBackgroundTest : public ::testing::Test {
protected:
    cliptest::EmptyRegistry registry;
    cliptest::WithoutArt standIns;
    cliptest::RegisteredBoxes greenTile{"JoustingGreen", {{0, 0, 600, 150}}, 0x6F9A3E};
    cliptest::RegisteredBoxes fenceTile{"JoustingFence", {{0, 0, 600, 80}}, 0x8A5A2B};
    std::unique_ptr<platform::App> app = std::make_unique<platform::App>();

    void SetUp() override { GlobalVars::resetForNewRun(); }
    void TearDown() override {
        TexturePack::deleteAllTexturePacks();
        GlobalVars::resetForNewRun();
    }
    std::shared_ptr<GameBackground> strip(bool field) {
        auto s = std::make_shared<GameBackground>(field, "joustMenu");
        app->stage().addChild(s);
        return s;
    }
};

TEST_F(GameBackgroundTest, TwoTilesFromTheLeftEdgeOverlappingByTen) {
    auto field = strip(true);
    ASSERT_TRUE(field->bgLayer1 && field->bgLayer2);
    EXPECT_FALSE(field->fgLayer1);
    EXPECT_EQ(field->name(), "bgLayer");
    EXPECT_DOUBLE_EQ(field->bgLayer1->x(), 0);
    const int w = field->bgLayer1->layerWidth;
    EXPECT_EQ(w, int(field->bgLayer1->bgImage->localBounds().width) - 10);
    EXPECT_GE(w, 590);
    EXPECT_DOUBLE_EQ(field->bgLayer2->x(), w);
    EXPECT_EQ(field->bgLayer1->yStart, GlobalVars::stageH - 150);
    EXPECT_DOUBLE_EQ(field->bgLayer1->parallax(), 10);
    EXPECT_EQ(field->bgLayer1->bgImage->texture(), field->bgLayer2->bgImage->texture()) << "one texture";

    auto fence = strip(false);
    ASSERT_TRUE(fence->fgLayer1 && fence->fgLayer2);
    EXPECT_FALSE(fence->bgLayer1);
    EXPECT_EQ(fence->name(), "fgLayer");
    EXPECT_EQ(fence->fgLayer1->yStart, 400);

    // A strip made early builds only when it reaches the stage.
    auto later = std::make_shared<GameBackground>(false, "joustMenu");
    EXPECT_FALSE(later->fgLayer1);
    app->stage().addChild(later);
    EXPECT_TRUE(later->fgLayer1);
}

TEST_F(GameBackgroundTest, EachStepMovesTenAndATileWrapsOnlyOnceItsEndIsPastTheEdge) {
    auto field = strip(true);
    BgLayer& one = *field->bgLayer1;
    BgLayer& two = *field->bgLayer2;
    const int w = one.layerWidth;
    // Tile 1 steps until its right end lies exactly on the edge: it stays.
    one.setX(-w + 10);
    two.setX(10);
    field->moveBackgrounds();
    EXPECT_DOUBLE_EQ(one.x(), -w);
    EXPECT_DOUBLE_EQ(two.x(), 0);
    // One step more and it goes behind tile 2, overlapping it by 10.
    field->moveBackgrounds();
    EXPECT_DOUBLE_EQ(two.x(), -10);
    EXPECT_DOUBLE_EQ(one.x(), -10 + w);
    // Now tile 2 leads, and wraps behind tile 1 the same way.
    two.setX(-w + 10);
    one.setX(10);
    field->moveBackgrounds();
    EXPECT_DOUBLE_EQ(two.x(), -w);
    field->moveBackgrounds();
    EXPECT_DOUBLE_EQ(one.x(), -10);
    EXPECT_DOUBLE_EQ(two.x(), -10 + w);
    // Steady steps: 10 each, the strip always covering the edge.
    for (int i = 0; i < 3 * w / 10; ++i) {
        field->moveBackgrounds();
        EXPECT_LE(std::min(one.x(), two.x()), 0);
        EXPECT_DOUBLE_EQ(std::abs(one.x() - two.x()), w);
    }
}

TEST_F(GameBackgroundTest, TileOneIsTestedFirstAndOnlyOneTileWrapsAStep) {
    auto field = strip(true);
    BgLayer& one = *field->bgLayer1;
    BgLayer& two = *field->bgLayer2;
    // Both tiles far past the edge (as a screen that shrank might leave them).
    one.setX(-2000);
    two.setX(-1900);
    const int w = one.layerWidth;
    field->moveBackgrounds();
    EXPECT_DOUBLE_EQ(one.x(), -1910 + w) << "tile 1 goes behind tile 2";
    EXPECT_DOUBLE_EQ(two.x(), -1910) << "tile 2 waits for the next step";
    field->moveBackgrounds();
    EXPECT_DOUBLE_EQ(two.x(), -1920) << "tile 1, still past the edge, wraps again first";
    EXPECT_DOUBLE_EQ(one.x(), -1920 + w);
}

} // namespace
