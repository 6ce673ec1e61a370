#pragma once
#include <string>

#include "platform/assets/ClipPainter.h"

namespace platform {

// Stands in for a clip we have no art for yet: a warm panel with the clip's
// name and whatever texts the game wrote into it, so a screen stays usable
// and the gap is plain to see.
class PlaceholderPainter : public ClipPainter {
public:
    static constexpr double WIDTH = 160, HEIGHT = 90;

    explicit PlaceholderPainter(std::string label) : label_(std::move(label)) {}
    Rect bounds(const Clip& clip) const override;
    void draw(const Clip& clip, cairo_t* cr) const override;

private:
    std::string label_;
};

} // namespace platform
