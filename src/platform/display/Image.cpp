/*
 * Draws a texture with a tint for each corner and answers hit tests in its own coordinates;
 * without a texture its bounds are empty, so nothing is drawn or hit.
 */
#include "platform/display/Image.h"

namespace platform {

Image::Image(TexturePtr texture) : texture_(std::move(texture)) {}

Rect Image::localBounds() const {
    if (!texture_) return {};
    return {0, 0, texture_->width(), texture_->height()};
}

DisplayObject* Image::hitTest(Point local) {
    if (!visible() || !touchable()) return nullptr;
    if (!localBounds().contains(local)) return nullptr;
    // Runs after the bounds test, so a custom test can only narrow the hit area.
    if (hitTest_ && !hitTest_(*this, local)) return nullptr;
    return this;
}

void Image::render(Painter& painter, const RenderState& state) {
    if (texture_) painter.drawTexture(state, *texture_, tints_.data());
}

} // namespace platform
