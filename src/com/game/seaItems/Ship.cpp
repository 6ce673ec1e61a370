#include "com/game/seaItems/Ship.h"

#include "platform/tween/Tween.h"

namespace {
constexpr double MARKER_LIFT = 50; // a marker stands above its point
} // namespace

void Ship::doSelected(bool selected) {
    glowing = selected;
}

void Ship::doMoveTo(platform::Point point, double seconds) {
    platform::Tween::killTweensOf(this);
    const double destY = point.y - MARKER_LIFT;
    if (seconds <= 0) {
        setPosition(point.x, destY);
        return;
    }
    platform::Tween::to(*this, seconds, {{"x", point.x}, {"y", destY}}, "linear");
}
