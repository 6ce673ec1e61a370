#pragma once
#include <algorithm>

namespace platform {

// Where a new window goes on the part of the display that applications may
// use (the display less its panels and docks), allowing for the frame a
// window manager draws around it: the asked size, or the largest of its
// shape that fits, centred on that area. Window managers differ on what the
// asked position places, the window or its frame, so the room for the title
// bar is kept on both sides of the window's top.
struct WindowFit {
    int x = 0, y = 0, width = 0, height = 0;

    // The room a window manager's title bar and borders take.
    static constexpr int FRAME_TOP = 32, FRAME_SIDES = 8;

    static WindowFit into(int wantedWidth, int wantedHeight, int areaX, int areaY, int areaWidth,
                          int areaHeight) {
        WindowFit fit;
        const int roomW = std::max(1, areaWidth - 2 * FRAME_SIDES);
        const int roomH = std::max(1, areaHeight - 2 * FRAME_TOP - FRAME_SIDES);
        const double scale = std::min({1.0, double(roomW) / wantedWidth, double(roomH) / wantedHeight});
        fit.width = std::max(1, int(wantedWidth * scale));
        fit.height = std::max(1, int(wantedHeight * scale));
        fit.x = areaX + FRAME_SIDES + (roomW - fit.width) / 2;
        fit.y = areaY + FRAME_TOP + (roomH - fit.height) / 2;
        return fit;
    }
};

} // namespace platform
