/*
 * Keeps one software-drawn surface from frame to frame and repaints it where the damage comparison
 * finds a change. An update first makes the surface fit the viewport, then compares, draws,
 * flushes and sweeps the painter, and the pixels can be copied out afterwards. A failed open
 * leaves no painter, which is what an update tests before it draws.
 */
#include "platform/backend/RetainedPicture.h"

#include <SDL.h>

#include <cmath>

#include "platform/backend/StageDrawing.h"
#include "platform/display/Painter.h"
#include "platform/runtime/Log.h"

namespace platform {

RetainedPicture::RetainedPicture(Options options) : options_(options) {}

RetainedPicture::~RetainedPicture() {
    close();
}

void RetainedPicture::close() {
    // The painter goes before the renderer it was built on, and the renderer before its surface.
    // Nulling the pointers afterwards lets close() run again, from open() or the destructor,
    // without freeing twice.
    painter_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    renderer_ = nullptr;
    surface_ = nullptr;
}

void RetainedPicture::open(int w, int h) {
    close();
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    if (!renderer_) {
        logError(std::string("no software renderer: ") + SDL_GetError());
        return;
    }
    painter_ = std::make_unique<Painter>(renderer_);
    if (options_.pixelTarget) painter_->setPixelTarget(surface_);
    // The new surface holds nothing of the earlier frame, so the next comparison must not count
    // anything as already drawn.
    damage_.invalidate();
}

FrameDamage::Result RetainedPicture::update(Stage& stage, const Viewport& viewport) {
    // Rounded to whole pixels and at least 1: 800.4 gives 800, 0.3 gives 1.
    const int w = std::max(1, int(std::lround(viewport.windowWidth)));
    const int h = std::max(1, int(std::lround(viewport.windowHeight)));
    if (!surface_ || surface_->w != w || surface_->h != h) open(w, h);
    if (!painter_) return {};
    FrameDamage::Result result = damage_.next(*painter_, stage, viewport, true);
    // Drawn whole, every frame is drawn: what it shows does not hang on
    // what the comparison found.
    if (options_.drawWhole) result = {true, {}};
    if (result.nothing()) return result;
    if (options_.drawWhole) {
        drawStage(*painter_, stage, viewport);
    } else {
        underlay_.draw(*painter_, renderer_, surface_, stage, viewport, result.areas);
    }
    // SDL may hold drawing commands back in a batch; unflushed, they would be absent from the
    // memory that pixels() reads.
    SDL_RenderFlush(renderer_);
    painter_->sweep();
    return result;
}

std::vector<std::uint32_t> RetainedPicture::pixels() const {
    if (!surface_) return {};
    std::vector<std::uint32_t> out(static_cast<std::size_t>(surface_->w) * surface_->h);
    for (int y = 0; y < surface_->h; ++y) {
        // Rows lie pitch bytes apart, which may be more than w * 4, so each row is found by a byte
        // offset. The copy in out has no such padding.
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(surface_->pixels) + std::ptrdiff_t(y) * surface_->pitch);
        for (int x = 0; x < surface_->w; ++x)
            out[std::size_t(y) * surface_->w + x] = row[x] | 0xFF000000u;
    }
    return out;
}

int RetainedPicture::width() const {
    return surface_ ? surface_->w : 0;
}
int RetainedPicture::height() const {
    return surface_ ? surface_->h : 0;
}

} // namespace platform
