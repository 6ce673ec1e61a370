#pragma once
#include <array>
#include <cstdint>

#include "platform/display/DisplayObject.h"

namespace platform {

// A filled rectangle, one colour or one per corner (0: top-left, 1: top-right,
// 2: bottom-left, 3: bottom-right).
class Quad : public DisplayObject {
public:
    Quad(double width, double height, std::uint32_t rgb = 0xFFFFFF);

    std::uint32_t color() const { return colors_[0] & 0xFFFFFF; }
    void setColor(std::uint32_t rgb);
    std::uint32_t vertexColor(int corner) const { return colors_[corner & 3] & 0xFFFFFF; }
    void setVertexColor(int corner, std::uint32_t rgb);
    double vertexAlpha(int corner) const { return (colors_[corner & 3] >> 24) / 255.0; }
    void setVertexAlpha(int corner, double a);

    // Resizing a quad changes its own size, not its scale.
    void setSize(double w, double h) {
        changeTo(w_, w);
        changeTo(h_, h);
    }
    double quadWidth() const { return w_; }
    double quadHeight() const { return h_; }

    Rect localBounds() const override { return {0, 0, w_, h_}; }
    void render(Painter& painter, const RenderState& state) override;

private:
    double w_, h_;
    std::array<std::uint32_t, 4> colors_; // ARGB
};

} // namespace platform
