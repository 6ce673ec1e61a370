/*
 * Decides where the sound of a key comes from: a recording on disk, a score to render through a
 * soundfont, or a spoken line. The lists of themes and loops are read once per asset root and then
 * served from memory, so later edits to those files are not seen. renderSourceFor only describes
 * the work, filling a job with its inputs and the cache file its result belongs in. The soundfont
 * choice and the record of warnings already logged are shared by the whole process.
 */
#include "platform/sound/SoundSources.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>

#include "platform/assets/AssetPaths.h"
#include "platform/runtime/Log.h"
#include "platform/sound/MidiScore.h"
#include "platform/sound/ScoreRenderer.h"
#include "platform/sound/SoundCache.h"
#include "platform/sound/VoiceLines.h"

namespace platform {

namespace fs = std::filesystem;

namespace {
// Changes whenever a change of the renderers changes what they make.
constexpr const char* RENDER_VERSION = "1";

// Keys are plain names; anything that could leave the asset folders is not one.
bool plainKey(const std::string& key) {
    // The test for ".." is on the whole string, so a harmless name such as "a..b" is refused too.
    return !key.empty() && key.find('/') == std::string::npos && key.find("..") == std::string::npos;
}

using ThemeTable = std::map<std::string, double>; // key → seconds, 0 when not given

// A missing themes.txt leaves an empty table, which is cached like any other. References handed
// out stay valid, since map entries do not move when other roots are added.
const ThemeTable& themes() {
    // Kept per asset root (tests point it elsewhere); never destroyed.
    static auto* byRoot = new std::map<fs::path, ThemeTable>;
    auto root = assetRoot();
    auto it = byRoot->find(root);
    if (it != byRoot->end()) return it->second;
    ThemeTable keys;
    std::ifstream in(root / "music" / "themes.txt");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string key;
        // Stays 0 when the line holds only a key; a negative number is raised to 0 below, and a
        // key listed twice keeps its last value.
        double seconds = 0;
        fields >> key >> seconds;
        if (!key.empty()) keys[key] = std::max(0.0, seconds);
    }
    return byRoot->emplace(root, std::move(keys)).first->second;
}

// A plain value, so it can be set before any other static object is made.
SoundRendering renderingWhen = SoundRendering::Ahead;

// The whole line is the key here, whereas themes.txt takes the first word of a line.
const std::set<std::string>& loopingSounds() {
    static auto* byRoot = new std::map<fs::path, std::set<std::string>>; // never destroyed
    auto root = assetRoot();
    auto it = byRoot->find(root);
    if (it != byRoot->end()) return it->second;
    std::set<std::string> keys;
    std::ifstream in(root / "sounds" / "loops.txt");
    std::string line;
    while (std::getline(in, line))
        if (!line.empty() && line[0] != '#') keys.insert(line);
    return byRoot->emplace(root, std::move(keys)).first->second;
}

struct SoundfontChoice {
    std::vector<fs::path> candidates; // empty: Debian's
    bool told = false;                // the missing soundfont has been logged
    std::set<std::string> missingVoicesTold;
};

SoundfontChoice& choice() {
    static auto* c = new SoundfontChoice; // never destroyed
    return *c;
}

// Searches again on every call, so a soundfont that appears later is found; only the warning is
// held back after the first miss.
fs::path soundfont() {
    SoundfontChoice& c = choice();
    const auto& candidates = c.candidates.empty() ? ScoreRenderer::debianSoundfonts() : c.candidates;
    fs::path found = ScoreRenderer::findSoundfont(candidates);
    if (found.empty() && !c.told) {
        c.told = true;
        logWarn("no General MIDI soundfont (looked for " + candidates.front().string() +
                " and others; `make deps` installs fluid-soundfont-gm): music and jingles are made up");
    }
    return found;
}

std::optional<std::vector<std::uint8_t>> readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Stands for the soundfont in the fingerprint without reading its contents: another path, size or
// modification time gives another cache file. The error code keeps a failed query from throwing.
std::string stamp(const fs::path& file) {
    std::error_code ec;
    auto size = fs::file_size(file, ec);
    auto time = fs::last_write_time(file, ec).time_since_epoch().count();
    return file.string() + ":" + std::to_string(size) + ":" + std::to_string(time);
}

// Nothing comes back without a soundfont or with a score of no positive length, so the division
// for the passes below never meets a zero.
std::optional<RenderSource> scoreSource(const std::string& key, const fs::path& file, bool theme, bool loop) {
    fs::path font = soundfont();
    if (font.empty()) return std::nullopt;
    auto midi = readBytes(file);
    std::optional<double> length = midi ? MidiScore::lengthSeconds(*midi) : std::nullopt;
    if (!length || *length <= 0) {
        logWarn("score " + file.string() + " cannot be read; using a made-up sound");
        return std::nullopt;
    }
    RenderSource s;
    RenderJob& job = s.job;
    job.key = key;
    job.kind = RenderJob::Kind::Score;
    job.lengthSeconds = *length;
    job.loop = loop;
    job.peak = theme ? 0.6 : 0.5;
    s.theme = theme;
    job.soundfont = font;
    // Only a view into midi, so the fingerprint must be taken before the bytes are moved into the
    // job. The loop flag is part of it because the looped and the ringing render of one score are
    // different sounds.
    std::string_view bytes(reinterpret_cast<const char*>(midi->data()), midi->size());
    job.cacheFile = SoundCache::fileFor(
        SoundCache::folder(), key,
        fingerprintOf({"score", RENDER_VERSION, bytes, stamp(font), loop ? "loop" : "ring"}));
    job.midi = std::move(*midi);
    // Rounds the wanted time to whole plays: 95 seconds of a 30 second score give 3 passes, and 10
    // seconds round to 0 and are raised to 1.
    if (auto seconds = themeSeconds(key); seconds && *seconds > 0)
        s.passes = std::max(1, int(std::lround(*seconds / *length)));
    return s;
}
} // namespace

// Order matters: "sounds" goes before "music", and .ogg before .wav within a folder, so
// sounds/x.wav wins over music/x.ogg.
fs::path soundFileFor(const std::string& key) {
    if (!plainKey(key)) return {};
    std::error_code ec;
    for (const char* folder : {"sounds", "music"})
        for (const char* ext : {".ogg", ".wav"}) {
            auto file = assetRoot() / folder / (key + ext);
            if (fs::is_regular_file(file, ec)) return file;
        }
    return {};
}

bool isThemeKey(const std::string& key) {
    return themes().count(key) > 0;
}

// A theme listed without a positive length gives nothing, just as an unlisted key does; isThemeKey
// tells the two apart.
std::optional<double> themeSeconds(const std::string& key) {
    auto it = themes().find(key);
    if (it == themes().end() || it->second <= 0) return std::nullopt;
    return it->second;
}

void setSoundfontCandidates(std::vector<fs::path> candidates) {
    choice().candidates = std::move(candidates);
    choice().told = false;
}

void setSoundRendering(SoundRendering when) {
    renderingWhen = when;
}

SoundRendering soundRendering() {
    return renderingWhen;
}

// A score takes precedence over a voice line. Once the .mid file exists its result is final: if it
// cannot be used, the voice table is not tried.
std::optional<RenderSource> renderSourceFor(const std::string& key) {
    if (renderingWhen == SoundRendering::Off || !plainKey(key)) return std::nullopt;
    std::error_code ec;
    const bool theme = isThemeKey(key);
    fs::path score = assetRoot() / (theme ? "music" : "sounds") / (key + ".mid");
    if (fs::is_regular_file(score, ec))
        return scoreSource(key, score, theme, theme || loopingSounds().count(key));
    auto line = VoiceLines::find(key);
    if (!line) return std::nullopt;
    if (!VoiceRenderer::hasVoice(line->setting.voice)) {
        // insert reports whether the name is new, so a missing voice is logged for the first line
        // that needs it and not for the others.
        if (choice().missingVoicesTold.insert(line->setting.voice).second)
            logWarn("no speech voice \"" + line->setting.voice + "\": the lines of " + line->speaker +
                    " are made up");
        return std::nullopt;
    }
    RenderSource s;
    s.job.key = key;
    s.job.kind = RenderJob::Kind::Voice;
    s.job.text = line->text;
    s.job.voice = line->setting;
    // Text and voice setting both enter the fingerprint, so rewording a line or retuning its
    // speaker leads to a new file.
    s.job.cacheFile =
        SoundCache::fileFor(SoundCache::folder(), key,
                            fingerprintOf({"voice", RENDER_VERSION, line->text, line->setting.describe()}));
    return s;
}

} // namespace platform
