#pragma once
#include <optional>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace platform {

// A container: draws its children in order, the last on top.
class Sprite : public DisplayObject {
public:
    Sprite();
    ~Sprite() override;

    // Adds on top. A child of another parent is taken from it first; a
    // child of this one moves to the top.
    template <class T> std::shared_ptr<T> addChild(std::shared_ptr<T> child) {
        addChildAt(child, numChildren());
        return child;
    }
    void addChildAt(const DisplayObjectPtr& child, int index);
    void removeChild(DisplayObject* child, bool dispose = false);
    void removeChildAt(int index, bool dispose = false);
    // Children from `begin` up to and including `end` (-1: the last).
    void removeChildren(int begin = 0, int end = -1, bool dispose = false);

    int numChildren() const { return int(children_.size()); }
    DisplayObject* getChildAt(int index) const;
    DisplayObjectPtr childAt(int index) const;
    DisplayObject* getChildByName(const std::string& name) const;
    int getChildIndex(const DisplayObject* child) const;
    void setChildIndex(DisplayObject* child, int index);
    void swapChildren(DisplayObject* a, DisplayObject* b);
    // True for this object and anything below it.
    bool contains(const DisplayObject* obj) const;
    // A copy of the list, safe to walk while children are added or removed.
    std::vector<DisplayObjectPtr> childrenSnapshot() const { return children_; }
    const std::vector<DisplayObjectPtr>& children() const { return children_; }

    // Clips drawing (and hits) to a rectangle in local coordinates.
    void setClipRect(std::optional<Rect> r) {
        clipRect_ = r;
        pictureChanged();
    }
    const std::optional<Rect>& clipRect() const { return clipRect_; }

    Rect localBounds() const override;
    DisplayObject* hitTest(Point local) override;
    void render(Painter& painter, const RenderState& state) override;
    void dispose() override;
    void broadcastEvent(Event& event) override;

private:
    std::vector<DisplayObjectPtr> children_;
    std::optional<Rect> clipRect_;
};

using SpritePtr = std::shared_ptr<Sprite>;

} // namespace platform
