/*
 * Keeps an ordered list of children, later ones drawn over earlier ones, and passes drawing,
 * touches, bounds and broadcasts down through it. The list owns a share of each child, and the
 * child points back to its parent, so both ends have to change together. Adding attaches the child
 * before its events go out, while removing sends them first and detaches afterwards. Listeners may
 * change the tree in between, so removal and broadcasting hold references of their own.
 */
#include "platform/display/Sprite.h"

#include <algorithm>

#include "platform/display/Stage.h"
#include "platform/runtime/Errors.h"

namespace platform {

Sprite::Sprite() = default;
Sprite::~Sprite() {
    // Children held elsewhere outlive this sprite and would be left pointing at a dead parent.
    for (auto& c : children_)
        c->setParent(nullptr);
}

void Sprite::addChildAt(const DisplayObjectPtr& child, int index) {
    if (!child) throw NullReferenceError("addChild of an empty object");
    if (child.get() == this) throw RuntimeError(2024, "an object cannot be added as a child of itself");
    // Adding an ancestor would close a ring, and walks along parent() would never end.
    for (Sprite* p = parent(); p; p = p->parent())
        if (p == child.get())
            throw RuntimeError(2150, "an object cannot be added as a child of its own child");
    if (child->parent() == this) {
        int from = getChildIndex(child.get());
        index = std::clamp(index, 0, numChildren());
        // Taking the child out shifts later ones down by one. With A, B, C, adding A at 2 becomes
        // 1 and gives B, A, C. A move within the same parent sends no events.
        if (index > from) --index;
        if (index == from) return; // where it is already: nothing changes
        children_.erase(children_.begin() + from);
        children_.insert(children_.begin() + index, child);
        pictureChanged();
        return;
    }
    if (child->parent()) child->parent()->removeChild(child.get(), false);
    // Clamped only after the removal above, whose listeners may have changed this list too.
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, child);
    child->setParent(this);
    pictureChanged();
    if (Stage* s = stage()) s->listEnterFrameListenersIn(*child);
    child->dispatchEventWith(Event::ADDED, true);
    if (onStage()) {
        Event e(Event::ADDED_TO_STAGE);
        child->broadcastEvent(e);
    }
}

// Passes quietly over an object that is not a child, where removeChildAt throws for a bad index.
void Sprite::removeChild(DisplayObject* child, bool dispose) {
    int i = getChildIndex(child);
    if (i >= 0) removeChildAt(i, dispose);
}

void Sprite::removeChildAt(int index, bool dispose) {
    if (index < 0 || index >= numChildren()) throw RuntimeError(2006, "child index out of range");
    DisplayObjectPtr child = children_[index]; // keeps it alive through the events
    child->dispatchEventWith(Event::REMOVED, true);
    if (onStage()) {
        Event e(Event::REMOVED_FROM_STAGE);
        child->broadcastEvent(e);
    }
    // A listener may have moved or removed it already.
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end()) {
        children_.erase(it);
        child->setParent(nullptr);
        pictureChanged();
    }
    if (dispose) child->dispose();
}

void Sprite::removeChildren(int begin, int end, bool dispose) {
    // `end` is inclusive; a negative or too large one means the last child.
    if (end < 0 || end >= numChildren()) end = numChildren() - 1;
    // Backwards, so that a removal does not shift the children still to come; the size is tested
    // again because listeners may remove more.
    for (int i = end; i >= begin && i < numChildren(); --i)
        removeChildAt(i, dispose);
}

DisplayObject* Sprite::getChildAt(int index) const {
    return index >= 0 && index < numChildren() ? children_[index].get() : nullptr;
}

DisplayObjectPtr Sprite::childAt(int index) const {
    return index >= 0 && index < numChildren() ? children_[index] : nullptr;
}

DisplayObject* Sprite::getChildByName(const std::string& n) const {
    for (auto& c : children_)
        if (c->name() == n) return c.get();
    return nullptr;
}

int Sprite::getChildIndex(const DisplayObject* child) const {
    for (int i = 0; i < numChildren(); ++i)
        if (children_[i].get() == child) return i;
    return -1;
}

void Sprite::setChildIndex(DisplayObject* child, int index) {
    int from = getChildIndex(child);
    if (from < 0) throw RuntimeError(2025, "not a child of this object");
    auto keep = children_[from];
    children_.erase(children_.begin() + from);
    // Here the index is the final place, counted without the child: with A, B, C, moving A to 1
    // gives B, A, C, where addChildAt with 1 would leave it.
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, keep);
    if (index != from) pictureChanged();
}

void Sprite::swapChildren(DisplayObject* a, DisplayObject* b) {
    int ia = getChildIndex(a), ib = getChildIndex(b);
    if (ia < 0 || ib < 0) throw RuntimeError(2025, "not a child of this object");
    std::swap(children_[ia], children_[ib]);
    pictureChanged();
}

bool Sprite::contains(const DisplayObject* obj) const {
    // Starts at the object itself, so a sprite contains itself; null gives false.
    for (const DisplayObject* o = obj; o; o = o->parent())
        if (o == this) return true;
    return false;
}

Rect Sprite::localBounds() const {
    bool any = false;
    Rect r;
    for (auto& c : children_) {
        Rect b = c->transformationMatrix().transformRect(c->localBounds());
        // The first box is taken as it is; uniting it with the empty starting rectangle could pull
        // in the origin.
        r = any ? r.united(b) : b;
        any = true;
    }
    if (clipRect_) r = any ? r.intersected(*clipRect_) : Rect{clipRect_->x, clipRect_->y, 0, 0};
    return r;
}

DisplayObject* Sprite::hitTest(Point local) {
    if (!visible() || !touchable()) return nullptr;
    if (clipRect_ && !clipRect_->contains(local)) return nullptr;
    // Last to first, so the child drawn on top gets the touch. The sprite itself is never the
    // answer, only something beneath it.
    for (int i = numChildren() - 1; i >= 0; --i) {
        DisplayObject* c = children_[i].get();
        // A child flattened to nothing (scale 0) is not drawn, and neither it
        // nor anything under it takes a touch.
        std::optional<Matrix> toChild = c->transformationMatrix().inverted();
        if (!toChild) continue;
        if (DisplayObject* hit = c->hitTest(toChild->transform(local))) return hit;
    }
    return nullptr;
}

void Sprite::render(Painter& painter, const RenderState& state) {
    if (clipRect_) painter.pushClip(state.matrix.transformRect(*clipRect_));
    // Index loop: a child removed while drawing simply ends the walk early.
    for (std::size_t i = 0; i < children_.size(); ++i) {
        // A reference of its own keeps the child alive if drawing it removes it from the list.
        DisplayObjectPtr c = children_[i];
        c->renderIn(painter, state);
    }
    if (clipRect_) painter.popClip();
}

void Sprite::dispose() {
    if (isDisposed()) return;
    // Moved out first, so nothing that a child's disposal sets off can disturb the list being
    // walked.
    auto kids = std::move(children_);
    children_.clear();
    for (auto& c : kids) {
        c->setParent(nullptr);
        c->dispose();
    }
    DisplayObject::dispose();
}

void Sprite::broadcastEvent(Event& event) {
    // A listener may drop the last outside reference to this sprite, whose members are still
    // needed below.
    auto keep = weak_from_this().lock();
    auto kids = children_; // taken before our own listeners may add children
    DisplayObject::broadcastEvent(event);
    // Children that listeners took away are passed over, and ones they added are not in the copy;
    // addChildAt has already told those about the stage.
    for (auto& c : kids)
        if (c->parent() == this) c->broadcastEvent(event);
}

} // namespace platform
