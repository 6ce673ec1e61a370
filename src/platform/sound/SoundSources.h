#pragma once
#include <filesystem>
#include <string>

namespace platform {

// Where a sound key's recording would be: `sounds/<key>.ogg|.wav`, or for
// a theme `music/<key>.ogg|.wav`; empty when there is none.
std::filesystem::path soundFileFor(const std::string& key);
// Whether a key is a music theme (listed in `music/themes.txt`), which is
// synthesised as a loop rather than as a short sound.
bool isThemeKey(const std::string& key);

} // namespace platform
