#pragma once
#include <filesystem>

namespace platform {

// Where the game's own art, sounds, music and font choices live. Found next
// to the executable (an installed game), else in the source tree it was built
// from; tests point it at a folder of their own.
std::filesystem::path assetRoot();
// An empty path restores the search.
void setAssetRoot(const std::filesystem::path& root);

} // namespace platform
