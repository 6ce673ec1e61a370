#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Lifetime.h"
#include "platform/tween/Animatable.h"
#include "platform/tween/CurvedPath.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenProperty.h"

namespace platform {

class DisplayObject;
class TweenEngine;
class Tween;
using TweenPtr = std::shared_ptr<Tween>;

// One named value of a tween: {"x", 100}, {"alpha", 0}, {"color", 0xFF0000}.
struct TweenValue {
    std::string_view name;
    double value;
};
using TweenValues = std::vector<TweenValue>;

// A tween: moves values from a start to an end over a duration, with an
// ease, after an optional delay, repeated and mirrored if asked.
//
// The factories schedule it on the running App's tweens at once; the
// builder calls that follow (delay, repeat, callbacks...) take effect as
// long as they come before the next frame:
//
//     Tween::to(*banner, 0.5, {{"x", 100}, {"alpha", 0}}, "easeOutBack")
//         ->delay(0.25).onComplete([this] { banner->removeFromParent(true); });
//
// A tween of a display object is bound to it: once the object is disposed
// the tween is dropped without touching it or calling anything. The
// returned handle may be dropped; the tween runs on.
//
// Rules between tweens of one target: a tween takes over, when it starts,
// the values that running tweens of the same target animate; a tween left
// with nothing to animate ends and its completion does not run.
class Tween : public Animatable, public std::enable_shared_from_this<Tween> {
public:
    using Callback = std::function<void()>;
    using Getter = std::function<double()>;
    using Setter = std::function<void(double)>;

    // ---- Factories, on the running App's tweens ----
    // From the values at the start to `values`.
    static TweenPtr to(DisplayObject& target, double seconds, const TweenValues& values,
                       std::string_view ease = {});
    // From `values` (shown at once, and held through the delay) back to the
    // values the object has now.
    static TweenPtr from(DisplayObject& target, double seconds, const TweenValues& values,
                         std::string_view ease = {});
    // Along a curve from where the object is when the tween starts.
    static TweenPtr along(DisplayObject& target, double seconds, CurvedPath path, std::string_view ease = {});
    // A plain value: read through `get` at the start, written through `set`.
    // `key` identifies it for killTweensOf, isTweening and take-overs.
    static TweenPtr value(const void* key, double seconds, Getter get, Setter set, double end,
                          std::string_view ease = {});
    // Runs `fn` after `seconds`; pauses and is killed with the tweens.
    static TweenPtr delayedCall(double seconds, Callback fn);
    static TweenPtr delayedCall(double seconds, LifeToken owner, Callback fn);

    // ---- The running App's tweens as a whole ----
    static void killTweensOf(const DisplayObject* target, bool complete = false);
    static void killTweensOf(const void* key, bool complete = false);
    static bool isTweening(const DisplayObject* target);
    static bool isTweening(const void* key);
    static void killAll(bool complete = false);
    static void pauseAll();
    static void resumeAll();

    // ---- Building ----
    // A tween of nothing, on no clock: add values and give it to a juggler
    // (a frame-clock tween) or to a TweenEngine.
    explicit Tween(double seconds, const void* key = nullptr);
    Tween& animate(std::string name, Getter get, Setter set, double end, bool colour = false);

    Tween& delay(double seconds);
    // Further runs after the first; -1 repeats for ever.
    Tween& repeat(int count);
    Tween& repeatDelay(double seconds);
    // Every second run goes backward.
    Tween& yoyo(bool on = true);
    Tween& ease(std::string_view name);
    Tween& ease(Ease fn);
    // Along a curve: the rotation follows the direction of travel, plus
    // `offset` radians.
    Tween& orientToPath(bool on = true, double offset = 0);
    // Callbacks are dropped, never run, once `owner` has ended.
    Tween& owner(LifeToken owner);
    Tween& onStart(Callback fn);
    Tween& onUpdate(Callback fn);
    Tween& onRepeat(Callback fn);
    Tween& onComplete(Callback fn);

    // ---- Control ----
    // Ends it; with `complete`, first jumps to the end and runs onComplete.
    void kill(bool complete = false);
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }
    // Past its delay, not paused and not finished.
    bool isActive() const { return started_ && !paused_ && !done_; }
    bool isFinished() const { return done_; }
    bool finished() const override { return done_; }
    double duration() const { return duration_; }
    // Delay excluded; infinite when repeating for ever.
    double totalDuration() const;
    const void* key() const { return key_; }
    // Names of the values it still animates.
    std::vector<std::string> animatedNames() const;

    void advanceTime(double seconds) override;

private:
    friend class TweenEngine;

    enum class Kind { Number, Colour, PathX, PathY, PathAngle };
    struct Channel {
        std::string name;
        Kind kind = Kind::Number;
        Getter get;
        Setter set;
        double start = 0, end = 0;
    };

    static TweenEngine& engine();
    static TweenPtr schedule(TweenPtr tween);
    void bindTo(DisplayObject& target);
    void addDisplayValues(DisplayObject& target, const TweenValues& values);
    // True when the tween must be dropped (its target or owner is gone).
    bool orphaned() const;
    void begin();
    void readStarts();
    void apply(double ratio);
    void runCallback(const Callback& fn);
    // Drops the values another tween takes over; ends the tween if nothing
    // is left (no completion).
    void loseValues(const std::vector<std::string>& names);
    void finish();

    const void* key_ = nullptr;
    std::vector<Channel> channels_;
    std::optional<CurvedPath> path_;
    Setter rotate_; // a path's object's rotation, for orientToPath
    Ease ease_;
    double duration_, delay_ = 0, repeatDelay_ = 0, time_ = 0, rotationOffset_ = 0;
    int repeat_ = 0, lastCycle_ = 0;
    bool yoyo_ = false, paused_ = false, started_ = false, startsKnown_ = false, shown_ = false,
         done_ = false;
    LifeToken target_, owner_;
    bool hasTarget_ = false, hasOwner_ = false;
    Callback onStart_, onUpdate_, onRepeat_, onComplete_;
    TweenEngine* engine_ = nullptr;
    std::shared_ptr<const void> watchTag_; // see TimerQueue::watch
};

} // namespace platform
