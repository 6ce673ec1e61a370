/*
 * Blurs a picture's alpha into a halo, then lays the picture over that halo in the glow colour.
 * The blurred halo is kept between runs, with colour and strength applied afterwards, so changing
 * either of those can reuse it. The halo is taken before any pixel is altered, as it reads the
 * picture's own alpha.
 */
#include "platform/display/filters/GlowFilter.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// One pass of a box blur of `radius` along rows (step 1) or columns.
void boxBlur(std::vector<float>& v, int w, int h, int radius, bool rows) {
    if (radius <= 0) return;
    const int lines = rows ? h : w, length = rows ? w : h;
    // Results are written back in place, so the sums read from a copy of the line.
    std::vector<float> line(length);
    const float scale = 1.0f / float(2 * radius + 1);
    for (int l = 0; l < lines; ++l) {
        auto at = [&](int i) -> float& {
            return rows ? v[std::size_t(l) * w + i] : v[std::size_t(i) * w + l];
        };
        for (int i = 0; i < length; ++i)
            line[i] = at(i);
        float sum = 0;
        // The window's sum slides along, adding one value and removing one per step, so the cost
        // does not grow with the radius. Places beyond the ends count as 0 but the divisor stays
        // full: 0, 3, 0 at radius 1 becomes 1, 1, 1.
        for (int i = -radius; i <= radius; ++i)
            sum += (i >= 0 && i < length) ? line[i] : 0;
        for (int i = 0; i < length; ++i) {
            at(i) = sum * scale;
            const int out = i - radius, in = i + radius + 1;
            if (out >= 0) sum -= line[out];
            if (in < length) sum += line[in];
        }
    }
}

} // namespace

// The top byte is masked off so that process can put the halo's alpha there with a plain or.
GlowFilter::GlowFilter(std::uint32_t colour, double strength, double blur)
    : colour_(colour & 0xFFFFFF), strength_(std::max(0.0, strength)), blur_(std::max(0.0, blur)) {}

double GlowFilter::margin(const Rect&) const {
    // Leaves room for the blur's full reach of twice the blur, and one more for rounding: a blur
    // of 3 asks for 7.
    return 2 * blur_ + 1;
}

const std::vector<float>& GlowFilter::haloOf(const FilterPixels& picture, int radius) const {
    const int w = picture.width, h = picture.height;
    // A source of 0 never matches, so such a picture is blurred anew each time. The returned
    // reference is to the filter's single kept halo, which the next miss overwrites.
    if (picture.source != 0 && halo_.source == picture.source && halo_.width == w && halo_.height == h &&
        halo_.radius == radius)
        return halo_.alpha;
    std::vector<float>& halo = halo_.alpha;
    halo.resize(std::size_t(w) * h);
    for (std::size_t i = 0; i < halo.size(); ++i)
        halo[i] = float(picture.pixels[i] >> 24) / 255.0f;
    // Two box passes each way come close to a gaussian of the whole radius.
    for (int pass = 0; pass < 2; ++pass) {
        // Halved because two passes add their reach: a radius of 12 gives boxes of 6, spreading 12
        // pixels each way. Odd radii round up, so 5 gives 3.
        boxBlur(halo, w, h, (radius + 1) / 2, true);
        boxBlur(halo, w, h, (radius + 1) / 2, false);
    }
    halo_.source = picture.source;
    halo_.width = w;
    halo_.height = h;
    halo_.radius = radius;
    return halo;
}

void GlowFilter::process(FilterPixels& picture, int) const {
    // The blur is scaled to pixels, and at least 1 is used so a tiny blur still spreads a little.
    const int radius = std::max(1, int(std::lround(2 * blur_ * picture.scale)));
    const std::vector<float>& halo = haloOf(picture, radius);
    const float gr = float((colour_ >> 16) & 0xFF), gg = float((colour_ >> 8) & 0xFF),
                gb = float(colour_ & 0xFF);
    const std::uint32_t rgb = colour_;
    for (std::size_t i = 0; i < halo.size(); ++i) {
        const std::uint32_t p = picture.pixels[i];
        const std::uint32_t alpha = p >> 24;
        // An opaque pixel hides its halo and stays as it is; a clear one is
        // the halo alone: the mix below gives exactly these, at more cost.
        if (alpha == 0xFF) continue;
        // Strength above 1 thickens the faint outer halo, while the cap keeps the inside at full
        // alpha: 0.3 at strength 4 is held to 1.
        const float ga = std::min(1.0f, halo[i] * float(strength_));
        if (alpha == 0) {
            picture.pixels[i] = ga <= 0 ? 0 : (std::uint32_t(std::lround(ga * 255)) << 24) | rgb;
            continue;
        }
        const float sa = float(alpha) / 255.0f;
        // The object over its halo.
        const float oa = sa + ga * (1 - sa);
        if (oa <= 0) {
            picture.pixels[i] = 0;
            continue;
        }
        // Colours are weighted by their share of the cover and divided by the total, as the pixels
        // hold straight alpha. With sa and ga both 0.5, oa is 0.75, and 255 over a glow of 0 gives
        // 127.5 / 0.75 = 170.
        auto mix = [&](float s, float g) {
            return std::clamp((s * sa + g * ga * (1 - sa)) / oa, 0.0f, 255.0f);
        };
        const auto r = std::uint32_t(std::lround(mix(float((p >> 16) & 0xFF), gr)));
        const auto g = std::uint32_t(std::lround(mix(float((p >> 8) & 0xFF), gg)));
        const auto b = std::uint32_t(std::lround(mix(float(p & 0xFF), gb)));
        picture.pixels[i] = (std::uint32_t(std::lround(oa * 255)) << 24) | (r << 16) | (g << 8) | b;
    }
}

} // namespace platform
