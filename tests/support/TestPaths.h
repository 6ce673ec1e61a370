#pragma once
#include <filesystem>

namespace testsupport {
// A fresh, empty folder under the system temp dir, unique per call.
std::filesystem::path makeTempDir(const char* tag);
// The source tree this build was made from (test data and assets live there).
std::filesystem::path sourceDir();
} // namespace testsupport
