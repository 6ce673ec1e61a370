#pragma once
// Textured triangles drawn straight into a 32-bit ARGB pixel block, to the
// very pixel as the SDL software renderer draws them (its vertex snapping,
// top-left rule, nearest texel and blend arithmetic), only without its
// per-pixel generic unpacking and divisions. The software screen draws its
// turned pictures through it.
#include <cstdint>

namespace platform {

struct PixelTarget {
    std::uint32_t* pixels = nullptr;
    int width = 0, height = 0, pitch = 0; // pitch in pixels
    // Only these pixels are written (already inside the target).
    int clipX = 0, clipY = 0, clipW = 0, clipH = 0;
};

struct PixelSource {
    const std::uint32_t* pixels = nullptr;
    int width = 0, height = 0; // rows of `width` pixels
};

// How a drawn pixel meets the one beneath, as SDL's software blits do.
enum class PixelBlend { None, Blend, Add, Mod, Mul };

struct TriangleCorner {
    float x = 0, y = 0; // target pixels
    float u = 0, v = 0; // 0..1 across the source
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
};

void drawTexturedTriangle(const PixelTarget& target, const PixelSource& source,
                          const TriangleCorner corners[3], PixelBlend blend);

} // namespace platform
