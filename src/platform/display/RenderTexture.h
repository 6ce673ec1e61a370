#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/display/BlendMode.h"
#include "platform/display/Geometry.h"
#include "platform/display/Texture.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace platform {

class DisplayObject;
class Painter;

// A picture that keeps what is drawn into it (decals such as blood on the
// ground). Show it with an Image of texture().
class RenderTexture {
public:
    RenderTexture(int width, int height, double scale = 1);
    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    // Draws `object` with its own transform (or `matrix` in place of it),
    // times `alpha`, with `blend`.
    void draw(DisplayObject& object, const Matrix* matrix = nullptr, double alpha = 1,
              BlendMode blend = BlendMode::Normal);
    void clear(std::uint32_t argb = 0);
    const TexturePtr& texture() const { return texture_; }

private:
    TexturePtr texture_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<Painter> painter_;
    double scale_;
    // What the renderer draws on: colours multiplied by alpha, as its
    // blending leaves them. The texture gets straight copies (publish).
    std::vector<std::uint32_t> canvas_;
    // Erasing is done by hand: the software renderer has no erase mode.
    std::unique_ptr<RenderTexture> eraseMask_;
    bool isMask_ = false;
    // What the mask holds, by the fingerprint of the calls that drew it: an
    // eraser drawn again as it was (a fade every few frames) is not redrawn.
    std::optional<std::uint64_t> maskPicture_;
    // Tiles of the canvas that may hold something: an erase passes over
    // the rest, which is clear, and changes the picture only where it fades.
    static constexpr int TILE = 32;
    int tilesAcross_ = 0, tilesDown_ = 0;
    std::vector<std::uint8_t> painted_;
    void markPainted(int x0, int y0, int x1, int y1);
    void erase(DisplayObject& object, const Matrix* matrix, double alpha);
    // Draws `object` on the canvas as draw() does (into a recorder, when
    // the painter has one).
    void renderOnCanvas(DisplayObject& object, const Matrix* matrix, double alpha, BlendMode blend);
    // Copies a rectangle of the canvas (pixels) into the texture.
    void publish(Rect pixels);
};

} // namespace platform
