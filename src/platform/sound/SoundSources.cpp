#include "platform/sound/SoundSources.h"

#include <fstream>
#include <map>
#include <set>

#include "platform/assets/AssetPaths.h"

namespace platform {

namespace {
// Keys are plain names; anything that could leave the asset folders is not one.
bool plainKey(const std::string& key) {
    return !key.empty() && key.find('/') == std::string::npos && key.find("..") == std::string::npos;
}

const std::set<std::string>& themes() {
    static std::map<std::filesystem::path, std::set<std::string>> byRoot;
    auto root = assetRoot();
    auto it = byRoot.find(root);
    if (it != byRoot.end()) return it->second;
    std::set<std::string> keys;
    std::ifstream in(root / "music" / "themes.txt");
    std::string line;
    while (std::getline(in, line)) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
            line.pop_back();
        if (!line.empty() && line[0] != '#') keys.insert(line);
    }
    return byRoot.emplace(root, std::move(keys)).first->second;
}
} // namespace

std::filesystem::path soundFileFor(const std::string& key) {
    if (!plainKey(key)) return {};
    std::error_code ec;
    for (const char* folder : {"sounds", "music"})
        for (const char* ext : {".ogg", ".wav"}) {
            auto file = assetRoot() / folder / (key + ext);
            if (std::filesystem::is_regular_file(file, ec)) return file;
        }
    return {};
}

bool isThemeKey(const std::string& key) {
    return themes().count(key) > 0;
}

} // namespace platform
