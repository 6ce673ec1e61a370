#pragma once
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

// A two-second score at 120 beats a minute: a string chord held to the very
// end under four plucked notes, `lift` semitones up, the last ringing past it.
inline std::vector<std::uint8_t> twoSecondScore(int lift = 0) {
    auto n = [lift](int note) { return std::uint8_t(note + lift); };
    std::vector<std::uint8_t> track = {
        0x00, 0xff, 0x51,  0x03, 0x07, 0xa1, 0x20, // tempo 500000 µs a beat
        0x00, 0xc0, 48,    0x00, 0xc1, 45,         // strings; pizzicato
        0x00, 0x90, n(57), 90,   0x00, 0x90, n(60), 90, 0x00, 0x90, n(64), 90,
    };
    for (int k = 0; k < 4; ++k) {
        std::uint8_t pitch = n(69 + 2 * k);
        track.insert(track.end(), {0x00, 0x91, pitch, 100, 0x83, 0x60, 0x81, pitch, 0}); // a beat each
    }
    // Four beats in: the chord ends with the score.
    track.insert(track.end(),
                 {0x00, 0x80, n(57), 0, 0x00, 0x80, n(60), 0, 0x00, 0x80, n(64), 0, 0x00, 0xff, 0x2f, 0x00});
    std::vector<std::uint8_t> file = {'M', 'T', 'h', 'd',  0,    0,   0,   6,   0,
                                      0,   0,   1,   0x01, 0xe0, 'M', 'T', 'r', 'k'};
    auto size = std::uint32_t(track.size());
    for (int shift : {24, 16, 8, 0})
        file.push_back(std::uint8_t(size >> shift));
    file.insert(file.end(), track.begin(), track.end());
    return file;
}

inline void writeBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}
