#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/sound/RenderedAudio.h"

namespace platform {

// Rendered audio kept compressed: an Ogg Vorbis stream (stereo, at the
// mixer's rate) that names the key it holds and how many frames it has, so
// a file cut short, damaged or of another key is never taken for the sound.
namespace oggVorbis {

// Vorbis quality, -0.1 to 1: at 0.6 every rendered sound keeps its level
// within 0.35 dB (rain and crowds move most; music and speech hardly at all)
// at about a seventh of the size of its samples.
constexpr float QUALITY = 0.6f;

// Empty when the encoder refuses the audio.
std::vector<std::uint8_t> encode(const RenderedAudio& audio, const std::string& key);
// Nothing unless the bytes are a whole, undamaged stream that `encode` wrote
// for this key.
std::optional<RenderedAudio> decode(std::span<const std::uint8_t> bytes, const std::string& key);

} // namespace oggVorbis

} // namespace platform
