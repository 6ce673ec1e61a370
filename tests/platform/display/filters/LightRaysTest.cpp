/*
 * Checks a plane of light shafts through both its computed intensity and its texture: first at
 * rest, for size, colour and a fade towards the bottom, then on an App's juggler, where advancing
 * time must redraw the pixels.
 */
#include <gtest/gtest.h>

#include "platform/display/filters/LightRays.h"
#include "platform/runtime/App.h"

using namespace platform;

namespace {

LightRays::Settings ceremony() {
    LightRays::Settings s;
    s.colour = 0xFFFFCC;
    s.speed = 0.2;
    s.size = 0.2;
    s.fade = 1;
    s.contrast = 3;
    return s;
}

TEST(LightRaysTest, ThePlaneHasItsSizeAndColourAndFadesDownward) {
    LightRays rays(1024, 300, ceremony());
    EXPECT_NEAR(rays.width(), 1024, 1e-9);
    EXPECT_NEAR(rays.height(), 300, 1e-9);
    EXPECT_FALSE(rays.touchable());
    EXPECT_EQ(rays.texture()->pixelAt(3, 1) & 0xFFFFFF, 0xFFFFCCu);
    EXPECT_NEAR(rays.intensityAt(0.3, 1), 0, 1e-12);
    double top = 0, low = 0;
    // Summing 100 samples across the width evens out bright and dark shafts, so the factor of 3
    // compares whole rows.
    for (int i = 0; i < 100; ++i) {
        top += rays.intensityAt(i / 100.0, 0.05);
        low += rays.intensityAt(i / 100.0, 0.8);
    }
    EXPECT_GT(top, low * 3);
}

TEST(LightRaysTest, ShaftsVaryAcrossAndMoveOnTheJuggler) {
    App app;
    auto rays = std::make_shared<LightRays>(1024, 300, ceremony());
    double lo = 1, hi = 0;
    for (int i = 0; i < 100; ++i) {
        const double v = rays->intensityAt(i / 100.0, 0.1);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_GT(hi - lo, 0.2); // shafts, not a flat wash
    // Held as a copy, since auto drops references: a redraw cannot alter it, and the last check
    // compares old pixels with new.
    const auto before = rays->texture()->data()->pixels;
    const auto version = rays->texture()->data()->version;
    app.juggler().add(rays);
    app.advance(500);
    EXPECT_GT(rays->texture()->data()->version, version);
    EXPECT_NE(rays->texture()->data()->pixels, before);
}

} // namespace
