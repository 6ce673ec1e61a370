#pragma once
#include <cstdint>
#include <string>

#include "platform/display/Texture.h"
#include "platform/runtime/Viewport.h"

namespace platform {

class App;
class Stage;

// Where frames go and input comes from: a real window, or nothing at all.
class Backend {
public:
    virtual ~Backend() = default;
    virtual bool headless() const = 0;
    // Moves pending window-system events into the App's input queue.
    virtual void pumpEvents(App& app) = 0;
    // Draws and shows the stage's frame; false when it was, to the pixel,
    // the picture the window already shows (nothing was drawn).
    virtual bool present(Stage& stage) = 0;
    // A frame with nothing new to show: the window keeps its picture and may
    // do work ahead for the frames to come.
    virtual void restFrame(Stage&) {}
    virtual Viewport viewport() const = 0;
    virtual void setFullScreen(bool on) = 0;
    virtual bool isFullScreen() const = 0;
    virtual void registerCursor(const std::string& name, const TexturePtr& picture, int hotX, int hotY) = 0;
    virtual void setCursor(const std::string& name) = 0;
    // Real time in ms (the headless backend has none: it returns 0).
    virtual double realTimeMs() const = 0;
    virtual void sleepMs(double ms) = 0;
};

} // namespace platform
