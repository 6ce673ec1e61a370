#pragma once
// Textured triangles drawn straight into a 32-bit ARGB pixel block, to the
// very pixel as the SDL software renderer draws them (its vertex snapping,
// top-left rule, nearest texel and blend arithmetic), only without its
// per-pixel generic unpacking and divisions. The software screen draws its
// turned pictures through it.
#include <cstdint>
#include <utility>
#include <vector>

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

// The texels a few triangles take, kept where they fall in a block whose
// top-left is the whole pixel (x, y) of the target: 0 where none is drawn.
// Placed anywhere by whole pixels it blends as the triangles drawn there
// would, for a picture that comes round again (a soldier's wobble).
struct CoveredTexels {
    int x = 0, y = 0, width = 0, height = 0;
    std::vector<std::uint32_t> texels;
    std::vector<std::pair<int, int>> spans; // per row: the first drawn pixel, one past the last
};
// A corner as the renderer takes it: whole target pixels and source texels.
void snapCorner(const PixelSource& source, const TriangleCorner& corner, int& x, int& y, int& u, int& v);
// False when two triangles would draw one pixel twice: then they must be
// drawn one by one.
bool coverTexels(const PixelSource& source, const TriangleCorner* corners, int count, const int* indices,
                 int indexCount, CoveredTexels& out);
// The block drawn with its top-left at (dx, dy), every texel tinted by one
// corner colour, blended (Blend or Add) as drawTexturedTriangle blends.
// Four pixels at a time where the machine can; `oneByOne` keeps to the
// plain path (to check one against the other).
void drawCoveredTexels(const PixelTarget& target, const CoveredTexels& covered, int dx, int dy,
                       const TriangleCorner& tint, PixelBlend blend, bool oneByOne = false);

} // namespace platform
