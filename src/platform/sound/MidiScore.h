#pragma once
#include <cstdint>
#include <optional>
#include <span>

namespace platform {

// What the game needs to know of a standard MIDI file without playing it.
struct MidiScore {
    // From the start to the last track's end, following the tempo changes;
    // nothing when the bytes are not a standard MIDI file we can read.
    static std::optional<double> lengthSeconds(std::span<const std::uint8_t> bytes);
};

} // namespace platform
