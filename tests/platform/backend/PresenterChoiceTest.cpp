/*
 * Checks how frames get to the screen: which presenter follows from a renderer name and a GL name,
 * what the log line says of that choice, and whether a device folder shows a graphics device. The
 * first two depend on their arguments alone, so fixed strings cover them. The last looks at the
 * file system, so its test builds a throwaway folder tree for each row and removes it at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/backend/PresenterChoice.h"

using namespace platform;

// Which way frames reach the screen, for the renderers SDL and the GL name.
TEST(PresenterChoice, AGlDrawnOnTheProcessorGivesWayToTheWindowsFramebuffer) {
    struct Case {
        const char* renderer;
        const char* gl;
        Presenter expected;
    } cases[] = {
        {"opengl", "llvmpipe (LLVM 15.0.6, 256 bits)", Presenter::WindowFramebuffer},
        {"opengl", "softpipe", Presenter::WindowFramebuffer},
        {"opengles2", "Mesa OffScreen / Software Rasterizer", Presenter::WindowFramebuffer},
        {"opengl", "Gallium 0.4 on SWRAST", Presenter::WindowFramebuffer},
        {"OpenGL", "LLVMPIPE (LLVM 11)", Presenter::WindowFramebuffer},
        {"software", "", Presenter::WindowFramebuffer},
        {"opengl", "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", Presenter::Accelerated},
        {"opengl", "NVIDIA GeForce RTX 3060/PCIe/SSE2", Presenter::Accelerated},
        {"opengles2", "AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)", Presenter::Accelerated},
        {"opengl", "", Presenter::Accelerated},        // a GL that says nothing of itself keeps its renderer
        {"direct3d11", "", Presenter::Accelerated},    // no GL to ask
        {"metal", "llvmpipe", Presenter::Accelerated}, // the string is a GL's, and this is no GL
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.renderer) + " / " + c.gl);
        // Letter case must not matter: "LLVMPIPE" counts as "llvmpipe" does. The Radeon row has
        // "LLVM" in its name and must stay accelerated, so a match on that word alone would be too
        // wide.
        EXPECT_EQ(choosePresenter(c.renderer, c.gl), c.expected);
    }
}

TEST(PresenterChoice, TheLogLineNamesThePresenterAndWhatWasFound) {
    const std::string soft =
        describePresenter(Presenter::WindowFramebuffer, "opengl", "llvmpipe (LLVM 15.0.6)");
    EXPECT_NE(soft.find("its own framebuffer"), std::string::npos) << soft;
    EXPECT_NE(soft.find("llvmpipe"), std::string::npos) << soft;
    const std::string gpu = describePresenter(Presenter::Accelerated, "opengl", "NVIDIA GeForce");
    EXPECT_NE(gpu.find("accelerated renderer (opengl, GL NVIDIA GeForce)"), std::string::npos) << gpu;
}

// A machine without a graphics device has only processor-drawn GLs.
TEST(PresenterChoice, AGraphicsDeviceIsADrmNodeOrNvidias) {
    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time out of each other's folder.
    const fs::path dev = fs::temp_directory_path() / ("presenter-dev-" + std::to_string(getpid()));
    struct Case {
        const char* what;
        std::vector<const char*> files;
        bool present;
    } cases[] = {
        {"nothing", {}, false},
        {"an empty dri folder", {"dri/"}, false},
        {"other devices only", {"dri/by-path/", "fb0", "input/"}, false},
        {"a render node", {"dri/renderD128"}, true},
        {"a card", {"dri/card0"}, true},
        {"NVIDIA's device", {"nvidia0"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A node left from the row before would make this one pass or fail wrongly. On the first
        // row there is nothing to remove, which is no error.
        fs::remove_all(dev);
        fs::create_directories(dev);
        for (const std::string f : c.files) {
            if (f.back() == '/') {
                fs::create_directories(dev / f);
            } else {
                // An ofstream makes no folders, so "dri/card0" needs "dri" first. The node is an
                // ordinary file, so the check has to accept it by its name.
                fs::create_directories((dev / f).parent_path());
                std::ofstream(dev / f).put('\0');
            }
        }
        EXPECT_EQ(graphicsDevicePresent(dev.string()), c.present);
    }
    fs::remove_all(dev);
}
