/*
 * Works out the viewport from stored sizes, as no real window exists.
 */
#include "platform/backend/HeadlessBackend.h"

namespace platform {

HeadlessBackend::HeadlessBackend(double w, double h, double displayW, double displayH)
    : width_(w > 0 ? w : 1024), height_(h > 0 ? h : 768), displayWidth_(displayW), displayHeight_(displayH) {}

Viewport HeadlessBackend::viewport() const {
    // Without a display size, full screen keeps the windowed size.
    if (fullScreen_ && displayWidth_ > 0 && displayHeight_ > 0)
        return Viewport::fit(displayWidth_, displayHeight_);
    return Viewport::fit(width_, height_);
}

} // namespace platform
