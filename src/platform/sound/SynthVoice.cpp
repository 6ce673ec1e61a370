/*
 * Mixes tones, noise and voice-like cries into a buffer of doubles, the toolkit from which whole
 * sounds are built. The generators turn seconds into sample positions and pass their output
 * through Buffer::add, so overlapping sounds sum and looping is handled in one place. Sums may
 * exceed full scale until normalise is called, which belongs after the mixing and before toPcm.
 * Randomness comes from the KeyRandom passed in, so the order of calls is part of the result: one
 * extra draw changes what follows.
 */
#include "platform/sound/SynthVoice.h"

#include <algorithm>

namespace platform::synth {

KeyRandom::KeyRandom(std::string_view key) {
    std::uint64_t h = 1469598103934665603ull; // FNV-1a
    for (unsigned char c : key) {
        h ^= c;
        h *= 1099511628211ull;
    }
    // The shifts in next() would keep a state of 0 at 0 for good, so that one hash value is
    // replaced.
    state_ = h ? h : 0x9E3779B97F4A7C15ull;
}

double KeyRandom::next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    // The top 53 bits fill a double's precision exactly, so the result can be 0 but never reaches
    // 1.
    return double(state_ >> 11) / double(1ull << 53);
}

double wave(Wave w, double phase) {
    // floor rather than truncation keeps negative phases in range: -0.25 becomes 0.75.
    double p = phase - std::floor(phase);
    switch (w) {
    case Wave::Sine:
        return std::sin(TAU * p);
    case Wave::Triangle:
        return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
    case Wave::Square:
        return p < 0.5 ? 0.7 : -0.7;
    case Wave::Saw:
        return 2 * p - 1;
    }
    return 0;
}

double noteFrequency(int midiNote) {
    // Twelve notes double the frequency: 69 gives 440 Hz, 81 gives 880 and 57 gives 220.
    return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0);
}

void Buffer::add(std::size_t at, double v) {
    if (wrap) {
        // In a loop of 1000 samples, position 1005 lands on 5, so a note's tail rings over the
        // start. The empty check avoids a modulo by zero.
        if (!samples.empty()) samples[at % samples.size()] += v;
        return;
    }
    if (at >= samples.size()) samples.resize(at + 1, 0.0);
    samples[at] += v;
}

void Buffer::tone(double startSec, double lengthSec, double freq, double amp, Wave w, double attack,
                  double decay, double vibratoHz, double vibratoDepth, double glideTo) {
    const auto start = std::size_t(startSec * SAMPLE_RATE);
    const auto n = std::size_t(lengthSec * SAMPLE_RATE);
    const std::size_t attackSamples = std::max<std::size_t>(1, std::size_t(attack * SAMPLE_RATE));
    // Factor per sample: multiplying by it step by step follows exp(-t / decay) without an exp for
    // each sample. The fall begins as soon as the attack ends.
    const double fall = std::exp(-1.0 / (std::max(1e-4, decay) * SAMPLE_RATE));
    const std::size_t fadeSamples = std::size_t(0.004 * SAMPLE_RATE);
    double phase = 0, falling = 1;
    for (std::size_t i = 0; i < n; ++i) {
        double env = i < attackSamples ? double(i) / attackSamples : (falling *= fall);
        // A short fade at the very end so no tone stops on a step.
        if (n - i < fadeSamples) env *= double(n - i) / fadeSamples;
        double f = glideTo > 0 ? freq + (glideTo - freq) * (double(i) / n) : freq;
        if (vibratoHz > 0) f *= 1 + vibratoDepth * std::sin(TAU * vibratoHz * double(i) / SAMPLE_RATE);
        // Phase is summed instead of computed from time, so a glide or vibrato bends the pitch
        // without a jump in the wave.
        phase += f / SAMPLE_RATE;
        add(start + i, amp * env * wave(w, phase));
    }
}

void Buffer::noise(double startSec, double lengthSec, double amp, double attack, double decay,
                   double smoothing, KeyRandom& rnd) {
    const auto start = std::size_t(startSec * SAMPLE_RATE);
    const auto n = std::size_t(lengthSec * SAMPLE_RATE);
    double low = 0;
    for (std::size_t i = 0; i < n; ++i) {
        double t = double(i) / SAMPLE_RATE;
        // decay has no floor here as it has in tone(), so it must be above 0; an attack of 0
        // starts at full level.
        double env = t < attack ? t / attack : std::exp(-(t - attack) / decay);
        env *= std::min(1.0, double(n - i) / (0.004 * SAMPLE_RATE));
        // One-pole low-pass: more smoothing, darker noise.
        low += (rnd.between(-1, 1) - low) * (1 - smoothing);
        // The last factor makes up for some of the level the low-pass takes away.
        add(start + i, amp * env * low * (1 + smoothing * 2));
    }
}

// Changes the coefficients and leaves the filter's memory alone, so the centre can move mid-sound.
// The floor on the bandwidth keeps r below 1, without which the feedback would not die away.
void BandPass::tune(double centreHz, double bandwidthHz) {
    centreHz = std::clamp(centreHz, 20.0, SAMPLE_RATE * 0.45);
    const double w = TAU * centreHz / SAMPLE_RATE;
    const double r = std::exp(-(TAU / 2) * std::max(10.0, bandwidthHz) / SAMPLE_RATE);
    a1_ = -2 * r * std::cos(w);
    a2_ = r * r;
    b0_ = 1 - r; // about unit gain at the centre
}

double BandPass::operator()(double x) {
    double y = b0_ * (x - x2_) - a1_ * y1_ - a2_ * y2_;
    // The older value must be overwritten first, or both would hold the newest sample.
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
}

namespace {
double smoothstep(double x) {
    x = std::clamp(x, 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

// Pitch moves evenly in octaves, not in hertz, as a voice's does.
double between(double from, double to, double x) {
    // Halfway from 100 to 400 Hz is 200, not 250. Both ends must be above 0.
    return from * std::pow(to / from, smoothstep(x));
}
} // namespace

void Buffer::utter(const Utterance& u, KeyRandom& rnd) {
    const auto start = std::size_t(u.start * SAMPLE_RATE);
    const auto n = std::size_t(u.length * SAMPLE_RATE);
    BandPass f1, f2, f3;
    double phase = 0, pulse = 1, wobble = 0, breathLow = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double x = double(i) / n, t = double(i) / SAMPLE_RATE;
        double pitch = x < u.peakAt
                           ? between(u.pitchFrom, u.pitchPeak, x / std::max(1e-6, u.peakAt))
                           : between(u.pitchPeak, u.pitchTo, (x - u.peakAt) / std::max(1e-6, 1 - u.peakAt));
        wobble += (rnd.between(-1, 1) - wobble) * 0.002; // the jitter of a living voice
        pitch *= 1 + 0.02 * wobble + u.vibratoDepth * std::sin(TAU * u.vibratoHz * t);
        // Retuning costs exponentials and cosines, so it runs once in 16 samples; sample 0 is
        // included, which sets the filters before their first use.
        if (i % 16 == 0) {
            const double k = u.tract;
            f1.tune((u.from.f1 + (u.to.f1 - u.from.f1) * smoothstep(x)) * k, 90 * k);
            f2.tune((u.from.f2 + (u.to.f2 - u.from.f2) * smoothstep(x)) * k, 120 * k);
            f3.tune((u.from.f3 + (u.to.f3 - u.from.f3) * smoothstep(x)) * k, 180 * k);
        }
        phase += pitch / SAMPLE_RATE;
        if (phase >= 1) {
            phase -= 1;
            pulse = 1 - u.rough * rnd.next(); // a growl: every pulse its own strength
        }
        // A falling ramp from 1 to -1 in each pitch period, rich in the harmonics the formants
        // pick from.
        const double buzz = (1 - 2 * phase) * pulse;
        breathLow += (rnd.between(-1, 1) - breathLow) * 0.6;
        const double source = buzz * (1 - u.breath) + breathLow * u.breath * 2.5;
        double env = std::min(1.0, t / std::max(1e-4, u.attack));
        const double left = u.length - t;
        // Half a cosine: factor 1 when the release begins, 0.5 midway and 0 at the end.
        if (left < u.release) env *= 0.5 - 0.5 * std::cos((TAU / 2) * left / u.release);
        // A voice is louder where it is higher.
        env *= std::sqrt(pitch / u.pitchPeak);
        add(start + i, u.amp * env * (f1(source) + 0.6 * f2(source) + 0.3 * f3(source)));
    }
}

void Buffer::band(double startSec, double lengthSec, double centre, double bandwidth, double amp,
                  double attack, double decay, KeyRandom& rnd, double centreTo) {
    const auto start = std::size_t(startSec * SAMPLE_RATE);
    const auto n = std::size_t(lengthSec * SAMPLE_RATE);
    BandPass f;
    f.tune(centre, bandwidth);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = double(i) / SAMPLE_RATE;
        if (centreTo > 0 && i % 16 == 0) f.tune(between(centre, centreTo, double(i) / n), bandwidth);
        double env = t < attack ? t / attack : std::exp(-(t - attack) / decay);
        env *= std::min(1.0, double(n - i) / (0.004 * SAMPLE_RATE));
        add(start + i, amp * env * f(rnd.between(-1, 1)) * 4);
    }
}

void Buffer::normalise(double peak) {
    double top = 0;
    for (double s : samples)
        top = std::max(top, std::fabs(s));
    // Silence has no peak to scale by and would divide by zero.
    if (top <= 0) return;
    for (double& s : samples)
        s *= peak / top;
}

// Clamping comes before the conversion, as a value outside the 16-bit range has no defined result
// there; full scale maps to 32767 either way.
std::vector<std::int16_t> Buffer::toPcm() const {
    std::vector<std::int16_t> out(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i)
        out[i] = std::int16_t(std::clamp(samples[i], -1.0, 1.0) * 32767);
    return out;
}

} // namespace platform::synth
