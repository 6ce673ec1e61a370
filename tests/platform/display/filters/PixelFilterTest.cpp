#include <gtest/gtest.h>

#include <functional>

#include "platform/backend/StageDrawing.h"
#include "platform/display/Image.h"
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

// A pulsing glow over an object at rest draws the object once and blurs
// its shape once; any change of the object's drawing is captured afresh.
// Either way the pixels are those of a glow that keeps nothing.
TEST_F(PixelFilterTest, AKeptGlowFollowsEveryChangeOfItsObjectAndOnlyThose) {
    h.stage().setColor(0x203040);
    auto army = h.stage().addChild(std::make_shared<Sprite>());
    army->setPosition(300.5, 200.25);
    auto body = army->addChild(std::make_shared<Quad>(40, 60, 0x806040));
    auto banner = army->addChild(std::make_shared<Image>(Texture::solid(16, 12, 0xFFC02020u)));
    banner->setPosition(30, -10);
    auto glow = std::make_shared<GlowFilter>(0xFFFF00, 0.4, 2);
    army->setFilter(glow);
    // The same glow made anew, drawn in its place.
    auto fresh = [&] {
        army->setFilter(std::make_shared<GlowFilter>(glow->colour(), glow->strength(), glow->blur()));
        auto px = draw();
        army->setFilter(glow);
        return px;
    };
    draw();
    const std::uint64_t first = glow->captures();
    for (double strength : {0.1, 0.9, 0.55, 2.0}) {
        SCOPED_TRACE(strength);
        glow->setStrength(strength);
        const auto kept = draw();
        EXPECT_EQ(glow->captures(), first) << "nothing of the army changed";
        EXPECT_TRUE(kept == fresh());
    }
    glow->setColour(0x00FFFF);
    EXPECT_TRUE(draw() == fresh()) << "a new colour";
    army->setPosition(410, 90);
    EXPECT_TRUE(draw() == fresh()) << "moved whole, it keeps its picture";
    EXPECT_EQ(glow->captures(), first);

    struct Change {
        const char* what;
        std::function<void()> make;
    } changes[] = {
        {"a part's colour", [&] { body->setColor(0x4060A0); }},
        {"a part moved within it", [&] { banner->setX(24); }},
        {"a part faded", [&] { banner->setAlpha(0.5); }},
        {"a part hidden", [&] { banner->setVisible(false); }},
        {"a part shown again", [&] { banner->setVisible(true); }},
        {"a part added", [&] { army->addChild(std::make_shared<Quad>(8, 8, 0xFFFFFF))->setPosition(5, 5); }},
        {"a picture's pixels redrawn",
         [&] {
             auto& data = banner->texture()->data();
             data->pixels.assign(data->pixels.size(), 0xFF20C020u);
             ++data->version;
         }},
        {"another picture", [&] { banner->setTexture(Texture::solid(16, 12, 0xFF2020C0u)); }},
        {"the parts turned", [&] { body->setRotation(0.3); }},
        {"the blur widened, so the picture's room", [&] { glow->setBlur(3); }},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        const std::uint64_t before = glow->captures();
        c.make();
        const auto kept = draw();
        EXPECT_EQ(glow->captures() - before, 1u);
        EXPECT_TRUE(kept == fresh());
        glow->setStrength(glow->strength() * 0.5);
        EXPECT_TRUE(draw() == fresh()) << "and pulses on from the new picture";
    }
}

// A frame that draws a filtered object again for a change elsewhere (an
// area of the map redrawn under a passing cloud) reuses its pixels; only a
// new picture of the object or a new setting processes them again.
TEST_F(PixelFilterTest, AFilteredPictureIsProcessedAgainOnlyWhenItsObjectOrSettingsChange) {
    h.stage().setColor(0x203040);
    auto army = h.stage().addChild(std::make_shared<Sprite>());
    army->setPosition(300, 200);
    auto body = army->addChild(std::make_shared<Quad>(40, 60, 0x806040));
    auto cloud = h.stage().addChild(std::make_shared<Quad>(200, 100, 0xFFFFFF));
    cloud->setAlpha(0.5);
    auto glow = std::make_shared<GlowFilter>(0xFFFF00, 0.4, 2);
    army->setFilter(glow);
    draw();
    struct Change {
        const char* what;
        std::function<void()> make;
        std::uint64_t processings;
    } changes[] = {
        {"nothing", [] {}, 0},
        {"something else moved over it", [&] { cloud->setPosition(280, 190); }, 0},
        {"moved whole", [&] { army->setPosition(320.5, 180); }, 0},
        {"its strength", [&] { glow->setStrength(0.8); }, 1},
        {"its colour", [&] { glow->setColour(0x00FFFF); }, 1},
        {"a part's colour", [&] { body->setColor(0x4060A0); }, 1},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        const std::uint64_t before = glow->processings();
        c.make();
        const auto kept = draw();
        EXPECT_EQ(glow->processings() - before, c.processings);
        army->setFilter(std::make_shared<GlowFilter>(glow->colour(), glow->strength(), glow->blur()));
        EXPECT_TRUE(kept == draw()) << "the pixels of a glow made anew";
        army->setFilter(glow);
    }
}

// Where the object is opaque the glow leaves it as it is; where it is clear
// the glow is its own colour; between, the two mix.
TEST(GlowFilterTest, OpaqueClearAndSeeThroughPixelsOfAGlow) {
    constexpr int W = 12, H = 6;
    std::vector<std::uint32_t> px(W * H, 0);
    for (int y = 2; y < 4; ++y) {
        px[y * W + 5] = 0xFF204080u;
        px[y * W + 6] = 0x80C02010u;
    }
    GlowFilter glow(0x30F0A0, 2, 1);
    const BakedPicture baked = glow.bake(*Texture::fromPixels(W, H, px));
    const auto& out = baked.texture->data();
    const int pad = int(-baked.offsetX);
    auto at = [&](int x, int y) { return out->pixels[std::size_t(y + pad) * out->width + x + pad]; };
    EXPECT_EQ(at(5, 2), 0xFF204080u) << "opaque";
    EXPECT_EQ(at(4, 2) & 0xFFFFFF, 0x30F0A0u) << "clear, by the shape: the glow's colour";
    EXPECT_GT(at(4, 2) >> 24, 0u);
    EXPECT_EQ(at(-pad, -pad), 0u) << "clear, far from the shape";
    const std::uint32_t mixed = at(6, 3);
    EXPECT_GT(mixed >> 24, 0x80u) << "see-through: more opaque with its halo";
    EXPECT_LT((mixed >> 16) & 0xFF, 0xC0u);
    EXPECT_GT((mixed >> 8) & 0xFF, 0x20u);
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
