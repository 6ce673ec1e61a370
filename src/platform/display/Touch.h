#pragma once
#include <memory>
#include <vector>

#include "platform/display/Event.h"
#include "platform/display/Geometry.h"

namespace platform {

class DisplayObject;

enum class TouchPhase { Hover, Began, Moved, Stationary, Ended };

// One finger (or the mouse). The target is where the touch began; it keeps
// the touch until it ends, wherever the finger goes.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Hover;
    double globalX = 0, globalY = 0;
    double previousGlobalX = 0, previousGlobalY = 0;
    int tapCount = 0;
    std::weak_ptr<DisplayObject> target;

    // The touch's position in `space`'s coordinates.
    Point getLocation(const DisplayObject* space) const;
    Point getPreviousLocation(const DisplayObject* space) const;
    bool isTouching(const DisplayObject* obj) const; // target is obj or inside it
};

class TouchEvent : public Event {
public:
    explicit TouchEvent(std::vector<Touch> touches) : Event(TOUCH, true), touches_(std::move(touches)) {}
    const std::vector<Touch>& touches() const { return touches_; }
    // A touch whose target is `obj` or one of its descendants, in `phase`
    // (any phase when none is given).
    const Touch* getTouch(const DisplayObject* obj) const;
    const Touch* getTouch(const DisplayObject* obj, TouchPhase phase) const;
    bool interactsWith(const DisplayObject* obj) const { return getTouch(obj) != nullptr; }

private:
    std::vector<Touch> touches_;
};

} // namespace platform
