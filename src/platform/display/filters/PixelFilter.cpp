/*
 * Draws an object into an off-screen picture, runs a subclass's pixel effect over a copy of it and
 * paints the result in the object's place. Rendering picks the area and scale, then the capture
 * step compares a fingerprint of the object's drawing, the settings version and the margin to
 * decide whether to redraw, reprocess or reuse. The unfiltered capture and the processed output
 * are held separately, so the effect can be repeated without drawing the object again. Baking runs
 * the same effect once over a texture and leaves this cached state alone.
 */
#include "platform/display/filters/PixelFilter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/display/DrawRecorder.h"
#include "platform/display/Painter.h"
#include "platform/display/RenderTexture.h"

namespace platform {

namespace {
// An off-screen picture larger than this (per side) is drawn coarser.
constexpr double maxPixels = 2048;
const std::uint32_t white[4] = {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
} // namespace

struct PixelFilter::Recording {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<Painter> painter;
    Recording() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
        if (renderer) painter = std::make_unique<Painter>(renderer);
    }
    ~Recording() {
        // The painter uses the renderer, and the renderer draws on the surface, so they go in the
        // reverse order of their making.
        painter.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
    Recording(const Recording&) = delete;
    Recording& operator=(const Recording&) = delete;
};

// Defined here because destroying the unique_ptr members needs the full RenderTexture and
// Recording types, which the header only declares.
PixelFilter::PixelFilter() = default;
PixelFilter::~PixelFilter() = default;

std::uint64_t PixelFilter::drawingOf(DisplayObject& object, const Matrix& toPixels, int w, int h) {
    if (!recording_) recording_ = std::make_unique<Recording>();
    // Zero stands for "no fingerprint": capture() then redraws the object whenever it asks.
    if (!recording_->painter) return 0;
    // As the capture draws it: the object's own drawing, its filter left out.
    DrawRecorder recorder({0, 0, double(w), double(h)}, false);
    RenderState state;
    state.matrix = toPixels;
    Painter& painter = *recording_->painter;
    painter.setRecorder(&recorder);
    if (object.visible()) object.render(painter, state);
    // The recorder is a local while the painter lives on between calls, so the painter must not
    // keep the pointer.
    painter.setRecorder(nullptr);
    return recorder.picture();
}

void PixelFilter::capture(DisplayObject& object, Rect area, double scale, int marginPixels) {
    const int uw = int(std::ceil(area.width)), uh = int(std::ceil(area.height));
    const int pw = std::max(1, int(uw * scale)), ph = std::max(1, int(uh * scale));
    const bool resized = !capture_ || scale != scale_ || capture_->texture()->data()->width != pw ||
                         capture_->texture()->data()->height != ph;
    if (resized) {
        capture_ = std::make_unique<RenderTexture>(uw, uh, scale);
        output_.reset();
        sourceValid_ = false;
    }
    scale_ = scale;
    area_ = area;
    // With a cached source even the fingerprint is skipped, so changes in the object go unseen
    // until invalidate() or a new picture size or scale.
    if (!(cacheSource_ && sourceValid_)) {
        // The object's own drawing, shifted so the area's corner is the picture's.
        const Matrix shift{1, 0, 0, 1, -area.x, -area.y};
        const std::uint64_t drawing = drawingOf(object, shift.then(Matrix{scale, 0, 0, scale, 0, 0}), pw, ph);
        if (!sourceValid_ || drawing != sourceDrawing_ || drawing == 0) {
            capture_->clear(0);
            capture_->draw(object, &shift, 1, BlendMode::Normal);
            // Kept apart from the output, which process() overwrites; a settings change can then
            // start again from unfiltered pixels.
            source_ = capture_->texture()->data()->pixels;
            sourceValid_ = true;
            sourceDrawing_ = drawing;
            ++sourceGeneration_;
        }
    }
    const auto& data = capture_->texture()->data();
    if (!output_ || output_->data()->width != data->width || output_->data()->height != data->height) {
        output_ = Texture::fromPixels(data->width, data->height, {}, scale);
        // A reset record has margin -1, which differs from a margin of zero or more, so the new
        // output gets processed.
        processed_ = {};
    }
    // The same source under the same settings gives the same pixels: a frame
    // that draws the object again, for a change elsewhere, reuses them.
    const Processed now{sourceGeneration_, version(), marginPixels};
    if (now == processed_) return;
    auto& out = output_->data();
    out->pixels = source_;
    FilterPixels picture{out->width, out->height, scale, out->pixels, sourceGeneration_};
    process(picture, marginPixels);
    ++out->version;
    processed_ = now;
    ++processings_;
}

std::optional<Rect> PixelFilter::reach(const DisplayObject& object, const RenderState& state) const {
    const Rect bounds = object.localBounds();
    if (bounds.empty()) return Rect{};
    const double m = std::ceil(margin(bounds));
    return state.matrix.transformRect(
        {bounds.x - m, bounds.y - m, bounds.width + 2 * m, bounds.height + 2 * m});
}

void PixelFilter::render(DisplayObject& object, Painter& painter, const RenderState& state) {
    const Rect bounds = object.localBounds();
    if (bounds.empty()) return object.render(painter, state);
    const double m = std::ceil(margin(bounds));
    Rect area{bounds.x - m, bounds.y - m, bounds.width + 2 * m, bounds.height + 2 * m};
    const Matrix& sm = state.matrix;
    // The picture is costly to make: not where the clip leaves none of it
    // to see (a frame redrawn in areas elsewhere).
    if (SDL_Renderer* renderer = painter.renderer(); renderer && SDL_RenderIsClipEnabled(renderer)) {
        SDL_Rect clip;
        SDL_RenderGetClipRect(renderer, &clip);
        const Rect shown = sm.transformRect(area);
        const Rect grown{shown.x - 1, shown.y - 1, shown.width + 2, shown.height + 2};
        if (grown.intersected({double(clip.x), double(clip.y), double(clip.w), double(clip.h)}).empty())
            return;
    }
    // The square root of the determinant is the matrix's mean scale: 2 across and 0.5 down give 1.
    // A result of 1.3 is then rounded up to 1.5.
    double scale = resolution_ > 0 ? resolution_ : std::sqrt(std::abs(sm.a * sm.d - sm.b * sm.c));
    // Coarse steps, so a tweened scale does not make a new picture each frame.
    scale = std::clamp(std::ceil(scale * 4) / 4, 0.25, 4.0);
    // This limit comes last and may go below 0.25: a side of 16384 units gets 2048 / 16384 =
    // 0.125.
    scale = std::min(scale, maxPixels / std::max(area.width, area.height));
    capture(object, area, scale, int(m * scale));
    RenderState s = state;
    s.matrix = Matrix{1, 0, 0, 1, area.x, area.y}.then(state.matrix);
    painter.drawTexture(s, *output_, white);
}

BakedPicture PixelFilter::bake(const Texture& source) const {
    const double scale = source.scale();
    // Padding is in whole pixels, so the returned offsets come from it and not from the margin:
    // 2.6 units at scale 2 make 5.2, hence 6 pixels and an offset of -3.
    const int pad = int(std::ceil(margin({0, 0, source.width(), source.height()}) * scale));
    const int sw = int(source.pixelRegion().width), sh = int(source.pixelRegion().height);
    const int w = sw + 2 * pad, h = sh + 2 * pad;
    std::vector<std::uint32_t> pixels(std::size_t(w) * h, 0);
    for (int y = 0; y < sh; ++y)
        for (int x = 0; x < sw; ++x)
            pixels[std::size_t(y + pad) * w + x + pad] = source.pixelAt(x, y);
    FilterPixels picture{w, h, scale, pixels};
    process(picture, pad);
    return {Texture::fromPixels(w, h, std::move(pixels), scale), -pad / scale, -pad / scale};
}

} // namespace platform
