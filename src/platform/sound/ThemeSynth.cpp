#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "platform/sound/SoundSynth.h"
#include "platform/sound/SynthVoice.h"

namespace platform {

namespace {
using namespace synth;

bool hasAny(const std::string& s, std::initializer_list<const char*> words) {
    for (const char* w : words)
        if (s.find(w) != std::string::npos) return true;
    return false;
}

struct Mood {
    bool minor;
    bool driving; // drums and a faster beat
};

Mood moodFor(const std::string& k, KeyRandom& r) {
    bool minor = hasAny(k, {"evil", "antares", "colossus", "bm3", "battle", "mighty", "nordic", "death"});
    bool major = hasAny(k, {"uplifting", "celebration", "title", "minstrel", "banquet", "medieval",
                            "classical", "ethereal", "overture", "old", "endchapter"});
    if (!minor && !major) minor = r.next() < 0.5;
    return {minor, hasAny(k, {"battle", "rock", "mighty", "colossus"})};
}
} // namespace

SynthesisedSound synthesiseTheme(std::string_view key) {
    std::string k(key);
    std::transform(k.begin(), k.end(), k.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    KeyRandom r(key);
    const Mood mood = moodFor(k, r);
    const double bpm = mood.driving ? r.between(128, 156) : r.between(76, 118);
    const double beat = 60.0 / bpm;
    const int bars = 4, beatsPerBar = 4;
    // A whole number of samples per beat keeps every bar on the same grid, so
    // the loop's length is exact.
    const auto samplesPerBeat = std::size_t(beat * SAMPLE_RATE);
    const double beatSec = double(samplesPerBeat) / SAMPLE_RATE;
    Buffer b(samplesPerBeat * bars * beatsPerBar, true);

    const int scaleMajor[] = {0, 2, 4, 5, 7, 9, 11};
    const int scaleMinor[] = {0, 2, 3, 5, 7, 8, 10};
    const int* scale = mood.minor ? scaleMinor : scaleMajor;
    const int root = 45 + r.pick(10); // A2 .. F#3
    // Chord roots as scale degrees: four bars from a few sound progressions.
    const int progressions[][4] = {{0, 5, 3, 4}, {0, 3, 4, 0}, {0, 4, 5, 3},
                                   {0, 6, 5, 4}, {0, 2, 3, 4}, {5, 3, 0, 4}};
    const int* prog = progressions[r.pick(6)];
    const Wave lead = std::array{Wave::Triangle, Wave::Square, Wave::Sine, Wave::Saw}[std::size_t(r.pick(4))];
    const Wave pad = r.next() < 0.5 ? Wave::Triangle : Wave::Sine;
    auto degree = [&](int d) { return root + 12 * (d / 7) + scale[((d % 7) + 7) % 7] - (d < 0 ? 12 : 0); };

    int melody = 7 + 2 * r.pick(3); // starts on a chord tone an octave or so up
    for (int bar = 0; bar < bars; ++bar) {
        const double barStart = bar * beatsPerBar * beatSec;
        const int chord = prog[bar];
        // Pad: the triad held over the bar.
        for (int v : {0, 2, 4})
            b.tone(barStart, beatsPerBar * beatSec, noteFrequency(degree(chord + v) + 12), 0.12, pad,
                   beatSec * 0.5, beatsPerBar * beatSec);
        // Bass: root on beats 1 and 3, fifth on 2 and 4 when driving.
        for (int q = 0; q < beatsPerBar; ++q) {
            bool on = q % 2 == 0 || mood.driving;
            if (!on) continue;
            int n = degree(chord + (q % 2 ? 4 : 0)) - 12;
            b.tone(barStart + q * beatSec, beatSec * 0.95, noteFrequency(n), 0.35, Wave::Sine, 0.01,
                   beatSec * 0.5);
        }
        // Melody: a walk over the scale, leaning on chord tones.
        double t = 0;
        while (t < beatsPerBar - 1e-9) {
            double len = std::min(beatsPerBar - t, r.next() < 0.3 ? 1.0 : r.next() < 0.5 ? 0.5 : 2.0);
            int stepTo = r.pick(5) - 2;
            melody = std::clamp(melody + stepTo, 4, 16);
            if (t == 0) melody = chord + 7 + 2 * r.pick(2); // on the chord at each bar's start
            if (r.next() > 0.12)
                b.tone(barStart + t * beatSec, len * beatSec, noteFrequency(degree(melody) + 12), 0.3, lead,
                       0.01, len * beatSec * 0.7, 5, 0.004);
            t += len;
        }
        if (mood.driving) {
            for (int q = 0; q < beatsPerBar * 2; ++q) {
                double at = barStart + q * beatSec / 2;
                if (q % 4 == 0) b.tone(at, 0.2, 90, 0.5, Wave::Sine, 0.002, 0.06, 0, 0, 50);
                if (q % 4 == 2) b.noise(at, 0.12, 0.3, 0.001, 0.04, 0.2, r);
                b.noise(at, 0.04, 0.08, 0.001, 0.01, 0.0, r);
            }
        }
    }
    b.normalise(0.25);
    SynthesisedSound s;
    s.sampleRate = SAMPLE_RATE;
    s.samples = b.toPcm();
    return s;
}

} // namespace platform
