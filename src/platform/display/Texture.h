#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/Geometry.h"

typedef struct _cairo_surface cairo_surface_t;

namespace platform {

// Pixels shared by a texture and all the regions cut from it. Colours are
// 0xAARRGGBB with straight (not premultiplied) alpha.
struct TextureData {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
    std::uint64_t version = 0; // bumped on every change, so uploads refresh
    bool disposed = false;
};

// A picture, or a rectangular region of one. Sizes are in stage units: a
// texture made at scale 2 has twice as many pixels as units.
class Texture {
public:
    static std::shared_ptr<Texture> fromPixels(int width, int height, std::vector<std::uint32_t> argb,
                                               double scale = 1);
    static std::shared_ptr<Texture> solid(int width, int height, std::uint32_t argb, double scale = 1);
    // Copies a cairo ARGB32 (premultiplied) image surface.
    static std::shared_ptr<Texture> fromCairo(cairo_surface_t* surface, double scale = 1);
    // A region of `parent` given in the parent's pixels.
    static std::shared_ptr<Texture> region(const std::shared_ptr<Texture>& parent, Rect pixelRegion);

    double width() const { return region_.width / scale_; }
    double height() const { return region_.height / scale_; }
    double scale() const { return scale_; }
    const Rect& pixelRegion() const { return region_; }
    const std::shared_ptr<TextureData>& data() const { return data_; }

    // Pixel of the region at (x, y) in region pixels; 0 outside.
    std::uint32_t pixelAt(int x, int y) const;
    // Alpha (0-255) at a point given in stage units within the texture.
    int alphaAt(double ux, double uy) const;

    // Frees the pixels of the whole picture. Drawing a disposed texture
    // draws nothing.
    void dispose();
    bool disposed() const { return !data_ || data_->disposed; }

private:
    Texture(std::shared_ptr<TextureData> data, Rect region, double scale)
        : data_(std::move(data)), region_(region), scale_(scale) {}
    std::shared_ptr<TextureData> data_;
    Rect region_;
    double scale_ = 1;
};

using TexturePtr = std::shared_ptr<Texture>;

} // namespace platform
