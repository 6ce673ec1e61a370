/*
 * Shifts each pixel of a picture by the sum of several sine waves. Running time only advances the
 * waves' phases. Processing turns the waves into per-picture numbers, works out their total shift
 * on a coarse grid, and samples each output pixel from the place its blended shift points back to.
 * The single-point query uses the same shift function, so it matches the drawn ripple up to that
 * blending.
 */
#include "platform/display/filters/WaveFilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

namespace {
constexpr double twoPi = 2 * std::numbers::pi;

// Bilinear sample of straight-alpha pixels (weights in 16ths, which is as
// fine as the eye tells apart here); transparent outside.
std::uint32_t sample(const std::vector<std::uint32_t>& px, int w, int h, double x, double y) {
    const double fxf = std::floor(x), fyf = std::floor(y);
    const int x0 = int(fxf), y0 = int(fyf);
    const std::uint32_t fx = std::uint32_t((x - fxf) * 16), fy = std::uint32_t((y - fyf) * 16);
    auto tap = [&](int xx, int yy) -> std::uint32_t {
        return (xx < 0 || yy < 0 || xx >= w || yy >= h) ? 0 : px[std::size_t(yy) * w + xx];
    };
    const std::uint32_t p[4] = {tap(x0, y0), tap(x0 + 1, y0), tap(x0, y0 + 1), tap(x0 + 1, y0 + 1)};
    if (p[0] == p[1] && p[0] == p[2] && p[0] == p[3]) return p[0]; // flat: nothing to blend
    // The four weights add up to 256, so the sums below fit in 32 bits: at most 255 * 255 * 256 =
    // 16,646,400.
    const std::uint32_t k[4] = {(16 - fx) * (16 - fy), fx * (16 - fy), (16 - fx) * fy, fx * fy};
    std::uint32_t r = 0, g = 0, b = 0, a = 0;
    for (int i = 0; i < 4; ++i) {
        // Colours are weighted by alpha so that transparent neighbours do not darken an edge:
        // halfway between opaque red and a transparent pixel gives alpha 127 and still full red.
        const std::uint32_t wa = (p[i] >> 24) * k[i];
        r += ((p[i] >> 16) & 0xFF) * wa;
        g += ((p[i] >> 8) & 0xFF) * wa;
        b += (p[i] & 0xFF) * wa;
        a += wa;
    }
    const std::uint32_t alpha = a >> 8;
    // Also keeps the divisions below from dividing by zero.
    if (alpha == 0) return 0;
    return (alpha << 24) | ((r / a) << 16) | ((g / a) << 8) | (b / a);
}
} // namespace

WaveFilter::Wave WaveFilter::linear(double amplitude, double speed, double frequency, double angleDegrees) {
    Wave w;
    w.amplitude = amplitude;
    w.speed = speed;
    w.frequency = frequency;
    w.shape = angleDegrees;
    return w;
}

WaveFilter::Wave WaveFilter::radial(double amplitude, double speed, double frequency, double damping,
                                    Point centre) {
    Wave w = linear(amplitude, speed, frequency, damping);
    w.radial = true;
    w.centre = centre;
    return w;
}

void WaveFilter::advanceTime(double seconds) {
    // Speed counts turns per second: 0.5 for one second adds pi. Whole turns are dropped, which
    // leaves the sine unchanged and keeps the phase small.
    for (Wave& w : waves_)
        w.phase = std::fmod(w.phase + w.speed * twoPi * seconds, twoPi);
    if (!waves_.empty()) changed();
}

double WaveFilter::margin(const Rect& bounds) const {
    // Allows for all waves peaking together in one direction: amplitudes 0.01 and 0.02 on a 200 by
    // 100 picture ask for 6 units.
    double total = 0;
    for (const Wave& w : waves_)
        total += std::abs(w.amplitude);
    return total * std::max(bounds.width, bounds.height);
}

namespace {

// A wave with its per-picture numbers worked out once.
struct Prepared {
    bool radial;
    double amp, freq, phase, shape, ca, sa, cx, cy;
};

std::vector<Prepared> prepare(const std::vector<WaveFilter::Wave>& waves, double width, double height) {
    const double size = std::max(width, height);
    std::vector<Prepared> out;
    for (const auto& w : waves) {
        const double a = w.radial ? 0 : w.shape * std::numbers::pi / 180;
        out.push_back({w.radial, w.amplitude * size, twoPi * w.frequency, w.phase, w.shape, std::cos(a),
                       std::sin(a), w.centre.x, w.centre.y});
    }
    return out;
}

// The shift, in the picture's own units, of the point at (u, v).
Point shiftAt(const std::vector<Prepared>& waves, double u, double v, double width, double height) {
    const double size = std::max(width, height);
    double du = 0, dv = 0;
    for (const Prepared& w : waves) {
        if (!w.radial) {
            // At angle 0 the sine depends on v alone and moves rows sideways; at 90 it depends on
            // u and moves columns up and down.
            const double shift = w.amp * std::sin(w.freq * (v * w.ca + u * w.sa) + w.phase);
            du += shift * w.ca;
            dv -= shift * w.sa;
            continue;
        }
        // Both axes are measured against the longer side, so the rings stay round on a picture
        // that is not square.
        const double x = (u - w.cx) * width / size, y = (v - w.cy) * height / size;
        const double r = std::sqrt(x * x + y * y);
        // At the centre the push has no direction and would divide by zero.
        if (r < 1e-9) continue;
        const double push = w.amp * std::sin(w.freq * r - w.phase) * std::exp(-w.shape * r) / r;
        du += push * x;
        dv += push * y;
    }
    return {du, dv};
}

} // namespace

Point WaveFilter::sourceOf(double u, double v, double width, double height) const {
    const Point d = shiftAt(prepare(waves_, width, height), u, v, width, height);
    // Subtracted, because the shift says where content goes and the question is where it came
    // from.
    return {u - d.x / width, v - d.y / height};
}

void WaveFilter::process(FilterPixels& picture, int margin) const {
    if (waves_.empty()) return;
    // A copy, since the pixels are overwritten while their neighbours are still being read.
    const std::vector<std::uint32_t> source = picture.pixels;
    const int w = picture.width, h = picture.height;
    const double iw = std::max(1, w - 2 * margin), ih = std::max(1, h - 2 * margin);
    const auto waves = prepare(waves_, iw, ih);
    // The ripple is smooth: work the shift out on a coarse grid and blend
    // between its points, rather than for every pixel.
    constexpr int step = 4;
    // Each pixel also reads grid point gx + 1, which the extra columns cover: at w = 10 the last
    // pixel has gx = 2 and gw is 4.
    const int gw = w / step + 2, gh = h / step + 2;
    std::vector<Point> grid(std::size_t(gw) * gh);
    for (int gy = 0; gy < gh; ++gy)
        for (int gx = 0; gx < gw; ++gx)
            grid[std::size_t(gy) * gw + gx] =
                shiftAt(waves, (gx * step + 0.5 - margin) / iw, (gy * step + 0.5 - margin) / ih, iw, ih);
    for (int y = 0; y < h; ++y) {
        const int gy = y / step;
        const double fy = double(y % step) / step;
        for (int x = 0; x < w; ++x) {
            const int gx = x / step;
            const double fx = double(x % step) / step;
            const Point& a = grid[std::size_t(gy) * gw + gx];
            const Point& b = grid[std::size_t(gy) * gw + gx + 1];
            const Point& c = grid[std::size_t(gy + 1) * gw + gx];
            const Point& d = grid[std::size_t(gy + 1) * gw + gx + 1];
            const double dx = (a.x * (1 - fx) + b.x * fx) * (1 - fy) + (c.x * (1 - fx) + d.x * fx) * fy;
            const double dy = (a.y * (1 - fx) + b.y * fx) * (1 - fy) + (c.y * (1 - fx) + d.y * fx) * fy;
            picture.at(x, y) = sample(source, w, h, x - dx, y - dy);
        }
    }
}

} // namespace platform
