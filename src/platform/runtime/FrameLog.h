#pragma once
#include <chrono>
#include <cstdint>
#include <string>

namespace platform {

// Times the steps of one frame and logs a frame that overran 16.7 ms with
// the time of each step, to find what stalls the window. Quiet unless the
// environment sets BRASSMOOR_LONG_FRAMES (to a number of ms to log frames
// over that instead, or to anything else); costs nothing then.
class FrameLog {
public:
    static bool on();
    // What the window shows, named in the lines (a screen, or one loading).
    static void setScene(std::string scene);
    explicit FrameLog(std::uint64_t frame);
    // Ends the step running since the last mark (or the frame's start).
    void mark(const char* step);
    // Logs the frame if it overran.
    ~FrameLog();
    FrameLog(const FrameLog&) = delete;
    FrameLog& operator=(const FrameLog&) = delete;

    static constexpr double BUDGET_MS = 1000.0 / 60;

private:
    using Clock = std::chrono::steady_clock;
    static constexpr int MAX_STEPS = 8;
    std::uint64_t frame_;
    Clock::time_point start_, last_;
    const char* steps_[MAX_STEPS] = {};
    double ms_[MAX_STEPS] = {};
    int count_ = 0;
};

} // namespace platform
