#include "platform/display/Stage.h"

#include <algorithm>

#include "platform/display/EnterFrameChanges.h"

namespace platform {

namespace {
bool sameObject(const std::weak_ptr<DisplayObject>& listed, const std::weak_ptr<DisplayObject>& object) {
    // By owner, so that a new object where an ended one lived is not taken
    // for it.
    return !listed.owner_before(object) && !object.owner_before(listed);
}
} // namespace

void Stage::listEnterFrameListener(DisplayObject& object) {
    if (&object == this) return; // the stage is always asked first
    std::weak_ptr<DisplayObject> weak = object.weak_from_this();
    if (weak.expired()) return; // not yet owned: it cannot be on a stage
    if (std::none_of(enterFrameListeners_.begin(), enterFrameListeners_.end(),
                     [&](const auto& listed) { return sameObject(listed, weak); })) {
        enterFrameListeners_.push_back(std::move(weak));
        noteEnterFrameChange();
    }
}

void Stage::listEnterFrameListenersIn(DisplayObject& subtree) {
    if (subtree.hasEventListener(Event::ENTER_FRAME)) listEnterFrameListener(subtree);
    if (const auto* sprite = dynamic_cast<const Sprite*>(&subtree))
        for (const DisplayObjectPtr& child : sprite->children())
            listEnterFrameListenersIn(*child);
}

std::vector<DisplayObjectPtr> Stage::enterFrameListeners() {
    std::vector<DisplayObjectPtr> found;
    enterFrameListeners(found);
    return found;
}

void Stage::enterFrameListeners(std::vector<DisplayObjectPtr>& found) {
    if (hasEventListener(Event::ENTER_FRAME))
        if (auto self = weak_from_this().lock()) found.push_back(std::move(self));
    std::erase_if(enterFrameListeners_, [&](const std::weak_ptr<DisplayObject>& listed) {
        DisplayObjectPtr o = listed.lock();
        // On this stage: its root is the stage itself (no cast needed).
        if (!o || o->isDisposed() || o->root() != this || !o->hasEventListener(Event::ENTER_FRAME))
            return true;
        found.push_back(std::move(o));
        return false;
    });
}

} // namespace platform
