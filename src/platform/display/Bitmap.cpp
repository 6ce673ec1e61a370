/*
 * Wraps a cairo ARGB32 image surface, which create() makes and the destructor releases. Drawing
 * goes through a short-lived cairo context, while copyPixels(), pixelAt() and inkBounds() work on
 * the bytes and flush the surface they read first. The stored colours are premultiplied by alpha:
 * copyPixels() carries them over as they are, and pixelAt() converts them back.
 */
#include "platform/display/Bitmap.h"

#include <cairo.h>

#include <algorithm>
#include <cstring>

namespace platform {

bool Bitmap::withinLimits(int width, int height) {
    return width >= 0 && height >= 0 && width <= MAX_SIDE && height <= MAX_SIDE;
}

std::unique_ptr<Bitmap> Bitmap::create(int width, int height) {
    if (!withinLimits(width, height)) return nullptr;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    // Cairo reports failure through the status of a surface object, not a null pointer, and that
    // object has to be destroyed too.
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return nullptr;
    }
    return std::unique_ptr<Bitmap>(new Bitmap(s));
}

Bitmap::~Bitmap() {
    cairo_surface_destroy(surface_);
}

int Bitmap::width() const {
    return cairo_image_surface_get_width(surface_);
}

int Bitmap::height() const {
    return cairo_image_surface_get_height(surface_);
}

void Bitmap::paint(const std::function<void(cairo_t*)>& draw, std::optional<Rect> clip) {
    cairo_t* cr = cairo_create(surface_);
    if (clip) {
        cairo_rectangle(cr, clip->x, clip->y, clip->width, clip->height);
        cairo_clip(cr);
    }
    draw(cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface_);
}

void Bitmap::fillRect(Rect r, std::uint32_t argb) {
    cairo_t* cr = cairo_create(surface_);
    // SOURCE replaces colour and alpha alike; cairo's default operator would blend a translucent
    // fill with the old pixels.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(cr, ((argb >> 16) & 0xFF) / 255.0, ((argb >> 8) & 0xFF) / 255.0,
                          (argb & 0xFF) / 255.0, (argb >> 24) / 255.0);
    cairo_rectangle(cr, r.x, r.y, r.width, r.height);
    cairo_fill(cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface_);
}

void Bitmap::copyPixels(const Bitmap& source, int x, int y) {
    cairo_surface_flush(source.surface_);
    const int sw = source.width(), sh = source.height(), dw = width(), dh = height();
    // The copied part is the overlap in this bitmap's coordinates. A source 10 wide placed at x =
    // -3 covers columns 0 to 6 here and is read from its column 3 on.
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(dw, x + sw), y1 = std::min(dh, y + sh);
    if (x1 <= x0 || y1 <= y0) return;
    const int sStride = cairo_image_surface_get_stride(source.surface_);
    const int dStride = cairo_image_surface_get_stride(surface_);
    const unsigned char* src = cairo_image_surface_get_data(source.surface_);
    unsigned char* dst = cairo_image_surface_get_data(surface_);
    for (int row = y0; row < y1; ++row) {
        std::memcpy(dst + std::ptrdiff_t(row) * dStride + std::ptrdiff_t(x0) * 4,
                    src + std::ptrdiff_t(row - y) * sStride + std::ptrdiff_t(x0 - x) * 4,
                    std::size_t(x1 - x0) * 4);
    }
    // Cairo has to be told of bytes written behind its back, or later drawing may use stale
    // content.
    cairo_surface_mark_dirty(surface_);
}

std::uint32_t Bitmap::pixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width() || y >= height()) return 0;
    cairo_surface_flush(surface_);
    const unsigned char* row =
        cairo_image_surface_get_data(surface_) + std::ptrdiff_t(y) * cairo_image_surface_get_stride(surface_);
    std::uint32_t p = reinterpret_cast<const std::uint32_t*>(row)[x];
    std::uint32_t a = p >> 24;
    // Returning here also keeps the division below away from zero.
    if (a == 0) return 0;
    // Undoes the premultiplication, rounding to nearest: alpha 128 with stored 64 gives (64 * 255
    // + 64) / 128 = 128. The cap covers a stored channel larger than its alpha.
    auto un = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
    return (a << 24) | (un((p >> 16) & 0xFF) << 16) | (un((p >> 8) & 0xFF) << 8) | un(p & 0xFF);
}

Rect Bitmap::inkBounds() const {
    cairo_surface_flush(surface_);
    const int w = width(), h = height(), stride = cairo_image_surface_get_stride(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    // Starting values lie outside the bitmap on the opposite sides, so the first inked row
    // replaces them all; right still at -1 means no ink was found.
    int left = w, right = -1, top = h, bottom = -1;
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + std::ptrdiff_t(y) * stride);
        int x = 0;
        while (x < w && row[x] == 0)
            ++x;
        if (x == w) continue;
        int end = w - 1;
        // Needs no lower bound, because the pixel at x is known not to be zero and stops it.
        while (row[end] == 0)
            --end;
        left = std::min(left, x);
        right = std::max(right, end);
        top = std::min(top, y);
        bottom = y;
    }
    if (right < 0) return {};
    // Both edges are inclusive, hence the + 1: ink in columns 3 to 5 is 3 wide.
    return {double(left), double(top), double(right - left + 1), double(bottom - top + 1)};
}

TexturePtr Bitmap::toTexture(double scale) const {
    return Texture::fromCairo(surface_, scale);
}

} // namespace platform
