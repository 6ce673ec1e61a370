#pragma once

// Reads a clip's text field as the eye does: the clip's frame is drawn with
// the field and without it, the pixels that differ are the letters' ink, and
// the pixels beneath them in the drawing without the field are its backdrop.
// The contrast of the letters' colours against that backdrop says whether
// the words can be read; the ink's box says where they stand.

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/assets/Clip.h"

namespace inktest {

// Relative luminance of 0xRRGGBB, as for screen contrast.
inline double luminance(std::uint32_t rgb) {
    auto channel = [](int v) {
        const double c = v / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel((rgb >> 16) & 0xFF) + 0.7152 * channel((rgb >> 8) & 0xFF) +
           0.0722 * channel(rgb & 0xFF);
}

inline double contrast(double la, double lb) {
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct InkReading {
    int inkPixels = 0;
    // The letters against what lies beneath them: the fill's contrast, or for
    // outlined letters the outline's when it parts the fill from the backdrop.
    double contrast = 0;
    platform::Rect inkBox; // in the clip's units
};

class InkOnBackdrop {
public:
    // Pixels per clip unit of the drawings: fine enough for small letters.
    static constexpr double SCALE = 2;

    static InkReading read(platform::Clip& clip, const std::string& field, double scale = SCALE) {
        platform::ClipText* text = clip.text(field);
        if (!text) return {};
        const bool wasVisible = text->visible;
        Comparison reading = compare(clip, scale, [&](bool shown) { text->visible = shown; });
        text->visible = wasVisible;
        if (reading.inkPixels == 0) return reading;
        const double fill = luminance(text->color);
        reading.contrast = contrast(fill, reading.backdrop);
        if (text->outlineWidth >= 1) {
            const double outline = luminance(text->outlineColor);
            reading.contrast = std::max(
                reading.contrast, std::min(contrast(outline, reading.backdrop), contrast(fill, outline)));
        }
        return reading;
    }

    // Where a named part draws on its clip (its contrast is not read).
    static InkReading readPart(platform::Clip& clip, const std::string& path, double scale = SCALE) {
        platform::Clip* part = clip.part(path);
        if (!part) return {};
        const bool wasVisible = part->visible();
        InkReading reading = compare(clip, scale, [&](bool shown) { part->setVisible(shown); });
        part->setVisible(wasVisible);
        return reading;
    }

private:
    struct Comparison : InkReading {
        double backdrop = 0; // median luminance beneath the ink
    };

    template <typename Show> static Comparison compare(platform::Clip& clip, double scale, Show show) {
        Comparison reading;
        const platform::Rect area = clip.bounds();
        const int w = int(std::ceil(area.width * scale)) + 2, h = int(std::ceil(area.height * scale)) + 2;
        const platform::Matrix toCanvas{scale, 0, 0, scale, -area.x * scale + 1, -area.y * scale + 1};
        show(true);
        const std::vector<std::uint32_t> with = draw(clip, toCanvas, w, h);
        show(false);
        const std::vector<std::uint32_t> without = draw(clip, toCanvas, w, h);

        std::vector<double> beneath;
        double left = w, top = h, right = 0, bottom = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const std::size_t i = std::size_t(y) * w + x;
                if (with[i] == without[i]) continue;
                beneath.push_back(luminance(opaque(without[i])));
                left = std::min<double>(left, x), right = std::max<double>(right, x + 1);
                top = std::min<double>(top, y), bottom = std::max<double>(bottom, y + 1);
            }
        reading.inkPixels = int(beneath.size());
        if (beneath.empty()) return reading;
        std::nth_element(beneath.begin(), beneath.begin() + beneath.size() / 2, beneath.end());
        reading.backdrop = beneath[beneath.size() / 2];
        reading.inkBox = {(left - 1) / scale + area.x, (top - 1) / scale + area.y, (right - left) / scale,
                          (bottom - top) / scale};
        return reading;
    }

    static std::vector<std::uint32_t> draw(const platform::Clip& clip, const platform::Matrix& toCanvas,
                                           int w, int h) {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        cairo_t* cr = cairo_create(surface);
        clip.draw(cr, toCanvas);
        cairo_surface_flush(surface);
        std::vector<std::uint32_t> pixels(std::size_t(w) * h);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        for (int y = 0; y < h; ++y)
            std::copy_n(reinterpret_cast<const std::uint32_t*>(data + y * stride), w, pixels.begin() + y * w);
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
        return pixels;
    }

    // Premultiplied ARGB to 0xRRGGBB; a bare spot reads as black.
    static std::uint32_t opaque(std::uint32_t argb) {
        const int a = int(argb >> 24);
        if (a == 0) return 0;
        auto un = [a](int c) { return std::min(255, c * 255 / a); };
        return std::uint32_t(un((argb >> 16) & 0xFF) << 16 | un((argb >> 8) & 0xFF) << 8 | un(argb & 0xFF));
    }
};

} // namespace inktest
