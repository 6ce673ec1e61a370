#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/backend/FrameDamage.h"
#include "platform/backend/StillUnderlay.h"
#include "platform/runtime/Viewport.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace platform {

class Painter;
class Stage;

// A picture of the stage kept from frame to frame and redrawn only where it
// changed, as a window's own framebuffer is: drawn on a software renderer.
class RetainedPicture {
public:
    struct Options {
        // The painter is told the pixels it draws into (as off-screen
        // pictures do); a window's painter is not.
        bool pixelTarget = false;
        // Every frame is drawn whole, changed or not, for comparison.
        bool drawWhole = false;
    };
    RetainedPicture() : RetainedPicture(Options{}) {}
    explicit RetainedPicture(Options options);
    ~RetainedPicture();
    RetainedPicture(const RetainedPicture&) = delete;
    RetainedPicture& operator=(const RetainedPicture&) = delete;

    // Brings the picture up to the stage's frame; returns what was redrawn.
    FrameDamage::Result update(Stage& stage, const Viewport& viewport);
    // The picture, 0xFFRRGGBB, row by row, as renderStageToPixels gives it.
    std::vector<std::uint32_t> pixels() const;
    int width() const;
    int height() const;
    const StillUnderlay& underlay() const { return underlay_; }

private:
    Options options_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<Painter> painter_;
    FrameDamage damage_;
    StillUnderlay underlay_;

    void open(int w, int h);
    void close();
};

} // namespace platform
