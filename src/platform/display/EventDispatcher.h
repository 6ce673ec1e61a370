#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/display/Event.h"
#include "platform/runtime/Lifetime.h"

namespace platform {

class EventDispatcher {
public:
    using ListenerId = std::uint64_t;
    using Listener = std::function<void(Event&)>;

    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    virtual ~EventDispatcher() = default;

    ListenerId addEventListener(const std::string& type, Listener fn);
    // Bound to `owner`: once the owner has ended, the listener is dropped,
    // never run. Whoever listens on an object it does not own (the stage, the
    // shared hub, another screen) passes its own lifeToken(), and need not
    // remember to remove the listener when it goes.
    ListenerId addEventListener(const std::string& type, LifeToken owner, Listener fn);
    void removeEventListener(const std::string& type, ListenerId id);
    // All listeners of `type`, or every listener when `type` is empty.
    void removeEventListeners(const std::string& type = {});
    bool hasEventListener(const std::string& type) const;
    // Ids of the live listeners of `type`, oldest first; ids grow across all
    // dispatchers, so they order listeners of different objects too.
    std::vector<ListenerId> listenerIds(const std::string& type) const;
    void listenerIds(const std::string& type, std::vector<ListenerId>& out) const;
    // Runs one listener by id (false when it is gone).
    bool invokeListener(ListenerId id, Event& event);

    // Sends the event to this object's listeners, then up the parents if it
    // bubbles. Listeners added during the dispatch wait for the next one.
    virtual void dispatchEvent(Event& event);
    void dispatchEventWith(const std::string& type, bool bubbles = false, std::any data = {});

    // Calls this object's own listeners of the event's type (one step of a
    // dispatch; subclasses that walk their own bubbling chain use it).
    void invokeListeners(Event& event);

protected:
    virtual void onListenerAdded(const std::string&) {}
    void setEventTarget(Event& event) { event.target_ = this; }

private:
    struct Entry {
        std::string type;
        ListenerId id;
        Listener fn;
        LifeToken owner;
        bool hasOwner = false;
        bool removed = false;
        bool live() const { return !removed && !(hasOwner && owner.expired()); }
    };
    std::vector<Entry> listeners_;
    int dispatchDepth_ = 0;
    void compact();
    // Marks the listeners whose owner has ended as removed.
    void dropOrphans();
    // False for a removed listener, and drops (with a log line) one whose
    // owner has ended.
    bool runnable(Entry& entry);
};

} // namespace platform
