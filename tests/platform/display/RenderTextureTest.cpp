#include <gtest/gtest.h>

#include "platform/backend/StageDrawing.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/RenderTexture.h"
#include "support/GameHarness.h"

using namespace platform;

namespace {

// Decals: stamps drawn into a picture that keeps them, faded by an erasing
// quad drawn over the whole picture now and then.
TEST(RenderTextureTest, StampsKeepTheirPlaceAndAnErasingQuadFadesThem) {
    testsupport::GameHarness h;
    RenderTexture decals(200, 100);
    Quad blood(20, 10, 0x880000);
    blood.setRotation(0.3);
    Matrix at{1, 0, 0, 1, 50, 40}; // its own place, given apart from its transform
    decals.draw(blood, &at, 1, BlendMode::Normal);
    const auto& tex = decals.texture();
    EXPECT_EQ(tex->pixelAt(55, 43), 0xFF880000u);
    EXPECT_EQ(tex->pixelAt(10, 10), 0u);

    Quad eraser(200, 100, 0x000000);
    eraser.setAlpha(0.2);
    decals.draw(eraser, nullptr, 1, BlendMode::Erase);
    const std::uint32_t faded = tex->pixelAt(55, 43);
    EXPECT_LT(faded >> 24, 0xFFu);
    EXPECT_GT(faded >> 24, 0xB0u);
    for (int i = 0; i < 30; ++i)
        decals.draw(eraser, nullptr, 1, BlendMode::Erase);
    EXPECT_LT(tex->pixelAt(55, 43) >> 24, 0x10u);
}

} // namespace

namespace {
TEST(RenderTextureTest, AHalfClearStampKeepsItsColour) {
    testsupport::GameHarness h;
    RenderTexture decals(50, 50);
    Quad blood(20, 20, 0x880000);
    decals.draw(blood, nullptr, 0.5, BlendMode::Normal);
    const std::uint32_t p = decals.texture()->pixelAt(5, 5);
    EXPECT_NEAR(int(p >> 24), 128, 2);
    EXPECT_NEAR(int((p >> 16) & 0xFF), 0x88, 2);
}
} // namespace

namespace {
// A picture far larger than its target, turned, reaches well past every edge:
// the software renderer is only given the part that falls on the target.
TEST(RenderTextureTest, ALargeTurnedPictureIsCutToTheTarget) {
    testsupport::GameHarness h;
    RenderTexture target(1024, 768);
    Image huge(Texture::fromPixels(1440, 1440, std::vector<std::uint32_t>(1440 * 1440, 0xFF3366CCu)));
    huge.setPivotX(720);
    huge.setPivotY(720);
    huge.setScale(2);
    huge.setPosition(512, 384);
    for (double turn : {0.3, 0.87, 2.2}) {
        huge.setRotation(turn);
        target.draw(huge, nullptr, 1, BlendMode::Normal);
        const auto& tex = target.texture();
        for (auto [x, y] : {std::pair{0, 0}, std::pair{1023, 767}, std::pair{512, 384}, std::pair{1023, 0}})
            EXPECT_EQ(tex->pixelAt(x, y), 0xFF3366CCu) << turn << " at " << x << "," << y;
    }
}
} // namespace
