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

// A resonance of a vocal tract or a body: a two-pole band-pass whose centre
// may move while it runs.
class BandPass {
public:
    void tune(double centreHz, double bandwidthHz);
    double operator()(double x);

private:
    double b0_ = 0, a1_ = 0, a2_ = 0, x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// The three lowest formants of a vowel, in Hz.
struct Vowel {
    double f1, f2, f3;
};
namespace vowels {
constexpr Vowel A{800, 1200, 2500}, O{570, 850, 2400}, U{330, 800, 2300}, E{530, 1850, 2500},
    I{300, 2200, 3000}, UH{640, 1190, 2390}, AE{660, 1700, 2400};
} // namespace vowels

// A cry of a throat: a buzzing source whose pitch rises from `pitchFrom` to
// `pitchPeak` at `peakAt` (a fraction of the length) and falls to `pitchTo`,
// mixed with breath, roughened into a growl, and shaped by formants gliding
// from one vowel to another. `tract` scales the formants: below 1 a bigger
// body, above 1 a smaller one.
struct Utterance {
    double start = 0, length = 0.4, amp = 1;
    double pitchFrom = 150, pitchPeak = 200, pitchTo = 110, peakAt = 0.2;
    Vowel from = vowels::A, to = vowels::UH;
    double tract = 1;
    double breath = 0.1; // 0 a clear voice .. 1 a whisper
    double rough = 0;    // 0 steady .. 1 a growl: each pulse of its own strength
    double vibratoHz = 0, vibratoDepth = 0;
    double attack = 0.02, release = 0.08;
};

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
    void utter(const Utterance& u, KeyRandom& rnd);
    // A burst of noise through one resonance (a footfall, a splash, a knock),
    // its centre gliding to `centreTo` when that is above 0.
    void band(double startSec, double lengthSec, double centre, double bandwidth, double amp, double attack,
              double decay, KeyRandom& rnd, double centreTo = 0);
    // Scales so the loudest sample reaches `peak` (quiet by design).
    void normalise(double peak);
    std::vector<std::int16_t> toPcm() const;
};

} // namespace platform::synth
