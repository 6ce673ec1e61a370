/*
 * Places, draws and notifies a node through its chain of parents. getTransformationMatrix()
 * multiplies local matrices upward, and bounds, sizes and point conversions rest on it; renderIn()
 * works downward, handing matrix, alpha and blend mode on in the RenderState. The property setters
 * store through changeTo(), which reports only real changes.
 */
#include "platform/display/DisplayObject.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

namespace platform {

namespace {
// Points have no true place in a flattened space (an object at scale 0);
// they keep their offset from its origin, so conversions stay finite.
Matrix inverseForConversion(const Matrix& m) {
    if (std::optional<Matrix> inverse = m.inverted()) return *inverse;
    return {1, 0, 0, 1, -m.tx, -m.ty};
}
} // namespace

DisplayObject::DisplayObject() = default;
DisplayObject::~DisplayObject() = default;

void DisplayObject::setRotation(double r) {
    // Keep the angle in (-pi, pi], as callers compare rotations.
    constexpr double twoPi = 2 * std::numbers::pi;
    // Whole turns are taken off or added until the angle fits: 3/2 pi becomes -1/2 pi.
    while (r > std::numbers::pi)
        r -= twoPi;
    while (r <= -std::numbers::pi)
        r += twoPi;
    changeTo(rotation_, r);
}

void DisplayObject::setAlpha(double v) {
    changeTo(alpha_, std::clamp(v, 0.0, 1.0));
}

double DisplayObject::width() const {
    return getBounds(parent_).width;
}
double DisplayObject::height() const {
    return getBounds(parent_).height;
}

void DisplayObject::setWidth(double w) {
    double current = width();
    if (current != 0) {
        // Scales in proportion to the present width: 50 wide at scale 0.5, asked for 100, gives
        // scale 1.
        changeTo(scaleX_, scaleX_ * (w / current));
    } else {
        // A width of 0 gives no ratio to work from, so a nonzero request puts the scale at 1,
        // which lets an object squashed to nothing show again.
        changeTo(scaleX_, w == 0 ? 0.0 : 1.0);
    }
}

void DisplayObject::setHeight(double h) {
    double current = height();
    if (current != 0) {
        changeTo(scaleY_, scaleY_ * (h / current));
    } else {
        changeTo(scaleY_, h == 0 ? 0.0 : 1.0);
    }
}

DisplayObject* DisplayObject::root() const {
    const DisplayObject* o = this;
    while (o->parent_)
        o = o->parent_;
    return const_cast<DisplayObject*>(o);
}

Stage* DisplayObject::stage() const {
    // The cast gives nullptr when the topmost ancestor is not a Stage, which is how a detached
    // object is told.
    return dynamic_cast<Stage*>(root());
}

Matrix DisplayObject::transformationMatrix() const {
    // pivot, scale, rotate, translate
    double cs = std::cos(rotation_), sn = std::sin(rotation_);
    Matrix m{scaleX_ * cs, scaleX_ * sn, -scaleY_ * sn, scaleY_ * cs, x_, y_};
    // Shifts the origin so that the pivot lands on (x, y): with x 100, pivotX 10, scaleX 2 and no
    // rotation, tx is 80, and the pivot maps to 80 + 20 = 100.
    m.tx -= pivotX_ * m.a + pivotY_ * m.c;
    m.ty -= pivotX_ * m.b + pivotY_ * m.d;
    return m;
}

Matrix DisplayObject::getTransformationMatrix(const DisplayObject* target) const {
    if (target == this) return {};
    // Up to the root, then back down to the target.
    Matrix toRoot;
    for (const DisplayObject* o = this; o; o = o->parent_) {
        // A target among the ancestors ends the walk here, with no inverse needed.
        if (o == target) return toRoot;
        toRoot = toRoot.then(o->transformationMatrix());
    }
    if (!target) return toRoot;
    Matrix targetToRoot;
    for (const DisplayObject* o = target; o; o = o->parent_)
        targetToRoot = targetToRoot.then(o->transformationMatrix());
    return toRoot.then(inverseForConversion(targetToRoot));
}

Rect DisplayObject::getBounds(const DisplayObject* target) const {
    return getTransformationMatrix(target).transformRect(localBounds());
}

Point DisplayObject::localToGlobal(Point p) const {
    return getTransformationMatrix(nullptr).transform(p);
}
Point DisplayObject::globalToLocal(Point p) const {
    return inverseForConversion(getTransformationMatrix(nullptr)).transform(p);
}

DisplayObject* DisplayObject::hitTest(Point local) {
    if (!visible_ || !touchable_) return nullptr;
    return localBounds().contains(local) ? this : nullptr;
}

void DisplayObject::renderIn(Painter& painter, const RenderState& parentState) {
    // An object that cannot show is skipped with everything it would draw, before its filter is
    // run.
    if (!visible_ || alpha_ <= 0 || scaleX_ == 0 || scaleY_ == 0 || disposed_) return;
    RenderState state;
    state.matrix = transformationMatrix().then(parentState.matrix);
    // Alphas multiply down the tree: 0.5 inside 0.5 draws at 0.25.
    state.alpha = parentState.alpha * alpha_;
    state.blend = blendMode_ == BlendMode::Auto ? parentState.blend : blendMode_;
    if (filter_) {
        auto keep = filter_; // the filter may be replaced while drawing
        keep->render(*this, painter, state);
    } else {
        render(painter, state);
    }
}

void DisplayObject::removeFromParent(bool dispose) {
    if (parent_) {
        parent_->removeChild(this, dispose);
    } else if (dispose) {
        this->dispose();
    }
}

void DisplayObject::dispose() {
    if (disposed_) return;
    // Set before the steps below, so that a dispose() called again from one of them returns at
    // once.
    disposed_ = true;
    pictureChanged();
    removeEventListeners();
    filter_.reset();
    life_.end();
}

void DisplayObject::onListenerAdded(const std::string& type) {
    if (type != Event::ENTER_FRAME) return;
    if (Stage* s = stage()) s->listEnterFrameListener(*this);
}

void DisplayObject::dispatchEvent(Event& event) {
    if (!event.bubbles()) {
        // The lock gives an empty pointer, not an exception, for an object no shared_ptr owns.
        auto keep = weak_from_this().lock(); // a listener may drop the last owner
        EventDispatcher::dispatchEvent(event);
        return;
    }
    // The chain is fixed before any listener runs; owners are held so that a
    // listener removing an ancestor cannot free it under the walk.
    std::vector<DisplayObject*> chain;
    std::vector<std::shared_ptr<DisplayObject>> keep;
    for (DisplayObject* o = this; o; o = o->parent_) {
        chain.push_back(o);
        if (auto sp = o->weak_from_this().lock()) keep.push_back(std::move(sp));
    }
    setEventTarget(event);
    invokeListeners(event);
    // Starts at 1 because the object itself has had its turn; propagation is checked before each
    // ancestor, so a listener's stop takes effect from the next one up.
    for (std::size_t i = 1; i < chain.size() && !event.propagationStopped(); ++i)
        chain[i]->invokeListeners(event);
}

void DisplayObject::broadcastEvent(Event& event) {
    auto keep = weak_from_this().lock();
    setEventTarget(event);
    invokeListeners(event);
}

} // namespace platform
