#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/sound/RenderJob.h"

namespace platform {

// The one background thread of the game: it renders scores and voice lines
// so that neither start-up nor a frame waits for one. It runs at the lowest
// priority, and holds the soundfont only while scores are queued. Jobs go in and results
// come out on the main thread; the thread touches nothing else of the game.
// It starts with the first job and is stopped (its render cut short) and
// joined when the process exits.
class RenderQueue {
public:
    // Queues the job; the ticket names its result.
    static std::uint64_t submit(RenderJob job);
    // Moves a job still queued to the front, for a play waiting on it.
    static void hurry(std::uint64_t ticket);
    // The results finished since the last call (main thread).
    static std::vector<RenderResult> collect();
    // Whether jobs are queued or running.
    static bool busy();
    // Whether the thread has a soundfont loaded.
    static bool holdsSoundfont();
    // How many times the thread has let its soundfont go.
    static std::uint64_t soundfontReleases();
    // Blocks until every queued job has finished (tests, the listening tool).
    static void waitUntilIdle();
    // The keys of the job running and of those queued, in the order they
    // will be made (tests).
    static std::vector<std::string> queuedKeys();
    // Blocks until no job of these keys is queued or running (tests).
    static void waitUntilMade(const std::vector<std::string>& keys);
    // Drops queued jobs, cuts the running one short and joins the thread.
    static void shutdown();
};

} // namespace platform
