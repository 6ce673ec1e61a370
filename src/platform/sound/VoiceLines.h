#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/sound/VoiceRenderer.h"

namespace platform {

// The spoken lines of the voice keys and who speaks them, from the tables
// `sounds/lines.tsv` (key, speaker, line) and `sounds/voices.tsv` (speaker,
// voice, stretch, size) of the asset root.
class VoiceLines {
public:
    struct Line {
        std::string speaker;
        std::string text;
        VoiceSetting setting;
    };
    // Nothing for a key without a line, or whose speaker is not in the table.
    static std::optional<Line> find(const std::string& key);
    // Every key with a line, in order of name.
    static std::vector<std::string> keys();
};

} // namespace platform
