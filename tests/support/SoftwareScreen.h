#pragma once
// A window's picture without a window: a software renderer over a block of
// pixels, kept for as long as the screen lives so that textures are
// uploaded once, as a real window's renderer does. For timing the drawing
// of whole frames.
#include <cstdint>
#include <memory>
#include <vector>

#include "support/PictureReference.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace platform {
class App;
class Painter;
} // namespace platform

namespace testsupport {

class SoftwareScreen {
public:
    SoftwareScreen(int width, int height);
    ~SoftwareScreen();
    SoftwareScreen(const SoftwareScreen&) = delete;
    SoftwareScreen& operator=(const SoftwareScreen&) = delete;

    // The app's stage drawn through its viewport, to the last pixel.
    void draw(platform::App& app);
    // The textures no longer drawn are let go, as a window does between frames.
    void sweep();
    // What the last draw left, made opaque as a window shows it.
    Picture picture() const;

private:
    int width_ = 0, height_ = 0;
    std::vector<std::uint32_t> pixels_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<platform::Painter> painter_;
};

} // namespace testsupport
