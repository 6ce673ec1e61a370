#include <gtest/gtest.h>

#include "platform/backend/StageDrawing.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/filters/ColorMatrixFilter.h"
#include "platform/display/filters/GlowFilter.h"
#include "support/GameHarness.h"

using namespace platform;

namespace {

struct PixelFilterTest : ::testing::Test {
    testsupport::GameHarness h;
    std::vector<std::uint32_t> draw() { return renderStageToPixels(h.stage(), h.app().viewport()); }
    static std::uint32_t at(const std::vector<std::uint32_t>& px, int x, int y) {
        return px[std::size_t(y) * 1024 + x] & 0xFFFFFF;
    }
};

TEST_F(PixelFilterTest, AnUnchangingFilterDrawsTheObjectAsItWouldBeDrawnWithout) {
    h.stage().setColor(0x000000);
    // Half-transparent and turned, inside a moved parent: the off-screen
    // picture must land in the same place with the same colours.
    auto plainParent = h.stage().addChild(std::make_shared<Sprite>());
    auto filteredParent = h.stage().addChild(std::make_shared<Sprite>());
    plainParent->setPosition(100, 100);
    filteredParent->setPosition(500, 100);
    for (auto& parent : {plainParent, filteredParent}) {
        auto q = parent->addChild(std::make_shared<Quad>(120, 80, 0xCC4020));
        q->setAlpha(0.5);
        q->setPosition(30, 40);
        q->setScale(1.5);
    }
    filteredParent->setFilter(std::make_shared<ColorMatrixFilter>());
    auto px = draw();
    for (auto [x, y] : {std::pair{140, 150}, {200, 200}, {300, 250}, {129, 139}, {131, 141}, {400, 400}}) {
        SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
        const std::uint32_t a = at(px, x, y), b = at(px, x + 400, y);
        for (int shift : {0, 8, 16})
            EXPECT_NEAR(int((a >> shift) & 0xFF), int((b >> shift) & 0xFF), 3);
    }
    // And the filter is what draws it: a changed matrix shows.
    auto green = std::make_shared<ColorMatrixFilter>();
    green->tint(0x00FF00);
    filteredParent->setFilter(green);
    px = draw();
    EXPECT_EQ(at(px, 600, 200) & 0xFF00FF, 0u);
    EXPECT_GT(at(px, 600, 200) & 0x00FF00, 0u);
}

TEST_F(PixelFilterTest, GlowShowsAroundTheShapeAndGrowsWithItsStrength) {
    h.stage().setColor(0x000000);
    auto q = h.stage().addChild(std::make_shared<Quad>(50, 50, 0x0000FF));
    q->setPosition(200, 200);
    auto glow = std::make_shared<GlowFilter>(0xFFFFFF, 1, 1);
    q->setFilter(glow);
    auto faint = draw();
    glow->setStrength(30);
    auto strong = draw();
    // Inside: the object itself.
    EXPECT_EQ(at(strong, 225, 225), 0x0000FFu);
    // Just outside its edge: white halo, stronger with strength 30.
    const std::uint32_t f = at(faint, 200 + 50, 225), s = at(strong, 200 + 50, 225);
    EXPECT_GT(f & 0xFF, 0u);
    EXPECT_GT((s >> 16) & 0xFF, (f >> 16) & 0xFF);
    EXPECT_GT((s >> 16) & 0xFF, 200u);
    // Well away from it: nothing.
    EXPECT_EQ(at(strong, 200 + 60, 225), 0u);
}

TEST(PixelFilterBakeTest, BakingAGlowAddsItsRoomAroundThePicture) {
    auto source = Texture::solid(10, 10, 0xFF00FF00u);
    GlowFilter glow(0xFF0000, 5, 1);
    BakedPicture baked = glow.bake(*source);
    ASSERT_TRUE(baked.texture);
    EXPECT_EQ(baked.offsetX, -3);
    EXPECT_EQ(baked.texture->width(), 16);
    EXPECT_EQ(baked.texture->pixelAt(8, 8), 0xFF00FF00u); // the picture, untouched
    const std::uint32_t rim = baked.texture->pixelAt(2, 8);
    EXPECT_GT(rim >> 24, 0u);
    EXPECT_EQ(rim & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(baked.texture->pixelAt(0, 0) >> 24, 0u); // the corner is beyond the halo's reach
}

TEST(ColorMatrixTest, TintBrightnessSaturationAndInvert) {
    ColorMatrixFilter identity;
    EXPECT_EQ(identity.transform(0x80123456u), 0x80123456u);

    ColorMatrixFilter red;
    red.tint(0xFF0000);
    EXPECT_EQ(red.transform(0xFFFFFFFFu), 0xFFFF0000u); // white takes the tint whole
    EXPECT_EQ(red.transform(0xFF000000u), 0xFF000000u); // black stays black
    ColorMatrixFilter none;
    none.tint(0xFF0000, 0);
    EXPECT_EQ(none.transform(0xFF336699u), 0xFF336699u);

    ColorMatrixFilter bright;
    bright.adjustBrightness(0.2);
    EXPECT_EQ(bright.transform(0xFF646464u), 0xFF979797u); // 100 + 51
    EXPECT_EQ(bright.transform(0xFFF0F0F0u), 0xFFFFFFFFu); // capped

    ColorMatrixFilter grey;
    grey.adjustSaturation(-1);
    const std::uint32_t g = grey.transform(0xFFFF0000u);
    EXPECT_EQ((g >> 16) & 0xFF, g & 0xFF);
    EXPECT_EQ((g >> 16) & 0xFF, 76u); // the light of pure red

    ColorMatrixFilter both;
    both.invert().adjustBrightness(-1);
    EXPECT_EQ(both.transform(0xFF102030u), 0xFF000000u); // inverted, then darkened to black
    EXPECT_EQ(both.transform(0u), 0u);                   // transparent stays transparent
}

} // namespace
