/*
 * Steps everything that moves with the frame: the tween engine first, then each listed object that
 * is not finished, and last a sweep of finished objects and emptied slots. Removal only empties a
 * slot and adding appends, so an object may do either during the step without shifting the loop's
 * indices.
 */
#include "platform/tween/Juggler.h"

#include <algorithm>

#include "platform/tween/Tween.h"

namespace platform {

// Null and objects already listed and unfinished are ignored, so nothing is stepped twice a frame.
void Juggler::add(std::shared_ptr<Animatable> object) {
    if (object && !contains(object.get())) objects_.push_back(std::move(object));
}

void Juggler::remove(const Animatable* object) {
    for (auto& o : objects_)
        if (o.get() == object) o.reset();
}

bool Juggler::contains(const Animatable* object) const {
    return std::any_of(objects_.begin(), objects_.end(),
                       [&](const auto& o) { return o.get() == object && !o->finished(); });
}

void Juggler::purge() {
    for (auto& o : objects_)
        o.reset();
}

// The cast gives null for emptied slots and for objects that are not tweens, so both are passed
// over.
void Juggler::removeTweens(const void* key) {
    for (auto& o : objects_)
        if (auto* t = dynamic_cast<Tween*>(o.get()); t && t->key() == key) o.reset();
}

std::size_t Juggler::size() const {
    return std::count_if(objects_.begin(), objects_.end(), [](const auto& o) { return o && !o->finished(); });
}

std::shared_ptr<Tween> Juggler::delayedCall(double seconds, std::function<void()> fn) {
    auto t = std::make_shared<Tween>(0);
    t->delay(seconds).onComplete(std::move(fn));
    add(t);
    return t;
}

std::shared_ptr<Tween> Juggler::delayedCall(double seconds, LifeToken owner, std::function<void()> fn) {
    auto t = delayedCall(seconds, std::move(fn));
    // Setting the owner after adding is soon enough, as the tween has not been stepped yet.
    t->owner(std::move(owner));
    return t;
}

std::shared_ptr<Tween> Juggler::tweenValue(const void* key, double seconds, std::function<double()> get,
                                           std::function<void(double)> set, double end, Ease ease) {
    auto t = std::make_shared<Tween>(seconds, key);
    t->animate("value", std::move(get), std::move(set), end).ease(std::move(ease));
    add(t);
    return t;
}

void Juggler::advanceTime(double seconds) {
    if (paused_) return;
    elapsed_ += seconds;
    tweens_.advanceTime(seconds);
    // Objects added during this step wait for the next one.
    std::size_t count = objects_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // This copy keeps the object alive if its own step removes it from the list.
        std::shared_ptr<Animatable> o = objects_[i];
        if (o && !o->finished()) o->advanceTime(seconds);
    }
    std::erase_if(objects_, [](const auto& o) { return !o || o->finished(); });
}

} // namespace platform
