/*
 * Builds, chains and applies linear colour changes channel by channel. Chaining works on the
 * unrounded multipliers and offsets; rounding and clamping happen only when a packed colour is
 * transformed.
 */
#include "platform/assets/ColorTransform.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// Rounds halves up, so 101 × 0.5 = 50.5 becomes 51. The clamp comes before the cast because
// converting a negative double to an unsigned type is undefined.
std::uint32_t channel(std::uint32_t value, double multiplier, double offset) {
    double v = std::floor(value * multiplier + offset + 0.5);
    return std::uint32_t(std::clamp(v, 0.0, 255.0));
}
} // namespace

// Alpha keeps its defaults and so is untouched. Red 100 tinted towards 0xFF0000 by 0.25 gives 100
// × 0.75 + 63.75 = 138.75, applied as 139.
ColorTransform ColorTransform::tint(std::uint32_t rgb, double amount) {
    ColorTransform t;
    t.redMultiplier = t.greenMultiplier = t.blueMultiplier = 1 - amount;
    t.redOffset = ((rgb >> 16) & 0xFF) * amount;
    t.greenOffset = ((rgb >> 8) & 0xFF) * amount;
    t.blueOffset = (rgb & 0xFF) * amount;
    return t;
}

bool ColorTransform::isIdentity() const {
    return *this == ColorTransform{};
}

ColorTransform ColorTransform::concat(const ColorTransform& in) const {
    ColorTransform r;
    r.redMultiplier = redMultiplier * in.redMultiplier;
    r.greenMultiplier = greenMultiplier * in.greenMultiplier;
    r.blueMultiplier = blueMultiplier * in.blueMultiplier;
    r.alphaMultiplier = alphaMultiplier * in.alphaMultiplier;
    // The inner offset passes through the outer multiplier too: an inner +10 under an outer ×0.5
    // +20 gives an offset of 25.
    r.redOffset = in.redOffset * redMultiplier + redOffset;
    r.greenOffset = in.greenOffset * greenMultiplier + greenOffset;
    r.blueOffset = in.blueOffset * blueMultiplier + blueOffset;
    r.alphaOffset = in.alphaOffset * alphaMultiplier + alphaOffset;
    return r;
}

std::uint32_t ColorTransform::apply(std::uint32_t argb) const {
    std::uint32_t a = channel(argb >> 24, alphaMultiplier, alphaOffset);
    std::uint32_t r = channel((argb >> 16) & 0xFF, redMultiplier, redOffset);
    std::uint32_t g = channel((argb >> 8) & 0xFF, greenMultiplier, greenOffset);
    std::uint32_t b = channel(argb & 0xFF, blueMultiplier, blueOffset);
    return (a << 24) | (r << 16) | (g << 8) | b;
}

} // namespace platform
