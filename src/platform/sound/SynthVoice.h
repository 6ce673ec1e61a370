#pragma once
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

namespace platform::synth {

constexpr int SAMPLE_RATE = 22050;
constexpr double TAU = 6.28318530717958647692;

// A small deterministic random stream, seeded from a sound's key, so the same
// key always sounds the same.
class KeyRandom {
public:
    explicit KeyRandom(std::string_view key);
    double next(); // [0, 1)
    double between(double lo, double hi) { return lo + (hi - lo) * next(); }
    int pick(int n) { return int(next() * n) % n; } // 0 .. n-1

private:
    std::uint64_t state_;
};

enum class Wave { Sine, Triangle, Square, Saw };

double wave(Wave w, double phase); // phase in turns
double noteFrequency(int midiNote);

// Samples in −1..1 being mixed; adding past the end grows it, or, for a loop,
// wraps around to the start so the seam cannot click.
struct Buffer {
    std::vector<double> samples;
    bool wrap = false;
    explicit Buffer(std::size_t length, bool wrapAround = false) : samples(length, 0.0), wrap(wrapAround) {}
    void add(std::size_t at, double v);
    // A tone with an attack/decay envelope: amplitude rises over `attack`
    // seconds, holds, then falls exponentially with the `decay` time constant.
    void tone(double startSec, double lengthSec, double freq, double amp, Wave w, double attack, double decay,
              double vibratoHz = 0, double vibratoDepth = 0, double glideTo = 0);
    void noise(double startSec, double lengthSec, double amp, double attack, double decay, double smoothing,
               KeyRandom& rnd);
    // Scales so the loudest sample reaches `peak` (quiet by design).
    void normalise(double peak);
    std::vector<std::int16_t> toPcm() const;
};

} // namespace platform::synth
