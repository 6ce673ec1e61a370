#pragma once
#include <cstdint>

namespace platform {

// A per-channel colour change: c' = c × multiplier + offset, for red, green,
// blue and alpha, with channels in 0-255 and results clamped to that range.
struct ColorTransform {
    double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
    double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;

    // Tints towards `rgb` by `amount` (0: unchanged, 1: flat colour):
    // every channel becomes c·(1−amount) + t·amount.
    static ColorTransform tint(std::uint32_t rgb, double amount);

    bool isIdentity() const;
    // `inner` applied first, then this one.
    ColorTransform concat(const ColorTransform& inner) const;
    // Applies to a straight-alpha 0xAARRGGBB colour.
    std::uint32_t apply(std::uint32_t argb) const;
    bool operator==(const ColorTransform&) const = default;
};

} // namespace platform
