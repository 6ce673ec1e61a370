#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/runtime/Lifetime.h"
#include "platform/runtime/Timer.h"

namespace platform {
class Tween;
}

// The pending steps of one game record's chain of turns. Every hand-off
// belongs to the record: when the record ends they are cancelled, and a
// continuation handed to a card or a screen is dropped, never run.
class RoundHandOffs {
public:
    RoundHandOffs() = default;
    ~RoundHandOffs() { cancelAll(); }
    RoundHandOffs(const RoundHandOffs&) = delete;
    RoundHandOffs& operator=(const RoundHandOffs&) = delete;

    // A step after `ms` on the millisecond timers, which run on while tweens are paused.
    void after(double ms, std::function<void()> step);
    // A step after `seconds` on the frame clock: it waits while tweens are paused.
    void afterOnFrameClock(double seconds, std::function<void()> step);
    // A cancellable step whose handle the caller keeps; it still ends with the record.
    platform::Timer held(double ms, std::function<void()> step);
    // `step` wrapped so that it does nothing once the record has ended.
    std::function<void()> bound(std::function<void()> step) const;

    void cancelAll();
    // Steps still waiting.
    std::size_t pending() const;
    platform::LifeToken token() const { return life_.token(); }

private:
    void prune();
    platform::Lifetime life_;
    std::vector<platform::Timer> timers_;
    std::vector<std::weak_ptr<platform::Tween>> calls_;
};
