#pragma once
#include <functional>
#include <string_view>

namespace platform {

class DisplayObject;

// How a tween reads and writes one animated value.
struct TweenAccess {
    std::function<double()> get;
    std::function<void(double)> set;
    bool colour = false; // an 0xRRGGBB colour, tweened channel by channel
};

// The access to a display object's property by its name: x, y, scaleX,
// scaleY, rotation (radians), alpha, width, height, pivotX, pivotY, and
// color (or tint) of images and quads. Empty `get` for an unknown name.
TweenAccess displayProperty(DisplayObject& object, std::string_view name);

// Colour `from` moved toward `to` by `ratio`, each channel on its own.
double mixColours(double from, double to, double ratio);

} // namespace platform
