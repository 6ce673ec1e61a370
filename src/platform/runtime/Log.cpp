/*
 * Sends each line to the installed sink or, when that is empty, to stderr. The debug switch is
 * tested first, so a sink gets no debug lines while it is off.
 */
#include "platform/runtime/Log.h"

#include <cstdio>

namespace platform {
namespace {
LogSink& sink() {
    static LogSink s;
    return s;
}
#ifdef NDEBUG
bool debugOn = false;
#else
bool debugOn = true;
#endif
const char* levelName(LogLevel level) {
    switch (level) {
    case LogLevel::Debug:
        return "debug";
    case LogLevel::Info:
        return "info";
    case LogLevel::Warn:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "?";
}
} // namespace

void log(LogLevel level, std::string_view message) {
    if (level == LogLevel::Debug && !debugOn) return;
    if (sink()) {
        sink()(level, std::string(message));
        return;
    }
    // A string_view need not end in a null, so the length is passed as the precision.
    std::fprintf(stderr, "[brassmoor %s] %.*s\n", levelName(level), static_cast<int>(message.size()),
                 message.data());
}

LogSink setLogSink(LogSink s) {
    // The moved-from sink is left in an unspecified state, so it is assigned at once.
    LogSink old = std::move(sink());
    sink() = std::move(s);
    return old;
}

void setDebugLogging(bool on) {
    debugOn = on;
}
bool debugLogging() {
    return debugOn;
}

} // namespace platform
