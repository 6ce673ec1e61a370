#pragma once
#include <cstddef>
#include <cstdint>

namespace platform {

// Memory freed in bursts (a screen's pictures when it goes, the buffers its
// sheets are made in, stretched copies let go) stays with the process in the
// allocator's free lists: some 20 MB on a map just entered. Whoever frees a
// large block says so; once MIN_BYTES have been freed, the window hands the
// free memory back to the system after a frame, when nothing more has been
// freed for QUIET_MS of the running App's clock (a screen being built is
// trimmed once, after it is built), or at the latest MAX_WAIT_MS after it
// fell due (a battle frees stretches all the time).
class HeapTrim {
public:
    static constexpr std::size_t MIN_BYTES = std::size_t(4) << 20;
    static constexpr double QUIET_MS = 500, MAX_WAIT_MS = 4000;
    // Without a running App nothing is counted (a test's process, the tools).
    static void freed(std::size_t bytes);
    // Called by the window after each frame: trims when due; true when it did.
    static bool runIfDue();
    // Bytes freed since the last trim, and trims done (tests).
    static std::size_t freedSinceTrim();
    static std::uint64_t done();
};

} // namespace platform
