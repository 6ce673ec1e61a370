#pragma once
#include "platform/backend/Backend.h"

namespace platform {

// No window, no real time: frames are drawn only when a screenshot asks.
class HeadlessBackend : public Backend {
public:
    HeadlessBackend(double windowWidth, double windowHeight);
    bool headless() const override { return true; }
    void pumpEvents(App&) override {}
    void present(Stage&) override { ++presents_; }
    Viewport viewport() const override { return Viewport::fit(width_, height_); }
    void setFullScreen(bool on) override { fullScreen_ = on; }
    bool isFullScreen() const override { return fullScreen_; }
    void registerCursor(const std::string&, const TexturePtr&, int, int) override {}
    void setCursor(const std::string&) override {}
    double realTimeMs() const override { return 0; }
    void sleepMs(double) override {}

    // A test's stand-in for the window being resized.
    void setWindowSize(double w, double h) {
        width_ = w;
        height_ = h;
    }
    int presents() const { return presents_; }

private:
    double width_, height_;
    bool fullScreen_ = false;
    int presents_ = 0;
};

} // namespace platform
