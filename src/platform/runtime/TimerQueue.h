#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/runtime/Lifetime.h"

namespace platform {

// Millisecond timers of one App. Due timers fire in order of due time, ties in
// order of creation. Scheduling never runs the callback; a timer made by a
// callback for a time already reached fires later in the same pass.
class TimerQueue {
public:
    using Id = std::uint64_t;
    using Callback = std::function<void()>;

    TimerQueue();
    ~TimerQueue();
    TimerQueue(const TimerQueue&) = delete;
    TimerQueue& operator=(const TimerQueue&) = delete;

    // intervalMs == 0: one shot. repeatCount 0 with an interval: forever.
    Id schedule(double nowMs, double delayMs, double intervalMs, int repeatCount, Callback fn,
                LifeToken owner, bool hasOwner);
    void cancel(Id id);
    bool isActive(Id id) const;
    std::size_t activeCount() const;
    // Time of the earliest pending timer, or a negative number when none.
    double nextDueMs() const;

    // Fires everything due at or before nowMs. `guard` wraps each callback
    // so the App can report what it throws.
    void runDue(double nowMs, const std::function<void(const Callback&)>& guard);

    // Tags every timer as it is scheduled and hears when a tagged one fires:
    // lets a test tie timers to whatever was on screen when they were set.
    using Tag = std::shared_ptr<const void>;
    using TagMaker = std::function<Tag(const LifeToken* owner)>; // null: no owner
    using FireWatch = std::function<void(const Tag&)>;
    void watch(TagMaker onSchedule, FireWatch onFire);
    // The same watch for other timed callbacks of the App (tweens).
    Tag tagFor(const LifeToken* owner) const { return tagMaker_ ? tagMaker_(owner) : nullptr; }
    void fired(const Tag& tag) const {
        if (tag && fireWatch_) fireWatch_(tag);
    }

    // Used by handles to tell whether their queue still exists.
    LifeToken token() const { return life_.token(); }

private:
    struct Entry {
        Id id;
        double dueMs;
        double intervalMs;
        int remaining; // repeats left; -1 forever
        // Shared, so a repeating timer keeps one callback (and its captured
        // state) across its calls, and a cancel during the call is safe.
        std::shared_ptr<Callback> fn;
        LifeToken owner;
        bool hasOwner;
        bool cancelled = false;
        Tag tag;
    };
    struct Later {
        bool operator()(const Entry* a, const Entry* b) const;
    };
    std::vector<std::unique_ptr<Entry>> entries_; // heap by (dueMs, id)
    Id nextId_ = 1;
    std::size_t activeCount_ = 0;
    Lifetime life_;
    TagMaker tagMaker_;
    FireWatch fireWatch_;

    void push(std::unique_ptr<Entry> e);
    std::unique_ptr<Entry> popEarliest();
    Entry* find(Id id) const;
};

} // namespace platform
