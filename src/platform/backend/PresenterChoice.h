#pragma once
#include <string>
#include <string_view>

namespace platform {

// How a window's frames reach the screen.
enum class Presenter {
    // The renderer SDL found first: a GPU's, drawing on the graphics card.
    Accelerated,
    // SDL's software renderer straight into the window's own framebuffer
    // (shared memory with the X server where it can).
    WindowFramebuffer,
};

// A GL that rasterises on the processor (Mesa's llvmpipe, softpipe or
// swrast) draws the same pixels as the software renderer, only through
// several threads busy on every frame and some 57 MB of compiler; such a
// window is better served by its own framebuffer. A real GPU, or a GL that
// does not say what it is, keeps the accelerated renderer.
// `rendererName` is SDL's name of the renderer ("opengl", "software"...),
// `glRenderer` the GL's own GL_RENDERER string (empty where there is none).
Presenter choosePresenter(std::string_view rendererName, std::string_view glRenderer);

// True for a GL_RENDERER string of a GL drawn on the processor.
bool isSoftwareGl(std::string_view glRenderer);

// Whether `devRoot` (/dev) holds a graphics device a GL could drive: a DRM
// node (dri/card*, dri/renderD*) or NVIDIA's. Without one every GL draws on
// the processor, so the window asks none and its libraries never load.
bool graphicsDevicePresent(const std::string& devRoot = "/dev");

// For the log line at start: which presenter, through what (an empty
// `rendererName`: no accelerated renderer was tried).
std::string describePresenter(Presenter presenter, std::string_view rendererName,
                              std::string_view glRenderer);

} // namespace platform
