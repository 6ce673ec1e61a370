#pragma once
#include <functional>
#include <memory>

#include "platform/display/Geometry.h"

typedef struct _cairo cairo_t;

namespace platform {

class Clip;

// Art drawn by code, for families drawn from parameters (figures by leader,
// troop and level; icons; province shapes). The parameters are the clip's
// frame and whatever the game writes into its parts and text fields.
class ClipPainter {
public:
    virtual ~ClipPainter() = default;
    virtual int totalFrames() const { return 1; }
    // Label of a frame (1-based), or "".
    virtual std::string frameLabel(int) const { return {}; }
    // Declares the clip's parts and text fields (Clip::addText, addPart).
    virtual void setUp(Clip&) {}
    // Bounds of the current frame in the clip's own coordinates.
    virtual Rect bounds(const Clip& clip) const = 0;
    // Draws the current frame in the context's current space (the clip's own),
    // text fields included.
    virtual void draw(const Clip& clip, cairo_t* cr) const = 0;
};

using ClipPainterFactory = std::function<std::unique_ptr<ClipPainter>()>;

} // namespace platform
