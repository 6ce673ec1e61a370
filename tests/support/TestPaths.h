#pragma once
#include <filesystem>

namespace testsupport {
// A fresh, empty folder under the system temp dir, unique per call.
std::filesystem::path makeTempDir(const char* tag);
} // namespace testsupport
