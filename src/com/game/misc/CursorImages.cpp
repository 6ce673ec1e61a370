/*
 * Turns two pictures written as rows of characters into textures, one for each cursor. The two
 * functions keep their rows in static tables and pass them with two colours to fromRows, which
 * fills a new pixel buffer on every call, so a caller that wants to reuse a cursor should keep the
 * pointer it got.
 */
#include "com/game/misc/CursorImages.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {
// '#' outline, 'o' fill, '.' a second fill (sand, steel), ' ' transparent.
platform::TexturePtr fromRows(const std::vector<std::string>& rows, std::uint32_t fill,
                              std::uint32_t second) {
    const int h = static_cast<int>(rows.size());
    // The first row sets the width, so the table must hold at least one row. Characters beyond
    // that width are dropped, and a shorter row leaves the rest of its pixels transparent.
    const int w = static_cast<int>(rows.front().size());
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w * h), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w && x < static_cast<int>(rows[y].size()); ++x) {
            // Pixels lie row after row: in a picture 16 wide, x 3 of row 2 is entry 35.
            std::uint32_t& p = pixels[static_cast<std::size_t>(y * w + x)];
            switch (rows[y][x]) {
            case '#':
                p = 0xFF1A1208;
                break;
            case 'o':
                // The colours arrive without a top byte; the OR makes them opaque, so 0xE8D7A8
                // becomes 0xFFE8D7A8.
                p = 0xFF000000 | fill;
                break;
            case '.':
                p = 0xFF000000 | second;
                break;
            default:
                break;
            }
        }
    return platform::Texture::fromPixels(w, h, std::move(pixels));
}
} // namespace

platform::TexturePtr CursorImages::MouseCursorImage() {
    static const std::vector<std::string> rows = {
        "##              ", "#o#             ", "#oo#            ", "#ooo#           ",
        "#oooo#          ", "#ooooo#         ", "#oooooo#        ", "#ooooooo#       ",
        "#oooooooo#      ", "#ooooo.###      ", "#oo#oo.#        ", "#o# #oo.#       ",
        "##  #oo.#       ", "     #oo.#      ", "      #oo#      ", "       ##       ",
    };
    return fromRows(rows, 0xE8D7A8, 0xB08A3C);
}

platform::TexturePtr CursorImages::MouseCursorHourglassImage() {
    static const std::vector<std::string> rows = {
        "############    ", "#oooooooooo#    ", " #........#     ", " #o......o#     ",
        "  #o....o#      ", "   #o..o#       ", "    #..#        ", "    #oo#        ",
        "   #oo.o#       ", "  #oo..oo#      ", " #oo....oo#     ", " #o......o#     ",
        "#oooooooooo#    ", "############    ", "                ", "                ",
    };
    return fromRows(rows, 0xE8D7A8, 0xC9A24A);
}
