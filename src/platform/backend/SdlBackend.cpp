#include "platform/backend/SdlBackend.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "platform/backend/StageDrawing.h"
#include "platform/backend/WindowFit.h"
#include "platform/display/Painter.h"
#include "platform/runtime/App.h"
#include "platform/runtime/Log.h"

namespace platform {

int keyCodeFromSdl(int k) {
    if (k >= SDLK_a && k <= SDLK_z) return k - SDLK_a + 65;
    if (k >= SDLK_0 && k <= SDLK_9) return k;
    if (k >= SDLK_F1 && k <= SDLK_F12) return 112 + (k - SDLK_F1);
    switch (k) {
    case SDLK_ESCAPE:
        return KeyboardEvent::ESCAPE;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return KeyboardEvent::ENTER;
    case SDLK_SPACE:
        return KeyboardEvent::SPACE;
    case SDLK_BACKSPACE:
        return KeyboardEvent::BACKSPACE;
    case SDLK_LEFT:
        return KeyboardEvent::LEFT;
    case SDLK_RIGHT:
        return KeyboardEvent::RIGHT;
    case SDLK_UP:
        return KeyboardEvent::UP;
    case SDLK_DOWN:
        return KeyboardEvent::DOWN;
    case SDLK_AC_BACK:
        return KeyboardEvent::BACK;
    case SDLK_MENU:
        return KeyboardEvent::MENU;
    case SDLK_AC_HOME:
        return KeyboardEvent::HOME;
    case SDLK_AC_SEARCH:
        return KeyboardEvent::SEARCH;
    default:
        return k;
    }
}

namespace {
// The GL_RENDERER string of the current GL context, or "" without one.
std::string glRendererString() {
    if (!SDL_GL_GetCurrentContext()) return {};
    using GetString = const unsigned char* (*)(unsigned);
    constexpr unsigned GL_RENDERER_NAME = 0x1F01;
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(GL_RENDERER_NAME) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : std::string();
}
} // namespace

SdlBackend::SdlBackend(const std::string& title, double width, double height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        logError(std::string("cannot start the video system: ") + SDL_GetError());
        return;
    }
    // The software renderer writes into the window's own framebuffer (shared
    // memory with the X server), not into a GL texture that is drawn again.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!openWindow(title, width, height)) return;
    chooseRenderer(title, width, height);
    if (!renderer_) {
        logError(std::string("cannot draw in the window: ") + SDL_GetError());
        return;
    }
    painter_ = std::make_unique<Painter>(renderer_);
}

bool SdlBackend::openWindow(const std::string& title, double width, double height) {
    // A window taller than the room the desktop leaves would open with its
    // bottom off the screen once the window manager adds its title bar.
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED, w = int(width), h = int(height);
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        const WindowFit fit = WindowFit::into(w, h, usable.x, usable.y, usable.w, usable.h);
        x = fit.x, y = fit.y, w = fit.width, h = fit.height;
    }
    window_ = SDL_CreateWindow(title.c_str(), x, y, w, h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) logError(std::string("cannot open the window: ") + SDL_GetError());
    return window_ != nullptr;
}

void SdlBackend::chooseRenderer(const std::string& title, double width, double height) {
    std::string name, gl;
    const char* forcedSoftware = std::getenv("LIBGL_ALWAYS_SOFTWARE");
    if (!graphicsDevicePresent() || (forcedSoftware && std::strcmp(forcedSoftware, "1") == 0)) {
        // Any GL here would draw on the processor: none is loaded at all.
        presenter_ = Presenter::WindowFramebuffer;
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (renderer_) logInfo(describePresenter(presenter_, name, gl));
        return;
    }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer_) {
        SDL_RendererInfo info{};
        if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.name) name = info.name;
        gl = glRendererString();
        presenter_ = choosePresenter(name, gl);
        if (presenter_ == Presenter::WindowFramebuffer && name != "software") {
            // The window is opened afresh without GL, so the GL's libraries
            // (a compiler among them) leave the process with it.
            SDL_DestroyRenderer(renderer_);
            renderer_ = nullptr;
            SDL_DestroyWindow(window_);
            window_ = nullptr;
            if (!openWindow(title, width, height)) return;
        }
    } else {
        presenter_ = Presenter::WindowFramebuffer;
        name = std::string("none accelerated: ") + SDL_GetError();
    }
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (renderer_) logInfo(describePresenter(presenter_, name, gl));
}

SdlBackend::~SdlBackend() {
    painter_.reset();
    for (auto& [name, c] : cursors_)
        SDL_FreeCursor(c);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    // The video system stays up for the rest of the process: quitting it unloads
    // driver libraries whose caches would then read as leaks, and a later window
    // would only start it again.
}

Viewport SdlBackend::viewport() const {
    int w = 1024, h = 768;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return Viewport::fit(w, h);
}

void SdlBackend::pumpEvents(App& app) {
    SDL_Event e;
    const Viewport vp = viewport();
    // Mouse positions come in window points; the renderer may have more pixels.
    int winW = 1, winH = 1;
    if (window_) SDL_GetWindowSize(window_, &winW, &winH);
    const double px = vp.windowWidth / std::max(1, winW), py = vp.windowHeight / std::max(1, winH);
    auto toStage = [&](int x, int y) { return vp.windowToStage({x * px, y * py}); };
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            app.exit(0);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT) {
                Point p = toStage(e.button.x, e.button.y);
                mouseDown_ = true;
                app.queueTouch(TouchPhase::Began, p.x, p.y);
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT && mouseDown_) {
                Point p = toStage(e.button.x, e.button.y);
                mouseDown_ = false;
                app.queueTouch(TouchPhase::Ended, p.x, p.y);
            }
            break;
        case SDL_MOUSEMOTION: {
            Point p = toStage(e.motion.x, e.motion.y);
            app.queueMouseMove(p.x, p.y, mouseDown_);
            break;
        }
        case SDL_MOUSEWHEEL: {
            int mx = 0, my = 0;
            SDL_GetMouseState(&mx, &my);
            Point p = toStage(mx, my);
            app.queueWheel(e.wheel.preciseY != 0 ? e.wheel.preciseY : e.wheel.y, p.x, p.y);
            break;
        }
        case SDL_KEYDOWN:
            app.queueKey(keyCodeFromSdl(e.key.keysym.sym), true);
            break;
        case SDL_KEYUP:
            app.queueKey(keyCodeFromSdl(e.key.keysym.sym), false);
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) app.queueActivation(true);
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) app.queueActivation(false);
            // The window system may have lost what the window showed.
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
                e.window.event == SDL_WINDOWEVENT_RESTORED ||
                e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                damage_.invalidate();
                app.pictureChanged();
            }
            // Full screen follows the display it is on.
            if (e.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED && fullScreen_) coverDisplay();
            // Leaving full screen, the window manager may put back a place of
            // its own choosing after ours: ours is asked for again.
            if (!fullScreen_ && restoreTries_ > 0 &&
                (e.window.event == SDL_WINDOWEVENT_MOVED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                 e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_EXPOSED))
                restoreTries_ = restoreWindowed() ? 0 : restoreTries_ - 1;
            break;
        case SDL_DISPLAYEVENT:
            if (fullScreen_) coverDisplay();
            break;
        default:
            break;
        }
    }
}

bool SdlBackend::present(Stage& stage) {
    if (!painter_) return false;
    const Viewport vp = viewport();
    // The window's own framebuffer keeps its pixels between frames, so only
    // what changed is drawn and sent; a GPU's back buffer does not, so there
    // a frame that changed anything is drawn whole.
    const bool software = presenter_ == Presenter::WindowFramebuffer;
    const FrameDamage::Result damage = damage_.next(*painter_, stage, vp, software);
    if (damage.nothing()) {
        restFrame(stage);
        return false;
    }
    if (!software) {
        drawStage(*painter_, stage, vp);
        SDL_RenderPresent(renderer_);
    } else {
        // The framebuffer's own surface, which the renderer draws into.
        SDL_Surface* surface = SDL_GetWindowSurface(window_);
        // The painter may then blend pictures into its pixels itself, as
        // the renderer would, and faster.
        painter_->setPixelTarget(surface);
        const bool whole = underlay_.draw(*painter_, renderer_, surface, stage, vp,
                                          damage.whole ? std::vector<Rect>{} : damage.areas) ||
                           damage.whole;
        painter_->setPixelTarget(nullptr);
        SDL_RenderFlush(renderer_);
        if (whole) {
            SDL_RenderPresent(renderer_);
        } else {
            std::vector<SDL_Rect> rects;
            for (const Rect& r : damage.areas) {
                rects.push_back({int(r.x), int(r.y), int(r.width), int(r.height)});
                partialPixels_ += r.width * r.height;
            }
            if (SDL_UpdateWindowSurfaceRects(window_, rects.data(), int(rects.size())) != 0) {
                logWarn(std::string("the window's changed areas could not be sent: ") + SDL_GetError());
                damage_.invalidate();
            }
            ++partialPresents_;
        }
    }
    ++presents_;
    painter_->sweep();
    return true;
}

void SdlBackend::restFrame(Stage& stage) {
    if (!painter_) return;
    // The window shows its last frame on; a texture a screen will show soon
    // is taken now, as a drawn frame would take it.
    if (auto soon = stage.nextUpload()) painter_->prepare(soon);
    painter_->sweep();
}

bool SdlBackend::screenshot(Stage& stage, const std::string& path) {
    if (!painter_) return false;
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) {
        logError(std::string("screenshot: the window has no size: ") + SDL_GetError());
        return false;
    }
    drawStage(*painter_, stage, viewport());
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * h);
    // Read before the present: after it the back buffer's content is undefined.
    const bool read =
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4) == 0;
    if (!read) logError(std::string("screenshot: cannot read the window's pixels: ") + SDL_GetError());
    SDL_RenderPresent(renderer_);
    ++presents_;
    painter_->sweep();
    damage_.invalidate(); // the frame shown is not the one compared against
    return read && writePixelsAsPng(pixels, w, h, path);
}

void SdlBackend::setFullScreen(bool on) {
    if (!window_ || on == fullScreen_) return;
    if (on) {
        SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
        SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
        fullScreen_ = true;
        coverDisplay();
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else {
        fullScreen_ = false;
        SDL_SetWindowFullscreen(window_, 0);
        SDL_SetWindowBordered(window_, SDL_TRUE);
        restoreTries_ = restoreWindowed() ? 0 : RESTORE_TRIES;
    }
}

bool SdlBackend::restoreWindowed() {
    // Kept on the display's usable area, should the displays have changed meanwhile.
    SDL_Rect usable;
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
    int x = windowed_.x, y = windowed_.y, w = windowed_.w, h = windowed_.h;
    if (SDL_GetDisplayUsableBounds(display, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        w = std::min(w, usable.w);
        h = std::min(h, usable.h);
        x = std::clamp(x, usable.x, usable.x + usable.w - w);
        y = std::clamp(y, usable.y, usable.y + usable.h - h);
    }
    int nowX = 0, nowY = 0, nowW = 0, nowH = 0;
    SDL_GetWindowPosition(window_, &nowX, &nowY);
    SDL_GetWindowSize(window_, &nowW, &nowH);
    if (nowX == x && nowY == y && nowW == w && nowH == h) return true;
    SDL_SetWindowSize(window_, w, h);
    SDL_SetWindowPosition(window_, x, y);
    return false;
}

void SdlBackend::coverDisplay() {
    // Desktop full screen is a request to the window manager; with none
    // running, the window would keep its size while the renderer already
    // drew for the whole display. So the window is also laid over the
    // display by hand, which every window system honours.
    SDL_Rect bounds;
    int display = SDL_GetWindowDisplayIndex(window_);
    if (display < 0 || SDL_GetDisplayBounds(display, &bounds) != 0) {
        logWarn(std::string("full screen: the display's size is unknown: ") + SDL_GetError());
        return;
    }
    const bool inFullScreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    // A window already in full screen takes no new size from SDL: it leaves
    // full screen for the move and comes back.
    if (inFullScreen) SDL_SetWindowFullscreen(window_, 0);
    SDL_SetWindowBordered(window_, SDL_FALSE);
    SDL_SetWindowPosition(window_, bounds.x, bounds.y);
    SDL_SetWindowSize(window_, bounds.w, bounds.h);
    if (inFullScreen) SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool SdlBackend::isFullScreen() const {
    return fullScreen_;
}

void SdlBackend::registerCursor(const std::string& name, const TexturePtr& picture, int hotX, int hotY) {
    if (!picture || picture->disposed()) return;
    const auto& d = picture->data();
    const Rect& r = picture->pixelRegion();
    int w = int(r.width), h = int(r.height);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            static_cast<std::uint32_t*>(s->pixels)[y * (s->pitch / 4) + x] =
                d->pixels[static_cast<std::size_t>(int(r.y) + y) * d->width + int(r.x) + x];
    SDL_Cursor* c = SDL_CreateColorCursor(s, hotX, hotY);
    SDL_FreeSurface(s);
    if (!c) return;
    if (auto it = cursors_.find(name); it != cursors_.end()) SDL_FreeCursor(it->second);
    cursors_[name] = c;
}

void SdlBackend::setCursor(const std::string& name) {
    auto it = cursors_.find(name);
    if (it != cursors_.end()) SDL_SetCursor(it->second);
}

double SdlBackend::realTimeMs() const {
    // Finer than a millisecond: a clock in whole ones makes the last wait
    // before a frame look like none, and the loop would spin through it.
    static const double perMs = double(SDL_GetPerformanceFrequency()) / 1000;
    return double(SDL_GetPerformanceCounter()) / perMs;
}

void SdlBackend::sleepMs(double ms) {
    if (ms > 0) std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(ms));
}

} // namespace platform
