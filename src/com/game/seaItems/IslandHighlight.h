#pragma once

#include <cstdint>
#include <memory>

#include "platform/display/Sprite.h"
#include "platform/tween/Tween.h"

namespace platform {
class Image;
}

// The white hover highlight of one province, in map-local units. It rests
// transparent; hovering its province raises it, and it drops again when the
// touch ends there or when another province's highlight rises. It takes no
// touches and dies with the map's children.
class IslandHighlight : public platform::Sprite {
public:
    static constexpr double RAISED_ALPHA = 1, SETTLED_ALPHA = 0.5, FADE_SECONDS = 0.3;
    static constexpr std::uint32_t TINT = 0xFFFFFF;

    IslandHighlight(int iFrame, double xp, double yp);

    int itemFrame = 0; // the province id
    double xpos = 0, ypos = 0;
    std::shared_ptr<platform::Image> itemDisplayObject;

    // Raised, unless this province was the last one raised (or in a colossus mission).
    void itemSelected();
    void itemDeselected();

private:
    platform::TweenPtr fadeOut_;
    void onEnterFrame();
};
