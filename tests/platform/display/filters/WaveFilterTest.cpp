#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/display/filters/WaveFilter.h"
#include "platform/runtime/App.h"

using namespace platform;

namespace {

TEST(WaveFilterTest, ALinearWaveShiftsRowsByASineOfTheirHeight) {
    WaveFilter wave({WaveFilter::linear(0.1, 0.5, 1, 0)});
    // A quarter of the way down the sine is at its top: the row takes its
    // colour from 0.1 of the width to its left.
    Point s = wave.sourceOf(0.5, 0.25, 100, 100);
    EXPECT_NEAR(s.x, 0.4, 1e-9);
    EXPECT_NEAR(s.y, 0.25, 1e-9);
    EXPECT_NEAR(wave.sourceOf(0.5, 0.75, 100, 100).x, 0.6, 1e-9);
    EXPECT_NEAR(wave.sourceOf(0.5, 0.5, 100, 100).x, 0.5, 1e-9);
    wave.setAmplitude(0);
    EXPECT_NEAR(wave.sourceOf(0.3, 0.25, 100, 100).x, 0.3, 1e-12);
}

TEST(WaveFilterTest, PhaseRunsWithTimeOnTheJugglerAndMovesTheRipple) {
    App app;
    auto wave = std::make_shared<WaveFilter>(std::vector{WaveFilter::linear(0.1, 0.5, 1, 0)});
    app.juggler().add(wave);
    app.advance(1000);
    EXPECT_NEAR(wave->phase(), std::numbers::pi, 1e-6); // half a cycle a second
    // Half a cycle on, the row that was shifted left is shifted right.
    EXPECT_NEAR(wave->sourceOf(0.5, 0.25, 100, 100).x, 0.6, 1e-6);
}

TEST(WaveFilterTest, ARadialWavePushesAlongTheRadiusAndDiesOutWithDistance) {
    WaveFilter wave({WaveFilter::radial(0.02, 0.5, 4, 5, {0.5, 0.2})});
    wave.setPhase(-std::numbers::pi / 2); // sin(... + pi/2): at its greatest at the centre's ring 0
    Point near = wave.sourceOf(0.5, 0.2 + 0.25, 100, 100);
    EXPECT_NEAR(near.x, 0.5, 1e-12); // straight below the centre: pushed only downward
    const double shiftNear = std::abs(near.y - 0.45);
    const double shiftFar = std::abs(wave.sourceOf(0.5, 0.2 + 0.75, 100, 100).y - 0.95);
    EXPECT_GT(shiftNear, 0);
    EXPECT_LT(shiftFar, shiftNear);
}

TEST(WaveFilterTest, BakedRippleKeepsTheColoursAndMovesTheEdge) {
    // A picture half red (left) and half blue: the wave bends the border.
    std::vector<std::uint32_t> px(40 * 40);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            px[y * 40 + x] = x < 20 ? 0xFFFF0000u : 0xFF0000FFu;
    auto source = Texture::fromPixels(40, 40, px);
    WaveFilter wave({WaveFilter::linear(0.1, 0, 1, 0)});
    BakedPicture baked = wave.bake(*source);
    const int pad = int(-baked.offsetX);
    EXPECT_EQ(pad, 4);
    auto colourAt = [&](int x, int y) { return baked.texture->pixelAt(x + pad, y + pad) & 0xFFFFFF; };
    // Row 10 (a quarter down) takes colours from 4 px to its left.
    EXPECT_EQ(colourAt(22, 10), 0xFF0000u);
    EXPECT_EQ(colourAt(25, 10), 0x0000FFu);
    // Row 30 from 4 px to its right.
    EXPECT_EQ(colourAt(17, 30), 0x0000FFu);
    EXPECT_EQ(colourAt(14, 30), 0xFF0000u);
}

} // namespace
