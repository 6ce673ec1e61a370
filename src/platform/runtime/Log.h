#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace platform {

enum class LogLevel { Debug, Info, Warn, Error };

// All of the game's log lines go through here; they reach stderr unless a
// test has installed its own sink.
void log(LogLevel level, std::string_view message);
inline void logDebug(std::string_view m) {
    log(LogLevel::Debug, m);
}
inline void logInfo(std::string_view m) {
    log(LogLevel::Info, m);
}
inline void logWarn(std::string_view m) {
    log(LogLevel::Warn, m);
}
inline void logError(std::string_view m) {
    log(LogLevel::Error, m);
}

using LogSink = std::function<void(LogLevel, const std::string&)>;
// Replaces the sink (empty restores stderr); returns the previous one.
LogSink setLogSink(LogSink sink);

// Debug lines are printed only when this is on (debug builds default to on).
void setDebugLogging(bool on);
bool debugLogging();

} // namespace platform
