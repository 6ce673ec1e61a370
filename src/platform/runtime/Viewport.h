#pragma once
#include "platform/display/Geometry.h"

namespace platform {

// How the logical stage sits in the window. The stage is scaled uniformly to
// fit and centred; a window wider (or taller) than the stage's shape shows
// more of the world around it.
struct Viewport {
    double windowWidth = 1024, windowHeight = 768; // native pixels
    double stageWidth = 1024, stageHeight = 768;   // logical units
    double scale = 1;                              // pixels per unit
    double offsetX = 0, offsetY = 0;               // where stage (0,0) lands, in pixels

    static Viewport fit(double windowWidth, double windowHeight, double stageWidth = 1024,
                        double stageHeight = 768);

    // The window's edges in stage units.
    double screenLeft() const { return -offsetX / scale; }
    double screenTop() const { return -offsetY / scale; }
    double screenRight() const { return (windowWidth - offsetX) / scale; }
    double screenBottom() const { return (windowHeight - offsetY) / scale; }
    double screenWidthInStage() const { return windowWidth / scale; }
    double screenHeightInStage() const { return windowHeight / scale; }

    Point windowToStage(Point p) const { return {(p.x - offsetX) / scale, (p.y - offsetY) / scale}; }
    Matrix stageToWindow() const { return {scale, 0, 0, scale, offsetX, offsetY}; }
};

inline Viewport Viewport::fit(double ww, double wh, double sw, double sh) {
    Viewport v;
    v.windowWidth = ww > 0 ? ww : sw;
    v.windowHeight = wh > 0 ? wh : sh;
    v.stageWidth = sw;
    v.stageHeight = sh;
    v.scale = std::min(v.windowWidth / sw, v.windowHeight / sh);
    v.offsetX = (v.windowWidth - sw * v.scale) / 2;
    v.offsetY = (v.windowHeight - sh * v.scale) / 2;
    return v;
}

} // namespace platform
