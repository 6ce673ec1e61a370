/*
 * Builds pictures as shared blocks of straight-alpha pixels and hands out rectangular views on
 * them. Solid fills and cairo copies both end in fromPixels, while region shares its parent's
 * block, so disposing of one view empties every other view of that picture. Reads go from stage
 * units through the scale to region pixels, then into the block, with bounds checked at both
 * levels.
 */
#include "platform/display/Texture.h"

#include <cairo.h>

#include <cmath>

#include "platform/runtime/Redraw.h"

namespace platform {

std::shared_ptr<Texture> Texture::fromPixels(int width, int height, std::vector<std::uint32_t> argb,
                                             double scale) {
    auto d = std::make_shared<TextureData>();
    d->width = std::max(0, width);
    d->height = std::max(0, height);
    // Pads short input with clear pixels and cuts long input, so the block holds exactly width ×
    // height entries, which pixelAt's indexing relies on.
    argb.resize(static_cast<std::size_t>(d->width) * d->height, 0);
    d->pixels = std::move(argb);
    // A zero or negative scale becomes 1, because width() and height() divide by it.
    return std::shared_ptr<Texture>(
        new Texture(d, {0, 0, double(d->width), double(d->height)}, scale > 0 ? scale : 1));
}

std::shared_ptr<Texture> Texture::solid(int width, int height, std::uint32_t argb, double scale) {
    // Sizes are clamped before multiplying; a negative one would otherwise turn into a huge
    // unsigned count.
    return fromPixels(
        width, height,
        std::vector<std::uint32_t>(static_cast<std::size_t>(std::max(0, width)) * std::max(0, height), argb),
        scale);
}

std::shared_ptr<Texture> Texture::fromCairo(cairo_surface_t* surface, double scale) {
    // Pending drawing must reach the surface's memory before it is read directly.
    cairo_surface_flush(surface);
    int w = cairo_image_surface_get_width(surface);
    int h = cairo_image_surface_get_height(surface);
    int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* src = cairo_image_surface_get_data(surface);
    std::vector<std::uint32_t> px(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        // Rows are found by stride, in bytes, since cairo may pad them beyond the picture's width.
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(src + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            std::uint32_t p = row[x];
            std::uint32_t a = p >> 24;
            // Opaque pixels read the same either way: most of a backdrop.
            if (a == 0 || a == 255) {
                px[static_cast<std::size_t>(y) * w + x] = a ? p : 0;
                continue;
            }
            // Undoes the premultiplying, with a / 2 added to round to nearest: c = 64 at a = 128
            // gives 16384 / 128 = 128. The cap covers a channel larger than its alpha.
            auto un = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
            std::uint32_t r = un((p >> 16) & 0xFF), g = un((p >> 8) & 0xFF), b = un(p & 0xFF);
            px[static_cast<std::size_t>(y) * w + x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    return fromPixels(w, h, std::move(px), scale);
}

std::shared_ptr<Texture> Texture::region(const std::shared_ptr<Texture>& parent, Rect r) {
    // Offsets add up, so a region of a region still points into the whole block. Nothing is
    // clipped here; pixelAt answers 0 for parts lying outside.
    Rect abs{parent->region_.x + r.x, parent->region_.y + r.y, r.width, r.height};
    return std::shared_ptr<Texture>(new Texture(parent->data_, abs, parent->scale_));
}

std::uint32_t Texture::pixelAt(int x, int y) const {
    if (disposed() || x < 0 || y < 0 || x >= region_.width || y >= region_.height) return 0;
    int px = int(region_.x) + x, py = int(region_.y) + y;
    if (px < 0 || py < 0 || px >= data_->width || py >= data_->height) return 0;
    return data_->pixels[static_cast<std::size_t>(py) * data_->width + px];
}

int Texture::alphaAt(double ux, double uy) const {
    // Floor sends -0.5 to -1, which is outside; a plain cast would make it pixel 0.
    return int(pixelAt(int(std::floor(ux * scale_)), int(std::floor(uy * scale_))) >> 24);
}

void Texture::dispose() {
    if (!data_) return;
    data_->disposed = true;
    data_->pixels.clear();
    data_->pixels.shrink_to_fit();
    ++data_->version;
    pictureChanged();
}

} // namespace platform
