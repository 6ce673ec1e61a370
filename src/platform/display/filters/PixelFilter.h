#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"

namespace platform {

class RenderTexture;

// A picture being filtered: straight-alpha 0xAARRGGBB pixels, row by row,
// at `scale` pixels per stage unit.
struct FilterPixels {
    int width = 0, height = 0;
    double scale = 1;
    std::vector<std::uint32_t>& pixels;
    // Which capture of the object these pixels were made from: the same
    // number, the same pixels (0: a picture of its own, as in bake()).
    std::uint64_t source = 0;
    std::uint32_t& at(int x, int y) { return pixels[std::size_t(y) * width + x]; }
};

// A texture with a filter baked into it, and where its top-left corner
// stands relative to the source picture's (negative: the effect reaches
// beyond the picture).
struct BakedPicture {
    TexturePtr texture;
    double offsetX = 0, offsetY = 0;
};

// A filter that works on the object's pixels: each frame it draws the object
// into an off-screen picture, with room around it, processes those pixels
// and draws the result in the object's place. The object is drawn anew only
// when its drawing changed (its draw calls are recorded and compared, which
// costs no pixels), so an object at rest under an animated filter is only
// processed. Static pictures can have it baked in once instead (bake()).
class PixelFilter : public Filter {
public:
    PixelFilter();
    ~PixelFilter() override;

    void render(DisplayObject& object, Painter& painter, const RenderState& state) override;
    // The object's bounds with the room the effect needs around them.
    std::optional<Rect> reach(const DisplayObject& object, const RenderState& state) const override;

    // The source picture with the effect applied, in a new texture.
    BakedPicture bake(const Texture& source) const;

    // Keeps the first captured picture of the object and processes it again
    // each frame, instead of drawing the object anew (for objects that do
    // not change under an animated filter). invalidate() takes a new one.
    void setCacheSource(bool on) { cacheSource_ = on; }
    // Times the object was drawn into the off-screen picture, and times its
    // pixels were processed.
    std::uint64_t captures() const { return sourceGeneration_; }
    std::uint64_t processings() const { return processings_; }
    void invalidate() {
        sourceValid_ = false;
        changed();
    }

    // Pixels per unit of the off-screen picture: 0 (the default) follows the
    // object's scale on screen.
    void setResolution(double pixelsPerUnit) { resolution_ = pixelsPerUnit; }

protected:
    // Room, in units, the effect needs around a picture with these bounds.
    virtual double margin(const Rect& bounds) const {
        (void)bounds;
        return 0;
    }
    // Processes the picture in place; `margin` pixels of room surround the
    // source on every side.
    virtual void process(FilterPixels& picture, int margin) const = 0;

private:
    void capture(DisplayObject& object, Rect area, double scale, int marginPixels);
    // A fingerprint of the object's drawing under `toPixels`, within w×h.
    std::uint64_t drawingOf(DisplayObject& object, const Matrix& toPixels, int w, int h);

    std::unique_ptr<RenderTexture> capture_;
    // A painter that only records (its renderer draws on a single pixel).
    struct Recording;
    std::unique_ptr<Recording> recording_;
    std::uint64_t sourceDrawing_ = 0, sourceGeneration_ = 0;
    std::vector<std::uint32_t> source_;
    TexturePtr output_;
    // What the output's pixels were last processed from.
    struct Processed {
        std::uint64_t source = 0, settings = 0;
        int margin = -1;
        bool operator==(const Processed&) const = default;
    };
    Processed processed_;
    std::uint64_t processings_ = 0;
    Rect area_;
    double scale_ = 0, resolution_ = 0;
    bool cacheSource_ = false, sourceValid_ = false;
};

} // namespace platform
