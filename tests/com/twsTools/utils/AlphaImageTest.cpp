/*
 * Checks which touches an AlphaImage catches and which fall through to what lies behind it. The
 * first test sends taps through the stage to a disc lying over a quad and counts the presses on
 * both. The second calls hitTest directly on tiny textures, where the pixel, the tint and the
 * backdrop colour decide.
 */
#include <gtest/gtest.h>

#include <cairo.h>

#include "com/twsTools/TestClips.h"
#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/utils/AlphaImage.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "support/GameHarness.h"

using platform::Event;
using platform::Texture;
using platform::TouchEvent;
using platform::TouchPhase;
using testsupport::GameHarness;

namespace {
// A round province: a disc within its square bounds.
class DiscPainter : public platform::ClipPainter {
public:
    // The disc touches the middle of each side of this square, so the corners stay transparent.
    platform::Rect bounds(const platform::Clip&) const override { return {-50, -50, 100, 100}; }
    void draw(const platform::Clip&, cairo_t* cr) const override {
        cairo_set_source_rgb(cr, 0.2, 0.5, 0.1);
        cairo_arc(cr, 0, 0, 50, 0, 6.2832);
        cairo_fill(cr);
    }
};

// Counts the touches that begin on an object.
std::shared_ptr<int> countPresses(platform::DisplayObject& obj) {
    // Listener and caller share the counter. The object is captured by reference and must be alive
    // whenever the listener runs.
    auto count = std::make_shared<int>(0);
    obj.addEventListener(Event::TOUCH, [count, &obj](Event& e) {
        auto* te = dynamic_cast<TouchEvent*>(&e);
        if (te && te->getTouch(&obj, TouchPhase::Began)) ++*count;
    });
    return count;
}
} // namespace

TEST(AlphaImage, TouchesPassThroughTransparentPixelsAndHitVisibleOnesEvenWhenFaded) {
    cliptest::EmptyRegistry fresh;
    GameHarness h;
    platform::AssetLibrary::registerPainter("ProvinceDisc", [] { return std::make_unique<DiscPainter>(); });
    auto clip = platform::AssetLibrary::create("ProvinceDisc");

    auto behind = h.stage().addChild(std::make_shared<platform::Quad>(400, 400));
    auto province = GameAssets::convertToAlphaImage(*clip, "sailing", "province7");
    province->setTouchable(true);
    province->setPosition(200, 200); // the disc's centre
    h.stage().addChild(province);
    auto behindPresses = countPresses(*behind), provincePresses = countPresses(*province);

    h.tap(200, 200);
    EXPECT_EQ(*provincePresses, 1);
    EXPECT_EQ(*behindPresses, 0);

    // This is (-45, -45) from the centre, about 64 away and so beyond the radius of 50.
    h.tap(155, 155); // inside the square, outside the disc
    EXPECT_EQ(*provincePresses, 1);
    EXPECT_EQ(*behindPresses, 1);

    province->setAlpha(0);
    // (10, 30) from the centre, about 32 away and so inside the disc.
    h.tap(210, 230);
    EXPECT_EQ(*provincePresses, 2) << "a faded-out shape still catches touches";
    EXPECT_EQ(*behindPresses, 1);

    province->setTouchable(false);
    h.tap(200, 200);
    EXPECT_EQ(*behindPresses, 2);
    platform::AssetLibrary::unregisterPainter("ProvinceDisc");
}

// A pixel hits if drawing it over the backdrop would change the colour there. At alpha 1 of 255,
// channels that differ from the backdrop by 4 at most round to no change. White tinted F203B4
// equals the backdrop and misses, while the backdrop colour tinted 808080 is about halved and
// hits.
TEST(AlphaImage, APixelHitsWhenItChangesTheBackdrop) {
    struct Case {
        const char* what;
        std::uint32_t pixel;
        std::uint32_t tint;
        bool hit;
    };
    const std::vector<Case> cases = {
        {"transparent", 0x00FFFFFF, 0xFFFFFF, false},
        {"opaque", 0xFF204060, 0xFFFFFF, true},
        {"faint", 0x20000000, 0xFFFFFF, true},
        {"too faint to change a channel", 0x01F000B0, 0xFFFFFF, false},
        {"the backdrop colour itself", 0xFFF203B4, 0xFFFFFF, false},
        {"tinted into the backdrop colour", 0xFFFFFFFF, 0xF203B4, false},
        {"tinted away from it", 0xFFF203B4, 0x808080, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The second pixel is opaque black, so sampling the wrong one would turn the misses into
        // hits.
        AlphaImage image(Texture::fromPixels(2, 1, {c.pixel, 0xFF000000}));
        image.setColor(c.tint);
        EXPECT_EQ(image.hitTest({0.5, 0.5}) == &image, c.hit);
        EXPECT_EQ(image.hitTest({2.5, 0.5}), nullptr) << "outside the bounds";
    }
    AlphaImage gone(Texture::solid(2, 2, 0xFF000000));
    gone.texture()->dispose();
    EXPECT_EQ(gone.hitTest({1, 1}), nullptr) << "a freed picture shows nothing to touch";
}
