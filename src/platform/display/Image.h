#pragma once
#include <array>
#include <cstdint>
#include <functional>

#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"

namespace platform {

// A texture on the display tree, optionally tinted.
class Image : public DisplayObject {
public:
    using HitTestFn = std::function<bool(const Image&, Point local)>;

    explicit Image(TexturePtr texture);

    const TexturePtr& texture() const { return texture_; }
    // Replaces the picture; the size follows the new texture.
    void setTexture(TexturePtr t) {
        if (t == texture_) return;
        texture_ = std::move(t);
        pictureChanged();
    }

    std::uint32_t color() const { return tints_[0]; }
    void setColor(std::uint32_t rgb) {
        tints_.fill(rgb & 0xFFFFFF);
        pictureChanged();
    }
    void setVertexColor(int corner, std::uint32_t rgb) {
        tints_[corner & 3] = rgb & 0xFFFFFF;
        pictureChanged();
    }

    // Replaces the rectangle hit test (e.g. with a per-pixel one). The test
    // runs only for visible, touchable images.
    void setHitTest(HitTestFn fn) { hitTest_ = std::move(fn); }

    Rect localBounds() const override;
    DisplayObject* hitTest(Point local) override;
    void render(Painter& painter, const RenderState& state) override;

private:
    TexturePtr texture_;
    std::array<std::uint32_t, 4> tints_{0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
    HitTestFn hitTest_;
};

using ImagePtr = std::shared_ptr<Image>;

} // namespace platform
