#pragma once
#include <memory>
#include <string>

#include "platform/display/BlendMode.h"
#include "platform/display/EventDispatcher.h"
#include "platform/display/Geometry.h"
#include "platform/display/Painter.h"
#include "platform/runtime/Lifetime.h"
#include "platform/runtime/Redraw.h"

namespace platform {

class Sprite;
class Stage;
class Filter;

// A node of the display tree. Parents own their children (shared_ptr);
// the parent pointer is a plain back-pointer.
class DisplayObject : public EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject();
    ~DisplayObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }

    double x() const { return x_; }
    void setX(double v) { changeTo(x_, v); }
    double y() const { return y_; }
    void setY(double v) { changeTo(y_, v); }
    double scaleX() const { return scaleX_; }
    void setScaleX(double v) { changeTo(scaleX_, v); }
    double scaleY() const { return scaleY_; }
    void setScaleY(double v) { changeTo(scaleY_, v); }
    void setScale(double v) {
        changeTo(scaleX_, v);
        changeTo(scaleY_, v);
    }
    // Radians, clockwise (y grows downward).
    double rotation() const { return rotation_; }
    void setRotation(double radians);
    double pivotX() const { return pivotX_; }
    void setPivotX(double v) { changeTo(pivotX_, v); }
    double pivotY() const { return pivotY_; }
    void setPivotY(double v) { changeTo(pivotY_, v); }
    double alpha() const { return alpha_; }
    void setAlpha(double v);
    bool visible() const { return visible_; }
    void setVisible(bool v) { changeTo(visible_, v); }
    bool touchable() const { return touchable_; }
    void setTouchable(bool v) { touchable_ = v; }
    BlendMode blendMode() const { return blendMode_; }
    void setBlendMode(BlendMode m) { changeTo(blendMode_, m); }
    void setPosition(double px, double py) {
        changeTo(x_, px);
        changeTo(y_, py);
    }

    // Size of the bounds in the parent's space; setting it changes the scale.
    virtual double width() const;
    virtual void setWidth(double w);
    virtual double height() const;
    virtual void setHeight(double h);

    Sprite* parent() const { return parent_; }
    DisplayObject* root() const;
    Stage* stage() const;
    bool onStage() const { return stage() != nullptr; }

    // Local → parent.
    Matrix transformationMatrix() const;
    // Local → targetSpace (nullptr: the root's space, i.e. stage units).
    Matrix getTransformationMatrix(const DisplayObject* targetSpace) const;
    Rect getBounds(const DisplayObject* targetSpace) const;
    // Bounds in local coordinates, before this object's own transform.
    virtual Rect localBounds() const { return {}; }
    Point localToGlobal(Point p) const;
    Point globalToLocal(Point p) const;

    // The object under a local point, or nullptr. Invisible or untouchable
    // objects are never hit; transparency alone does not prevent a hit.
    virtual DisplayObject* hitTest(Point local);

    // Draws this object (filter, visibility and alpha already handled).
    virtual void render(Painter&, const RenderState&) {}
    // Draws this object in its parent's state: visibility, alpha, blend,
    // transform and filter.
    void renderIn(Painter& painter, const RenderState& parentState);

    void setFilter(std::shared_ptr<Filter> f) {
        filter_ = std::move(f);
        pictureChanged();
    }
    const std::shared_ptr<Filter>& filter() const { return filter_; }

    void removeFromParent(bool dispose = false);
    // Frees resources, listeners and children; ends the lifetime token so
    // pending callbacks of this object are dropped. Idempotent.
    virtual void dispose();
    bool isDisposed() const { return disposed_; }
    LifeToken lifeToken() const { return life_.token(); }

    void dispatchEvent(Event& event) override;
    // Sends a non-bubbling event to this object and every descendant.
    virtual void broadcastEvent(Event& event);

protected:
    friend class Sprite;
    // Sets a field that shows on screen; the window hears of a real change.
    template <class T> static void changeTo(T& field, const T& value) {
        if (field == value) return;
        field = value;
        pictureChanged();
    }
    void setParent(Sprite* p) { parent_ = p; }
    // An enter-frame listener added on the stage gets the stage's notice.
    void onListenerAdded(const std::string& type) override;

private:
    std::string name_;
    double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, pivotX_ = 0, pivotY_ = 0, alpha_ = 1;
    bool visible_ = true, touchable_ = true, disposed_ = false;
    BlendMode blendMode_ = BlendMode::Auto;
    Sprite* parent_ = nullptr;
    std::shared_ptr<Filter> filter_;
    Lifetime life_;
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

// Draws an object in its own way, e.g. through an off-screen picture that is
// processed before it reaches the target.
class Filter {
public:
    virtual ~Filter() = default;
    // Must draw `object` (object.render / its children) under `state`.
    virtual void render(DisplayObject& object, Painter& painter, const RenderState& state) = 0;
};

} // namespace platform
