/*
 * Breaks a string into lines for a bitmap font and turns them into glyph positions and line
 * rectangles inside a box. Text is measured in the font's native units and multiplied by size /
 * native size to reach box units, so line breaking receives the box width divided by that scale.
 * With auto scaling on, breaking and measuring repeat at smaller sizes until the text fits or the
 * size reaches its floor. Alignment and glyph placement then run once, on the lines of the last
 * pass.
 */
#include "platform/assets/BitmapTextLayout.h"

#include <algorithm>
#include <limits>

namespace platform {

namespace {
// Breaks into lines no wider than `width` (native units): at spaces, and
// inside a word only when it is wider than a whole line.
std::vector<std::u32string> breakLines(const BitmapFont& font, const std::u32string& text, double width) {
    std::vector<std::u32string> lines;
    std::u32string line;
    double lineWidth = 0;
    // Trailing spaces go before the line is stored, so they count neither in its width nor in its
    // alignment. An empty line is stored too, which is how blank lines and empty text keep their
    // height.
    auto flush = [&] {
        while (!line.empty() && line.back() == U' ')
            line.pop_back();
        lines.push_back(line);
        line.clear();
        lineWidth = 0;
    };
    auto append = [&](const std::u32string& piece) {
        line += piece;
        lineWidth += font.measure(piece);
    };
    std::size_t i = 0;
    for (;;) {
        std::size_t end = i;
        while (end < text.size() && text[end] == U' ')
            ++end;
        while (end < text.size() && text[end] != U' ' && text[end] != U'\n')
            ++end;
        std::u32string token = text.substr(i, end - i); // spaces, then a word
        // With 10 units per character and a width of 50, "ab cdef" stores "ab" first: " cdef"
        // would bring the line to 70. The leading space is then dropped and "cdef" starts the next
        // line.
        if (lineWidth + font.measure(token) > width && !line.empty()) {
            flush();
            token.erase(0, token.find_first_not_of(U' ') == std::u32string::npos
                               ? token.size()
                               : token.find_first_not_of(U' '));
        }
        if (lineWidth + font.measure(token) <= width) {
            append(token);
        } else {
            for (char32_t c : token) {
                if (lineWidth + font.glyph(c).advance > width && !line.empty()) flush();
                // Spaces at the start of a continued line are skipped, while those opening the
                // very first line stay as indentation.
                if (line.empty() && c == U' ' && !lines.empty()) continue;
                append(std::u32string(1, c));
            }
        }
        i = end;
        if (i >= text.size()) break;
        if (text[i] == U'\n') {
            flush();
            ++i;
        }
    }
    flush();
    return lines;
}
} // namespace

BitmapTextLayout layoutBitmapText(const BitmapFont& font, std::string_view utf8Text, double boxWidth,
                                  double boxHeight, const BitmapTextStyle& style) {
    const std::u32string text = decodeUtf8(utf8Text);
    const double inner = std::max(1.0, boxWidth - 2 * style.inset);
    BitmapTextLayout out;
    double size = std::max(1.0, style.size);
    std::vector<std::u32string> lines;
    for (;;) {
        const double scale = size / font.nativeSize();
        lines =
            breakLines(font, text, style.wordWrap ? inner / scale : std::numeric_limits<double>::infinity());
        double widest = 0;
        for (const auto& l : lines)
            widest = std::max(widest, font.measure(l) * scale);
        double height = double(lines.size()) * font.lineHeight() * scale;
        bool fits = widest <= inner + 0.5 && height <= boxHeight + 0.5;
        // A starting size of 4 or less ends the loop on its first pass and is kept, so 3 stays 3,
        // while 4.5 steps down to 4.
        if (!style.autoScale || fits || size <= 4) break;
        size = std::max(4.0, size - 1);
    }
    out.size = size;
    out.scale = size / font.nativeSize();
    const double lineHeight = font.lineHeight() * out.scale;
    const double blockHeight = double(lines.size()) * lineHeight;
    // A block taller than its box overflows evenly when centred: 60 in a box of 40 starts at -10.
    double top = style.vAlign == TextVAlign::Top      ? 0
                 : style.vAlign == TextVAlign::Bottom ? boxHeight - blockHeight
                                                      : (boxHeight - blockHeight) / 2;
    bool any = false;
    for (const auto& l : lines) {
        double w = font.measure(l) * out.scale;
        double left = style.align == TextAlign::Left    ? style.inset
                      : style.align == TextAlign::Right ? boxWidth - style.inset - w
                                                        : (boxWidth - w) / 2;
        Rect r{left, top, w, lineHeight};
        out.lines.push_back(r);
        if (w > 0) {
            out.bounds = any ? out.bounds.united(r) : r;
            any = true;
        }
        double pen = left;
        for (char32_t c : l) {
            const BitmapFont::Glyph& g = font.glyph(c);
            if (c != U' ')
                out.glyphs.push_back({&g, pen + g.offsetX * out.scale, top + g.offsetY * out.scale});
            // A space places no glyph but still moves the pen.
            pen += g.advance * out.scale;
        }
        top += lineHeight;
    }
    return out;
}

} // namespace platform
