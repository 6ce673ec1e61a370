/*
 * Stores each rectangle with the fill in force when it was added and replays them in that order as
 * single-coloured quads.
 */
#include "platform/display/Canvas.h"

#include <algorithm>
#include <cmath>

namespace platform {

void Canvas::drawRectangle(double x, double y, double w, double h) {
    // Opacity becomes the top byte: 0.5 gives 128, or 0x80.
    auto a = std::uint32_t(std::lround(std::clamp(fillAlpha_, 0.0, 1.0) * 255));
    rects_.push_back({{x, y, w, h}, (a << 24) | fill_});
    pictureChanged();
}

Rect Canvas::localBounds() const {
    if (rects_.empty()) return {};
    Rect r = rects_.front().r;
    for (auto& f : rects_)
        r = r.united(f.r);
    return r;
}

void Canvas::render(Painter& painter, const RenderState& state) {
    for (auto& f : rects_) {
        RenderState s = state;
        // Quads start at their own origin, so the rectangle's position goes into the matrix.
        Matrix offset{1, 0, 0, 1, f.r.x, f.r.y};
        s.matrix = offset.then(state.matrix);
        const std::uint32_t c[4] = {f.argb, f.argb, f.argb, f.argb};
        painter.fillQuad(s, f.r.width, f.r.height, c);
    }
}

} // namespace platform
