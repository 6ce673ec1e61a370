#pragma once
#include <memory>
#include <vector>

namespace platform {
class Image;
struct Rect;
} // namespace platform

// The map picture's open sea carried on past its edges where the display
// reaches further than the picture (a tall or a very wide screen), so the
// map never ends in black however it is scrolled. Each band is made from the
// picture's own sea just inside its framed edge (the colour of each column,
// or row, there, stretched outwards), built in the picture's parent's space
// and laid just above the picture, over its frame; an edge of the picture
// that already reaches that far gets none.
struct MapSeaBands {
    // Bands out to `reach`, a box in the picture's parent's space.
    static std::vector<std::shared_ptr<platform::Image>> layOut(platform::Image& picture,
                                                                const platform::Rect& reach);

    // How far in from the picture's edge, in its own units, the frame ends
    // and the open sea begins; the band covers the frame.
    static constexpr double FRAME = 16;
    // The lines of open sea looked at, in the picture's units past the
    // frame: each takes its middle colour of them, so a wave crossing one
    // line leaves no streak.
    static constexpr double SEA_FROM = 1, SEA_TO = 7;
    static constexpr int SEA_LINES = 5;
};
