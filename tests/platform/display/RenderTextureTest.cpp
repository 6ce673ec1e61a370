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

namespace {
// Fading a decal layer by erasing: every stamped pixel loses the eraser's
// share of its alpha each time, keeping its colour, wherever on the layer it
// lies (across its tiles, at its far edges), while new stamps land between
// fades and the eraser changes its strength and its reach. A pixel never
// stamped stays clear, and an erase over nothing leaves the picture as it was.
TEST(RenderTextureTest, ErasingFadesEveryStampedPixelAndOnlyThose) {
    testsupport::GameHarness h;
    constexpr int W = 301, H = 170; // not whole tiles
    RenderTexture decals(W, H);
    const auto& tex = decals.texture();
    Quad eraser(W, H, 0xFFFFFF);
    const std::uint64_t before = tex->data()->version;
    decals.draw(eraser, nullptr, 0.2, BlendMode::Erase);
    EXPECT_EQ(tex->data()->version, before) << "nothing to fade: no new picture";

    // The model: each pixel's alpha and colour as the layer should hold them.
    std::vector<std::uint32_t> model(std::size_t(W) * H, 0);
    auto stamp = [&](int x, int y, int w, int hgt, std::uint32_t rgb) {
        Quad q(w, hgt, rgb);
        Matrix at{1, 0, 0, 1, double(x), double(y)};
        decals.draw(q, &at, 1, BlendMode::Normal);
        for (int py = std::max(0, y); py < std::min(H, y + hgt); ++py)
            for (int px = std::max(0, x); px < std::min(W, x + w); ++px)
                model[std::size_t(py) * W + px] = 0xFF000000u | rgb;
    };
    auto fade = [&](int reachW, double strength) {
        Quad part(reachW, H, 0xFFFFFF);
        decals.draw(part, nullptr, strength, BlendMode::Erase);
        const std::uint32_t keep = 255 - std::uint32_t(std::lround(strength * 255));
        for (int py = 0; py < H; ++py)
            for (int px = 0; px < std::min(W, reachW); ++px) {
                std::uint32_t& p = model[std::size_t(py) * W + px];
                p = ((p >> 24) * keep / 255) << 24 | (p & 0xFFFFFF);
            }
    };
    struct Step {
        int x, y, w, h;
        std::uint32_t rgb;
        int reach;
        double strength;
    };
    const Step steps[] = {
        {5, 5, 20, 10, 0x880000, W, 0.2},     {25, 28, 50, 9, 0x660011, W, 0.2},
        {280, 150, 40, 40, 0x990000, W, 0.2}, {120, 60, 3, 3, 0x550000, W, 0.5},
        {31, 31, 2, 2, 0x770000, 150, 0.5},   {200, 100, 60, 30, 0x440000, 150, 0.2},
        {0, 160, 301, 10, 0x330000, W, 0.2},  {-10, -10, 15, 15, 0xAA0000, W, 0.05},
    };
    for (const Step& s : steps) {
        stamp(s.x, s.y, s.w, s.h, s.rgb);
        for (int i = 0; i < 6; ++i)
            fade(s.reach, s.strength);
        int wrong = 0;
        for (int py = 0; py < H; ++py)
            for (int px = 0; px < W; ++px) {
                const std::uint32_t want = model[std::size_t(py) * W + px], got = tex->pixelAt(px, py);
                wrong +=
                    (want >> 24) != (got >> 24) || ((want >> 24) && (want & 0xFFFFFF) != (got & 0xFFFFFF));
            }
        EXPECT_EQ(wrong, 0) << "after the stamp at " << s.x << "," << s.y << " faded to " << s.reach;
    }
    // Faded to nothing, the layer takes no more new pictures.
    for (int i = 0; i < 200; ++i)
        fade(W, 0.5);
    const std::uint64_t cleared = tex->data()->version;
    fade(W, 0.2);
    EXPECT_EQ(tex->data()->version, cleared);
    for (int py = 0; py < H; py += 7)
        for (int px = 0; px < W; px += 5)
            ASSERT_EQ(tex->pixelAt(px, py) >> 24, 0u) << px << "," << py;
}
} // namespace
