#include "platform/tween/Juggler.h"

#include <algorithm>

namespace platform {

void Juggler::add(std::shared_ptr<Animatable> object) {
    if (object && !contains(object.get())) objects_.push_back(std::move(object));
}

void Juggler::remove(const Animatable* object) {
    for (auto& o : objects_)
        if (o.get() == object) o.reset();
}

bool Juggler::contains(const Animatable* object) const {
    return std::any_of(objects_.begin(), objects_.end(), [&](const auto& o) { return o.get() == object; });
}

void Juggler::purge() {
    for (auto& o : objects_)
        o.reset();
}

std::size_t Juggler::size() const {
    return std::count_if(objects_.begin(), objects_.end(), [](const auto& o) { return o != nullptr; });
}

void Juggler::advanceTime(double seconds) {
    if (paused_) return;
    elapsed_ += seconds;
    // Objects added during this step wait for the next one.
    std::size_t count = objects_.size();
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<Animatable> o = objects_[i];
        if (o) o->advanceTime(seconds);
    }
    std::erase(objects_, nullptr);
}

} // namespace platform
