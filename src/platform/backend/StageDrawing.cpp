/*
 * Draws a stage through a painter, into whatever target that painter has, and turns pixel arrays
 * into PNG files. Off-screen pictures use the same drawing step as the window: a temporary
 * software renderer is laid over an array, the stage is drawn, and the alpha is then forced to
 * full. The screenshot function chains that to the PNG writer, which changes the array it is
 * given.
 */
#include "platform/backend/StageDrawing.h"

#include <SDL.h>
#include <cairo.h>

#include <cmath>
#include <vector>

#include "platform/display/Painter.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Log.h"

namespace platform {

namespace {
// Sets only the alpha byte: 0x80336699 becomes 0xFF336699.
void makeOpaque(std::vector<std::uint32_t>& pixels) {
    for (auto& p : pixels)
        p |= 0xFF000000u; // opaque, so straight and premultiplied agree
}
} // namespace

void drawStage(Painter& painter, Stage& stage, const Viewport& viewport, const std::vector<Rect>& areas) {
    RenderState root;
    root.matrix = viewport.stageToWindow();
    auto draw = [&] {
        // The stage colour fills the whole window, so wide screens show no
        // bars; one opaque clear does it (a blended fill over it cost most
        // of a frame).
        painter.clear(0xFF000000u | stage.color());
        stage.renderIn(painter, root);
    };
    if (areas.empty()) {
        draw();
    } else {
        // The stage is walked once for each area, so three areas cost three clears and three
        // renderIn() calls.
        for (const Rect& area : areas) {
            painter.setDamage(area);
            draw();
        }
        // Lifts the limit, or the painter's next drawing would still be held to the last area.
        painter.setDamage(std::nullopt);
    }
    // Comes after the drawing, so a texture needed soon is made ready ahead of the frame that
    // shows it.
    if (auto soon = stage.nextUpload()) painter.prepare(soon);
}

std::vector<std::uint32_t> renderStageToPixels(Stage& stage, const Viewport& viewport) {
    const int w = std::max(1, int(std::lround(viewport.windowWidth)));
    const int h = std::max(1, int(std::lround(viewport.windowHeight)));
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * h, 0);
    // The surface borrows the vector's memory, so the vector must not be resized while the surface
    // lives. The row length is in bytes: 800 pixels make 3200.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        logError(std::string("no software renderer: ") + SDL_GetError());
        if (surface) SDL_FreeSurface(surface);
        return {};
    }
    {
        // The inner scope ends the painter's life before its renderer is destroyed below.
        Painter painter(renderer);
        painter.setPixelTarget(surface);
        drawStage(painter, stage, viewport);
        SDL_RenderFlush(renderer);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    makeOpaque(pixels);
    return pixels;
}

bool writeStageScreenshot(Stage& stage, const Viewport& viewport, const std::string& path) {
    // Must round exactly as renderStageToPixels() does, since the array carries no width or height
    // of its own; a different width would skew the rows.
    const int w = std::max(1, int(std::lround(viewport.windowWidth)));
    const int h = std::max(1, int(std::lround(viewport.windowHeight)));
    std::vector<std::uint32_t> pixels = renderStageToPixels(stage, viewport);
    if (pixels.empty()) return false;
    return writePixelsAsPng(pixels, w, h, path);
}

bool writePixelsAsPng(std::vector<std::uint32_t>& pixels, int w, int h, const std::string& path) {
    makeOpaque(pixels);
    // Cairo borrows the pixels too, so they must stay in place until the surface is destroyed.
    cairo_surface_t* img = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(pixels.data()), CAIRO_FORMAT_ARGB32, w, h, w * 4);
    // A failed creation also shows up here: cairo then hands back a surface in an error state, and
    // the write returns that status.
    cairo_status_t status = cairo_surface_write_to_png(img, path.c_str());
    cairo_surface_destroy(img);
    if (status != CAIRO_STATUS_SUCCESS) {
        logError("screenshot: cannot write " + path + ": " + cairo_status_to_string(status));
        return false;
    }
    return true;
}

} // namespace platform
