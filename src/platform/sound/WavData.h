#pragma once
#include <cstdint>
#include <vector>

#include "platform/sound/SoundSynth.h"

namespace platform {

// A RIFF WAVE file in memory (mono, 16-bit) holding the samples, for the
// mixer's loader to convert to the device's format.
std::vector<std::uint8_t> encodeWav(const SynthesisedSound& sound);

} // namespace platform
