/*
 * Builds a WAV image byte by byte, a 44-byte header and then the samples, with each number written
 * low byte first whatever the machine's own order.
 */
#include "platform/sound/WavData.h"

namespace platform {

namespace {
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(std::uint8_t(v >> (8 * i)));
}
void put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(std::uint8_t(v));
    out.push_back(std::uint8_t(v >> 8));
}
// Needs four characters; "fmt " counts its trailing space.
void tag(std::vector<std::uint8_t>& out, const char* t) {
    for (int i = 0; i < 4; ++i)
        out.push_back(std::uint8_t(t[i]));
}
} // namespace

std::vector<std::uint8_t> encodeWav(const SynthesisedSound& sound) {
    const auto dataBytes = std::uint32_t(sound.samples.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    tag(out, "RIFF");
    // This size leaves out the first 8 bytes: 44 - 8 = 36, plus the data.
    put32(out, 36 + dataBytes);
    tag(out, "WAVE");
    tag(out, "fmt ");
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, 1); // mono
    put32(out, std::uint32_t(sound.sampleRate));
    // Bytes per second: 22050 samples of 2 bytes give 44100.
    put32(out, std::uint32_t(sound.sampleRate * 2));
    put16(out, 2);
    put16(out, 16);
    tag(out, "data");
    put32(out, dataBytes);
    for (std::int16_t s : sound.samples)
        put16(out, std::uint16_t(s));
    return out;
}

} // namespace platform
