#pragma once
#include "platform/display/DisplayObject.h"
#include "platform/display/EventDispatcher.h"
#include "platform/display/Geometry.h"
#include "platform/runtime/Lifetime.h"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class Stage;
class TouchEvent;
class WheelEvent;
} // namespace platform

// Drags one display object (the content) with a finger or the mouse, lets it
// coast after release and turns the mouse wheel into the same coasting. It
// writes the content's x and y itself and keeps the content covering the
// viewport. A plain object: its owner calls init with the content; its
// listeners end with it or with kill; a killed scroller is not started again.
//
// Speeds are in units per frame at 60 frames per second; positions are in the
// content's parent's space.
class ScrollControl {
public:
    static constexpr const char* VERTICAL = "vertical";
    static constexpr const char* HORIZONTAL = "horizontal";
    // The world map's limits on y while it is zoomed out (it always is).
    static constexpr double MAP_TOP_LIMIT = -210;
    static constexpr double MAP_BOTTOM_LIMIT = 5;
    static constexpr double DRAG_EASING = 8;
    static constexpr double FRICTION = 0.95;
    static constexpr double STOP_SPEED = 1;
    static constexpr double WHEEL_SPEED = 4;

    ScrollControl();
    ~ScrollControl();
    ScrollControl(const ScrollControl&) = delete;
    ScrollControl& operator=(const ScrollControl&) = delete;

    // Binds the scroller to content on the stage; content that is not on the
    // stage leaves the scroller inert.
    void init(const std::shared_ptr<platform::DisplayObject>& target, const std::string& type);
    // Drops every listener; the content stays where it is. Harmless when inert.
    void kill();

    int pixel_sensitivity = 5;
    bool isMap = false;
    double autoScrollY = 0;
    double vx = 0, vy = 0;
    // Whether init attaches the wheel handler.
    bool wheelEnabled = true;

    bool scrolling() const { return scrolling_; }
    bool active() const { return active_; }
    // The drag goal: where the finger wants the content to be.
    double dx() const { return dx_; }
    double dy() const { return dy_; }
    bool dragging() const { return offset_.has_value(); }
    const platform::Rect& viewPort() const { return viewPort_; }
    const std::string& type() const { return type_; }
    // True while this scroller holds the stage's wheel.
    bool holdsWheel() const { return holdsWheel_; }

    // The per-frame step; run by the content's enter-frame event.
    void timeline();

private:
    std::weak_ptr<platform::DisplayObject> target_;
    std::string type_;
    platform::Rect viewPort_;
    double dx_ = 0, dy_ = 0;
    std::optional<platform::Point> offset_;
    bool scrolling_ = false;
    bool active_ = false;

    bool holdsWheel_ = false;
    std::optional<platform::Lifetime> listening_;

    void onTouch(platform::TouchEvent& event);
    void onWheel(const platform::WheelEvent& event);
    bool insideViewPort(double stageX, double stageY) const;
    platform::Point inParentSpace(const platform::DisplayObject& target, double stageX, double stageY) const;
    static platform::Rect boundsOf(const platform::DisplayObject& target);
};
