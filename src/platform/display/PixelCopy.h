#pragma once
// Upright, unscaled, untinted copies of a picture onto a 32-bit ARGB pixel
// block, to the very pixel as SDL's blit gives them: a clear texel leaves
// the pixel, an opaque one replaces it, and runs of opaque texels go at
// once. The blend of the pixels between is the one this machine's SDL uses,
// checked once against it; where it is another, nothing is copied here.
#include <cstdint>

#include "platform/display/SurfaceTriangles.h"

namespace platform {

// Whether copyBlended gives SDL's pixels on this machine.
bool blendedCopyMatchesRenderer();

// `w`×`h` source pixels from (sx, sy), rows `sourcePitch` pixels apart, onto
// the target at (dx, dy), cut to the target's clip.
void copyBlended(const PixelTarget& target, const std::uint32_t* source, int sourcePitch, int sx, int sy,
                 int w, int h, int dx, int dy);

} // namespace platform
