#include "platform/display/filters/LightRays.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// Pixels of the picture per unit of the plane: the shafts are soft, so a
// coarse picture stretched over the plane looks the same and redraws fast.
constexpr double detail = 0.125;

int pixelsFor(double units) {
    return std::clamp(int(std::ceil(units * detail)), 8, 256);
}
} // namespace

LightRays::LightRays(double width, double height, Settings settings)
    : Image(Texture::fromPixels(pixelsFor(width), pixelsFor(height), {}, 1)), settings_(settings) {
    // The picture is coarse; the plane takes the asked size.
    setScaleX(width / texture()->width());
    setScaleY(height / texture()->height());
    setTouchable(false);
    redraw();
}

void LightRays::setSettings(const Settings& s) {
    settings_ = s;
    redraw();
}

void LightRays::advanceTime(double seconds) {
    time_ += seconds;
    redraw();
}

double LightRays::intensityAt(double u, double v) const {
    const Settings& s = settings_;
    // Slant, then spread the shafts apart as they fall.
    double x = u + s.shear * v;
    x = (x - 0.5) / (1 + s.skew * v) + 0.5;
    const double k = x / std::max(0.01, s.size);
    const double t = time_ * s.speed * 10;
    // A few sines of unrelated rates read as irregular, drifting shafts.
    double n = 0.5 + 0.22 * std::sin(k * 2.1 + t * 1.3) + 0.16 * std::sin(k * 4.7 - t * 0.9 + 1.7) +
               0.12 * std::sin(k * 9.3 + t * 2.1 + 4.1);
    n = std::pow(std::clamp(n, 0.0, 1.0), std::max(0.01, s.contrast));
    const double fading = std::clamp(1 - s.fade * v, 0.0, 1.0);
    return n * fading;
}

void LightRays::redraw() {
    const auto& data = texture()->data();
    const int w = data->width, h = data->height;
    const std::uint32_t rgb = settings_.colour & 0xFFFFFF;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double a = intensityAt((x + 0.5) / w, (y + 0.5) / h);
            data->pixels[std::size_t(y) * w + x] = (std::uint32_t(std::lround(a * 255)) << 24) | rgb;
        }
    ++data->version;
    pictureChanged();
}

} // namespace platform
