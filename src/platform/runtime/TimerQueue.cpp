/*
 * Keeps timers in a heap with the earliest due at the front; runDue pops them, re-queues repeats
 * and then calls back through guard. Cancelling only marks an entry, which runDue discards once it
 * reaches the front. The active count therefore drops on cancel, on the last firing or when an
 * owner is found gone, not on every pop.
 */
#include "platform/runtime/TimerQueue.h"

#include <algorithm>

#include "platform/runtime/Log.h"

namespace platform {

// The standard heap keeps its greatest element in front, so a later timer has to compare as the
// lesser.
bool TimerQueue::Later::operator()(const Entry* a, const Entry* b) const {
    if (a->dueMs != b->dueMs) return a->dueMs > b->dueMs;
    return a->id > b->id;
}

TimerQueue::TimerQueue() = default;
TimerQueue::~TimerQueue() = default;

TimerQueue::Id TimerQueue::schedule(double nowMs, double delayMs, double intervalMs, int repeatCount,
                                    Callback fn, LifeToken owner, bool hasOwner) {
    auto e = std::make_unique<Entry>();
    e->id = nextId_++;
    e->dueMs = nowMs + std::max(0.0, delayMs);
    e->intervalMs = std::max(0.0, intervalMs);
    // Counts the firings left after the first: with an interval, repeatCount 3 gives 2 and 0 gives
    // -1, which never runs down; without one it is 0.
    e->remaining = e->intervalMs > 0 ? (repeatCount > 0 ? repeatCount - 1 : -1) : 0;
    e->fn = std::make_shared<Callback>(std::move(fn));
    e->owner = std::move(owner);
    e->hasOwner = hasOwner;
    e->tag = tagFor(hasOwner ? &e->owner : nullptr);
    Id id = e->id;
    push(std::move(e));
    ++activeCount_;
    return id;
}

void TimerQueue::push(std::unique_ptr<Entry> e) {
    entries_.push_back(std::move(e));
    std::push_heap(entries_.begin(), entries_.end(),
                   [](const auto& a, const auto& b) { return Later{}(a.get(), b.get()); });
}

std::unique_ptr<TimerQueue::Entry> TimerQueue::popEarliest() {
    std::pop_heap(entries_.begin(), entries_.end(),
                  [](const auto& a, const auto& b) { return Later{}(a.get(), b.get()); });
    auto e = std::move(entries_.back());
    entries_.pop_back();
    return e;
}

TimerQueue::Entry* TimerQueue::find(Id id) const {
    for (const auto& e : entries_)
        if (e->id == id) return e.get();
    return nullptr;
}

void TimerQueue::cancel(Id id) {
    Entry* e = find(id);
    if (e && !e->cancelled) {
        e->cancelled = true;
        e->fn = nullptr; // release captures now
        --activeCount_;
    }
}

bool TimerQueue::isActive(Id id) const {
    Entry* e = find(id);
    return e && !e->cancelled;
}

std::size_t TimerQueue::activeCount() const {
    return activeCount_;
}

double TimerQueue::nextDueMs() const {
    // Scans every entry because the heap's front may be a cancelled one still waiting to be
    // popped.
    double best = -1;
    for (const auto& e : entries_)
        if (!e->cancelled && (best < 0 || e->dueMs < best)) best = e->dueMs;
    return best;
}

void TimerQueue::runDue(double nowMs, const std::function<void(const Callback&)>& guard) {
    while (!entries_.empty() && entries_.front()->dueMs <= nowMs) {
        auto e = popEarliest();
        if (e->cancelled) continue;
        if (!(e->hasOwner ? !e->owner.expired() : true)) {
            --activeCount_;
            logDebug("timer dropped: its owner is gone");
            continue;
        }
        std::shared_ptr<Callback> fn = e->fn; // the entry may be re-queued or freed before the call
        Tag tag = e->tag;
        // Re-queued before the call, so that a callback can cancel its own repeat by id.
        if (e->remaining != 0) {
            if (e->remaining > 0) --e->remaining;
            // Steps from the due time, not from nowMs, so a late pass catches up: due at 100 with
            // interval 100, a pass at 350 fires for 100, 200 and 300 and leaves 400.
            e->dueMs += e->intervalMs;
            push(std::move(e));
        } else {
            --activeCount_;
            e.reset();
        }
        fired(tag);
        guard(*fn);
    }
}

void TimerQueue::watch(TagMaker onSchedule, FireWatch onFire) {
    tagMaker_ = std::move(onSchedule);
    fireWatch_ = std::move(onFire);
}

} // namespace platform
