#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/display/BlendMode.h"
#include "platform/display/Geometry.h"
#include "platform/display/Texture.h"
#include "platform/display/TurnedPictureCache.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Rect;

namespace platform {

class DrawRecorder;
class DrawGate;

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
    // The pixels a software renderer draws into, when the caller holds
    // them: turned pictures are then drawn straight into them, and scaled
    // pictures are kept scaled from frame to frame, to the same pixels.
    void setPixelTarget(SDL_Surface* surface) { target_ = surface; }

    // A w×h quad in local units, one ARGB colour per corner (top-left,
    // top-right, bottom-left, bottom-right); the colours' alpha is multiplied
    // by the state's.
    void fillQuad(const RenderState& state, double w, double h, const std::uint32_t colors[4]);
    // The texture drawn over its own size in units, tinted (RGB) per corner.
    void drawTexture(const RenderState& state, const Texture& texture, const std::uint32_t tints[4]);
    // Clipping to a rectangle given in target pixels; nests by intersection.
    void pushClip(Rect pixels);
    void popClip();

    // Calls go to the recorder in place of the target while one is set.
    void setRecorder(DrawRecorder* recorder) { recorder_ = recorder; }
    DrawRecorder* recorder() const { return recorder_; }
    // Calls are shown to the gate before they are drawn; it may hold them back.
    void setGate(DrawGate* gate) { gate_ = gate; }
    // The part of the target (pixels) a frame redraws, the rest left as it
    // is: a clip over every other, which leaves the choice of how a picture
    // is scaled as it would be for the whole target, so the pixels come out
    // the same. Calls wholly outside it are skipped. Nothing: all of it.
    void setDamage(std::optional<Rect> pixels);

    void clear(std::uint32_t argb);
    // Takes this renderer's copy of a texture now, before it is drawn.
    void prepare(const std::shared_ptr<TextureData>& data) { upload(data); }
    // Frees this renderer's copies of textures that are gone.
    void sweep();
    // The corners of a rectangle of two triangles that the software
    // renderer draws as a copy, by index: top-left, bottom-right, the other
    // two, the second triangle's first; uncut when they are the quad's own.
    struct CopyCorners {
        int a = 0, b = 0, c = 0, c2 = 0, first = 0;
        bool uncut = true;
    };

    std::size_t cachedTextureCount() const { return cache_.size(); }
    std::size_t scaledPictureCount() const { return scaled_.size(); }
    std::size_t scaledPictureBytes() const { return scaledBytes_; }
    // Stretched pictures are kept under this many bytes: past it, those
    // drawn longest ago go first (never one drawn in the frame at hand).
    static constexpr std::size_t MAX_SCALED_BYTES = std::size_t(32) << 20;
    std::uint64_t trianglesDrawnHere() const { return trianglesDrawnHere_; }
    std::uint64_t mirroredCopiesDrawn() const { return mirroredCopiesDrawn_; }
    std::uint64_t turnedCopiesDrawn() const { return turned_.copies(); }
    std::size_t turnedPictureBytes() const { return turned_.bytes(); }
    std::uint64_t drawCalls() const { return drawCalls_; }

private:
    struct Upload {
        std::weak_ptr<TextureData> data;
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;
    };
    // A picture's region stretched to a size in target pixels, as the
    // software renderer stretches it before each copy, and mirrored as it
    // mirrors it.
    struct ScaledKey {
        const TextureData* data;
        std::uint64_t version;
        int x, y, w, h, outW, outH;
        bool flipX, flipY;
        bool operator==(const ScaledKey&) const = default;
    };
    struct ScaledKeyHash {
        std::size_t operator()(const ScaledKey& k) const;
    };
    struct Scaled {
        std::weak_ptr<TextureData> data;
        SDL_Texture* texture = nullptr;
        std::uint64_t lastFrame = 0;
        bool once = false; // let go after the frame it was made for
        std::size_t bytes = 0;
    };
    SDL_Renderer* renderer_;
    SDL_Surface* target_ = nullptr;
    DrawRecorder* recorder_ = nullptr;
    DrawGate* gate_ = nullptr;
    std::optional<Rect> damage_;
    std::uint64_t frame_ = 0;
    std::unordered_map<const TextureData*, Upload> cache_;
    std::unordered_map<ScaledKey, Scaled, ScaledKeyHash> scaled_;
    std::size_t scaledBytes_ = 0;
    std::vector<Rect> clips_;
    TurnedPictureCache turned_;
    std::uint64_t drawCalls_ = 0;
    std::uint64_t trianglesDrawnHere_ = 0;
    std::uint64_t mirroredCopiesDrawn_ = 0;

    SDL_Texture* upload(const std::shared_ptr<TextureData>& data);
    void applyBlend(SDL_Texture* texture, BlendMode mode);
    void applyClip();
    // The current clip in target pixels, cut to the target (and to the
    // damage, unless `ownClipOnly`).
    void clipInTarget(int& x, int& y, int& w, int& h, bool ownClipOnly = false) const;
    // The target's size in pixels.
    void targetSize(int& w, int& h) const;
    // False for a quad that cannot reach the damage.
    bool reachesDamage(const Matrix& m, double w, double h) const;
    SDL_Texture* scaledCopy(const TextureData& data, int x, int y, int w, int h, int outW, int outH,
                            bool flipX = false, bool flipY = false, bool keep = true);
    // A mirrored upright picture drawn as the renderer draws it (a copy
    // turned over), from a kept mirrored stretch; false when it is not one.
    // An untinted, blended 1:1 copy straight into the pixel target, from a
    // kept stretch or from pixels, faded by `fade` (0 to 255); false when it
    // must go through the renderer.
    bool copyHere(SDL_Texture* kept, const std::uint32_t* pixels, int pitch, int sx, int sy,
                  const SDL_Rect& landing, int fade);
    bool drawMirrored(SDL_Texture* texture, const TextureData& data, const SDL_Vertex* vertices,
                      const CopyCorners& corners);
    void dropScaled(bool all);
    // Frees one kept stretch; the next entry.
    std::unordered_map<ScaledKey, Scaled, ScaledKeyHash>::iterator
    dropScaled(std::unordered_map<ScaledKey, Scaled, ScaledKeyHash>::iterator it);
    // Lets the stretches drawn longest ago go while over the bound.
    void boundScaled();
    void drawGeometry(SDL_Texture* texture, const TextureData& data, const SDL_Vertex* vertices, int count,
                      const int* indices, int indexCount);
};

} // namespace platform
