#pragma once
#include "platform/backend/Backend.h"

namespace platform {

// No window, no real time: frames are drawn only when a screenshot asks.
class HeadlessBackend : public Backend {
public:
    // Full screen fills the display; a display of size 0 is the window's.
    HeadlessBackend(double windowWidth, double windowHeight, double displayWidth = 0,
                    double displayHeight = 0);
    bool headless() const override { return true; }
    void pumpEvents(App&) override {}
    bool present(Stage&) override {
        ++presents_;
        return true;
    }
    Viewport viewport() const override;
    void setFullScreen(bool on) override { fullScreen_ = on; }
    bool isFullScreen() const override { return fullScreen_; }
    void registerCursor(const std::string&, const TexturePtr&, int, int) override {}
    void setCursor(const std::string&) override {}
    double realTimeMs() const override { return 0; }
    void sleepMs(double) override {}

    // A test's stand-in for the window being resized (its windowed size).
    void setWindowSize(double w, double h) {
        width_ = w;
        height_ = h;
    }
    // A test's stand-in for another display (or the display changing mode).
    void setDisplaySize(double w, double h) {
        displayWidth_ = w;
        displayHeight_ = h;
    }
    int presents() const { return presents_; }

private:
    double width_, height_;
    double displayWidth_, displayHeight_;
    bool fullScreen_ = false;
    int presents_ = 0;
};

} // namespace platform
