#pragma once
// Turned pictures kept as the software renderer would rasterise them, so a
// picture that comes round again (a soldier's wobble turns him through the
// same few angles, over and over) is copied rather than rasterised anew.
// A picture is known by its texture and its corners as the renderer snaps
// them, relative to one another: the same snapped shape anywhere on the
// screen covers the same pixels with the same texels, so the copy is the
// very pixels of drawing it there. A shape is kept the second time it is
// met, so one seen once costs nothing more; pictures not drawn for a while
// go, and the whole is held under a bound in bytes.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/display/SurfaceTriangles.h"
#include "platform/display/Texture.h"

namespace platform {

class TurnedPictureCache {
public:
    static constexpr std::uint64_t KEEP_FRAMES = 60;
    static constexpr std::size_t MAX_BYTES = std::size_t(12) << 20;

    // Draws a quad of two triangles (corners top-left, top-right,
    // bottom-left, bottom-right; one colour) from a kept picture, keeping it
    // if it is met again; false when it must be rasterised in place.
    bool draw(const PixelTarget& target, const std::shared_ptr<TextureData>& data,
              const TriangleCorner quad[4], const int indices[6], PixelBlend blend);
    // A frame begins: pictures not drawn for a while go.
    void nextFrame();
    void clear();

    std::size_t bytes() const { return bytes_; }
    std::size_t size() const { return kept_.size(); }
    std::uint64_t copies() const { return copies_; }

private:
    struct Key {
        const TextureData* data;
        std::uint64_t version;
        int corners[4][4]; // x, y relative to the first corner; the texel's u, v
        int indices[6];
        bool operator==(const Key& other) const;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct Kept {
        std::weak_ptr<TextureData> data;
        std::uint64_t lastFrame = 0;
        bool made = false;    // seen once only: nothing kept yet
        bool inPlace = false; // its triangles overlap: always drawn one by one
        CoveredTexels covered;
    };
    std::unordered_map<Key, Kept, KeyHash> kept_;
    std::size_t bytes_ = 0;
    std::uint64_t frame_ = 0;
    std::uint64_t copies_ = 0;

    void drop(std::unordered_map<Key, Kept, KeyHash>::iterator it);
    std::size_t bytesOf(const Kept& kept) const;
};

} // namespace platform
