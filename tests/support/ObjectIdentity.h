#pragma once
// Telling one object from the one it replaced. An address alone cannot: once
// the first is freed the allocator may hand its memory to the next at once
// (an optimised build does, where the sanitizers hold freed memory back). A
// weak_ptr to the first says whether it still lives, and only a living
// object's address can be compared.
#include <memory>

// Whether `now` is another object than the one `before` watched.
template <class T, class U> bool isAnotherObject(const std::weak_ptr<T>& before, const U* now) {
    const auto old = before.lock();
    return now && (!old || old.get() != now);
}

// Whether `now` is the very object `before` watched, still alive.
template <class T, class U> bool isSameObject(const std::weak_ptr<T>& before, const U* now) {
    const auto old = before.lock();
    return now && old && old.get() == now;
}
