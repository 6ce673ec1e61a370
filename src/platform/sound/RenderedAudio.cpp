/*
 * Measures the level of rendered samples and turns them into a WAV file and back. Numbers in the
 * file are put together byte by byte, lowest first, so the result is the same on any machine. The
 * decoder reads the one layout the encoder writes, not WAV files in general.
 */
#include "platform/sound/RenderedAudio.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace platform {

namespace {
// 12 bytes of RIFF and WAVE, 8 + 16 of the format chunk and 8 to open the data chunk.
constexpr std::size_t HEADER = 44;

// Lowest byte first: 22050 (0x5622) becomes 22 56 00 00.
void put32(std::uint8_t* at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        at[i] = std::uint8_t(v >> (8 * i));
}
void put16(std::uint8_t* at, std::uint16_t v) {
    at[0] = std::uint8_t(v);
    at[1] = std::uint8_t(v >> 8);
}
// Each byte is widened before its shift, as a high byte moved up by 24 would overflow a signed
// int.
std::uint32_t get32(const std::uint8_t* at) {
    return std::uint32_t(at[0]) | std::uint32_t(at[1]) << 8 | std::uint32_t(at[2]) << 16 |
           std::uint32_t(at[3]) << 24;
}
std::uint16_t get16(const std::uint8_t* at) {
    return std::uint16_t(at[0] | at[1] << 8);
}
} // namespace

double RenderedAudio::peak() const {
    // Held as int, because the absolute value of -32768 does not fit in 16 bits.
    int top = 0;
    for (std::int16_t s : samples)
        top = std::max(top, std::abs(int(s)));
    return top / 32767.0;
}

double RenderedAudio::rms() const {
    if (samples.empty()) return 0;
    // Squares reach 2^30, so a 32-bit sum could overflow after two samples.
    double sum = 0;
    for (std::int16_t s : samples)
        sum += double(s) * s;
    return std::sqrt(sum / double(samples.size())) / 32767.0;
}

std::vector<std::uint8_t> encodeStereoWav(const RenderedAudio& audio) {
    const auto dataBytes = std::uint32_t(audio.samples.size() * 2);
    std::vector<std::uint8_t> out(HEADER + dataBytes);
    std::uint8_t* h = out.data();
    std::memcpy(h, "RIFF", 4);
    // Counts what follows these first 8 bytes: one second of audio is 88200 bytes of data, so
    // 88236 here.
    put32(h + 4, 36 + dataBytes);
    std::memcpy(h + 8, "WAVEfmt ", 8);
    put32(h + 16, 16);
    put16(h + 20, 1); // PCM
    put16(h + 22, 2); // stereo
    put32(h + 24, RenderedAudio::RATE);
    // Bytes per second, at 4 bytes for a frame of two 16-bit samples.
    put32(h + 28, RenderedAudio::RATE * 4);
    put16(h + 32, 4);
    put16(h + 34, 16);
    std::memcpy(h + 36, "data", 4);
    put32(h + 40, dataBytes);
    for (std::size_t i = 0; i < audio.samples.size(); ++i)
        put16(h + HEADER + 2 * i, std::uint16_t(audio.samples[i]));
    return out;
}

std::optional<RenderedAudio> decodeStereoWav(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < HEADER) return std::nullopt;
    const std::uint8_t* h = bytes.data();
    if (std::memcmp(h, "RIFF", 4) != 0 || std::memcmp(h + 8, "WAVEfmt ", 8) != 0 || get32(h + 16) != 16 ||
        get16(h + 20) != 1 || get16(h + 22) != 2 || get32(h + 24) != RenderedAudio::RATE ||
        get16(h + 34) != 16 || std::memcmp(h + 36, "data", 4) != 0)
        return std::nullopt;
    const std::uint32_t dataBytes = get32(h + 40);
    // The data must be whole frames and fill the rest of the file exactly, so a file cut short or
    // with bytes added is refused before anything is allocated.
    if (dataBytes % 4 != 0 || dataBytes != bytes.size() - HEADER) return std::nullopt;
    RenderedAudio audio;
    audio.samples.resize(dataBytes / 2);
    for (std::size_t i = 0; i < audio.samples.size(); ++i)
        audio.samples[i] = std::int16_t(get16(h + HEADER + 2 * i));
    return audio;
}

} // namespace platform
