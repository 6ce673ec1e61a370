// Kept turned pictures are drawn four pixels at a time: every texel, tint,
// blend and row length must give the pixels the one-by-one path gives.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <vector>

#include "platform/display/SurfaceTriangles.h"

using namespace platform;

namespace {

struct Case {
    const char* what;
    TriangleCorner tint;
    PixelBlend blend;
    bool shows = true;
};

// A block with clear, opaque and see-through texels in runs and alone, rows
// of every length from nothing to past a few runs of four.
CoveredTexels block(std::mt19937& random) {
    CoveredTexels covered;
    covered.width = 23, covered.height = 40;
    covered.texels.resize(std::size_t(covered.width) * covered.height);
    std::uniform_int_distribution<std::uint32_t> any;
    for (std::size_t i = 0; i < covered.texels.size(); ++i) {
        const std::uint32_t colour = any(random) & 0xFFFFFF;
        const int kind = int(i / 5 % 4);
        const std::uint32_t alpha = kind == 0 ? 0 : kind == 1 ? 255 : any(random) & 0xFF;
        covered.texels[i] = alpha << 24 | colour;
    }
    for (int y = 0; y < covered.height; ++y)
        covered.spans.push_back({y % 5, std::min(covered.width, y % 5 + y % 24)});
    return covered;
}

TEST(CoveredTexels, FourAtATimeGivesThePixelsOfOneByOne) {
    const Case cases[] = {
        {"untinted", {0, 0, 0, 0, 255, 255, 255, 255}, PixelBlend::Blend},
        {"tinted", {0, 0, 0, 0, 200, 128, 64, 255}, PixelBlend::Blend},
        {"faded", {0, 0, 0, 0, 255, 255, 255, 90}, PixelBlend::Blend},
        {"tinted and faded", {0, 0, 0, 0, 10, 250, 133, 1}, PixelBlend::Blend},
        {"cleared by its tint", {0, 0, 0, 0, 255, 255, 255, 0}, PixelBlend::Blend, false},
        {"added", {0, 0, 0, 0, 255, 255, 255, 255}, PixelBlend::Add},
        {"added, tinted and faded", {0, 0, 0, 0, 90, 180, 255, 170}, PixelBlend::Add},
    };
    std::mt19937 random(7);
    const CoveredTexels covered = block(random);
    constexpr int W = 64, H = 48;
    std::vector<std::uint32_t> beneath(std::size_t(W) * H);
    std::uniform_int_distribution<std::uint32_t> any;
    for (auto& p : beneath)
        p = any(random);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Placed inside, over the left and top edges, and cut by a clip.
        for (auto [dx, dy, clipX, clipW] : {std::array{5, 3, 0, W}, std::array{-7, -9, 0, W},
                                            std::array{50, 20, 0, W}, std::array{2, 4, 9, 13}}) {
            std::vector<std::uint32_t> fast = beneath, plain = beneath;
            const PixelTarget onFast{fast.data(), W, H, W, clipX, 0, clipW, H};
            const PixelTarget onPlain{plain.data(), W, H, W, clipX, 0, clipW, H};
            drawCoveredTexels(onFast, covered, dx, dy, c.tint, c.blend);
            drawCoveredTexels(onPlain, covered, dx, dy, c.tint, c.blend, true);
            ASSERT_EQ(fast, plain) << "at " << dx << "," << dy << " clip " << clipX << "+" << clipW;
            EXPECT_EQ(fast != beneath, c.shows);
        }
    }
}

} // namespace
