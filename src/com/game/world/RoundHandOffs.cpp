/*
 * Queues the delayed steps of a game record and ties each to the life token of this object. Steps
 * from after and afterOnFrameClock are also listed, which is how cancelAll and pending find them.
 * Those from held and bound are in neither list, so an explicit cancelAll leaves them able to run
 * until the object itself ends.
 */
#include "com/game/world/RoundHandOffs.h"

#include <algorithm>

#include "platform/tween/Tween.h"

void RoundHandOffs::after(double ms, std::function<void()> step) {
    // Finished steps are dropped at each addition, so the lists do not grow with every turn
    // played.
    prune();
    timers_.push_back(platform::Timer::once(ms, life_.token(), std::move(step)));
}

void RoundHandOffs::afterOnFrameClock(double seconds, std::function<void()> step) {
    prune();
    calls_.push_back(platform::Tween::delayedCall(seconds, life_.token(), std::move(step)));
}

platform::Timer RoundHandOffs::held(double ms, std::function<void()> step) {
    return platform::Timer::once(ms, life_.token(), std::move(step));
}

std::function<void()> RoundHandOffs::bound(std::function<void()> step) const {
    // Captures the token and not this, so the wrapper may outlive the object.
    return [alive = life_.token(), step = std::move(step)] {
        if (!alive.expired()) step();
    };
}

void RoundHandOffs::cancelAll() {
    for (platform::Timer& t : timers_)
        t.cancel();
    timers_.clear();
    for (const auto& weak : calls_)
        if (auto call = weak.lock()) call->kill();
    calls_.clear();
}

std::size_t RoundHandOffs::pending() const {
    std::size_t n = 0;
    for (const platform::Timer& t : timers_)
        if (t.active()) ++n;
    for (const auto& weak : calls_)
        if (auto call = weak.lock(); call && !call->isFinished()) ++n;
    return n;
}

void RoundHandOffs::prune() {
    std::erase_if(timers_, [](const platform::Timer& t) { return !t.active(); });
    std::erase_if(calls_, [](const std::weak_ptr<platform::Tween>& weak) {
        auto call = weak.lock();
        return !call || call->isFinished();
    });
}
