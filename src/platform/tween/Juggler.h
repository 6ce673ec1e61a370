#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/runtime/Lifetime.h"
#include "platform/tween/Animatable.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenEngine.h"

namespace platform {

class Tween;

// The frame clock of animations. Each step advances, by the frame's time,
// first the tweens (tweens(): Tween::to and friends, tween delayed calls),
// then every object added to the clock itself (movie clips, particle
// systems, frame-clock tweens and delayed calls). Objects may be added or
// removed while it runs. While paused, or while the App makes no frames,
// all of it stands still.
class Juggler : public Animatable {
public:
    void add(std::shared_ptr<Animatable> object);
    void remove(const Animatable* object);
    bool contains(const Animatable* object) const;
    // Takes everything off the frame clock. The tweens go on (see tweens()).
    void purge();
    // Frame-clock tweens of `key` leave the clock.
    void removeTweens(const void* key);
    // Objects on the frame clock, finished ones not counted.
    std::size_t size() const;

    // A call after `seconds` on the frame clock (purge() drops it).
    std::shared_ptr<Tween> delayedCall(double seconds, std::function<void()> fn);
    // The same, dropped once `owner` has ended.
    std::shared_ptr<Tween> delayedCall(double seconds, LifeToken owner, std::function<void()> fn);
    // A value tween on the frame clock, one step per frame: read through
    // `get` at its first step, written through `set` after each.
    std::shared_ptr<Tween> tweenValue(const void* key, double seconds, std::function<double()> get,
                                      std::function<void(double)> set, double end, Ease ease = eases::linear);

    TweenEngine& tweens() { return tweens_; }

    void advanceTime(double seconds) override;
    double elapsedTime() const { return elapsed_; }

    void setPaused(bool p) { paused_ = p; }
    bool paused() const { return paused_; }

private:
    TweenEngine tweens_;
    std::vector<std::shared_ptr<Animatable>> objects_; // null slots are removed ones
    double elapsed_ = 0;
    bool paused_ = false;
};

} // namespace platform
