/*
 * Gives tests a scratch art folder with a log capture, plus a small cairo picture whose pixels can
 * be counted. Both types tie setup and cleanup to their own lifetime.
 */
#pragma once
#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/assets/AssetLibrary.h"
#include "platform/runtime/Log.h"
#include "support/TestPaths.h"

namespace cliptest {

// A folder of art files of the test's own, and the warnings logged meanwhile.
struct ArtFolder {
    std::filesystem::path dir = testsupport::makeTempDir("art");
    std::vector<std::string> warnings;
    platform::LogSink previous;

    ArtFolder() {
        platform::AssetLibrary::setArtFolder(dir);
        // The sink captures this object's address, so the object has to stay in place while the
        // sink is installed.
        previous = platform::setLogSink([this](platform::LogLevel level, const std::string& m) {
            if (level == platform::LogLevel::Warn) warnings.push_back(m);
        });
    }
    ~ArtFolder() {
        // Goes first: once the members are destroyed, a late warning would be pushed into a dead
        // vector.
        platform::setLogSink(previous);
        platform::AssetLibrary::setArtFolder({});
        std::filesystem::remove_all(dir);
    }
    void write(const std::string& name, const std::string& svg) {
        std::ofstream(dir / (name + ".svg")) << svg;
    }
};

// A transparent picture to draw into, and its pixels (premultiplied ARGB).
struct Canvas {
    // Members initialise in declaration order, and the context is created from the surface, so the
    // surface must come first.
    cairo_surface_t* surface;
    cairo_t* cr;
    Canvas(int w, int h)
        : surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h)), cr(cairo_create(surface)) {}
    ~Canvas() {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    std::uint32_t at(int x, int y) {
        // Cairo may hold back drawing; the flush makes the memory current before it is read
        // directly.
        cairo_surface_flush(surface);
        // The stride counts bytes and may exceed width * 4, so the row is found on the byte
        // pointer before the cast to 32-bit pixels.
        auto* row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
        return reinterpret_cast<std::uint32_t*>(row)[x];
    }
    int alpha(int x, int y) { return int(at(x, y) >> 24); }
    // Counts each pixel with any alpha at all, so a faint edge of alpha 1 counts as much as a
    // solid one.
    int opaqueCount() {
        int n = 0;
        for (int y = 0; y < cairo_image_surface_get_height(surface); ++y)
            for (int x = 0; x < cairo_image_surface_get_width(surface); ++x)
                n += alpha(x, y) > 0;
        return n;
    }
};

inline std::string svg(const std::string& body) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\">" + body + "</svg>";
}

} // namespace cliptest
