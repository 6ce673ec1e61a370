#pragma once
#include <string>
#include <vector>

namespace platform {

// Starts argv[0] (found on PATH unless it holds a '/') with exactly these
// arguments, no shell in between, detached from the game: the game neither
// waits for it nor leaves a zombie behind. False, with a log line, when the
// program could not be started.
bool launchDetached(const std::vector<std::string>& argv);

} // namespace platform
