#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/backend/Backend.h"
#include "platform/backend/FrameDamage.h"
#include "platform/backend/PresenterChoice.h"
#include "platform/backend/StillUnderlay.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Cursor;

namespace platform {

class Painter;

// A real window through SDL2, drawn with its GPU renderer where there is
// one, and through its own framebuffer where the GL is drawn on the CPU.
class SdlBackend : public Backend {
public:
    SdlBackend(const std::string& title, double width, double height);
    ~SdlBackend() override;

    bool headless() const override { return false; }
    void pumpEvents(App& app) override;
    bool present(Stage& stage) override;
    void restFrame(Stage& stage) override;
    Viewport viewport() const override;
    void setFullScreen(bool on) override;
    bool isFullScreen() const override;
    void registerCursor(const std::string& name, const TexturePtr& picture, int hotX, int hotY) override;
    void setCursor(const std::string& name) override;
    double realTimeMs() const override;
    void sleepMs(double ms) override;

    bool ok() const { return renderer_ != nullptr; }
    // Draws the stage as the next frame, reads back what the renderer holds
    // before it is shown and writes that as a PNG. False (and logged) when
    // the pixels cannot be read or the file written.
    bool screenshot(Stage& stage, const std::string& path);
    int presents() const { return presents_; }
    // Frames shown in part: only their damaged areas drawn and sent.
    int partialPresents() const { return partialPresents_; }
    // The pixels those frames drew and sent, all told.
    double partialPixels() const { return partialPixels_; }
    Presenter presenter() const { return presenter_; }
    // The kept picture of what stays under a frame's changes.
    const StillUnderlay& underlay() const { return underlay_; }

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<Painter> painter_;
    std::map<std::string, SDL_Cursor*> cursors_;
    bool mouseDown_ = false;
    int presents_ = 0, partialPresents_ = 0;
    double partialPixels_ = 0;
    // What the window shows, to find what a new frame changes.
    FrameDamage damage_;
    StillUnderlay underlay_;
    bool fullScreen_ = false;
    Presenter presenter_ = Presenter::Accelerated;
    struct {
        int x = 0, y = 0, w = 1024, h = 768;
    } windowed_; // where the window was before full screen
    // Window events left in which the window is put back where it was, if
    // the window manager, finishing its own leaving of full screen, moved
    // it elsewhere.
    int restoreTries_ = 0;
    static constexpr int RESTORE_TRIES = 8;

    bool openWindow(const std::string& title, double width, double height);
    // The accelerated renderer, or the software one where that is better.
    void chooseRenderer(const std::string& title, double width, double height);
    // Lays the window over the whole display it is on.
    void coverDisplay();
    // Puts the window back where and as big as it was before full screen,
    // inside the display's usable area; true when it already stands there.
    bool restoreWindowed();
};

// Our key codes for SDL's.
int keyCodeFromSdl(int sdlKey);

} // namespace platform
