#pragma once
#include <any>
#include <string>

namespace platform {

class EventDispatcher;

// An event travels from its target up through the parents when it bubbles.
class Event {
public:
    // Types the runtime sends.
    static constexpr const char* ADDED = "added";
    static constexpr const char* ADDED_TO_STAGE = "addedToStage";
    static constexpr const char* REMOVED = "removed";
    static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
    static constexpr const char* ENTER_FRAME = "enterFrame";
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* TRIGGERED = "triggered";
    static constexpr const char* TOUCH = "touch";
    static constexpr const char* KEY_DOWN = "keyDown";
    static constexpr const char* KEY_UP = "keyUp";
    static constexpr const char* MOUSE_WHEEL = "mouseWheel";
    static constexpr const char* ACTIVATE = "activate";
    static constexpr const char* DEACTIVATE = "deactivate";
    // On the stage, at the start of the first frame after the drawable size changed.
    static constexpr const char* RESIZE = "resize";

    explicit Event(std::string type, bool bubbles = false, std::any data = {})
        : type_(std::move(type)), bubbles_(bubbles), data_(std::move(data)) {}
    virtual ~Event() = default;

    const std::string& type() const { return type_; }
    bool bubbles() const { return bubbles_; }
    const std::any& data() const { return data_; }
    EventDispatcher* target() const { return target_; }
    EventDispatcher* currentTarget() const { return currentTarget_; }

    void stopPropagation() { stopsPropagation_ = true; }
    void stopImmediatePropagation() { stopsPropagation_ = stopsImmediately_ = true; }
    bool propagationStopped() const { return stopsPropagation_; }
    bool immediatePropagationStopped() const { return stopsImmediately_; }

private:
    friend class EventDispatcher;
    std::string type_;
    bool bubbles_;
    std::any data_;
    EventDispatcher* target_ = nullptr;
    EventDispatcher* currentTarget_ = nullptr;
    bool stopsPropagation_ = false;
    bool stopsImmediately_ = false;
};

// Sent every frame to objects on the stage; passedTime in seconds.
class EnterFrameEvent : public Event {
public:
    explicit EnterFrameEvent(double passedTime) : Event(ENTER_FRAME), passedTime_(passedTime) {}
    double passedTime() const { return passedTime_; }

private:
    double passedTime_;
};

// Key press or release, sent to the stage. Key codes follow the common
// desktop scheme: letters 65-90, digits 48-57, Escape 27, Enter 13.
class KeyboardEvent : public Event {
public:
    static constexpr int ESCAPE = 27;
    static constexpr int ENTER = 13;
    static constexpr int SPACE = 32;
    static constexpr int BACKSPACE = 8;
    static constexpr int LEFT = 37, UP = 38, RIGHT = 39, DOWN = 40;
    // Mobile hardware keys.
    static constexpr int BACK = 0x01000016;
    static constexpr int MENU = 0x01000012;
    static constexpr int HOME = 0x01000010;
    static constexpr int SEARCH = 0x0100001F;

    KeyboardEvent(std::string type, int keyCode) : Event(std::move(type)), keyCode_(keyCode) {}
    int keyCode() const { return keyCode_; }
    // Stops the runtime's own handling of the key (e.g. Escape leaving full screen).
    void preventDefault() { defaultPrevented_ = true; }
    bool isDefaultPrevented() const { return defaultPrevented_; }

private:
    int keyCode_;
    bool defaultPrevented_ = false;
};

// Mouse wheel, sent to the stage; delta > 0 is away from the user.
class WheelEvent : public Event {
public:
    WheelEvent(double delta, double stageX, double stageY)
        : Event(MOUSE_WHEEL), delta_(delta), stageX_(stageX), stageY_(stageY) {}
    double delta() const { return delta_; }
    double stageX() const { return stageX_; }
    double stageY() const { return stageY_; }

private:
    double delta_, stageX_, stageY_;
};

} // namespace platform
