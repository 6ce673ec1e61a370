/*
 * Steps a set of tweens together and finds them by key. The list shares ownership of each tween,
 * while the index by key holds raw pointers, so a tween must be taken out of the index with forget
 * before it is destroyed. Finished tweens can stay in the list until the sweep that ends
 * advanceTime, which is why size and snapshot test done_.
 */
#include "platform/tween/TweenEngine.h"

#include <algorithm>

#include "platform/tween/Tween.h"

namespace platform {

TweenEngine::~TweenEngine() {
    // Handles kept elsewhere must not reach back into a gone engine.
    for (auto& t : tweens_)
        t->engine_ = nullptr;
}

void TweenEngine::add(std::shared_ptr<Tween> tween) {
    // A tween that already has an engine is refused, so it cannot be listed twice and stepped
    // twice in one frame.
    if (!tween || tween->engine_ || tween->done_) return;
    tween->engine_ = this;
    // A tween with a null key is not indexed: killTweensOf cannot find it, but killAll can.
    if (tween->key_) byKey_[tween->key_].push_back(tween.get());
    tweens_.push_back(std::move(tween));
}

void TweenEngine::advanceTime(double seconds) {
    // Tweens started during this step wait for the next one.
    const std::size_t count = tweens_.size();
    // Goes by index because a callback that adds a tween may reallocate the list. With three
    // tweens at the start, one added meanwhile gets index 3 and is not reached.
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<Tween> t = tweens_[i]; // a callback may kill it
        t->advanceTime(seconds);
    }
    std::erase_if(tweens_, [](const auto& t) {
        if (!t->done_) return false;
        t->engine_ = nullptr;
        return true;
    });
}

std::vector<std::shared_ptr<Tween>> TweenEngine::snapshot() const {
    std::vector<std::shared_ptr<Tween>> live;
    for (const auto& t : tweens_)
        if (!t->done_) live.push_back(t);
    return live;
}

void TweenEngine::killTweensOf(const void* key, bool complete) {
    auto found = byKey_.find(key);
    if (found == byKey_.end()) return;
    // Completing a tween runs its callback, which may change this key's list, so the kills go
    // through owning copies.
    std::vector<std::shared_ptr<Tween>> victims;
    for (Tween* t : found->second)
        victims.push_back(t->shared_from_this());
    for (auto& t : victims)
        t->kill(complete);
}

bool TweenEngine::isTweening(const void* key) const {
    auto found = byKey_.find(key);
    if (found == byKey_.end()) return false;
    return std::any_of(found->second.begin(), found->second.end(),
                       [](const Tween* t) { return t->isActive() && !t->orphaned(); });
}

void TweenEngine::killAll(bool complete) {
    for (auto& t : snapshot())
        t->kill(complete);
}

void TweenEngine::pauseAll() {
    for (auto& t : tweens_)
        t->pause();
}

void TweenEngine::resumeAll() {
    for (auto& t : tweens_)
        t->resume();
}

std::size_t TweenEngine::size() const {
    return std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->done_; });
}

void TweenEngine::takeOver(Tween& newer) {
    if (!newer.key_ || newer.channels_.empty()) return;
    auto found = byKey_.find(newer.key_);
    if (found == byKey_.end()) return;
    const std::vector<std::string> names = newer.animatedNames();
    std::vector<std::shared_ptr<Tween>> others;
    for (Tween* t : found->second)
        if (t != &newer && t->shown_) others.push_back(t->shared_from_this());
    for (auto& t : others)
        t->loseValues(names);
}

void TweenEngine::forget(Tween& tween) {
    if (!tween.key_) return;
    auto found = byKey_.find(tween.key_);
    if (found == byKey_.end()) return;
    std::erase(found->second, &tween);
    // Dropping the empty list keeps the index from growing with every key ever tweened.
    if (found->second.empty()) byKey_.erase(found);
}

} // namespace platform
