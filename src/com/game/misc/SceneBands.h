#pragma once
#include <memory>

namespace platform {
class Image;
class Sprite;
} // namespace platform

// A scene's picture carried on past its top or bottom where the display is
// taller than the stage, made from the picture's own edge so the scene reads
// as one: its top row stretched up (open sky), its lowest strip mirrored
// down again and again (ground). Each band is built in the picture's
// parent's space and laid just above the picture there; a picture that
// already reaches that far gets none.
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
    // How far, in the parent's units, each copy laps over the one before.
    static constexpr double OVERLAP = 2;
};
