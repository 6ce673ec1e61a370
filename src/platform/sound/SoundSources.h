#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/sound/RenderJob.h"

namespace platform {

// Where a key's recording would be: `sounds/<key>.ogg|.wav`, or for
// a theme `music/<key>.ogg|.wav`; empty when there is none.
std::filesystem::path soundFileFor(const std::string& key);
// Whether a key is a music theme (listed in `music/themes.txt`), which is
// synthesised as a loop rather than as a short sound.
bool isThemeKey(const std::string& key);
// The seconds a theme lasts where themes.txt gives them.
std::optional<double> themeSeconds(const std::string& key);

// What a key without a recording is rendered from: its score
// (`music/<key>.mid` for a theme, looped; `sounds/<key>.mid` for a jingle)
// through the General MIDI soundfont, or its line of the voice table through
// the speech synthesizer. Themes and the sounds listed in `sounds/loops.txt`
// (weather, ambience) are rendered as seamless loops. Nothing when it has neither, or when the soundfont
// or the voice is missing (said once in the log: the key is then made up).
struct RenderSource {
    RenderJob job;
    int passes = 1;     // plays of the score that make up one play of the theme
    bool theme = false; // large: kept in the cache, in memory only while recent
};
std::optional<RenderSource> renderSourceFor(const std::string& key);

// When scores and voice lines are rendered: never (every key is made up),
// when first played, or ahead from the moment they are loaded (the game's
// way: jingles and lines come back to memory, themes go to the cache).
enum class SoundRendering { Off, OnPlay, Ahead };
void setSoundRendering(SoundRendering when);
SoundRendering soundRendering();

// The soundfonts looked for, best first (Debian's unless a test sets others;
// empty restores them). Setting them again logs a missing soundfont again.
void setSoundfontCandidates(std::vector<std::filesystem::path> candidates);

} // namespace platform
