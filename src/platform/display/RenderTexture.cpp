#include "platform/display/RenderTexture.h"

#include <SDL.h>

#include "platform/display/DisplayObject.h"
#include "platform/display/Painter.h"
#include "platform/runtime/Log.h"

namespace platform {

RenderTexture::RenderTexture(int width, int height, double scale) : scale_(scale > 0 ? scale : 1) {
    int pw = std::max(1, int(width * scale_)), ph = std::max(1, int(height * scale_));
    texture_ = Texture::fromPixels(pw, ph, {}, scale_);
    auto& data = texture_->data();
    // The software renderer draws straight into the texture's own pixels.
    surface_ =
        SDL_CreateRGBSurfaceWithFormatFrom(data->pixels.data(), pw, ph, 32, pw * 4, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (renderer_) {
        painter_ = std::make_unique<Painter>(renderer_);
    } else {
        logWarn(std::string("render texture unavailable: ") + SDL_GetError());
    }
}

RenderTexture::~RenderTexture() {
    painter_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void RenderTexture::draw(DisplayObject& object, const Matrix* matrix, double alpha, BlendMode blend) {
    if (!painter_ || texture_->disposed()) return;
    RenderState parent;
    parent.matrix = Matrix{scale_, 0, 0, scale_, 0, 0};
    parent.alpha = alpha;
    parent.blend = blend;
    if (matrix) {
        // Draw the object as if its own transform were `matrix`.
        RenderState s = parent;
        s.matrix = matrix->then(parent.matrix);
        if (object.visible()) object.render(*painter_, s);
    } else {
        object.renderIn(*painter_, parent);
    }
    SDL_RenderFlush(renderer_);
    ++texture_->data()->version;
}

void RenderTexture::clear(std::uint32_t argb) {
    if (!painter_ || texture_->disposed()) return;
    painter_->clear(argb);
    SDL_RenderFlush(renderer_);
    ++texture_->data()->version;
}

} // namespace platform
