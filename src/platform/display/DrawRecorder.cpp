#include "platform/display/DrawRecorder.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "platform/display/Painter.h"
#include "platform/display/Texture.h"

namespace platform {

namespace {
// A 64-bit word at a time, each mixed in by one multiplication and a fold of
// the high bits down (every frame fingerprints each of its calls, so a byte
// at a time cost a tenth of a frame at rest).
class Fingerprint {
public:
    Fingerprint& operator<<(std::uint64_t v) {
        hash_ = (hash_ ^ v) * 0x9E3779B97F4A7C15ull;
        hash_ ^= hash_ >> 29;
        return *this;
    }
    Fingerprint& operator<<(double v) { return *this << std::bit_cast<std::uint64_t>(v == 0 ? 0.0 : v); }
    Fingerprint& operator<<(const void* p) {
        return *this << std::uint64_t(reinterpret_cast<std::uintptr_t>(p));
    }
    Fingerprint& operator<<(const Rect& r) { return *this << r.x << r.y << r.width << r.height; }
    std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xCBF29CE484222325ull;
};

bool upright(const Matrix& m) {
    return m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0;
}
bool even(const std::uint32_t c[4]) {
    return c[0] == c[1] && c[0] == c[2] && c[0] == c[3];
}

// The whole pixels a w×h quad can touch: its corners' box, grown by one for
// the filtering at its edges.
Rect pixelsOf(const Matrix& m, double w, double h) {
    const Rect r = m.transformRect({0, 0, w, h});
    const double l = std::floor(r.x) - 1, t = std::floor(r.y) - 1;
    return {l, t, std::ceil(r.right()) + 1 - l, std::ceil(r.bottom()) + 1 - t};
}

// The alpha byte the painter draws with.
std::uint64_t alphaByte(double alpha) {
    return std::uint64_t(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
}
} // namespace

void DrawRecorder::fill(const RenderState& state, double w, double h, const std::uint32_t colors[4],
                        const Rect* clip) {
    if (state.alpha <= 0) return;
    Fingerprint f;
    f << std::uint64_t(1) << std::uint64_t(state.blend) << alphaByte(state.alpha);
    for (int i = 0; i < 4; ++i)
        f << std::uint64_t(colors[i]);
    const Matrix& m = state.matrix;
    f << m.a << m.b << m.c << m.d << m.tx << m.ty << w << h;
    add(pixelsOf(m, w, h), f.value(), clip);
}

void DrawRecorder::texture(const RenderState& state, const Texture& texture, const std::uint32_t tints[4],
                           const Rect* clip) {
    if (state.alpha <= 0 || texture.disposed()) return;
    const auto& data = texture.data();
    Fingerprint f;
    f << std::uint64_t(2) << std::uint64_t(state.blend) << alphaByte(state.alpha) << data.get()
      << data->version << texture.pixelRegion();
    for (int i = 0; i < 4; ++i)
        f << std::uint64_t(tints[i] & 0xFFFFFF);
    const Matrix& m = state.matrix;
    const double w = texture.width(), h = texture.height();
    if (wholePixels_ && upright(m) && even(tints)) {
        // Copied to the whole pixels it lands on, as the painter does: a
        // move within a pixel leaves it where it was.
        const double x = int(m.tx), y = int(m.ty);
        const double lw = std::max(int(w * m.a), 1), lh = std::max(int(h * m.d), 1);
        f << x << y << lw << lh;
        const Rect& region = texture.pixelRegion();
        const bool stretched = lw != int(region.width) || lh != int(region.height);
        add({x - 1, y - 1, lw + 2, lh + 2}, f.value(), clip, stretched);
        return;
    }
    f << m.a << m.b << m.c << m.d << m.tx << m.ty;
    // A picture turned over and left upright is stretched as one copy by
    // the software renderer, so an area must not cut it either.
    const bool mirroredCopy = m.b == 0 && m.c == 0 && (m.a < 0 || m.d < 0) && even(tints);
    add(pixelsOf(m, w, h), f.value(), clip, mirroredCopy, mirroredCopy);
}

void DrawRecorder::add(Rect pixels, std::uint64_t fingerprint, const Rect* clip, bool stretched, bool whole) {
    bool indivisible = whole;
    if (clip) {
        // As the painter cuts its clip to whole pixels.
        const double l = std::floor(clip->x), t = std::floor(clip->y);
        const Rect box{l, t, std::max(1.0, std::ceil(clip->width)), std::max(1.0, std::ceil(clip->height))};
        if (clip->empty()) return;
        indivisible = indivisible || (stretched && !(pixels.intersected(box) == pixels));
        pixels = pixels.intersected(box);
        Fingerprint f;
        f << fingerprint << box;
        fingerprint = f.value();
    }
    pixels = pixels.intersected(target_);
    if (pixels.empty()) return;
    calls_.push_back({pixels, fingerprint, indivisible});
}

std::uint64_t DrawRecorder::picture(std::size_t calls) const {
    const std::size_t n = std::min(calls, calls_.size());
    Fingerprint f;
    f << std::uint64_t(n);
    for (std::size_t i = 0; i < n; ++i)
        f << calls_[i].fingerprint << calls_[i].bounds;
    return f.value();
}

void DrawRecorder::beginGroup() {
    groups_.push_back(calls_.size());
}

void DrawRecorder::endGroup(const std::optional<Rect>& reach, const void* filter, std::uint64_t version) {
    if (groups_.empty()) return;
    const std::size_t begin = groups_.back();
    groups_.pop_back();
    Fingerprint f;
    f << std::uint64_t(3) << filter << version;
    Rect bounds;
    bool any = false;
    for (std::size_t i = begin; i < calls_.size(); ++i) {
        f << calls_[i].fingerprint << calls_[i].bounds;
        bounds = any ? bounds.united(calls_[i].bounds) : calls_[i].bounds;
        any = true;
    }
    calls_.resize(begin);
    if (reach && reach->empty()) {
        // The filter draws the object as it is.
    } else if (reach) {
        const double l = std::floor(reach->x) - 1, t = std::floor(reach->y) - 1;
        const Rect grown{l, t, std::ceil(reach->right()) + 1 - l, std::ceil(reach->bottom()) + 1 - t};
        bounds = any ? bounds.united(grown) : grown;
    } else {
        bounds = target_;
    }
    bounds = bounds.intersected(target_);
    if (!bounds.empty()) calls_.push_back({bounds, f.value(), false});
}

} // namespace platform
