#pragma once
#include <stdexcept>
#include <string>

namespace platform {

// Errors of our runtime carry the numeric id the game's error handling keys on.
class RuntimeError : public std::runtime_error {
public:
    RuntimeError(int errorId, const std::string& message) : std::runtime_error(message), errorId_(errorId) {}
    int errorId() const { return errorId_; }

private:
    int errorId_;
};

// A call through an empty or freed handle.
class NullReferenceError : public RuntimeError {
public:
    static constexpr int ID = 1009;
    explicit NullReferenceError(const std::string& message) : RuntimeError(ID, message) {}
};

// What reaches the uncaught-error handler.
struct UncaughtError {
    int errorId = 0; // 0 for errors that are not ours (std::exception, unknown)
    std::string message;
    std::string where; // "timer", "event", "tween", "frame" ...
};

} // namespace platform
