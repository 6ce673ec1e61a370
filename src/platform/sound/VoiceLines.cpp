/*
 * Joins two tab-separated tables into a lookup from a key to its spoken line and the voice setting
 * of its speaker. Speakers are loaded first because the rows of lines are resolved against them as
 * they are read. The joined table is built on first use for an asset root and kept, and both
 * lookups read from it.
 */
#include "platform/sound/VoiceLines.h"

#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "platform/assets/AssetPaths.h"
#include "platform/runtime/Log.h"

namespace platform {

namespace {
// An empty field between two tabs is kept, so columns stay in place, but a tab at the end adds
// none: "a", tab, "b", tab gives 2 fields.
std::vector<std::string> fields(const std::string& line) {
    std::vector<std::string> out;
    std::stringstream in(line);
    std::string f;
    while (std::getline(in, f, '\t'))
        out.push_back(f);
    return out;
}

// A file that cannot be opened simply yields no rows.
template <typename Fn> void eachRow(const std::filesystem::path& file, Fn fn) {
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        while (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        fn(fields(line));
    }
}

struct Tables {
    std::map<std::string, VoiceLines::Line> lines;
};

const Tables& tables() {
    // Kept per asset root (tests point it elsewhere); never destroyed.
    static auto* byRoot = new std::map<std::filesystem::path, Tables>;
    auto root = assetRoot();
    auto it = byRoot->find(root);
    if (it != byRoot->end()) return it->second;
    std::map<std::string, VoiceSetting> speakers;
    eachRow(root / "sounds" / "voices.tsv", [&](const std::vector<std::string>& f) {
        if (f.size() < 4) return;
        try {
            // The numbers are parsed before the entry is made, so a failed row adds no speaker,
            // and lines naming that speaker are then reported and left out below.
            speakers[f[0]] = VoiceSetting{f[1], std::stod(f[2]), std::stod(f[3])};
        } catch (const std::exception&) {
            logWarn("voices table: the speaker \"" + f[0] + "\" has a setting that is not a number");
        }
    });
    Tables t;
    eachRow(root / "sounds" / "lines.tsv", [&](const std::vector<std::string>& f) {
        if (f.size() < 3) return;
        auto speaker = speakers.find(f[1]);
        if (speaker == speakers.end()) {
            logWarn("voice lines: \"" + f[0] + "\" is spoken by \"" + f[1] + "\", who has no voice");
            return;
        }
        // A key that appears twice keeps its last usable row.
        t.lines[f[0]] = VoiceLines::Line{f[1], f[2], speaker->second};
    });
    return byRoot->emplace(root, std::move(t)).first->second;
}
} // namespace

std::optional<VoiceLines::Line> VoiceLines::find(const std::string& key) {
    const auto& lines = tables().lines;
    auto it = lines.find(key);
    if (it == lines.end()) return std::nullopt;
    return it->second;
}

// Keys come out in the sorted order of the map, not in that of the file.
std::vector<std::string> VoiceLines::keys() {
    std::vector<std::string> out;
    for (const auto& [key, line] : tables().lines)
        out.push_back(key);
    return out;
}

} // namespace platform
