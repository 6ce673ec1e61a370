#include "platform/runtime/HeapTrim.h"

#include <malloc.h>

#include <chrono>
#include <string>

#include "platform/runtime/App.h"
#include "platform/runtime/Log.h"

namespace platform {

namespace {
struct Freed {
    std::size_t bytes = 0;
    double lastMs = 0, dueMs = -1; // on the App's clock; due: MIN_BYTES reached
    const App* app = nullptr;
    std::uint64_t trims = 0;
};

Freed& freedSoFar() {
    static Freed f;
    return f;
}
} // namespace

void HeapTrim::freed(std::size_t bytes) {
    const App* app = App::current();
    if (!app || bytes == 0) return;
    Freed& f = freedSoFar();
    // Another App has another clock (one made where the last one was has
    // its clock behind the last request).
    if (app != f.app || app->now() < f.lastMs) f = {0, 0, -1, app, f.trims};
    f.bytes += bytes;
    f.lastMs = app->now();
    if (f.dueMs < 0 && f.bytes >= MIN_BYTES) f.dueMs = f.lastMs;
}

bool HeapTrim::runIfDue() {
    Freed& f = freedSoFar();
    const App* app = App::current();
    if (!app || app != f.app || f.dueMs < 0) return false;
    const double now = app->now();
    if (now < f.lastMs) {
        f = {0, 0, -1, app, f.trims};
        return false;
    }
    if (now - f.lastMs < QUIET_MS && now - f.dueMs < MAX_WAIT_MS) return false;
    const auto start = std::chrono::steady_clock::now();
    malloc_trim(0);
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    // Only a slow one is worth a line: it took a frame's time.
    (ms > 1000.0 / 60 ? logInfo : logDebug)("freed memory (" + std::to_string(f.bytes >> 20) +
                                            " MB) handed back to the system in " + std::to_string(ms) +
                                            " ms");
    f.bytes = 0;
    f.dueMs = -1;
    ++f.trims;
    return true;
}

std::size_t HeapTrim::freedSinceTrim() {
    return freedSoFar().bytes;
}

std::uint64_t HeapTrim::done() {
    return freedSoFar().trims;
}

} // namespace platform
