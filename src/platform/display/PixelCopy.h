#pragma once
// Upright, unscaled, untinted (if perhaps faded) copies of a picture onto a 32-bit ARGB pixel
// block, to the very pixel as SDL's blit gives them: a clear texel leaves
// the pixel, an opaque one replaces it, and runs of opaque texels go at
// once. The blend of the pixels between is the one this machine's SDL uses,
// checked once against it; where it is another, nothing is copied here.
#include <cstdint>

#include "platform/display/SurfaceTriangles.h"

namespace platform {

// SDL_PIXELFORMAT_ARGB8888, without SDL's header.
constexpr std::uint32_t ARGB_PIXELS = 0x16362004u;

// Whether copyBlended gives SDL's pixels on this machine onto a target of
// `format` (SDL's; 32-bit with or without alpha, as a window's framebuffer
// is): at full strength, and faded (SDL blends a faded picture by other
// arithmetic).
bool blendedCopyMatchesRenderer(std::uint32_t format = ARGB_PIXELS);
bool fadedCopyMatchesRenderer(std::uint32_t format = ARGB_PIXELS);

// `w`×`h` source pixels from (sx, sy), rows `sourcePitch` pixels apart, onto
// the target at (dx, dy), cut to the target's clip; `fade` (0 to 255) is the
// alpha modulation the picture is drawn with.
void copyBlended(const PixelTarget& target, const std::uint32_t* source, int sourcePitch, int sx, int sy,
                 int w, int h, int dx, int dy, int fade = 255);

} // namespace platform
