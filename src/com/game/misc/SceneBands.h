#pragma once
#include <memory>

namespace platform {
class Image;
class Sprite;
} // namespace platform

// A scene's picture carried on past its top or bottom where the display is
// taller than the stage, made from the picture's own edge so the scene reads
// as one: its top row stretched up (open sky); below, its lowest strip
// mirrored and melting into that strip's mean shade, which darkens toward
// the bottom (ground, with no tuft or stone repeated). Each band is built in
// the picture's parent's space and laid just above the picture there; a
// picture that already reaches that far gets none.
struct SceneBands {
    // Up to `top` in the parent's space.
    static std::shared_ptr<platform::Image> skyAbove(platform::Image& picture, double top);
    // Down to `bottom` in the parent's space.
    static std::shared_ptr<platform::Sprite> groundBelow(platform::Image& picture, double bottom);

    // Texture pixels left out at an edge: a rasterised picture's edge is
    // soft, and its last rows are blended with the clear pixels past them.
    static constexpr int SOFT_EDGE = 6;
    // How tall, in texture pixels, the strip mirrored below is.
    static constexpr int GROUND_STRIP = 48;
    // How far, in the parent's units, the shade laps over the mirrored strip.
    static constexpr double OVERLAP = 2;
    // The shade's steps from the strip down to the bottom, and how much
    // darker it is there.
    static constexpr int DARKENING_ROWS = 64;
    static constexpr double DARKEST = 0.3;
};
