/*
 * Builds tweens and steps them. A factory fills a tween with channels, each a named setter with
 * start and end values, and hands it to the running App's engine. Each step adds to the tween's
 * time, waits out the delay, reads the starting values once, turns the time into a cycle and a
 * fraction, and writes the eased result through the setters. Callbacks may kill the tween in the
 * middle of a step, so done_ is looked at again after each one before the step goes on. Every way
 * of ending goes through finish.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/display/DisplayObject.h"
#include "platform/runtime/App.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"
#include "platform/tween/TweenEngine.h"

namespace platform {

namespace {
// Frame times summed over a second fall a hair short of it; a tween due
// within this much of the frame's end is due in that frame.
constexpr double slack = 1e-6;
} // namespace

// ---- Factories ----

TweenEngine& Tween::engine() {
    // Looked up on each call, so the factories and the static kill, pause and query calls all
    // throw when no App is running.
    App* app = App::current();
    if (!app) throw NullReferenceError("tween started with no running App");
    return app->juggler().tweens();
}

TweenPtr Tween::schedule(TweenPtr tween) {
    engine().add(tween);
    return tween;
}

// The starting values are not read here but at the first step after the delay, so changes made to
// the object until then count.
TweenPtr Tween::to(DisplayObject& target, double seconds, const TweenValues& values, std::string_view ease) {
    auto t = std::make_shared<Tween>(seconds, static_cast<const void*>(&target));
    t->bindTo(target);
    t->addDisplayValues(target, values);
    t->ease(ease);
    return schedule(t);
}

TweenPtr Tween::from(DisplayObject& target, double seconds, const TweenValues& values,
                     std::string_view ease) {
    auto t = std::make_shared<Tween>(seconds, static_cast<const void*>(&target));
    t->bindTo(target);
    t->addDisplayValues(target, values);
    t->ease(ease);
    // The given values are the start: shown now, the present ones the end.
    for (Channel& c : t->channels_) {
        std::swap(c.start, c.end);
        // The present value must be read before the setter overwrites it. An object at x = 100
        // tweened from 20 gets start 20 and end 100, and stands at 20 at once, even while a delay
        // runs.
        c.end = c.get();
        c.set(c.start);
    }
    // Keeps readStarts from replacing the given starts with what is on display later.
    t->startsKnown_ = true;
    schedule(t);
    // The values are already showing, so the take-over happens now and begin skips its own. It
    // follows schedule because it goes through engine_.
    t->shown_ = true;
    t->engine_->takeOver(*t);
    return t;
}

TweenPtr Tween::along(DisplayObject& target, double seconds, CurvedPath path, std::string_view ease) {
    auto t = std::make_shared<Tween>(seconds, static_cast<const void*>(&target));
    t->bindTo(target);
    t->path_ = std::move(path);
    // The setters hold a bare pointer; the life token stored by bindTo is what stops the tween
    // before they are called on an object that is gone.
    DisplayObject* o = &target;
    t->channels_.push_back({"x", Kind::PathX, {}, [o](double v) { o->setX(v); }});
    t->channels_.push_back({"y", Kind::PathY, {}, [o](double v) { o->setY(v); }});
    // Where the object is when the tween starts.
    t->channels_[0].get = [o] { return o->x(); };
    t->channels_[1].get = [o] { return o->y(); };
    // Only kept here; orientToPath makes a channel of it when asked.
    t->rotate_ = [o](double v) { o->setRotation(v); };
    t->ease(ease);
    return schedule(t);
}

// No object is bound, so the tween does not notice when what get and set touch goes away, unless
// owner() is given a token for it.
TweenPtr Tween::value(const void* key, double seconds, Getter get, Setter set, double end,
                      std::string_view ease) {
    auto t = std::make_shared<Tween>(seconds, key);
    t->animate("value", std::move(get), std::move(set), end);
    t->ease(ease);
    return schedule(t);
}

TweenPtr Tween::delayedCall(double seconds, Callback fn) {
    // A tween of no length and no channels: it finishes, and so makes the call, on the first step
    // that reaches the delay.
    auto t = std::make_shared<Tween>(0);
    t->delay(seconds).onComplete(std::move(fn));
    return schedule(t);
}

TweenPtr Tween::delayedCall(double seconds, LifeToken owner, Callback fn) {
    auto t = std::make_shared<Tween>(0);
    t->delay(seconds).owner(std::move(owner)).onComplete(std::move(fn));
    return schedule(t);
}

// ---- The running App's tweens ----

void Tween::killTweensOf(const DisplayObject* target, bool complete) {
    engine().killTweensOf(static_cast<const void*>(target), complete);
}
void Tween::killTweensOf(const void* key, bool complete) {
    engine().killTweensOf(key, complete);
}
bool Tween::isTweening(const DisplayObject* target) {
    return engine().isTweening(static_cast<const void*>(target));
}
bool Tween::isTweening(const void* key) {
    return engine().isTweening(key);
}
void Tween::killAll(bool complete) {
    engine().killAll(complete);
}
void Tween::pauseAll() {
    engine().pauseAll();
}
void Tween::resumeAll() {
    engine().resumeAll();
}

// ---- Building ----

Tween::Tween(double seconds, const void* key)
    : key_(key), ease_(defaultEase()), duration_(std::max(0.0, seconds)) {}

Tween& Tween::animate(std::string name, Getter get, Setter set, double end, bool colour) {
    // The start of 0 is a placeholder until readStarts or from() fills it in.
    channels_.push_back(
        {std::move(name), colour ? Kind::Colour : Kind::Number, std::move(get), std::move(set), 0, end});
    return *this;
}

void Tween::bindTo(DisplayObject& target) {
    target_ = target.lifeToken();
    // Tells a tween that never had a target from one whose target has gone; only the latter is
    // orphaned.
    hasTarget_ = true;
    if (target.isDisposed()) logDebug("tween of a disposed object: it will not run");
}

void Tween::addDisplayValues(DisplayObject& target, const TweenValues& values) {
    for (const TweenValue& v : values) {
        if (v.name == "scale") { // both axes, each its own value for take-overs
            addDisplayValues(target, {{"scaleX", v.value}, {"scaleY", v.value}});
            continue;
        }
        TweenAccess access = displayProperty(target, v.name);
        if (!access.get) {
            // The other values still run. A tween left with no channels at all also keeps its time
            // and completes as usual.
            logError("tween of an unknown property \"" + std::string(v.name) + "\" ignored");
            continue;
        }
        animate(std::string(v.name), std::move(access.get), std::move(access.set), v.value, access.colour);
    }
}

Tween& Tween::delay(double seconds) {
    delay_ = std::max(0.0, seconds);
    return *this;
}
Tween& Tween::repeat(int count) {
    // Any negative count means repeating without end, stored as -1.
    repeat_ = count < 0 ? -1 : count;
    return *this;
}
Tween& Tween::repeatDelay(double seconds) {
    repeatDelay_ = std::max(0.0, seconds);
    return *this;
}
Tween& Tween::yoyo(bool on) {
    yoyo_ = on;
    return *this;
}
Tween& Tween::ease(std::string_view name) {
    ease_ = easeByName(name);
    return *this;
}
Tween& Tween::ease(Ease fn) {
    // An empty function would throw when called, so the default ease takes its place.
    ease_ = fn ? std::move(fn) : defaultEase();
    return *this;
}
// Has an effect only on tweens made by along(), which have both a path and a rotation setter.
// Calling it again changes the offset without adding a second channel.
Tween& Tween::orientToPath(bool on, double offset) {
    rotationOffset_ = offset;
    auto found = std::find_if(channels_.begin(), channels_.end(),
                              [](const Channel& c) { return c.kind == Kind::PathAngle; });
    if (!on) {
        if (found != channels_.end()) channels_.erase(found);
        return *this;
    }
    if (found == channels_.end() && path_ && rotate_)
        channels_.push_back({"rotation", Kind::PathAngle, {}, rotate_});
    return *this;
}
Tween& Tween::owner(LifeToken owner) {
    owner_ = std::move(owner);
    // The tag is taken from the stored token, so the assignment above comes first. advanceTime
    // passes it to the timers just before onComplete runs.
    if (App* app = App::current()) watchTag_ = app->timers().tagFor(&owner_);
    hasOwner_ = true;
    return *this;
}
Tween& Tween::onStart(Callback fn) {
    onStart_ = std::move(fn);
    return *this;
}
Tween& Tween::onUpdate(Callback fn) {
    onUpdate_ = std::move(fn);
    return *this;
}
Tween& Tween::onRepeat(Callback fn) {
    onRepeat_ = std::move(fn);
    return *this;
}
Tween& Tween::onComplete(Callback fn) {
    onComplete_ = std::move(fn);
    return *this;
}

// ---- Running ----

double Tween::totalDuration() const {
    // The initial delay is not included, and pauses lie only between cycles: duration 2, repeat 2
    // and repeatDelay 0.5 make 2 * 3 + 0.5 * 2 = 7.
    if (repeat_ < 0) return std::numeric_limits<double>::infinity();
    return duration_ * (repeat_ + 1) + repeatDelay_ * repeat_;
}

std::vector<std::string> Tween::animatedNames() const {
    std::vector<std::string> names;
    for (const Channel& c : channels_)
        names.push_back(c.name);
    return names;
}

bool Tween::orphaned() const {
    return (hasTarget_ && target_.expired()) || (hasOwner_ && owner_.expired());
}

void Tween::readStarts() {
    // Starts are read once; reading again midway would take half-moved values as the start.
    if (startsKnown_) return;
    startsKnown_ = true;
    for (Channel& c : channels_)
        if (c.get) c.start = c.get();
    // The path can only be followed after this, so it must happen before the first apply.
    if (path_) {
        Point start{};
        for (const Channel& c : channels_) {
            if (c.kind == Kind::PathX) start.x = c.start;
            if (c.kind == Kind::PathY) start.y = c.start;
        }
        path_->begin(start);
    }
}

void Tween::begin() {
    readStarts();
    started_ = true;
    // Skipped for from(), which has done it already, and for tweens that belong to no engine.
    if (!shown_ && engine_) engine_->takeOver(*this);
    shown_ = true;
    if (onStart_) runCallback(onStart_);
}

// The ratio is already eased and may lie outside 0..1 with eases that overshoot.
void Tween::apply(double ratio) {
    for (const Channel& c : channels_) {
        switch (c.kind) {
        case Kind::Number:
            // Exact ends: start + (end - start) may miss end by a rounding.
            c.set(ratio == 1 ? c.end : ratio == 0 ? c.start : c.start + (c.end - c.start) * ratio);
            break;
        case Kind::Colour:
            c.set(mixColours(c.start, c.end, ratio));
            break;
        case Kind::PathX:
            c.set(path_->pointAt(ratio).x);
            break;
        case Kind::PathY:
            c.set(path_->pointAt(ratio).y);
            break;
        case Kind::PathAngle:
            // Where the curve has no direction, the last rotation stays.
            if (auto angle = path_->angleAt(ratio)) c.set(*angle + rotationOffset_);
            break;
        }
    }
}

void Tween::runCallback(const Callback& fn) {
    if (App* app = App::current()) {
        app->guard("tween", fn);
        return;
    }
    try {
        fn();
    } catch (const std::exception& e) {
        logError(std::string("uncaught error in tween: ") + e.what());
    }
}

void Tween::advanceTime(double seconds) {
    if (done_ || paused_) return;
    if (orphaned()) {
        logDebug("tween dropped: its object is gone");
        finish();
        return;
    }
    time_ += seconds;
    // Ten steps of 0.1 add up to 0.9999999999999999, which still passes a delay of 1 thanks to the
    // slack.
    if (time_ + slack < delay_) return;
    if (!started_) {
        begin();
        // onStart may have killed the tween or ended its object, so nothing is written after that.
        if (done_ || orphaned()) return finish();
    }

    // The slack can let a step through with time_ just short of the delay; the clamp keeps that
    // from becoming negative.
    const double active = std::max(0.0, time_ - delay_);
    const double cycleLength = duration_ + repeatDelay_;
    const bool ends = repeat_ >= 0 && active + slack >= totalDuration();
    long long cycle;
    double within;
    // A cycle without length cannot be divided by, so even an endless tween of that kind shows its
    // end once and completes.
    if (ends || cycleLength <= 0) {
        cycle = repeat_ < 0 ? 0 : repeat_;
        within = duration_;
    } else {
        // With duration 1 and repeatDelay 0.5, an active time of 2.2 is cycle 1 at 0.7. At 2.8 it
        // would be 1.3, cut to 1, so the end value holds during the pause.
        cycle = (long long)std::floor(active / cycleLength);
        within = std::min(active - double(cycle) * cycleLength, duration_);
    }
    double p = duration_ > 0 ? within / duration_ : 1;
    // Odd cycles run backward along the same eased curve, so a yoyo with one repeat ends where it
    // started.
    if (yoyo_ && cycle % 2 == 1) p = 1 - p;
    if (!channels_.empty()) apply(ease_(p));
    if (onUpdate_) {
        runCallback(onUpdate_);
        if (done_) return;
    }
    // A long frame that crosses several cycles calls onRepeat once, not once per cycle.
    if (cycle > lastCycle_) {
        lastCycle_ = int(std::min<long long>(cycle, std::numeric_limits<int>::max()));
        if (onRepeat_) {
            runCallback(onRepeat_);
            if (done_) return;
        }
    }
    if (ends || cycleLength <= 0) {
        // Finished before the callback, so a kill from inside onComplete does nothing. The owner
        // is tested again because the setters or callbacks above may have ended it.
        finish();
        if (onComplete_ && !orphaned()) {
            if (hasOwner_)
                if (App* app = App::current()) app->timers().fired(watchTag_);
            runCallback(onComplete_);
        }
    }
}

void Tween::kill(bool complete) {
    if (done_) return;
    if (complete && !orphaned()) {
        // The tween may still be in its delay, with starts unread and the path not begun, and
        // apply needs both. onStart is not called in that case.
        readStarts();
        // An odd number of yoyo repeats ends at the start value; an endless one completes to its
        // end value.
        const bool backward = yoyo_ && repeat_ > 0 && repeat_ % 2 == 1;
        if (!channels_.empty()) apply(ease_(backward ? 0 : 1));
        finish();
        if (onComplete_) runCallback(onComplete_);
        return;
    }
    finish();
}

void Tween::loseValues(const std::vector<std::string>& names) {
    if (channels_.empty()) return; // delayed calls hold nothing to take
    std::erase_if(channels_, [&](const Channel& c) {
        return std::find(names.begin(), names.end(), c.name) != names.end();
    });
    // Losing the last value ends the tween without calling onComplete.
    if (channels_.empty()) finish();
}

// May be called again without effect, which advanceTime relies on after onStart. It calls no
// callback; those that complete a tween do so themselves.
void Tween::finish() {
    if (done_) return;
    done_ = true;
    if (engine_) engine_->forget(*this);
}

} // namespace platform
