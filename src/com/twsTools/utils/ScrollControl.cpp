/*
 * Moves one display object by touch, wheel and coasting speed, one step a frame. init binds the
 * listeners; after that the touch and wheel handlers only record intent, a drag goal in dx_ and
 * dy_ or a speed in vx and vy, and timeline alone writes the content's position. Each step works
 * out the speed, applies it, then pulls the content back inside its limits and zeroes the speed on
 * the axis that hit one. offset_ decides the mode: set means a finger is dragging, empty means
 * coasting. kill drops the listeners, and both onTouch and timeline do nothing once active_ is
 * false.
 */
#include "com/twsTools/utils/ScrollControl.h"

#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/Touch.h"
#include "platform/tween/Tween.h"

#include <cmath>

using platform::DisplayObject;
using platform::Event;
using platform::Point;
using platform::Rect;
using platform::TouchPhase;

ScrollControl::ScrollControl() = default;

ScrollControl::~ScrollControl() = default;

void ScrollControl::init(const std::shared_ptr<DisplayObject>& target, const std::string& type) {
    if (!target || !target->onStage()) return;
    platform::Stage* stage = target->stage();
    kill(); // a second init does not double the listeners

    target_ = target;
    type_ = type;
    // The viewport is the stage size at this moment, and a later change of stage size is not
    // followed until init runs again.
    viewPort_ = {0, 0, stage->stageWidth(), stage->stageHeight()};
    dx_ = target->x();
    dy_ = target->y();
    vx = vy = 0;
    offset_.reset();
    scrolling_ = false;

    // Every listener lives as long as this binding: kill (or our end) drops them all.
    listening_.emplace();
    const platform::LifeToken bound = listening_->token();
    stage->addEventListener(Event::TOUCH, bound, [this](Event& e) {
        if (auto* te = dynamic_cast<platform::TouchEvent*>(&e)) onTouch(*te);
    });
    target->addEventListener(Event::REMOVED_FROM_STAGE, bound, [this](Event&) { kill(); });
    target->addEventListener(Event::ENTER_FRAME, bound, [this](Event&) { timeline(); });
    active_ = true;
    // One scroller at a time has the wheel.
    if (wheelEnabled && !stage->hasEventListener(Event::MOUSE_WHEEL)) {
        stage->addEventListener(Event::MOUSE_WHEEL, bound, [this](Event& e) {
            if (auto* we = dynamic_cast<platform::WheelEvent*>(&e)) onWheel(*we);
        });
        holdsWheel_ = true;
    }
}

void ScrollControl::kill() {
    active_ = false;
    holdsWheel_ = false;
    listening_.reset();
}

bool ScrollControl::insideViewPort(double stageX, double stageY) const {
    return viewPort_.contains({stageX, stageY});
}

Point ScrollControl::inParentSpace(const DisplayObject& target, double stageX, double stageY) const {
    // The content's x and y are relative to its parent, so stage points must be converted before
    // they are compared with them.
    if (const DisplayObject* parent = target.parent()) return parent->globalToLocal({stageX, stageY});
    return {stageX, stageY};
}

Rect ScrollControl::boundsOf(const DisplayObject& target) {
    return target.getBounds(target.parent());
}

void ScrollControl::onTouch(platform::TouchEvent& event) {
    auto target = target_.lock();
    if (!target || !active_ || event.touches().empty()) return;
    // A camera pan or any other tween of the content has the content meanwhile.
    if (platform::Tween::isTweening(target.get())) return;
    const platform::Touch& touch = event.touches().front();
    switch (touch.phase) {
    case TouchPhase::Began: {
        if (!insideViewPort(touch.globalX, touch.globalY)) return;
        Point p = inParentSpace(*target, touch.globalX, touch.globalY);
        // Remembers where the content was gripped, so it does not jump to the finger. With content
        // at x -50 and the finger at 120 the offset is 170; moving the finger to 140 sets the goal
        // to -30.
        offset_ = Point{p.x - target->x(), p.y - target->y()};
        dx_ = target->x();
        dy_ = target->y();
        vx = vy = 0;
        break;
    }
    case TouchPhase::Moved: {
        if (!insideViewPort(touch.globalX, touch.globalY) || !offset_) return;
        Point p = inParentSpace(*target, touch.globalX, touch.globalY);
        // The type locks one axis: VERTICAL leaves dx_ alone, HORIZONTAL leaves dy_ alone, and any
        // other string lets both move.
        if (type_ != VERTICAL) dx_ = p.x - offset_->x;
        if (type_ != HORIZONTAL) dy_ = p.y - offset_->y;
        break;
    }
    case TouchPhase::Ended:
        // The last speed stays, so the content coasts on.
        offset_.reset();
        scrolling_ = false;
        break;
    default:
        break;
    }
}

void ScrollControl::onWheel(const platform::WheelEvent& event) {
    // Only the speed: a drag in progress keeps its goal.
    vy = WHEEL_SPEED * event.delta();
}

void ScrollControl::timeline() {
    auto target = target_.lock();
    if (!target || !active_) return;

    if (offset_) {
        // Covers an eighth of the remaining way each frame: 80 units from the goal gives a speed
        // of 10, then 70 units gives 8.75. With a sensitivity of 5, the goal must be more than 40
        // units away in one frame to count as scrolling.
        vx = (dx_ - target->x()) / DRAG_EASING;
        vy = (dy_ - target->y()) / DRAG_EASING;
        if (std::abs(vx) > pixel_sensitivity || std::abs(vy) > pixel_sensitivity) scrolling_ = true;
    } else {
        for (double* v : {&vx, &vy}) {
            if (std::abs(*v) < STOP_SPEED) {
                *v = 0;
            } else {
                *v *= FRICTION;
            }
        }
    }

    Rect bounds = boundsOf(*target);
    const bool wider = bounds.width > viewPort_.width;
    const bool taller = bounds.height > viewPort_.height;
    if (vx != 0 && wider) target->setX(target->x() + vx);
    if (vy != 0 && taller) target->setY(target->y() + vy);
    // Added on top of the coasting speed and untouched by friction, so it goes on for as long as
    // it is set.
    if (autoScrollY != 0 && taller) target->setY(target->y() + autoScrollY);

    if (isMap) {
        if (target->y() < MAP_TOP_LIMIT) {
            // A tween above the top limit is left alone until it ends.
            if (platform::Tween::isTweening(target.get())) return;
            target->setY(MAP_TOP_LIMIT);
            vy = 0;
        }
        if (target->y() > MAP_BOTTOM_LIMIT) {
            target->setY(MAP_BOTTOM_LIMIT);
            vy = 0;
        }
    }

    // Measured again because the steps above have moved the content. The corrections shift by the
    // gap instead of setting x or y to an edge, since the object's origin need not be its top left
    // corner: with a viewport from 0 to 800, a right edge at 780 moves the content by 20.
    bounds = boundsOf(*target);
    if (bounds.width > viewPort_.width) {
        if (bounds.left() > viewPort_.left()) {
            target->setX(target->x() - (bounds.left() - viewPort_.left()));
            vx = 0;
        } else if (bounds.right() < viewPort_.right()) {
            target->setX(target->x() + (viewPort_.right() - bounds.right()));
            vx = 0;
        }
    }
    if (bounds.height > viewPort_.height) {
        if (bounds.top() > viewPort_.top()) {
            target->setY(target->y() - (bounds.top() - viewPort_.top()));
            vy = 0;
        } else if (bounds.bottom() < viewPort_.bottom()) {
            target->setY(target->y() + (viewPort_.bottom() - bounds.bottom()));
            vy = 0;
        }
    }
}
