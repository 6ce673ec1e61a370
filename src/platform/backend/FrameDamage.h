#pragma once
#include <cstdint>
#include <vector>

#include "platform/display/DrawRecorder.h"
#include "platform/display/Geometry.h"
#include "platform/runtime/Viewport.h"

namespace platform {

class Painter;
class Stage;

// Which parts of a window that keeps its picture a new frame must redraw.
// The frame's draw calls are recorded (nothing drawn) and compared with
// those of the frame the window shows: a call that came, went, changed or
// moved in the order of drawing damages the pixels it covers, old and new;
// a call that stayed as it was damages nothing. A change that cannot be
// placed (the window lost its picture, another size, another stage colour)
// damages the whole frame.
class FrameDamage {
public:
    struct Result {
        bool whole = false;
        // Whole-pixel areas to redraw, apart from one another; empty and
        // not whole: the picture is as the window shows it.
        std::vector<Rect> areas;
        bool nothing() const { return !whole && areas.empty(); }
    };

    // At most this many areas; more are merged.
    static constexpr std::size_t MAX_AREAS = 4;
    // Areas covering more of the window than this are drawn as one frame.
    static constexpr double WHOLE_SHARE = 0.6;

    // Records the stage's next frame through `painter` and compares it with
    // the frame shown, which it then becomes. `wholePixels`: the window's
    // renderer places upright pictures on whole pixels.
    Result next(Painter& painter, Stage& stage, const Viewport& viewport, bool wholePixels);
    // The window's picture is lost: the next frame is drawn whole.
    void invalidate() { valid_ = false; }

    // The comparison itself, for a frame's calls against the shown ones.
    static std::vector<Rect> compare(const std::vector<DrawCall>& shown, const std::vector<DrawCall>& next);
    // Merges areas to at most `maxAreas`, joining those that lose little by it.
    static std::vector<Rect> merge(std::vector<Rect> areas, std::size_t maxAreas);

    // The areas grown so that each indivisible call they reach lies wholly
    // in one of them.
    static std::vector<Rect> wholeIndivisible(const std::vector<DrawCall>& calls, std::vector<Rect> areas);

private:
    std::vector<DrawCall> shown_;
    bool valid_ = false;
    std::uint32_t color_ = 0;
    Matrix fit_;
    double width_ = 0, height_ = 0;
};

} // namespace platform
