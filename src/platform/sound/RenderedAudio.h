#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace platform {

// Stereo 16-bit samples at the mixer's rate, as a score or a voice line
// renders them: interleaved left, right.
struct RenderedAudio {
    static constexpr int RATE = 22050;
    std::vector<std::int16_t> samples;
    std::size_t frames() const { return samples.size() / 2; }
    double lengthMs() const { return frames() * 1000.0 / RATE; }
    // The loudest sample, 0..1.
    double peak() const;
    // Root mean square over the whole sound, 0..1.
    double rms() const;
};

// A RIFF WAVE file of the audio (stereo, 16-bit, at RATE).
std::vector<std::uint8_t> encodeStereoWav(const RenderedAudio& audio);
// The audio of a file that encodeStereoWav wrote; nothing for any other bytes.
std::optional<RenderedAudio> decodeStereoWav(std::span<const std::uint8_t> bytes);

} // namespace platform
