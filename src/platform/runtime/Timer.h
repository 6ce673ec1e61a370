#pragma once
#include <functional>

#include "platform/runtime/Lifetime.h"
#include "platform/runtime/TimerQueue.h"

namespace platform {

// A handle on one millisecond timer of the running App. Destroying or
// reassigning the handle cancels the timer unless it was detached.
class [[nodiscard]] Timer {
public:
    Timer() = default;
    ~Timer();
    Timer(Timer&& other) noexcept;
    Timer& operator=(Timer&& other) noexcept;
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    // Fires once after `ms`.
    static Timer once(double ms, std::function<void()> fn);
    // Fires once after `ms` unless `owner` has ended by then.
    static Timer once(double ms, LifeToken owner, std::function<void()> fn);
    // Fires every `ms`, `repeatCount` times (0: until cancelled).
    static Timer repeat(double ms, int repeatCount, std::function<void()> fn);
    static Timer repeat(double ms, int repeatCount, LifeToken owner, std::function<void()> fn);

    void cancel();
    bool active() const;
    // Lets the timer run on after the handle goes.
    void detach();

private:
    Timer(TimerQueue* queue, TimerQueue::Id id);
    static Timer make(double ms, double interval, int repeatCount, std::function<void()> fn, LifeToken owner,
                      bool hasOwner);
    TimerQueue* queue_ = nullptr;
    LifeToken queueAlive_;
    TimerQueue::Id id_ = 0;
};

} // namespace platform
