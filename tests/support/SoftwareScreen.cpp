/*
 * Draws the stage through an SDL software renderer whose surface shares the memory of pixels_, so
 * a picture is a plain copy of that vector, which must not be resized while the surface lives.
 */
#include "support/SoftwareScreen.h"

#include <SDL.h>

#include "platform/backend/StageDrawing.h"
#include "platform/display/Painter.h"
#include "platform/runtime/App.h"

namespace testsupport {

SoftwareScreen::SoftwareScreen(int width, int height)
    : width_(width), height_(height), pixels_(std::size_t(width) * height) {
    surface_ = SDL_CreateRGBSurfaceWithFormatFrom(pixels_.data(), width, height, 32, width * 4,
                                                  SDL_PIXELFORMAT_ARGB8888);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    painter_ = std::make_unique<platform::Painter>(renderer_);
    painter_->setPixelTarget(surface_);
}

SoftwareScreen::~SoftwareScreen() {
    // Each goes before what it works on: painter, then renderer, then surface.
    painter_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

void SoftwareScreen::draw(platform::App& app) {
    platform::drawStage(*painter_, app.stage(), app.viewport());
    // SDL may hold drawing commands back in a batch; flushing puts them into pixels_ before
    // picture() reads it.
    SDL_RenderFlush(renderer_);
}

void SoftwareScreen::sweep() {
    painter_->sweep();
}

Picture SoftwareScreen::picture() const {
    Picture out{width_, height_, pixels_};
    for (auto& p : out.pixels)
        p |= 0xFF000000u;
    return out;
}

} // namespace testsupport
