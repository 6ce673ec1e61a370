#pragma once
#include <cstdint>
#include <vector>

#include "platform/sound/RenderJob.h"

namespace platform {

// The one background thread of the game: it renders scores and voice lines
// so that neither start-up nor a frame waits for one. Jobs go in and results
// come out on the main thread; the thread touches nothing else of the game.
// It starts with the first job and is stopped (its render cut short) and
// joined when the process exits.
class RenderQueue {
public:
    // Queues the job; the ticket names its result.
    static std::uint64_t submit(RenderJob job);
    // The results finished since the last call (main thread).
    static std::vector<RenderResult> collect();
    // Whether jobs are queued or running.
    static bool busy();
    // Blocks until every queued job has finished (tests, the listening tool).
    static void waitUntilIdle();
    // Drops queued jobs, cuts the running one short and joins the thread.
    static void shutdown();
};

} // namespace platform
