/*
 * Names each temporary folder by tag, process id and a running counter, so tests running side by
 * side do not share one.
 */
#include "support/TestPaths.h"

#include <atomic>
#include <string>
#include <unistd.h>

namespace testsupport {
std::filesystem::path makeTempDir(const char* tag) {
    static std::atomic<int> counter{0};
    auto dir = std::filesystem::temp_directory_path() /
               ("brassmoor-" + std::string(tag) + "-" + std::to_string(::getpid()) + "-" +
                std::to_string(counter++));
    // Process ids are reused, so an earlier run may have left this folder.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

std::filesystem::path sourceDir() {
    return BRASSMOOR_SOURCE_DIR;
}
} // namespace testsupport
