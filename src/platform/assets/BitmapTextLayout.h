#pragma once
#include <string_view>
#include <vector>

#include "platform/assets/BitmapFont.h"
#include "platform/assets/ClipText.h"
#include "platform/display/Geometry.h"

namespace platform {

struct BitmapTextStyle {
    double size = 20; // units; the font's native size draws it 1:1
    TextAlign align = TextAlign::Center;
    TextVAlign vAlign = TextVAlign::Center;
    bool wordWrap = true;
    // Shrinks the size a unit at a time (not below 4) until the text fits.
    bool autoScale = false;
    // Kept clear on the left and right (room for an outline).
    double inset = 0;
};

// Glyphs of a text laid out in a box: lines broken at spaces (and inside
// words too long for a line), aligned, in box units.
struct BitmapTextLayout {
    struct Placed {
        const BitmapFont::Glyph* glyph;
        double x, y; // the glyph picture's top-left
    };
    double size = 0;  // the size used (after any shrinking)
    double scale = 1; // size / native size
    std::vector<Placed> glyphs;
    std::vector<Rect> lines;
    Rect bounds; // of all lines
};

BitmapTextLayout layoutBitmapText(const BitmapFont& font, std::string_view utf8Text, double boxWidth,
                                  double boxHeight, const BitmapTextStyle& style);

} // namespace platform
