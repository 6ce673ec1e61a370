/*
 * Finds the asset folder on first request and remembers it until another path is set; an empty
 * stored path means that the search is still to be done.
 */
#include "platform/assets/AssetPaths.h"

#include <system_error>

namespace platform {

namespace {
std::filesystem::path& chosenRoot() {
    static std::filesystem::path root;
    return root;
}

std::filesystem::path searchRoot() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        // The executable's folder and up to three above it (build/dev/tests/...).
        auto dir = exe.parent_path();
        // For /g/build/dev/tests/run this tries tests, dev, build and then /g. The count also ends
        // the loop at the file system root, whose parent is itself.
        for (int up = 0; up < 4 && !dir.empty(); ++up, dir = dir.parent_path()) {
            if (std::filesystem::is_directory(dir / "assets" / "art", ec)) return dir / "assets";
        }
    }
#ifdef BRASSMOOR_SOURCE_DIR
    return std::filesystem::path(BRASSMOOR_SOURCE_DIR) / "assets";
#else
    return "assets";
#endif
}
} // namespace

std::filesystem::path assetRoot() {
    if (chosenRoot().empty()) chosenRoot() = searchRoot();
    return chosenRoot();
}

void setAssetRoot(const std::filesystem::path& root) {
    chosenRoot() = root;
}

} // namespace platform
