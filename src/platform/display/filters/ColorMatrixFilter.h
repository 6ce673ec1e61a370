#pragma once
#include <array>
#include <cstdint>

#include "platform/display/filters/PixelFilter.h"

namespace platform {

// Recolours every pixel through a 4×5 matrix: each of red, green, blue and
// alpha out is a weighted sum of the four in (0-255) plus an offset (in
// 0-255 steps). Row by row: r, g, b, a.
class ColorMatrixFilter : public PixelFilter {
public:
    using Matrix = std::array<double, 20>;
    static Matrix identity();

    ColorMatrixFilter() : matrix_(identity()) {}
    explicit ColorMatrixFilter(const Matrix& m) : matrix_(m) {}

    const Matrix& matrix() const { return matrix_; }
    void setMatrix(const Matrix& m) {
        matrix_ = m;
        changed();
    }
    void reset() {
        matrix_ = identity();
        changed();
    }
    // Applies `m` after what the filter already does.
    ColorMatrixFilter& concat(const Matrix& m);

    // Each adds its change after the present ones.
    // Toward `rgb` by `amount` (0..1), keeping the picture's light and dark.
    ColorMatrixFilter& tint(std::uint32_t rgb, double amount = 1);
    // -1 (black) .. 0 .. 1 (white): adds to every channel.
    ColorMatrixFilter& adjustBrightness(double value);
    // -1 (grey) .. 0 .. 1 (twice as vivid).
    ColorMatrixFilter& adjustSaturation(double value);
    ColorMatrixFilter& invert();

    // The colour one straight ARGB pixel becomes.
    std::uint32_t transform(std::uint32_t argb) const;

protected:
    void process(FilterPixels& picture, int margin) const override;

private:
    Matrix matrix_;
};

} // namespace platform
