#pragma once
#include "platform/display/Texture.h"

// The game's two mouse cursors, drawn here pixel by pixel: the gauntlet
// pointer and the hourglass shown while a menu is on its way. Both have
// their hot spot at the top-left corner.
class CursorImages {
public:
    CursorImages() = delete;
    static platform::TexturePtr MouseCursorImage();
    static platform::TexturePtr MouseCursorHourglassImage();
};
