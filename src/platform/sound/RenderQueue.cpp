#include "platform/sound/RenderQueue.h"

#include "platform/sound/ScoreRenderer.h"

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <thread>

namespace platform {

namespace {
constexpr int RENDER_NICENESS = 19;

struct Queued {
    RenderJob job;
    std::uint64_t ticket;
};

struct Worker {
    std::mutex m;
    std::condition_variable wake, idle, progress;
    std::deque<Queued> jobs;
    std::vector<RenderResult> done;
    std::atomic<bool> stop{false};
    bool running = false; // a job is being rendered
    bool soundfontHeld = false;
    std::uint64_t soundfontReleases = 0;
    std::string runningKey;
    std::uint64_t nextTicket = 1;
    std::thread thread;

    void loop() {
        // Below every other thread of the game: a frame never waits for a
        // render, even on a machine with one core.
        setpriority(PRIO_PROCESS, id_t(::gettid()), RENDER_NICENESS);
        ScoreRenderer scores; // keeps the soundfont loaded while scores are queued
        for (;;) {
            Queued q;
            {
                std::unique_lock<std::mutex> lock(m);
                wake.wait(lock, [&] { return stop || !jobs.empty(); });
                if (stop) return;
                // Lowest priority number first, in order of submission.
                auto best = jobs.begin();
                for (auto it = jobs.begin(); it != jobs.end(); ++it)
                    if (it->job.priority < best->job.priority) best = it;
                q = std::move(*best);
                jobs.erase(best);
                running = true;
                runningKey = q.job.key;
            }
            RenderResult r = runRenderJob(q.job, &stop, &scores);
            r.ticket = q.ticket;
            // A score's buffers and its instruments' samples, freed, stay in
            // this thread's heap: on a first start, with every theme queued,
            // they grew past 190 MB before the queue ran dry. They go back
            // after each score (a render takes seconds; the trim a few ms).
            if (q.job.kind == RenderJob::Kind::Score) malloc_trim(0);
            bool scoresQueued = false;
            {
                std::lock_guard<std::mutex> lock(m);
                if (!stop) done.push_back(std::move(r));
                scoresQueued = std::any_of(jobs.begin(), jobs.end(), [](const Queued& j) {
                    return j.job.kind == RenderJob::Kind::Score;
                });
            }
            const bool held = scores.holdsSoundfont();
            if (!scoresQueued) scores.release();
            std::lock_guard<std::mutex> lock(m);
            if (held && !scores.holdsSoundfont()) ++soundfontReleases;
            soundfontHeld = scores.holdsSoundfont();
            running = false;
            runningKey.clear();
            progress.notify_all();
            if (jobs.empty()) idle.notify_all();
        }
    }
};

// Never destroyed: the thread is joined at exit, before static objects go,
// and nothing of it is freed while it might still run.
Worker& worker() {
    static auto* w = new Worker;
    return *w;
}

void stopAtExit() {
    RenderQueue::shutdown();
}
} // namespace

std::uint64_t RenderQueue::submit(RenderJob job) {
    Worker& w = worker();
    std::lock_guard<std::mutex> lock(w.m);
    if (!w.thread.joinable()) {
        w.stop = false;
        w.thread = std::thread([&w] { w.loop(); });
        static bool registered = false;
        if (!registered) std::atexit(stopAtExit);
        registered = true;
    }
    std::uint64_t ticket = w.nextTicket++;
    w.jobs.push_back({std::move(job), ticket});
    w.wake.notify_one();
    return ticket;
}

void RenderQueue::hurry(std::uint64_t ticket) {
    Worker& w = worker();
    std::lock_guard<std::mutex> lock(w.m);
    for (Queued& q : w.jobs)
        if (q.ticket == ticket) q.job.priority = RenderJob::PLAY_NOW;
}

std::vector<RenderResult> RenderQueue::collect() {
    Worker& w = worker();
    std::lock_guard<std::mutex> lock(w.m);
    std::vector<RenderResult> out;
    out.swap(w.done);
    return out;
}

std::uint64_t RenderQueue::soundfontReleases() {
    Worker& w = worker();
    std::lock_guard<std::mutex> lock(w.m);
    return w.soundfontReleases;
}

bool RenderQueue::holdsSoundfont() {
    Worker& w = worker();
    std::lock_guard<std::mutex> lock(w.m);
    return w.soundfontHeld;
}

bool RenderQueue::busy() {
    Worker& w = worker();
    std::lock_guard<std::mutex> lock(w.m);
    return w.running || !w.jobs.empty();
}

void RenderQueue::waitUntilIdle() {
    Worker& w = worker();
    std::unique_lock<std::mutex> lock(w.m);
    if (!w.thread.joinable()) return;
    w.idle.wait(lock, [&] { return !w.running && w.jobs.empty(); });
}

std::vector<std::string> RenderQueue::queuedKeys() {
    Worker& w = worker();
    std::lock_guard<std::mutex> lock(w.m);
    std::vector<const Queued*> order;
    for (const Queued& q : w.jobs)
        order.push_back(&q);
    std::stable_sort(order.begin(), order.end(),
                     [](const Queued* a, const Queued* b) { return a->job.priority < b->job.priority; });
    std::vector<std::string> keys;
    if (w.running) keys.push_back(w.runningKey);
    for (const Queued* q : order)
        keys.push_back(q->job.key);
    return keys;
}

void RenderQueue::waitUntilMade(const std::vector<std::string>& keys) {
    Worker& w = worker();
    std::unique_lock<std::mutex> lock(w.m);
    auto pending = [&] {
        for (const std::string& key : keys) {
            if (w.running && w.runningKey == key) return true;
            for (const Queued& q : w.jobs)
                if (q.job.key == key) return true;
        }
        return false;
    };
    w.progress.wait(lock, [&] { return w.stop || !w.thread.joinable() || !pending(); });
}

void RenderQueue::shutdown() {
    Worker& w = worker();
    {
        std::lock_guard<std::mutex> lock(w.m);
        w.stop = true;
        w.jobs.clear();
        w.wake.notify_all();
        w.idle.notify_all();
        w.progress.notify_all();
    }
    if (w.thread.joinable()) w.thread.join();
    std::lock_guard<std::mutex> lock(w.m);
    w.done.clear();
    w.running = false;
    w.soundfontHeld = false;
}

} // namespace platform
