#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/display/BlendMode.h"
#include "platform/display/Geometry.h"
#include "platform/display/Texture.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

// What a display object inherits from its parents while being drawn.
struct RenderState {
    Matrix matrix; // local → target pixels
    double alpha = 1;
    BlendMode blend = BlendMode::Normal;
};

// Draws textured and coloured quads through one SDL renderer (a window's or
// a software one over a surface). Keeps that renderer's copies of textures.
class Painter {
public:
    explicit Painter(SDL_Renderer* renderer);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }

    // A w×h quad in local units, one ARGB colour per corner (top-left,
    // top-right, bottom-left, bottom-right); the colours' alpha is multiplied
    // by the state's.
    void fillQuad(const RenderState& state, double w, double h, const std::uint32_t colors[4]);
    // The texture drawn over its own size in units, tinted (RGB) per corner.
    void drawTexture(const RenderState& state, const Texture& texture, const std::uint32_t tints[4]);
    // Clipping to a rectangle given in target pixels; nests by intersection.
    void pushClip(Rect pixels);
    void popClip();

    void clear(std::uint32_t argb);
    // Takes this renderer's copy of a texture now, before it is drawn.
    void prepare(const std::shared_ptr<TextureData>& data) { upload(data); }
    // Frees this renderer's copies of textures that are gone.
    void sweep();
    std::size_t cachedTextureCount() const { return cache_.size(); }
    std::uint64_t drawCalls() const { return drawCalls_; }

private:
    struct Upload {
        std::weak_ptr<TextureData> data;
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;
    };
    SDL_Renderer* renderer_;
    std::unordered_map<const TextureData*, Upload> cache_;
    std::vector<Rect> clips_;
    std::uint64_t drawCalls_ = 0;

    SDL_Texture* upload(const std::shared_ptr<TextureData>& data);
    void applyBlend(SDL_Texture* texture, BlendMode mode);
    void applyClip();
};

} // namespace platform
