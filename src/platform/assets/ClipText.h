#pragma once
#include <cstdint>
#include <string>

#include "platform/display/Geometry.h"

namespace platform {

enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Top, Center, Bottom };

// A named text field of a clip: a box in the clip's coordinates that the game
// fills at run time. Whatever is written here is read back unchanged.
struct ClipText {
    std::string name;
    std::string text;
    bool visible = true;
    std::string font = "albertus20"; // a game font name or a face family
    double size = 20;                // units
    std::uint32_t color = 0xFFFFFF;  // 0xRRGGBB
    TextAlign align = TextAlign::Center;
    TextVAlign vAlign = TextVAlign::Center;
    bool bold = false;
    bool wordWrap = true;
    // Shrinks the text until it fits the box (never grows it).
    bool autoScale = true;
    std::uint32_t outlineColor = 0x000000;
    double outlineWidth = 0; // units; 0: no outline
    // The box, in the coordinates of `placement`.
    Rect box{0, 0, 100, 24};
    // Box coordinates → the clip's coordinates.
    Matrix placement;
};

} // namespace platform
