/*
 * Decides a touch by laying the tinted pixel under it over a fixed backdrop colour and checking
 * whether the backdrop changed.
 */
#include "com/twsTools/utils/AlphaImage.h"

#include <cmath>

namespace {
std::uint32_t channel(std::uint32_t argb, int shift) {
    return (argb >> shift) & 0xFF;
}
} // namespace

std::uint32_t AlphaImage::pixelOverBackdrop(platform::Point local) const {
    const auto& tex = texture();
    std::uint32_t src = 0;
    // floor takes -0.5 to pixel -1, where a plain cast would give 0. Without a texture the source
    // stays transparent, so nothing is hit.
    if (tex)
        src = tex->pixelAt(int(std::floor(local.x * tex->scale())), int(std::floor(local.y * tex->scale())));
    const std::uint32_t a = src >> 24, tint = color();
    std::uint32_t out = 0xFF000000;
    for (int shift : {16, 8, 0}) {
        // The tint multiplies the picture's colour; the result covers the
        // backdrop by the pixel's alpha, as drawing would.
        const std::uint32_t c = (channel(src, shift) * channel(tint, shift) + 127) / 255;
        // Adding 127 rounds to the nearest level. At alpha 0 this is (backdrop * 255 + 127) / 255,
        // exactly the backdrop's channel, so hitTest's comparison finds no difference.
        const std::uint32_t mixed = (c * a + channel(BACKDROP, shift) * (255 - a) + 127) / 255;
        out |= mixed << shift;
    }
    return out;
}

platform::DisplayObject* AlphaImage::hitTest(platform::Point local) {
    if (!visible() || !touchable()) return nullptr;
    if (!localBounds().contains(local)) return nullptr;
    return pixelOverBackdrop(local) != BACKDROP ? this : nullptr;
}
