/*
 * Folds every colour adjustment into a single 4×5 matrix, so a chain of them costs one matrix
 * product per pixel. The adjusters each build a matrix and pass it to concat, which makes their
 * order matter: brightness then invert differs from invert then brightness. The process step runs
 * transform over the picture in place.
 */
#include "platform/display/filters/ColorMatrixFilter.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// How much each channel counts toward the light of a colour.
constexpr double lumR = 0.299, lumG = 0.587, lumB = 0.114;
} // namespace

ColorMatrixFilter::Matrix ColorMatrixFilter::identity() {
    return {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};
}

ColorMatrixFilter& ColorMatrixFilter::concat(const Matrix& m) {
    // out = m × (current × in): multiply as 5×5 with an implied last row.
    Matrix r{};
    // The implied last row is 0 0 0 0 1, so the new matrix's own offset enters only in column 4,
    // on top of the old offsets weighted by its rows. The result is gathered in r because every
    // entry still reads the old matrix.
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 5; ++col) {
            double v = col == 4 ? m[row * 5 + 4] : 0;
            for (int k = 0; k < 4; ++k)
                v += m[row * 5 + k] * matrix_[k * 5 + col];
            r[row * 5 + col] = v;
        }
    }
    matrix_ = r;
    changed();
    return *this;
}

ColorMatrixFilter& ColorMatrixFilter::tint(std::uint32_t rgb, double amount) {
    const double r = ((rgb >> 16) & 0xFF) / 255.0, g = ((rgb >> 8) & 0xFF) / 255.0, b = (rgb & 0xFF) / 255.0;
    const double keep = 1 - amount;
    const double ra = amount * r, ga = amount * g, ba = amount * b;
    // Each row mixes the channel itself with the pixel's light times the target colour. With pure
    // red at amount 1, white becomes (255, 0, 0) and a grey of 100 becomes (100, 0, 0), since the
    // light weights sum to 1.
    return concat({keep + ra * lumR,
                   ra * lumG,
                   ra * lumB,
                   0,
                   0, //
                   ga * lumR,
                   keep + ga * lumG,
                   ga * lumB,
                   0,
                   0, //
                   ba * lumR,
                   ba * lumG,
                   keep + ba * lumB,
                   0,
                   0, //
                   0,
                   0,
                   0,
                   1,
                   0});
}

ColorMatrixFilter& ColorMatrixFilter::adjustBrightness(double value) {
    const double o = std::clamp(value, -1.0, 1.0) * 255;
    return concat({1, 0, 0, 0, o, 0, 1, 0, 0, o, 0, 0, 1, 0, o, 0, 0, 0, 1, 0});
}

ColorMatrixFilter& ColorMatrixFilter::adjustSaturation(double value) {
    // Every row sums to 1, so greys are left alone at any setting. At s = 0 all three rows are the
    // light weights, which gives grey; at s = 2 each channel's distance from the light doubles.
    const double s = 1 + std::clamp(value, -1.0, 1.0);
    const double ir = (1 - s) * lumR, ig = (1 - s) * lumG, ib = (1 - s) * lumB;
    return concat({ir + s, ig, ib, 0, 0, ir, ig + s, ib, 0, 0, ir, ig, ib + s, 0, 0, 0, 0, 0, 1, 0});
}

ColorMatrixFilter& ColorMatrixFilter::invert() {
    // Each channel becomes 255 minus itself, so 200 turns into 55; alpha is kept.
    return concat({-1, 0, 0, 0, 255, 0, -1, 0, 0, 255, 0, 0, -1, 0, 255, 0, 0, 0, 1, 0});
}

std::uint32_t ColorMatrixFilter::transform(std::uint32_t p) const {
    const double in[4] = {double((p >> 16) & 0xFF), double((p >> 8) & 0xFF), double(p & 0xFF),
                          double(p >> 24)};
    std::uint32_t out[4];
    for (int row = 0; row < 4; ++row) {
        const double* m = &matrix_[row * 5];
        const double v = m[0] * in[0] + m[1] * in[1] + m[2] * in[2] + m[3] * in[3] + m[4];
        // Rounds to nearest and clamps while still a double, since converting a negative value to
        // unsigned is undefined.
        out[row] = std::uint32_t(std::clamp(std::floor(v + 0.5), 0.0, 255.0));
    }
    // A fully clear result drops its colour too, so clear pixels are all plain 0.
    if (out[3] == 0) return 0;
    return (out[3] << 24) | (out[0] << 16) | (out[1] << 8) | out[2];
}

void ColorMatrixFilter::process(FilterPixels& picture, int) const {
    // Pixels that are 0 are passed over, so an offset in the matrix does not fill the empty area
    // around the picture.
    for (std::uint32_t& p : picture.pixels)
        if (p) p = transform(p);
}

} // namespace platform
