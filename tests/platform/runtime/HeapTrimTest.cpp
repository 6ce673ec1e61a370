/*
 * Checks when HeapTrim hands freed memory back. freed() adds up bytes, runIfDue() trims once
 * enough has gathered and the frees have paused or gone on too long, and done() counts the trims.
 * Time comes from the App's virtual clock, so the schedules are replayed frame by frame without
 * real waiting.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/runtime/App.h"
#include "platform/runtime/HeapTrim.h"

using platform::App;
using platform::HeapTrim;

namespace {

constexpr std::size_t MB = std::size_t(1) << 20;

// Frees at given times on the virtual clock, the window's frames at 60 a
// second between them; the trims done by each of the checked times.
struct Case {
    const char* what;
    // Both lists must be in time order: each is walked by an index that stops at the first entry
    // not yet reached.
    std::vector<std::pair<double, std::size_t>> frees; // at ms, bytes
    std::vector<std::pair<double, int>> trimsBy;       // at ms, trims done since the start
};

std::vector<std::pair<double, std::size_t>> every250msFor(double ms, std::size_t bytes) {
    std::vector<std::pair<double, std::size_t>> out;
    for (double t = 0; t < ms; t += 250)
        out.push_back({t, bytes});
    return out;
}

} // namespace

TEST(HeapTrim, FreedMemoryIsHandedBackOnceQuietOrAtTheLatestAfterTheLongestWait) {
    constexpr double Q = HeapTrim::QUIET_MS, W = HeapTrim::MAX_WAIT_MS;
    // Checks sit just before and just after an expected trim, with more than one 16.7 ms frame of
    // slack after it. The quiet counts from the latest free, hence 600 + Q in the second case.
    const Case cases[] = {
        {"a burst: once, after the quiet", {{0, 20 * MB}}, {{Q - 10, 0}, {Q + 50, 1}, {W + 1000, 1}}},
        {"freed bit by bit: due once enough is freed",
         {{0, 3 * MB}, {600, 3 * MB}},
         {{600 + Q - 10, 0}, {600 + Q + 80, 1}}},
        {"too little to be worth it", {{0, HeapTrim::MIN_BYTES - 1}}, {{3 * W, 0}}},
        {"freed all the time: at the latest wait, then again",
         every250msFor(2.5 * W, 5 * MB),
         {{W - 50, 0}, {W + 60, 1}, {2 * W + 200, 1}, {2 * W + 350, 2}}},
        {"a second burst after the first trim",
         {{0, 8 * MB}, {3000, 8 * MB}},
         {{2000, 1}, {3000 + Q - 10, 1}, {3000 + Q + 60, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        App app;
        // The count belongs to the process, not to the App, so each case compares with its own
        // start.
        const std::uint64_t before = HeapTrim::done();
        std::size_t nextFree = 0, nextCheck = 0;
        for (double t = 0; nextCheck < c.trimsBy.size(); t = app.now()) {
            // The trims done before the frame at `t`, then that frame.
            while (nextCheck < c.trimsBy.size() && c.trimsBy[nextCheck].first <= t) {
                // Checked before this frame's frees and trim, so it sees the work of earlier
                // frames only.
                EXPECT_EQ(HeapTrim::done() - before, std::uint64_t(c.trimsBy[nextCheck].second))
                    << "by " << c.trimsBy[nextCheck].first << " ms";
                ++nextCheck;
            }
            while (nextFree < c.frees.size() && c.frees[nextFree].first <= t)
                HeapTrim::freed(c.frees[nextFree++].second);
            HeapTrim::runIfDue();
            app.advance(1000.0 / 60);
        }
    }
}

TEST(HeapTrim, NothingIsCountedWithoutARunningApp) {
    // Earlier tests may have left bytes counted, so the total is compared, not expected to be
    // zero.
    const std::size_t before = HeapTrim::freedSinceTrim();
    HeapTrim::freed(100 * MB);
    EXPECT_EQ(HeapTrim::freedSinceTrim(), before);
    EXPECT_FALSE(HeapTrim::runIfDue());
}
