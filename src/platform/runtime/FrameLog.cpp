/*
 * Measures a frame from construction to destruction on the steady clock, with mark() splitting
 * that span into named steps. The destructor compares the whole with the threshold and builds one
 * log line from the steps and the scene name, which all frames share. Time after the last mark
 * counts in the total but appears under no step.
 */
#include "platform/runtime/FrameLog.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "platform/runtime/Log.h"

namespace platform {

namespace {
double msBetween(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}
std::string& scene() {
    static auto* name = new std::string("start"); // never destroyed: frames may log at exit
    return *name;
}

// The budget a frame is logged over: a number given, else 16.7 ms; below 0, off.
double threshold() {
    // The environment is read once, on the first call; later changes to it have no effect.
    static const double ms = [] {
        const char* value = std::getenv("BRASSMOOR_LONG_FRAMES");
        if (!value) return -1.0;
        char* end = nullptr;
        const double given = std::strtod(value, &end);
        // Text with no leading number, or a negative one such as -5, falls back to BUDGET_MS; 25
        // gives 25.
        return end != value && given >= 0 ? given : FrameLog::BUDGET_MS;
    }();
    return ms;
}
} // namespace

bool FrameLog::on() {
    return threshold() >= 0;
}

void FrameLog::setScene(std::string name) {
    scene() = std::move(name);
}

FrameLog::FrameLog(std::uint64_t frame) : frame_(frame), start_(Clock::now()), last_(start_) {}

void FrameLog::mark(const char* step) {
    const Clock::time_point now = Clock::now();
    if (count_ < MAX_STEPS) {
        // Only the pointer is kept, so the text must outlive this object.
        steps_[count_] = step;
        ms_[count_++] = msBetween(last_, now);
    }
    last_ = now;
}

FrameLog::~FrameLog() {
    const double whole = msBetween(start_, Clock::now());
    if (whole <= threshold()) return;
    char part[64];
    std::snprintf(part, sizeof part, " #%llu: %.1f ms (", static_cast<unsigned long long>(frame_), whole);
    std::string line = "a long frame on " + scene() + part;
    for (int i = 0; i < count_; ++i) {
        std::snprintf(part, sizeof part, "%s%s %.1f", i ? ", " : "", steps_[i], ms_[i]);
        line += part;
    }
    logInfo(line + ")");
}

} // namespace platform
