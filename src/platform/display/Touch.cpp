/*
 * Answers where a touch is and whom it concerns, by converting stage positions into an object's
 * space and by climbing from the target through its parents.
 */
#include "platform/display/Touch.h"

#include "platform/display/DisplayObject.h"
#include "platform/display/Sprite.h"

namespace platform {

Point Touch::getLocation(const DisplayObject* space) const {
    return space ? space->globalToLocal({globalX, globalY}) : Point{globalX, globalY};
}

Point Touch::getPreviousLocation(const DisplayObject* space) const {
    return space ? space->globalToLocal({previousGlobalX, previousGlobalY})
                 : Point{previousGlobalX, previousGlobalY};
}

bool Touch::isTouching(const DisplayObject* obj) const {
    // The lock keeps the target alive during the climb. A target already gone gives null, so the
    // touch matches nothing.
    auto t = target.lock();
    for (const DisplayObject* o = t.get(); o; o = o->parent())
        if (o == obj) return true;
    return false;
}

const Touch* TouchEvent::getTouch(const DisplayObject* obj) const {
    // The first match in list order wins, and the pointer leads into the event's own list, so it
    // must not outlive the event.
    for (const Touch& t : touches_)
        if (t.isTouching(obj)) return &t;
    return nullptr;
}

const Touch* TouchEvent::getTouch(const DisplayObject* obj, TouchPhase phase) const {
    for (const Touch& t : touches_)
        if (t.phase == phase && t.isTouching(obj)) return &t;
    return nullptr;
}

} // namespace platform
