#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {

// Mono 16-bit samples made from a key.
struct SynthesisedSound {
    int sampleRate = 22050;
    std::vector<std::int16_t> samples;
    double lengthMs() const { return samples.size() * 1000.0 / sampleRate; }
};

enum class EffectKind {
    Click,
    Hit,
    Clang,
    Swoosh,
    Fanfare,
    Lament,
    Cry,
    Animal,
    Monster,
    Crowd,
    Ambience,
    Drums,
    Narration,
    Steps,
    Coins,
    Water,
    Blip
};

// What a key sounds like when we have no recording of it, guessed from its
// name (clicks, blows, the clang of steel, fanfares, cries through formants,
// beasts, feet, coins, water).
EffectKind effectKindFor(std::string_view key);

// A short sound for a key: deterministic per key, quiet (peak about a
// quarter of full scale), distinct between keys.
SynthesisedSound synthesiseEffect(std::string_view key);

// A looping theme for a music key: a few bars of melody over chords and bass
// whose end runs seamlessly into its start; mood, tempo and timbre are drawn
// from the key, so every theme is its own.
SynthesisedSound synthesiseTheme(std::string_view key);

} // namespace platform
