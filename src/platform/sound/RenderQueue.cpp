#include "platform/sound/RenderQueue.h"

#include "platform/sound/ScoreRenderer.h"

#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <thread>

namespace platform {

namespace {
struct Queued {
    RenderJob job;
    std::uint64_t ticket;
};

struct Worker {
    std::mutex m;
    std::condition_variable wake, idle;
    std::deque<Queued> jobs;
    std::vector<RenderResult> done;
    std::atomic<bool> stop{false};
    bool running = false; // a job is being rendered
    std::uint64_t nextTicket = 1;
    std::thread thread;

    void loop() {
        ScoreRenderer scores; // keeps the soundfont loaded between scores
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
            }
            RenderResult r = runRenderJob(q.job, &stop, &scores);
            r.ticket = q.ticket;
            std::lock_guard<std::mutex> lock(m);
            running = false;
            if (!stop) done.push_back(std::move(r));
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

std::vector<RenderResult> RenderQueue::collect() {
    Worker& w = worker();
    std::lock_guard<std::mutex> lock(w.m);
    std::vector<RenderResult> out;
    out.swap(w.done);
    return out;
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

void RenderQueue::shutdown() {
    Worker& w = worker();
    {
        std::lock_guard<std::mutex> lock(w.m);
        w.stop = true;
        w.jobs.clear();
        w.wake.notify_all();
        w.idle.notify_all();
    }
    if (w.thread.joinable()) w.thread.join();
    std::lock_guard<std::mutex> lock(w.m);
    w.done.clear();
    w.running = false;
}

} // namespace platform
