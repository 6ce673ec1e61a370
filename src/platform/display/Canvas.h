/*
 * Collects filled rectangles as one display object; changes to the list are reported through
 * pictureChanged().
 */
#pragma once
#include <cstdint>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace platform {

// Filled rectangles drawn in order; cleared all at once.
class Canvas : public DisplayObject {
public:
    // Affects only rectangles added later, so nothing is reported. The top byte of rgb is dropped:
    // opacity comes from alpha alone.
    void beginFill(std::uint32_t rgb, double alpha = 1) {
        fill_ = rgb & 0xFFFFFF;
        fillAlpha_ = alpha;
    }
    void drawRectangle(double x, double y, double w, double h);
    void clear() {
        rects_.clear();
        pictureChanged();
    }
    std::size_t rectangleCount() const { return rects_.size(); }

    Rect localBounds() const override;
    void render(Painter& painter, const RenderState& state) override;

private:
    struct Filled {
        Rect r;
        std::uint32_t argb;
    };
    std::vector<Filled> rects_;
    std::uint32_t fill_ = 0xFFFFFF;
    double fillAlpha_ = 1;
};

} // namespace platform
