/*
 * Keeps an object's listeners in the order they were added and runs those whose type matches an
 * event. A removal only marks the entry; compact() erases marked entries once no dispatch of this
 * object is running, so a loop's indices stay good. Ids come from one counter shared by all
 * dispatchers, and a second shared counter lets a frame loop notice that its list of enter-frame
 * listeners is out of date. dispatchEvent here serves only this object's own listeners and does
 * not climb to parents.
 */
#include "platform/display/EventDispatcher.h"

#include <algorithm>

#include "platform/display/EnterFrameChanges.h"
#include "platform/runtime/Log.h"

namespace platform {

namespace {
// One sequence for all dispatchers, so listeners of different objects can be
// run in the order they were added (enter-frame handlers are).
EventDispatcher::ListenerId nextListenerId = 1;
std::uint64_t enterFrameChangeCount = 0;

bool isEnterFrame(const std::string& type) {
    return type == Event::ENTER_FRAME;
}
} // namespace

std::uint64_t enterFrameChanges() {
    return enterFrameChangeCount;
}

void noteEnterFrameChange() {
    ++enterFrameChangeCount;
}

EventDispatcher::ListenerId EventDispatcher::addEventListener(const std::string& type, Listener fn) {
    ListenerId id = nextListenerId++;
    listeners_.push_back({type, id, std::move(fn), {}, false});
    if (isEnterFrame(type)) noteEnterFrameChange();
    onListenerAdded(type);
    return id;
}

EventDispatcher::ListenerId EventDispatcher::addEventListener(const std::string& type, LifeToken owner,
                                                              Listener fn) {
    // A long-lived object (the stage) hears from many owners over a run: the
    // ones already gone make room.
    dropOrphans();
    compact();
    ListenerId id = nextListenerId++;
    listeners_.push_back({type, id, std::move(fn), std::move(owner), true});
    if (isEnterFrame(type)) noteEnterFrameChange();
    onListenerAdded(type);
    return id;
}

void EventDispatcher::dropOrphans() {
    for (auto& e : listeners_)
        if (!e.live()) e.removed = true;
}

bool EventDispatcher::runnable(Entry& e) {
    if (e.live()) return true;
    // An entry that is neither live nor marked must have lost its owner. Marking it here makes the
    // count and the log line happen once, however often it is met before compact() erases it.
    if (!e.removed) {
        e.removed = true;
        if (isEnterFrame(e.type)) noteEnterFrameChange();
        logDebug("listener of \"" + e.type + "\" dropped: its owner is gone");
    }
    return false;
}

void EventDispatcher::removeEventListener(const std::string& type, ListenerId id) {
    for (auto& e : listeners_)
        if (e.id == id && e.type == type) e.removed = true;
    // The counter moves even if no entry had this id; a needless move only costs a fresh list.
    if (isEnterFrame(type)) noteEnterFrameChange();
    compact();
}

void EventDispatcher::removeEventListeners(const std::string& type) {
    bool frameListener = false;
    for (auto& e : listeners_)
        if (type.empty() || e.type == type) {
            // Read before the mark on the next line, so an entry removed earlier but not yet
            // erased does not move the counter again.
            frameListener = frameListener || (!e.removed && isEnterFrame(e.type));
            e.removed = true;
        }
    if (frameListener) noteEnterFrameChange();
    compact();
}

std::vector<EventDispatcher::ListenerId> EventDispatcher::listenerIds(const std::string& type) const {
    std::vector<ListenerId> ids;
    listenerIds(type, ids);
    return ids;
}

void EventDispatcher::listenerIds(const std::string& type, std::vector<ListenerId>& out) const {
    for (const auto& e : listeners_)
        if (e.live() && e.type == type) out.push_back(e.id);
}

bool EventDispatcher::invokeListener(ListenerId id, Event& event) {
    for (std::size_t i = 0; i < listeners_.size(); ++i) {
        if (listeners_[i].id != id) continue;
        if (!runnable(listeners_[i])) {
            compact();
            return false;
        }
        event.currentTarget_ = this;
        event.target_ = this;
        ++dispatchDepth_;
        // Run from a copy: the listener may add others, and a growing vector would move the
        // function while it runs.
        Listener fn = listeners_[i].fn;
        fn(event);
        --dispatchDepth_;
        compact();
        return true;
    }
    return false;
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
    return std::any_of(listeners_.begin(), listeners_.end(),
                       [&](const Entry& e) { return e.live() && e.type == type; });
}

void EventDispatcher::compact() {
    // Dispatches nest when a listener sends another event from the same object. The inner one ends
    // at depth 1 and erases nothing; the outer one ends at 0 and does.
    if (dispatchDepth_ > 0) return; // the running dispatch skips removed entries
    std::erase_if(listeners_, [](const Entry& e) { return e.removed; });
}

void EventDispatcher::invokeListeners(Event& event) {
    event.currentTarget_ = this;
    ++dispatchDepth_;
    std::size_t count = listeners_.size(); // listeners added now wait for the next dispatch
    for (std::size_t i = 0; i < count && i < listeners_.size(); ++i) {
        // The type is compared first, so only listeners of this event's type are checked for a
        // lost owner and dropped.
        if (listeners_[i].type != event.type() || !runnable(listeners_[i])) continue;
        Listener fn = listeners_[i].fn; // the listener may remove itself
        fn(event);
        if (event.immediatePropagationStopped()) break;
    }
    --dispatchDepth_;
    compact();
}

void EventDispatcher::dispatchEvent(Event& event) {
    event.target_ = this;
    invokeListeners(event);
}

void EventDispatcher::dispatchEventWith(const std::string& type, bool bubbles, std::any data) {
    // The event lives on this stack frame: a listener must not keep a reference to it after
    // returning.
    Event e(type, bubbles, std::move(data));
    dispatchEvent(e);
}

} // namespace platform
