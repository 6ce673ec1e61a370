/*
 * Decides whether a window is drawn by an accelerated renderer or by SDL's software renderer, and
 * words that choice for the log. The device probe needs no renderer, so it can run before one
 * exists; the name tests take the strings of a renderer already made. Nothing is kept between
 * calls.
 */
#include "platform/backend/PresenterChoice.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace platform {

namespace {
std::string lowered(std::string_view s) {
    std::string out(s);
    // The lambda takes unsigned char because std::tolower is undefined for the negative values a
    // plain char above 0x7F may have.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}
} // namespace

bool isSoftwareGl(std::string_view glRenderer) {
    static constexpr std::array<std::string_view, 5> cpuRasterisers = {"llvmpipe", "softpipe", "swrast",
                                                                       "software rasterizer", "lavapipe"};
    const std::string name = lowered(glRenderer);
    // A substring search, since the name comes with other text around it: "llvmpipe (LLVM, 256
    // bits)" still matches. An empty string matches nothing and so counts as no software GL.
    return std::any_of(cpuRasterisers.begin(), cpuRasterisers.end(),
                       [&](std::string_view r) { return name.find(r) != std::string::npos; });
}

Presenter choosePresenter(std::string_view rendererName, std::string_view glRenderer) {
    const std::string name = lowered(rendererName);
    if (name == "software") return Presenter::WindowFramebuffer;
    // A prefix test, so "opengl" and "opengles2" both count. Other names, such as "vulkan", stay
    // accelerated whatever glRenderer says.
    const bool gl = name.rfind("opengl", 0) == 0;
    return gl && isSoftwareGl(glRenderer) ? Presenter::WindowFramebuffer : Presenter::Accelerated;
}

bool graphicsDevicePresent(const std::string& devRoot) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::exists(fs::path(devRoot) / "nvidia0", ec)) return true;
    // With the error_code overloads a missing or unreadable dri directory does not throw: ec is
    // set, the loop ends and the answer is false.
    for (fs::directory_iterator it(fs::path(devRoot) / "dri", ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.rfind("card", 0) == 0 || name.rfind("renderD", 0) == 0) return true;
    }
    return false;
}

std::string describePresenter(Presenter presenter, std::string_view rendererName,
                              std::string_view glRenderer) {
    if (rendererName.empty())
        return "the window draws through its own framebuffer with the software renderer, only where a frame "
               "changed (no graphics device, so no GL was asked)";
    std::string through = std::string(rendererName);
    if (!glRenderer.empty()) through += ", GL " + std::string(glRenderer);
    if (presenter == Presenter::Accelerated)
        return "the window draws through the accelerated renderer (" + through + ")";
    return "the window draws through its own framebuffer with the software renderer, only where a frame "
           "changed (found " +
           through + ")";
}

} // namespace platform
