/*
 * Turns a sound key into a voiced effect in the caller's Buffer. cry, animal and monster search
 * the key for words in a fixed order, take the first branch that fits and fall back on a default
 * sound when none does. The helpers above them place utterances, noise bands and tones on a time
 * line in seconds, often deriving the pitches from one drawn base so that the contour holds at any
 * height. They share the caller's KeyRandom, so adding, dropping or reordering a draw changes what
 * later draws receive.
 */
#include <algorithm>

#include "platform/sound/EffectDesigns.h"

namespace platform::synth {

namespace {
// Matches the word anywhere in the key, case included and without regard to word boundaries:
// "evil_laugh" answers to "evil" and to "laugh", which is why the order of the tests below
// matters.
bool has(const std::string& k, const char* word) {
    return k.find(word) != std::string::npos;
}

// The list must not be empty, and pick(n) has to give an index from 0 to n - 1. The vowel is
// returned by value because the braced list ends with the call.
Vowel anyOf(KeyRandom& r, std::initializer_list<Vowel> vs) {
    return *(vs.begin() + r.pick(int(vs.size())));
}

// A breath drawn in or let out: noise through an open throat.
void breath(Buffer& b, KeyRandom& r, double at, double len, double amp, double centre) {
    // The remaining figures scale with the arguments, so short and long breaths keep the same
    // proportions: a len of 0.2 gives 0.08 and 0.07, and a centre of 1000 gives 800 and 700.
    b.band(at, len, centre, centre * 0.8, amp, len * 0.4, len * 0.35, r, centre * 0.7);
}

// "Ugh!", "ah!": a short cry jumping up and falling, the breath let out after.
void hurt(Buffer& b, KeyRandom& r, double base, double at) {
    Utterance u;
    u.start = at;
    u.length = r.between(0.18, 0.36);
    // The three ranges do not let the peak drop to the start or the end: with base 120 the cry
    // starts at 132 to 168, peaks at 192 to 252 and ends at 96 to 126.
    u.pitchFrom = base * r.between(1.1, 1.4);
    u.pitchPeak = base * r.between(1.6, 2.1);
    u.pitchTo = base * r.between(0.8, 1.05);
    u.peakAt = r.between(0.1, 0.25);
    u.from = anyOf(r, {vowels::A, vowels::UH, vowels::AE, vowels::O, vowels::E});
    u.to = anyOf(r, {vowels::UH, vowels::U, vowels::O});
    u.breath = r.between(0.12, 0.3);
    u.rough = r.between(0.1, 0.4);
    u.attack = 0.008;
    u.release = r.between(0.04, 0.12);
    b.utter(u, r);
    // Starts at 80 per cent of the cry so that the two overlap: after a 0.3 s cry at 0, the breath
    // enters at 0.24 s and leaves no hole between them.
    breath(b, r, at + u.length * 0.8, r.between(0.1, 0.2), 0.25, r.between(900, 1500));
}

// A death: a cry that breaks, then a breathy groan sinking away.
void death(Buffer& b, KeyRandom& r, double base) {
    Utterance cry;
    cry.length = r.between(0.35, 0.55);
    cry.pitchFrom = base * 1.5;
    cry.pitchPeak = base * r.between(1.9, 2.4);
    cry.pitchTo = base * 1.2;
    cry.peakAt = 0.15;
    cry.from = anyOf(r, {vowels::A, vowels::AE, vowels::O});
    cry.to = vowels::UH;
    cry.breath = 0.2;
    cry.rough = r.between(0.3, 0.5);
    cry.attack = 0.01;
    cry.release = 0.06;
    b.utter(cry, r);
    Utterance groan;
    // Taken from the cry's drawn length, so the groan enters before the cry is over: a cry of 0.4
    // s brings it in at 0.34 s. Its opening pitch, 1.1 of base, lies just under the cry's closing
    // 1.2.
    groan.start = cry.length * 0.85;
    groan.length = r.between(0.5, 0.8);
    groan.pitchFrom = base * 1.1;
    groan.pitchPeak = base * 1.15;
    groan.pitchTo = base * 0.55;
    groan.peakAt = 0.1;
    groan.from = vowels::UH;
    groan.to = vowels::U;
    groan.breath = r.between(0.5, 0.7);
    groan.rough = 0.6;
    groan.amp = 0.6;
    groan.attack = 0.04;
    groan.release = groan.length * 0.6;
    b.utter(groan, r);
}

// A scream held: strained, rough, trembling.
void scream(Buffer& b, KeyRandom& r, double at, double base, double len, double fall) {
    Utterance u;
    u.start = at;
    u.length = len;
    u.pitchFrom = base * 0.8;
    u.pitchPeak = base * r.between(1.05, 1.25);
    // fall is the closing pitch as a multiple of base, not an amount to subtract: with base 300, a
    // fall of 0.5 ends at 150 after a peak of 315 to 375, while a value above 1 ends higher than
    // base.
    u.pitchTo = base * fall;
    u.peakAt = r.between(0.15, 0.4);
    u.from = anyOf(r, {vowels::A, vowels::AE, vowels::E});
    u.to = anyOf(r, {vowels::A, vowels::O, vowels::UH});
    u.breath = r.between(0.1, 0.25);
    u.rough = r.between(0.25, 0.5);
    u.vibratoHz = r.between(5, 7);
    u.vibratoDepth = r.between(0.015, 0.04);
    u.attack = 0.02;
    u.release = len * 0.3;
    b.utter(u, r);
}

// A wail of the dead: two hollow voices a little apart, sliding down.
void undead(Buffer& b, KeyRandom& r) {
    double base = r.between(220, 420), len = r.between(0.9, 1.4);
    // The second voice lies close enough to the first to beat against it, and the third about a
    // musical fifth above. A braced list is evaluated left to right, so the order of these two
    // draws is fixed.
    for (double ratio : {1.0, r.between(1.02, 1.06), r.between(1.45, 1.52)}) {
        Utterance u;
        u.length = len;
        // Only the third ratio, at least 1.45, passes 1.3, so the close pair stay at 0.8 and the
        // upper voice sits beneath them at 0.4.
        u.amp = ratio > 1.3 ? 0.4 : 0.8;
        u.pitchFrom = base * ratio;
        u.pitchPeak = base * ratio * 1.1;
        // The closing ratio is drawn inside the loop, so the voices slide by different amounts and
        // drift apart: with base 300 the first ends anywhere from 120 to 180.
        u.pitchTo = base * ratio * r.between(0.4, 0.6);
        u.peakAt = 0.2;
        u.from = vowels::U;
        u.to = anyOf(r, {vowels::O, vowels::A});
        u.tract = 0.85;
        u.breath = r.between(0.4, 0.6);
        u.vibratoHz = r.between(2.5, 4);
        u.vibratoDepth = 0.05;
        u.attack = 0.15;
        u.release = len * 0.5;
        b.utter(u, r);
    }
    breath(b, r, 0, len, 0.3, 500);
}

enum class Mood { Cheer, Angry, Boo };

// Men shouting together: each his own voice and moment.
void yell(Buffer& b, KeyRandom& r, int men, double len, Mood mood) {
    const bool angry = mood == Mood::Angry, boo = mood == Mood::Boo;
    // Both vowels are chosen once, outside the loop, so the men shout the same syllable while
    // pitch, timing and loudness differ from man to man. A boo has fixed vowels and skips these
    // draws.
    Vowel from = boo ? vowels::U : anyOf(r, {vowels::U, vowels::O, vowels::A, vowels::E});
    Vowel to = boo ? vowels::U : anyOf(r, {vowels::A, vowels::AE, vowels::E});
    for (int m = 0; m < men; ++m) {
        Utterance u;
        double base = r.between(120, 210);
        u.start = r.between(0, 0.15);
        u.length = len * r.between(0.75, 1.0);
        u.amp = r.between(0.5, 1);
        u.pitchFrom = base;
        u.pitchPeak = base * (boo ? r.between(1.05, 1.15) : r.between(1.3, 1.7));
        // The mood is heard mainly in how the shout ends. With base 150 a cheer stays up at 165 to
        // 195, an angry shout returns to 135 to 165 and a boo sinks to 90 to 112.5.
        u.pitchTo = base * (boo ? r.between(0.6, 0.75) : angry ? r.between(0.9, 1.1) : r.between(1.1, 1.3));
        u.peakAt = r.between(0.3, 0.6);
        u.from = from;
        u.to = to;
        u.breath = 0.2;
        u.rough = r.between(0.2, 0.45);
        u.attack = 0.03;
        u.release = u.length * 0.3;
        b.utter(u, r);
    }
    // A faint bed of noise under the voices. It lasts len + 0.15 because a man may start as late
    // as 0.15 and shout for up to the whole of len.
    b.band(0, len + 0.15, 1200, 1500, 0.04, 0.1, len * 0.5, r);
}

// "Ha-ha-ha": breathy onsets of short syllables, falling.
void laugh(Buffer& b, KeyRandom& r, double base, int syllables, double gap) {
    Vowel v = anyOf(r, {vowels::A, vowels::AE, vowels::O, vowels::E});
    for (int s = 0; s < syllables; ++s) {
        // The pitch steps down evenly: four syllables use 1.25, 1.15, 1.05 and 0.95 of base.
        // Starting the product with 0.4 keeps the division in floating point; s / syllables alone
        // would be integer division and give 0.
        double at = s * gap, p = base * (1.25 - 0.4 * s / syllables);
        breath(b, r, at, 0.05, 0.35, 1400);
        Utterance u;
        u.start = at + 0.03;
        // Tied to the gap so that the syllables stay separate: with a gap of 0.15 the voice starts
        // 0.03 in and stops by 0.135, before the next breath. This holds while the gap is above
        // 0.1.
        u.length = gap * r.between(0.55, 0.7);
        u.pitchFrom = p * 1.1;
        u.pitchPeak = p * 1.15;
        u.pitchTo = p * 0.9;
        u.peakAt = 0.2;
        u.from = u.to = v;
        u.breath = 0.35;
        u.rough = 0.2;
        u.attack = 0.01;
        u.release = 0.04;
        b.utter(u, r);
    }
}

// A sigh or a yawn, long and breathy.
void sigh(Buffer& b, KeyRandom& r, bool yawn) {
    Utterance u;
    double base = r.between(100, 150);
    u.length = r.between(0.9, 1.3);
    u.pitchFrom = base * (yawn ? 1.0 : 1.3);
    // A yawn climbs well above its start, while a sigh barely rises before it falls: with base 120
    // the yawn runs 120, 180, 84 and the sigh 156, 162, 84.
    u.pitchPeak = base * (yawn ? 1.5 : 1.35);
    u.pitchTo = base * 0.7;
    u.peakAt = yawn ? 0.35 : 0.1;
    u.from = yawn ? vowels::U : vowels::A;
    u.to = vowels::UH;
    u.breath = yawn ? 0.35 : r.between(0.6, 0.75);
    u.attack = 0.2;
    u.release = u.length * 0.5;
    b.utter(u, r);
}

// Chewing: the crunch of each bite and a closed-mouth hum.
void eating(Buffer& b, KeyRandom& r) {
    const double pace = r.between(0.2, 0.26);
    for (int i = 0; i < 6; ++i) {
        double at = i * pace + r.between(0, 0.03);
        // Five short grains scattered over 0.05 s, with separately drawn centres, make the bite
        // crackle rather than click. The hum starts at 0.04, while the last of them may still be
        // sounding.
        for (int g = 0; g < 5; ++g)
            b.band(at + r.between(0, 0.05), 0.03, r.between(1800, 4200), 1500, 0.5, 0.001, 0.008, r);
        Utterance hum;
        hum.start = at + 0.04;
        hum.length = 0.12;
        hum.amp = 0.3;
        hum.pitchFrom = hum.pitchPeak = 120;
        hum.pitchTo = 110;
        hum.from = hum.to = Vowel{250, 1000, 2200};
        hum.breath = 0.2;
        hum.attack = 0.02;
        hum.release = 0.05;
        b.utter(hum, r);
    }
}

// Lays the barks one after another, with the base drawn afresh for each so that a run does not
// sound like one bark repeated. A count of zero or less adds nothing.
void dogBark(Buffer& b, KeyRandom& r, int barks) {
    double at = 0;
    for (int i = 0; i < barks; ++i) {
        Utterance u;
        double base = r.between(380, 520);
        u.start = at;
        u.length = r.between(0.11, 0.17);
        u.pitchFrom = base;
        u.pitchPeak = base * 1.35;
        u.pitchTo = base * 0.6;
        u.peakAt = 0.2;
        u.from = Vowel{850, 1500, 2700};
        u.to = Vowel{600, 1000, 2500};
        u.tract = r.between(1.0, 1.2);
        u.breath = 0.3;
        u.rough = 0.5;
        u.attack = 0.004;
        u.release = 0.05;
        b.utter(u, r);
        b.band(at, 0.04, 1500, 2000, 0.4, 0.001, 0.01, r); // the snap of the jaws
        // Advancing by the drawn length as well as the pause keeps barks from overlapping: one of
        // 0.15 s and a pause of 0.1 put the next at 0.25 s.
        at += u.length + r.between(0.08, 0.2);
    }
}

// Makes two whines, the second starting 0.1 s after the first ends, with a newly drawn base and an
// amplitude of 0.7 against 1, so the dog seems to tire.
void dogWhine(Buffer& b, KeyRandom& r) {
    double at = 0;
    for (int i = 0; i < 2; ++i) {
        Utterance u;
        double base = r.between(700, 950);
        u.start = at;
        u.length = r.between(0.35, 0.55);
        u.pitchFrom = base;
        u.pitchPeak = base * r.between(1.2, 1.4);
        u.pitchTo = base * 0.85;
        u.peakAt = 0.4;
        u.from = vowels::I;
        u.to = vowels::E;
        u.tract = 1.3;
        u.breath = 0.15;
        u.vibratoHz = 7;
        u.vibratoDepth = 0.02;
        u.attack = 0.05;
        u.release = 0.15;
        u.amp = i ? 0.7 : 1;
        b.utter(u, r);
        at += u.length + 0.1;
    }
}

// A whinny: a high neigh fluttering down, then a snort.
void whinny(Buffer& b, KeyRandom& r) {
    Utterance u;
    u.length = r.between(1.0, 1.3);
    u.pitchFrom = 600;
    u.pitchPeak = 1100;
    u.pitchTo = 380;
    u.peakAt = 0.12;
    u.from = vowels::I;
    u.to = vowels::A;
    u.breath = 0.2;
    u.rough = 0.3;
    u.vibratoHz = r.between(9, 12);
    u.vibratoDepth = 0.08;
    u.attack = 0.03;
    u.release = 0.3;
    b.utter(u, r);
    // The snort is six bursts of 0.06 s spaced 0.035 apart, so neighbours overlap into a flutter.
    // It begins 0.05 after the neigh's length and ends 0.285 after it.
    for (int i = 0; i < 6; ++i)
        b.band(u.length + 0.05 + i * 0.035, 0.06, 450, 500, 0.2, 0.005, 0.02, r);
}

// A howl: "woo-ah-oo", rising, held and falling.
void howl(Buffer& b, KeyRandom& r) {
    Utterance u;
    double base = r.between(330, 420);
    u.length = r.between(1.3, 1.7);
    u.pitchFrom = base;
    u.pitchPeak = base * r.between(1.6, 1.9);
    // The howl falls back without sinking below its start: with base 400 it runs from 400 up to
    // 640 to 760 and ends at 440.
    u.pitchTo = base * 1.1;
    u.peakAt = 0.35;
    u.from = vowels::U;
    u.to = vowels::O;
    u.tract = 1.2;
    u.breath = 0.15;
    u.vibratoHz = 5;
    u.vibratoDepth = 0.015;
    u.attack = 0.1;
    u.release = 0.5;
    b.utter(u, r);
}

// A growl with teeth: low, rough, breathy, swelling.
void snarl(Buffer& b, KeyRandom& r) {
    Utterance u;
    double base = r.between(85, 140);
    u.length = r.between(0.6, 1.0);
    u.pitchFrom = base;
    u.pitchPeak = base * r.between(1.2, 1.5);
    u.pitchTo = base * 0.9;
    u.peakAt = r.between(0.5, 0.8);
    u.from = Vowel{450, 1300, 2300};
    u.to = Vowel{650, 1250, 2500};
    u.tract = r.between(1.1, 1.4);
    u.breath = r.between(0.35, 0.5);
    u.rough = 0.9;
    // The attack grows with the length while the release is fixed, so the growl swells slowly and
    // breaks off short: 0.8 s gives an attack of 0.32 against a release of 0.1.
    u.attack = u.length * 0.4;
    u.release = 0.1;
    b.utter(u, r);
}

// A single utterance gliding between two vowels. With base 500 its pitch climbs from 400 to 650
// about a third of the way in, then settles at 450.
void cat(Buffer& b, KeyRandom& r) {
    Utterance u;
    double base = r.between(450, 700);
    u.length = r.between(0.35, 0.6);
    u.pitchFrom = base * 0.8;
    u.pitchPeak = base * 1.3;
    u.pitchTo = base * 0.9;
    u.peakAt = 0.3;
    u.from = vowels::I;
    u.to = vowels::U; // "mi-ow"
    u.tract = 1.6;
    u.breath = 0.2;
    u.rough = 0.3;
    u.attack = 0.02;
    u.release = 0.12;
    b.utter(u, r);
}

// "Ooh-ooh-aah!": hoots climbing to a shriek.
void monkey(Buffer& b, KeyRandom& r, double base, double tract) {
    int hoots = 3 + r.pick(4);
    double at = 0;
    for (int i = 0; i < hoots; ++i) {
        Utterance u;
        // Every hoot starts 12 per cent of base above the last: base 800 gives 800, 896, 992. A
        // sixth would start at 1280, which is 1.6 of base and the pitch the shriek starts from.
        double p = base * (1 + 0.12 * i);
        u.start = at;
        u.length = r.between(0.08, 0.14);
        u.pitchFrom = p;
        u.pitchPeak = p * 1.2;
        u.pitchTo = p;
        u.peakAt = 0.5;
        u.from = vowels::U;
        u.to = vowels::A;
        u.tract = tract;
        u.breath = 0.3;
        u.attack = 0.01;
        u.release = 0.04;
        b.utter(u, r);
        at += u.length + r.between(0.03, 0.07);
    }
    Utterance shriek;
    // at already includes the pause after the last hoot, so the shriek follows the run however
    // many hoots were drawn.
    shriek.start = at;
    shriek.length = r.between(0.25, 0.4);
    shriek.pitchFrom = base * 1.6;
    shriek.pitchPeak = base * 2.0;
    shriek.pitchTo = base * 1.4;
    shriek.from = vowels::AE;
    shriek.to = vowels::A;
    shriek.tract = tract;
    shriek.rough = 0.5;
    shriek.breath = 0.25;
    shriek.attack = 0.01;
    shriek.release = 0.12;
    b.utter(shriek, r);
}

// A roar: a huge throat's low, rough voice with the rumble of its chest.
void roar(Buffer& b, KeyRandom& r, double at, double base, double len, double tract, double breathiness) {
    Utterance u;
    u.start = at;
    u.length = len;
    u.pitchFrom = base * 0.8;
    u.pitchPeak = base * r.between(1.2, 1.5);
    u.pitchTo = base * 0.6;
    u.peakAt = r.between(0.25, 0.45);
    u.from = anyOf(r, {vowels::O, vowels::UH, vowels::U});
    u.to = anyOf(r, {vowels::A, vowels::O});
    u.tract = tract;
    u.breath = breathiness;
    u.rough = 0.8;
    u.attack = len * 0.2;
    u.release = len * 0.4;
    b.utter(u, r);
    // A sine at half the base, an octave under the nominal voice, gives the roar its weight: base
    // 80 puts it at 40. It shares the roar's start, length and attack so the two swell together.
    b.tone(at, len, base * 0.5, 0.25, Wave::Sine, len * 0.2, len * 0.5, 0, 0, base * 0.35);
}

// Metal rung by the voice: the roar multiplied by a low tone.
void ringModulated(Buffer& b, double carrierHz) {
    // Multiplies whatever the buffer holds so far, from its first sample, so sounds added
    // afterwards stay unmodulated. The factor swings between -0.2 and 1; the constant 0.4 lets
    // some of the plain voice through.
    for (std::size_t i = 0; i < b.samples.size(); ++i)
        b.samples[i] *= 0.4 + 0.6 * std::sin(TAU * carrierHz * double(i) / SAMPLE_RATE);
}
} // namespace

void cry(Buffer& b, KeyRandom& r, const std::string& k) {
    // The second voice of each pair is a younger, higher man.
    const double base = has(k, "b_") ? r.between(150, 200) : r.between(100, 140);
    // base has been drawn by now whatever the key, so that draw moves r on even in branches that
    // do not use it.
    if (has(k, "hurt")) {
        hurt(b, r, base, 0);
    } else if (has(k, "gasp")) {
        breath(b, r, 0, 0.35, 0.6, 1800); // the last breath in
        // The voiced breath out starts at 0.3, just before the breath in ends at 0.35, so the turn
        // between them has no silence.
        Utterance out;
        out.start = 0.3;
        out.length = 0.8;
        out.pitchFrom = out.pitchPeak = 115;
        out.pitchTo = 80;
        out.peakAt = 0.05;
        out.from = vowels::A;
        out.to = vowels::UH;
        out.breath = 0.85;
        out.attack = 0.05;
        out.release = 0.5;
        b.utter(out, r);
    } else if (has(k, "death")) {
        death(b, r, base);
        // Water and armour are extras laid over the same death cry, and a key naming both gets
        // both. They are looked for only inside this branch.
        if (has(k, "water")) {
            b.band(0.05, 0.5, 1400, 1800, 0.6, 0.005, 0.12, r, 600);
            bubbles(b, r, 0.4, 18, 0.9, 250, 700, 0.35);
        }
        if (has(k, "armour"))
            for (int i = 0; i < 4; ++i)
                strike(b, 0.45 + i * r.between(0.06, 0.12), r.between(900, 1600), 0.5 / (1 + i), 0.08);
    } else if (has(k, "undead")) {
        undead(b, r);
    } else if (has(k, "arrow_scream")) {
        // This test has to come before the plain "scream" one, which would also match
        // "arrow_scream" and leave out the impact.
        b.band(0, 0.05, 500, 600, 0.7, 0.001, 0.015, r); // the arrow strikes
        scream(b, r, 0.04, r.between(260, 380), r.between(0.4, 0.6), r.between(0.45, 0.6));
    } else if (has(k, "scream")) {
        scream(b, r, 0, r.between(240, 420), r.between(0.55, 1.0), r.between(0.75, 0.95));
    } else if (has(k, "rebellion")) {
        for (int chant = 0; chant < 3; ++chant) {
            // yell starts its shouts near time 0, so every chant is rendered in a buffer of its
            // own and copied in 0.6 s after the last. That equals its 0.45 length plus the 0.15
            // spread of starts, so chants follow on closely.
            Buffer shout(1);
            yell(shout, r, 10, 0.45, Mood::Angry);
            for (std::size_t i = 0; i < shout.samples.size(); ++i)
                b.add(std::size_t(chant * 0.6 * SAMPLE_RATE) + i, shout.samples[i]);
        }
        b.band(0, 1.9, 900, 1400, 0.06, 0.3, 1.2, r);
    } else if (has(k, "yell") || has(k, "cheer") || has(k, "boo") || has(k, "crowd")) {
        // "crowd" sets the number of men and "boo" the mood, independently: "crowd_boo" gives
        // sixteen men booing, "cheer" four to six cheering.
        const int men = has(k, "crowd") ? 16 : 4 + r.pick(3);
        yell(b, r, men, r.between(0.5, 0.8), has(k, "boo") ? Mood::Boo : Mood::Cheer);
    } else if (has(k, "taunt")) {
        laugh(b, r, r.between(150, 190), 2, 0.22);
    } else if (has(k, "jest") || has(k, "laugh")) {
        bool deep = has(k, "evil") || has(k, "b_");
        laugh(b, r, deep ? r.between(85, 110) : r.between(170, 230), 4 + r.pick(3), r.between(0.13, 0.17));
    } else if (has(k, "rest")) {
        // Here "b_" chooses the yawn instead of the sigh; the base drawn above plays no part.
        sigh(b, r, has(k, "b_"));
    } else if (has(k, "eating")) {
        eating(b, r);
    } else {
        // A key with none of the words still gets a sound, the same cry as the "hurt" branch.
        hurt(b, r, base, 0);
    }
}

// Picks one animal by the first word found, with the snarl standing in for any other key. The
// number of barks is drawn here, one to three.
void animal(Buffer& b, KeyRandom& r, const std::string& k) {
    if (has(k, "bark"))
        dogBark(b, r, 1 + r.pick(3));
    else if (has(k, "whine"))
        dogWhine(b, r);
    else if (has(k, "whinny"))
        whinny(b, r);
    else if (has(k, "wooauw"))
        howl(b, r);
    else if (has(k, "cat"))
        cat(b, r);
    else if (has(k, "monkey"))
        monkey(b, r, r.between(650, 950), 1.5);
    else
        snarl(b, r);
}

void monster(Buffer& b, KeyRandom& r, const std::string& k) {
    if (has(k, "kong")) {
        roar(b, r, 0, r.between(70, 90), 1.1, 0.65, 0.4);
        for (int i = 0; i < 6; ++i) { // beating its chest
            // The beats start at 1.05, just before the 1.1 s roar runs out, and the last falls at
            // 1.6.
            double at = 1.05 + i * 0.11;
            b.tone(at, 0.12, 95, 0.8, Wave::Sine, 0.002, 0.04, 0, 0, 70);
            b.band(at, 0.06, 220, 250, 0.5, 0.001, 0.02, r);
        }
    } else if (has(k, "ape")) {
        monkey(b, r, r.between(260, 340), 0.9);
        // The roar enters at a fixed 0.9, while the hoots and shriek last between about 0.58 and
        // 1.66 s as drawn, so it may follow them or break in on them.
        roar(b, r, 0.9, 110, 0.8, 0.8, 0.3);
    } else if (has(k, "yeti")) {
        roar(b, r, 0, r.between(80, 100), 1.6, 0.7, 0.6);
        b.band(0, 1.8, 700, 900, 0.3, 0.5, 0.8, r, 400); // the cold wind of its breath
    } else if (has(k, "iron") || has(k, "sentinel")) {
        roar(b, r, 0, r.between(60, 80), 1.3, 0.6, 0.25);
        // Starts 0.05 late but is 0.05 shorter than the first roar, so both heads finish together
        // at 1.3.
        if (has(k, "sentinel")) roar(b, r, 0.05, r.between(90, 110), 1.25, 0.7, 0.25); // its second head
        // Has to follow the roars and precede the strike: the voices take on the metallic ring,
        // while the blow added next keeps its own tone.
        ringModulated(b, r.between(70, 130));
        strike(b, 0, r.between(180, 260), 0.6, 0.5);
    } else if (has(k, "shitzurantula")) {
        b.band(0, 0.9, 5000, 3000, 0.8, 0.2, 0.5, r, 3500); // the hiss
        // The clicks run from 0.5 to about 1.26, outlasting the 0.9 s hiss, and the small random
        // shift keeps them from sounding mechanical.
        for (int i = 0; i < 22; ++i)                        // the chitter of its mandibles
            b.band(0.5 + i * 0.035 + r.between(0, 0.01), 0.02, r.between(2500, 4000), 800, 0.8, 0.0005, 0.004,
                   r);
    } else if (has(k, "shadow")) {
        for (int echo = 0; echo < 3; ++echo) {
            Buffer once(1);
            // Built again from the key for every echo instead of drawing on r, so the passes
            // repeat one roar rather than giving three different ones. They start at 0, 0.28 and
            // 0.56 s with levels 1, 0.45 and about 0.2.
            KeyRandom same(k);
            roar(once, same, 0, 70, 1.2, 0.7, 0.9);
            for (std::size_t i = 0; i < once.samples.size(); ++i)
                b.add(std::size_t(echo * 0.28 * SAMPLE_RATE) + i, once.samples[i] * std::pow(0.45, echo));
        }
    } else if (has(k, "zeerzabahl")) {
        roar(b, r, 0, r.between(90, 110), 1.4, 0.75, 0.4);
        // Drawn separately from half the first range, so the interval is near an octave rather
        // than exact: 100 above may meet 48 below.
        roar(b, r, 0, r.between(45, 55), 1.4, 0.55, 0.5); // the voice an octave below
        b.band(0.8, 0.8, 4500, 3000, 0.3, 0.1, 0.4, r);
    } else if (has(k, "gaiax")) {
        roar(b, r, 0, r.between(40, 50), 1.6, 0.5, 0.5);
        // Lasts 1.8 s against the roar's 1.6, so the rumble is still there when the voice has
        // gone.
        b.noise(0, 1.8, 0.6, 0.3, 0.8, 0.97, r); // the ground rumbling with it
        for (int i = 0; i < 12; ++i)
            b.band(r.between(0.6, 1.6), 0.04, r.between(800, 2500), 1200, 0.3, 0.001, 0.01, r);
    } else if (has(k, "platos")) {
        laugh(b, r, r.between(70, 85), 3, 0.3); // a booming "ho, ho, ho"
    } else if (has(k, "grail") || has(k, "spheracles")) {
        // A champion's battle cry, rising and held, ringing off the walls.
        for (int echo = 0; echo < 2; ++echo) {
            Buffer once(1);
            KeyRandom same(k);
            // A fall of 1.1 keeps the close above base: 170 starts at 136 and ends at 187, and 140
            // ends at 154. The second pass repeats the cry 0.22 s later at 0.3 of the level.
            scream(once, same, 0, has(k, "grail") ? 170 : 140, 0.9, 1.1);
            for (std::size_t i = 0; i < once.samples.size(); ++i)
                b.add(std::size_t(echo * 0.22 * SAMPLE_RATE) + i, once.samples[i] * (echo ? 0.3 : 1));
        }
    } else {
        // Any other monster gets a plain roar, its base drawn from a wide range so that different
        // keys can still differ.
        roar(b, r, 0, r.between(60, 100), 1.3, 0.7, 0.4);
    }
}

} // namespace platform::synth
