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
