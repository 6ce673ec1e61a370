/*
 * Draws display objects with SDL's software renderer onto a canvas of colours multiplied by alpha,
 * then converts the changed rectangle to straight colours in the texture that is shown. Drawing
 * and clearing go through the painter, flush the renderer and then publish, in that order. Erasing
 * works by hand instead: a second RenderTexture supplies the coverage, and canvas and texture are
 * faded together. Publishing also marks the painted tiles, which is what lets an erase skip clear
 * areas.
 */
#include "platform/display/RenderTexture.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/display/DisplayObject.h"
#include "platform/display/DrawRecorder.h"
#include "platform/display/Painter.h"
#include "platform/runtime/Log.h"

namespace platform {

RenderTexture::RenderTexture(int width, int height, double scale) : scale_(scale > 0 ? scale : 1) {
    // At least one pixel each way; fractions are cut off, so a width of 10 at scale 1.25 makes 12
    // pixels.
    int pw = std::max(1, int(width * scale_)), ph = std::max(1, int(height * scale_));
    texture_ = Texture::fromPixels(pw, ph, {}, scale_);
    // The surface made below draws straight into this memory, so the vector must not be resized
    // while the surface lives.
    canvas_.assign(std::size_t(pw) * ph, 0);
    // Rounded up so that a partial tile at the edge counts: 100 pixels need (100 + 31) / 32 = 4
    // tiles.
    tilesAcross_ = (pw + TILE - 1) / TILE, tilesDown_ = (ph + TILE - 1) / TILE;
    painted_.assign(std::size_t(tilesAcross_) * tilesDown_, 0);
    // The software renderer draws into the canvas; its blending keeps colours
    // multiplied by alpha, so the texture is given straight copies.
    surface_ =
        SDL_CreateRGBSurfaceWithFormatFrom(canvas_.data(), pw, ph, 32, pw * 4, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    // A missing painter_ is the sign of failure that draw, erase and clear test before they touch
    // the canvas.
    if (renderer_) {
        painter_ = std::make_unique<Painter>(renderer_);
    } else {
        logWarn(std::string("render texture unavailable: ") + SDL_GetError());
    }
}

RenderTexture::~RenderTexture() {
    // Torn down in reverse order of creation: the painter uses the renderer, and the renderer
    // draws on the surface.
    painter_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void RenderTexture::draw(DisplayObject& object, const Matrix* matrix, double alpha, BlendMode blend) {
    if (!painter_ || texture_->disposed()) return;
    if (blend == BlendMode::Erase) return erase(object, matrix, alpha);
    renderOnCanvas(object, matrix, alpha, blend);
    // SDL may hold draw calls back in a batch; publish reads the canvas memory, so they must have
    // run by then.
    SDL_RenderFlush(renderer_);
    // Only where the object fell changes (a filter may reach beyond it).
    const auto& data = texture_->data();
    Rect touched{0, 0, double(data->width), double(data->height)};
    if (!object.filter()) {
        const Matrix m =
            (matrix ? *matrix : object.transformationMatrix()).then(Matrix{scale_, 0, 0, scale_, 0, 0});
        const Rect b = m.transformRect(object.localBounds());
        // Two spare pixels on each side for soft or rounded edges: a span from 10 to 20 becomes 8
        // to 22.
        touched = {b.x - 2, b.y - 2, b.width + 4, b.height + 4};
    }
    publish(touched);
}

void RenderTexture::renderOnCanvas(DisplayObject& object, const Matrix* matrix, double alpha,
                                   BlendMode blend) {
    RenderState parent;
    parent.matrix = Matrix{scale_, 0, 0, scale_, 0, 0};
    parent.alpha = alpha;
    parent.blend = blend;
    if (matrix) {
        // Draw the object as if its own transform were `matrix`.
        RenderState s = parent;
        s.matrix = matrix->then(parent.matrix);
        // This goes past renderIn, which would bring in the object's own transform, so visibility
        // is tested here.
        if (object.visible()) object.render(*painter_, s);
    } else {
        object.renderIn(*painter_, parent);
    }
}

void RenderTexture::markPainted(int x0, int y0, int x1, int y1) {
    if (x1 <= x0 || y1 <= y0) return;
    // x1 and y1 are exclusive, hence the minus one: a span from 0 to 32 touches tile 0 alone.
    for (int ty = y0 / TILE; ty <= (y1 - 1) / TILE; ++ty)
        for (int tx = x0 / TILE; tx <= (x1 - 1) / TILE; ++tx)
            painted_[std::size_t(ty) * tilesAcross_ + tx] = 1;
}

void RenderTexture::publish(Rect r) {
    auto& data = texture_->data();
    if (isMask_) return; // read from the canvas directly
    // Rounded outwards to whole pixels, then cut to the texture: 8.3 to 22.1 becomes 8 to 23.
    const int x0 = std::max(0, int(std::floor(r.x))), y0 = std::max(0, int(std::floor(r.y)));
    const int x1 = std::min(data->width, int(std::ceil(r.right()))),
              y1 = std::min(data->height, int(std::ceil(r.bottom())));
    markPainted(x0, y0, x1, y1);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const std::uint32_t p = canvas_[std::size_t(y) * data->width + x], a = p >> 24;
            std::uint32_t& out = data->pixels[std::size_t(y) * data->width + x];
            if (a == 255 || a == 0) {
                out = p; // nothing to divide by; alpha 0 stays unseen
                continue;
            }
            // Undoes the multiplication by alpha, rounding to nearest: colour 64 at alpha 128
            // gives (16320 + 64) / 128 = 128. The cap keeps a channel larger than its alpha from
            // spilling into the next one.
            auto un = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
            out = (a << 24) | (un((p >> 16) & 0xFF) << 16) | (un((p >> 8) & 0xFF) << 8) | un(p & 0xFF);
        }
    ++data->version;
    pictureChanged();
}

void RenderTexture::erase(DisplayObject& object, const Matrix* matrix, double alpha) {
    // The object's coverage, drawn apart, takes its share of every pixel.
    auto& data = texture_->data();
    // The mask's constructor multiplies by the scale again, so pixels are turned back into units,
    // rounded up: 12 pixels at scale 1.25 are 9.6, passed as 10, which makes 12 again.
    const int uw = int(std::ceil(data->width / scale_)), uh = int(std::ceil(data->height / scale_));
    if (!eraseMask_ || eraseMask_->canvas_.size() < canvas_.size()) {
        eraseMask_ = std::make_unique<RenderTexture>(uw, uh, scale_);
        eraseMask_->isMask_ = true;
        maskPicture_.reset();
    }
    if (!eraseMask_->painter_) return;
    const auto& mask = eraseMask_->texture_->data();
    // A dry run: the same drawing goes to the recorder, only to get its fingerprint. The recorder
    // is local, so it must be detached before the real draw and before this method ends.
    DrawRecorder recorder(Rect{0, 0, double(mask->width), double(mask->height)}, false);
    eraseMask_->painter_->setRecorder(&recorder);
    eraseMask_->renderOnCanvas(object, matrix, alpha, BlendMode::Normal);
    eraseMask_->painter_->setRecorder(nullptr);
    const std::uint64_t picture = recorder.picture();
    // An unset maskPicture_ differs from every fingerprint, so a new mask is drawn at least once.
    if (maskPicture_ != picture) {
        // Drawing adds to what the mask holds, so the last eraser has to go first.
        eraseMask_->clear(0);
        eraseMask_->draw(object, matrix, alpha, BlendMode::Normal);
        maskPicture_ = picture;
    }
    const int mw = mask->width;
    const int w = std::min(data->width, mw), h = std::min(data->height, mask->height);
    bool faded = false;
    for (int ty = 0; ty < tilesDown_; ++ty)
        for (int tx = 0; tx < tilesAcross_; ++tx) {
            std::uint8_t& tile = painted_[std::size_t(ty) * tilesAcross_ + tx];
            if (!tile) continue;
            bool left = false; // something still there once faded
            for (int y = ty * TILE, y1 = std::min(h, y + TILE); y < y1; ++y)
                for (int x = tx * TILE, x1 = std::min(w, x + TILE); x < x1; ++x) {
                    const std::size_t i = std::size_t(y) * data->width + x;
                    const std::uint32_t p = canvas_[i];
                    if (!p) continue; // nothing there to fade (most of a decal layer)
                    const std::uint32_t m = eraseMask_->canvas_[std::size_t(y) * mw + x] >> 24;
                    if (!m) {
                        left = true;
                        continue;
                    }
                    // The share that stays, rounded down: alpha 200 under a mask of 128 keeps 200
                    // * 127 / 255 = 99. Rounding down takes at least one from any channel above
                    // zero, so repeated faint erases do end at 0.
                    const std::uint32_t k = 255 - m;
                    auto keep = [k](std::uint32_t c) { return c * k / 255; };
                    const std::uint32_t a = keep(p >> 24);
                    canvas_[i] = (a << 24) | (keep((p >> 16) & 0xFF) << 16) | (keep((p >> 8) & 0xFF) << 8) |
                                 keep(p & 0xFF);
                    // A straight colour keeps its channels; only its alpha falls.
                    data->pixels[i] = (a << 24) | (data->pixels[i] & 0xFFFFFF);
                    left = left || canvas_[i] != 0;
                    faded = true;
                }
            // Past the mask's reach the tile may still hold pixels.
            const bool reached =
                std::min((tx + 1) * TILE, data->width) <= w && std::min((ty + 1) * TILE, data->height) <= h;
            if (!left && reached) tile = 0;
        }
    if (!faded) return; // the picture is as it was
    ++data->version;
    pictureChanged();
}

void RenderTexture::clear(std::uint32_t argb) {
    if (!painter_ || texture_->disposed()) return;
    // The canvas holds colours multiplied by alpha.
    const std::uint32_t a = argb >> 24;
    // Rounded to nearest, the reverse of publish: colour 128 at alpha 128 is stored as 64.
    auto times = [a](std::uint32_t c) { return (c * a + 127) / 255; };
    painter_->clear((a << 24) | (times((argb >> 16) & 0xFF) << 16) | (times((argb >> 8) & 0xFF) << 8) |
                    times(argb & 0xFF));
    SDL_RenderFlush(renderer_);
    const auto& data = texture_->data();
    publish({0, 0, double(data->width), double(data->height)});
    // Must follow publish, which has just marked every tile as painted.
    if (!a) std::fill(painted_.begin(), painted_.end(), 0); // all clear again
}

} // namespace platform
