/*
 * Keeps a size and four packed ARGB corner colours, whose setters replace either the colour or the
 * alpha bits, and hands them to the painter as one quad.
 */
#include "platform/display/Quad.h"

#include <algorithm>
#include <cmath>

namespace platform {

Quad::Quad(double width, double height, std::uint32_t rgb) : w_(width), h_(height) {
    // Opaque first, since setColor keeps whatever alpha the corners hold.
    colors_.fill(0xFF000000u);
    setColor(rgb);
}

void Quad::setColor(std::uint32_t rgb) {
    for (auto& c : colors_)
        c = (c & 0xFF000000u) | (rgb & 0xFFFFFF);
    pictureChanged();
}

void Quad::setVertexColor(int corner, std::uint32_t rgb) {
    auto& c = colors_[corner & 3];
    c = (c & 0xFF000000u) | (rgb & 0xFFFFFF);
    pictureChanged();
}

void Quad::setVertexAlpha(int corner, double a) {
    auto& c = colors_[corner & 3];
    // Clamped before scaling, so the rounded value fits the top byte: 0.5 gives 127.5, stored as
    // 128.
    c = (std::uint32_t(std::lround(std::clamp(a, 0.0, 1.0) * 255)) << 24) | (c & 0xFFFFFF);
    pictureChanged();
}

void Quad::render(Painter& painter, const RenderState& state) {
    painter.fillQuad(state, w_, h_, colors_.data());
}

} // namespace platform
