#pragma once
#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/tween/Animatable.h"

namespace platform {

class Tween;

// The tweens and tween delayed calls of one juggler, indexed by target so
// that take-overs and killTweensOf stay cheap with thousands running.
// Purging the juggler's frame clock leaves them alone; killAll ends them.
class TweenEngine : public Animatable {
public:
    TweenEngine() = default;
    ~TweenEngine() override;
    TweenEngine(const TweenEngine&) = delete;
    TweenEngine& operator=(const TweenEngine&) = delete;

    void add(std::shared_ptr<Tween> tween);
    void advanceTime(double seconds) override;

    void killTweensOf(const void* key, bool complete = false);
    // Whether a tween of `key` is past its delay, not paused and not finished.
    bool isTweening(const void* key) const;
    void killAll(bool complete = false);
    // Also pauses and resumes the delayed calls.
    void pauseAll();
    void resumeAll();
    // Tweens not yet finished.
    std::size_t size() const;

private:
    friend class Tween;
    // `newer` starts: running tweens of its target give up what it animates.
    void takeOver(Tween& newer);
    void forget(Tween& tween);
    std::vector<std::shared_ptr<Tween>> snapshot() const;

    std::vector<std::shared_ptr<Tween>> tweens_;
    std::unordered_map<const void*, std::vector<Tween*>> byKey_;
};

} // namespace platform
