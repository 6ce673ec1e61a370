#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "platform/display/Geometry.h"
#include "platform/display/Texture.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace platform {

// A picture in main memory to draw vector art into before it becomes a
// texture: pixels, transparent when made. The toolkit rasterises clips into
// these without touching cairo itself.
class Bitmap {
public:
    // The largest side the platform can make.
    static constexpr int MAX_SIDE = 32767;

    // A transparent bitmap, or nullptr when the size is beyond the platform's
    // limits or memory is short.
    static std::unique_ptr<Bitmap> create(int width, int height);
    // Whether a bitmap of this size lies within the platform's limits.
    static bool withinLimits(int width, int height);

    ~Bitmap();
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;

    int width() const;
    int height() const;

    // Draws through a cairo context whose space is this bitmap's pixels,
    // optionally clipped to a rectangle of them.
    void paint(const std::function<void(cairo_t*)>& draw, std::optional<Rect> clip = std::nullopt);
    // Fills a rectangle of pixels with one colour (0xAARRGGBB), replacing
    // what was there.
    void fillRect(Rect pixels, std::uint32_t argb);
    // Copies `source` unblended with its top-left corner at (x, y); what
    // falls outside this bitmap is dropped.
    void copyPixels(const Bitmap& source, int x, int y);

    // 0xAARRGGBB, straight alpha; 0 outside.
    std::uint32_t pixelAt(int x, int y) const;
    // The smallest rectangle of pixels holding every pixel that is not
    // clear; empty for a clear bitmap.
    Rect inkBounds() const;
    // A texture of these pixels.
    TexturePtr toTexture(double scale = 1) const;

private:
    explicit Bitmap(cairo_surface_t* surface) : surface_(surface) {}
    cairo_surface_t* surface_;
};

} // namespace platform
