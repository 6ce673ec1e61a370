#include <algorithm>

#include "platform/sound/EffectDesigns.h"

namespace platform::synth {

namespace {
bool has(const std::string& k, const char* word) {
    return k.find(word) != std::string::npos;
}

// One footfall: the heel's thump and the crunch of the ground under it, then
// the scuff of the toe. Stone rings higher and shorter than earth.
void footfall(Buffer& b, KeyRandom& r, double at, double amp, bool stone) {
    double f = r.between(70, 110);
    b.tone(at, 0.08, f, amp * 0.7, Wave::Sine, 0.002, 0.025, 0, 0, f * 0.7);
    if (stone) {
        b.band(at, 0.05, r.between(1800, 3000), 1500, amp * 0.8, 0.0005, 0.01, r);
        b.band(at + 0.05, 0.05, r.between(3000, 4500), 2500, amp * 0.3, 0.002, 0.012, r);
    } else {
        b.band(at, 0.08, r.between(350, 650), 500, amp, 0.002, 0.025, r);
        b.band(at + r.between(0.04, 0.07), 0.08, r.between(1200, 2200), 1800, amp * 0.4, 0.005, 0.025, r);
    }
}

// A giant's foot: a deep boom, the ground shaking, rubble settling.
void stomp(Buffer& b, KeyRandom& r, double at, double amp) {
    double f = r.between(35, 50);
    b.tone(at, 0.7, f, amp, Wave::Sine, 0.003, 0.25, 0, 0, f * 0.6);
    b.band(at, 0.5, 160, 200, amp * 0.9, 0.003, 0.15, r);
    for (int i = 0; i < 10; ++i)
        b.band(at + r.between(0.05, 0.6), 0.03, r.between(900, 3000), 1500, amp * 0.25, 0.0005, 0.008, r);
}

// A body hitting the ground: a dull thud, cloth and gear settling.
void bodyFall(Buffer& b, KeyRandom& r, double at, double amp) {
    b.tone(at, 0.25, r.between(60, 85), amp, Wave::Sine, 0.002, 0.06, 0, 0, 45);
    b.band(at, 0.2, 300, 400, amp * 0.9, 0.002, 0.05, r);
    b.band(at + 0.02, 0.35, 1800, 2500, amp * 0.25, 0.04, 0.1, r); // cloth
    for (int i = 0; i < 3; ++i)
        strike(b, at + r.between(0.03, 0.2), r.between(1200, 2200), amp * 0.12, 0.05);
}

// A coin striking something: the high, short ring of a small disc.
void coin(Buffer& b, KeyRandom& r, double at, double amp, double f) {
    const double ratios[] = {1, 1.59, 2.14, 2.65};
    const double ring = r.between(0.05, 0.12);
    for (int k = 0; k < 4; ++k) {
        if (f * ratios[k] > 10000) break;
        b.tone(at, ring * 3, f * ratios[k], amp / (1 + k), Wave::Sine, 0.0003, ring / (1 + 0.5 * k));
    }
    b.band(at, 0.01, 6000, 3000, amp * 0.5, 0.0002, 0.002, r);
}

void coin(Buffer& b, KeyRandom& r, double at, double amp) {
    coin(b, r, at, amp, r.between(2200, 3600));
}

// A coin dropped on a table: it bounces ever lower and faster, one coin
// ringing at one pitch, then rattles flat.
void bouncingCoin(Buffer& b, KeyRandom& r, double at) {
    const double f = r.between(2200, 3600);
    double gap = r.between(0.12, 0.18), amp = 1;
    for (int i = 0; i < 7 && gap > 0.01; ++i) {
        coin(b, r, at, amp, f);
        at += gap;
        gap *= 0.65;
        amp *= 0.7;
    }
    for (int i = 0; i < 6; ++i)
        coin(b, r, at + i * 0.012, 0.15, f * 1.02);
}

void splash(Buffer& b, KeyRandom& r, double at, double size) {
    b.band(at, 0.2 + 0.3 * size, 1800, 2500, 1.0, 0.004, 0.05 + 0.08 * size, r, 700);
    b.band(at + 0.01, 0.3 * size, 500, 600, 0.6 * size, 0.01, 0.08 * size, r);
    if (size > 0.7) b.tone(at, 0.2, 180, 0.5, Wave::Sine, 0.003, 0.06, 0, 0, 70); // the plunge
    bubbles(b, r, at + 0.05, int(10 * size), 0.4 * size, 700, 2000, 0.6);
}

// Wood groaning under a load: a slow, uneven buzz through the planks' ring.
void creak(Buffer& b, KeyRandom& r, double at, double len, double amp) {
    Utterance u;
    u.start = at;
    u.length = len;
    u.amp = amp;
    u.pitchFrom = r.between(25, 40);
    u.pitchPeak = r.between(50, 80);
    u.pitchTo = r.between(20, 35);
    u.peakAt = 0.5;
    u.from = Vowel{700, 1500, 3100};
    u.to = Vowel{900, 1700, 3300};
    u.rough = 0.9;
    u.attack = 0.05;
    u.release = len * 0.3;
    b.utter(u, r);
}
} // namespace

void strike(Buffer& b, double at, double freq, double level, double ring) {
    const double ratios[] = {1, 2.76, 5.40, 8.93, 13.34};
    const double amps[] = {1, 0.65, 0.45, 0.3, 0.18};
    for (int k = 0; k < 5; ++k) {
        double partial = freq * ratios[k];
        if (partial > 9000) break;
        double decay = ring / (1 + 0.6 * k);
        b.tone(at, decay * 5, partial, level * amps[k] * 0.5, Wave::Sine, 0.0005, decay);
        b.tone(at, decay * 5, partial * 1.004, level * amps[k] * 0.4, Wave::Sine, 0.0005, decay);
    }
}

void bubbles(Buffer& b, KeyRandom& r, double at, int count, double spread, double low, double high,
             double amp) {
    for (int i = 0; i < count; ++i) {
        double f = r.between(low, high), len = r.between(0.02, 0.05);
        b.tone(at + r.between(0, spread), len, f, amp * r.between(0.4, 1), Wave::Sine, 0.001, len * 0.5, 0, 0,
               f * r.between(1.5, 2.2));
    }
}

void steps(Buffer& b, KeyRandom& r, const std::string& k) {
    if (has(k, "colossus") || has(k, "monster")) {
        int stomps = has(k, "arrive") ? 3 : 1;
        for (int i = 0; i < stomps; ++i)
            stomp(b, r, i * 0.7, 0.5 + 0.5 * (i + 1) / stomps);
    } else if (has(k, "march")) {
        // Every soldier on the beat, as well drilled as soldiers are; a big
        // army shakes the ground and its mail jingles.
        const int men = has(k, "large") ? 36 : has(k, "med") ? 14 : 5;
        const bool stone = has(k, "2");
        const double beat = r.between(0.45, 0.55);
        for (int m = 0; m < men; ++m) {
            double phase = r.between(-0.03, 0.03), amp = r.between(0.3, 1) / std::sqrt(double(men));
            for (int s = 0; s < 5; ++s) {
                double at = 0.05 + s * beat + phase + r.between(-0.01, 0.01);
                footfall(b, r, at, amp * (s % 2 ? 0.8 : 1), stone);
                if (men > 10) b.band(at + 0.02, 0.06, r.between(5000, 7000), 2000, amp * 0.3, 0.001, 0.02, r);
            }
        }
        if (men > 10) b.noise(0, 5 * beat + 0.2, 0.15 * men / 36.0, 0.2, 2.0, 0.97, r);
    } else if (has(k, "land") || has(k, "jump")) {
        footfall(b, r, 0, 1, false);
        footfall(b, r, 0.025, 0.9, false);
        bodyFall(b, r, 0.01, 0.4);
    } else if (has(k, "fall")) {
        bodyFall(b, r, 0, 1);
        bodyFall(b, r, r.between(0.12, 0.2), 0.5); // and settling
    } else {
        const bool stone = r.next() < 0.5;
        const double pace = r.between(0.42, 0.5);
        for (int s = 0; s < 6; ++s)
            footfall(b, r, s * pace + r.between(0, 0.02), s % 2 ? 0.8 : 1, stone);
    }
}

void coins(Buffer& b, KeyRandom& r, const std::string& k) {
    if (has(k, "buy")) { // coins poured onto the counter, the purse set down
        for (int i = 0; i < 14; ++i)
            coin(b, r, r.between(0, 0.5) * r.next(), r.between(0.3, 0.8));
        b.band(0.55, 0.12, 400, 400, 0.6, 0.002, 0.03, r);
    } else if (has(k, "sell")) { // counted out, one by one
        for (int i = 0; i < 5; ++i)
            coin(b, r, i * 0.11, 0.8);
    } else if (has(k, "coins")) { // a handful jingling
        for (int i = 0; i < 10; ++i)
            coin(b, r, r.between(0, 0.4), r.between(0.4, 1));
    } else if (has(k, "got")) { // taken: a coin flipped and caught, ringing
        coin(b, r, 0, 1);
        coin(b, r, 0.09, 0.6);
        b.tone(0.02, 0.5, r.between(2600, 3200), 0.25, Wave::Sine, 0.002, 0.15);
    } else {
        bouncingCoin(b, r, 0);
    }
}

void water(Buffer& b, KeyRandom& r, const std::string& k) {
    if (has(k, "splash")) {
        splash(b, r, 0, has(k, "hard") ? 1.0 : 0.5);
    } else if (has(k, "oilprepare")) { // oil coming to the boil over a fire
        b.band(0, 1.8, 300, 400, 0.4, 0.4, 1.0, r);
        b.band(0, 1.8, 5000, 4000, 0.1, 0.5, 1.0, r);
        bubbles(b, r, 0.1, 45, 1.6, 150, 500, 0.5);
    } else if (has(k, "oilpour")) { // poured down on the wall: a rush and a sizzle
        b.band(0, 1.3, 700, 900, 0.8, 0.05, 0.7, r, 350);
        b.band(0.3, 1.2, 5500, 5000, 0.35, 0.2, 0.6, r);
        for (int i = 0; i < 30; ++i)
            b.band(r.between(0.3, 1.4), 0.01, r.between(3000, 8000), 2000, 0.5, 0.0002, 0.002, r);
    } else if (has(k, "sinking")) { // timbers groaning, water rushing in
        creak(b, r, 0, 1.2, 0.8);
        creak(b, r, 1.0, 1.0, 0.6);
        b.band(0.3, 2.2, 400, 600, 0.2, 0.8, 1.2, r, 250);
        bubbles(b, r, 0.6, 25, 1.8, 90, 300, 0.6);
    } else if (has(k, "digging")) { // the spade's scrape, its bite, the earth thrown
        for (int s = 0; s < 3; ++s) {
            double at = s * 0.6;
            b.band(at, 0.2, 2600, 1500, 0.5, 0.04, 0.08, r, 1500);
            b.tone(at + 0.18, 0.12, 90, 0.6, Wave::Sine, 0.002, 0.03, 0, 0, 60);
            b.band(at + 0.18, 0.1, 450, 500, 0.7, 0.002, 0.03, r);
            for (int g = 0; g < 15; ++g)
                b.band(at + 0.35 + r.between(0, 0.2), 0.02, r.between(900, 3500), 1500, 0.25, 0.0005, 0.006,
                       r);
        }
    } else { // a ladder: wooden rungs knocked in turn, the frame creaking
        for (int s = 0; s < 4; ++s) {
            double at = s * r.between(0.35, 0.42);
            b.band(at, 0.08, r.between(800, 1100), 120, 0.6, 0.0005, 0.03, r);
            b.tone(at, 0.07, r.between(250, 330), 0.4, Wave::Triangle, 0.001, 0.02);
        }
        creak(b, r, 0.2, 0.6, 0.4);
    }
}

} // namespace platform::synth
