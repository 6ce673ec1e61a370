#pragma once
#include <optional>
#include <string>

#include "platform/sound/RenderedAudio.h"

namespace platform {

// How one speaker sounds: a voice of the speech synthesizer and its setting.
struct VoiceSetting {
    std::string voice = "rms"; // flite's voices: rms, awb, slt, kal16
    double stretch = 1;        // above 1 speaks slower
    // Above 1 plays the voice faster and higher (a smaller speaker), below 1
    // slower and deeper; 1 leaves it. (The clustergen voices keep their own
    // pitch whatever they are told, so size is what sets a speaker apart.)
    double size = 1;
    std::string describe() const;
};

// Speaks lines with the flite speech synthesizer into memory.
class VoiceRenderer {
public:
    static bool hasVoice(const std::string& voice);
    // Nothing when the voice is missing (`error` says so) or nothing is spoken.
    static std::optional<RenderedAudio> speak(const std::string& text, const VoiceSetting& setting,
                                              std::string& error, double peak = 0.7);
};

} // namespace platform
