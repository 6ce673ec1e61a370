/*
 * Ties a handle to one entry of the running App's TimerQueue by queue pointer and id. The
 * factories all go through make(), which schedules on the App's clock. The queue may be destroyed
 * before the handle, so its life token is checked before the pointer is followed.
 */
#include "platform/runtime/Timer.h"

#include "platform/runtime/App.h"
#include "platform/runtime/Errors.h"

namespace platform {

Timer::Timer(TimerQueue* queue, TimerQueue::Id id) : queue_(queue), queueAlive_(queue->token()), id_(id) {}

Timer::~Timer() {
    cancel();
}

Timer::Timer(Timer&& o) noexcept : queue_(o.queue_), queueAlive_(std::move(o.queueAlive_)), id_(o.id_) {
    o.queue_ = nullptr;
    o.id_ = 0;
}

Timer& Timer::operator=(Timer&& o) noexcept {
    if (this != &o) {
        // The timer held so far must be cancelled before its id is overwritten, or it would run on
        // with no handle to stop it.
        cancel();
        queue_ = o.queue_;
        queueAlive_ = std::move(o.queueAlive_);
        id_ = o.id_;
        o.queue_ = nullptr;
        o.id_ = 0;
    }
    return *this;
}

Timer Timer::make(double ms, double interval, int repeatCount, std::function<void()> fn, LifeToken owner,
                  bool hasOwner) {
    App* app = App::current();
    // A timer needs an App for both its queue and its start time.
    if (!app) throw NullReferenceError("timer scheduled with no running App");
    TimerQueue& q = app->timers();
    auto id = q.schedule(app->now(), ms, interval, repeatCount, std::move(fn), std::move(owner), hasOwner);
    return Timer(&q, id);
}

Timer Timer::once(double ms, std::function<void()> fn) {
    return make(ms, 0, 0, std::move(fn), {}, false);
}
Timer Timer::once(double ms, LifeToken owner, std::function<void()> fn) {
    return make(ms, 0, 0, std::move(fn), std::move(owner), true);
}
Timer Timer::repeat(double ms, int repeatCount, std::function<void()> fn) {
    return make(ms, ms, repeatCount, std::move(fn), {}, false);
}
Timer Timer::repeat(double ms, int repeatCount, LifeToken owner, std::function<void()> fn) {
    return make(ms, ms, repeatCount, std::move(fn), std::move(owner), true);
}

void Timer::cancel() {
    if (queue_ && !queueAlive_.expired()) queue_->cancel(id_);
    queue_ = nullptr;
    id_ = 0;
}

bool Timer::active() const {
    return queue_ && !queueAlive_.expired() && queue_->isActive(id_);
}

// With no queue pointer left, the destructor's cancel() does nothing and the entry stays
// scheduled.
void Timer::detach() {
    queue_ = nullptr;
    id_ = 0;
}

} // namespace platform
