/*
 * Turns the name of a sound effect into generated samples. effectKindFor sorts the key into a kind
 * by the words in it, and synthesiseEffect draws that kind into a Buffer, either with a design
 * from here or with one declared in EffectDesigns.h, then passes it through finish. One KeyRandom,
 * made from the key, serves the whole effect, so adding, dropping or moving a draw changes what
 * comes after it in the same sound. Sorting looks at the capitals of the key as given, while the
 * word tests use a lower-case copy.
 */
#include <algorithm>
#include <cctype>
#include <string>

#include "platform/sound/EffectDesigns.h"
#include "platform/sound/SoundSynth.h"
#include "platform/sound/SynthVoice.h"

namespace platform {

namespace {
using namespace synth;

std::string lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

// Matches anywhere in the string, not whole words: "coin" is also found in "goldcoins". A new word
// can thus catch keys that used to reach a later test in effectKindFor.
bool hasAny(const std::string& s, std::initializer_list<const char*> words) {
    for (const char* w : words)
        if (s.find(w) != std::string::npos) return true;
    return false;
}

std::string firstWord(std::string_view key) {
    // The first letter is taken unseen, as it is the capital; the word ends at the next character
    // that is not lower case, so "CoinsDropped" and "Coins2" both give "Coins".
    std::size_t end = 1;
    while (end < key.size() && std::islower(static_cast<unsigned char>(key[end])))
        ++end;
    return std::string(key.substr(0, end));
}

constexpr double PEAK = 0.25;

SynthesisedSound finish(Buffer& b) {
    b.normalise(PEAK);
    SynthesisedSound s;
    s.sampleRate = SAMPLE_RATE;
    s.samples = b.toPcm();
    return s;
}

void click(Buffer& b, KeyRandom& r) {
    b.noise(0, 0.006, 0.5, 0.0005, 0.002, 0.2, r);
    b.tone(0, 0.05, r.between(1400, 3200), 0.8, Wave::Sine, 0.001, 0.012);
    b.tone(0.004, 0.04, r.between(600, 1200), 0.3, Wave::Triangle, 0.001, 0.01);
}

// A blow on a body: a low thump falling in pitch, the knock of the contact
// and a dull burst of noise; wood cracks as well.
void hit(Buffer& b, KeyRandom& r, bool wood) {
    double f = r.between(60, 150);
    b.tone(0, 0.3, f, 1.0, Wave::Sine, 0.001, 0.07, 0, 0, f * 0.5);
    b.tone(0, 0.08, r.between(180, 420), 0.45, Wave::Triangle, 0.0005, 0.02, 0, 0, r.between(120, 200));
    b.noise(0, r.between(0.1, 0.25), 0.8, 0.0005, r.between(0.02, 0.05), r.between(0.75, 0.93), r);
    if (wood) {
        b.noise(0.004, 0.05, 0.7, 0.0003, 0.008, r.between(0.2, 0.45), r);
        b.tone(0.004, 0.06, r.between(700, 1300), 0.2, Wave::Square, 0.0005, 0.012);
    }
}

// Steel on steel: the inharmonic partials of a struck blade over a sharp
// scrape; a parry strikes twice.
void clang(Buffer& b, KeyRandom& r, bool twice) {
    const double f = r.between(420, 1100);
    const double ring = r.between(0.18, 0.4);
    for (int strikes = 0; strikes < (twice ? 2 : 1); ++strikes) {
        // The first blow lands at 0, since its draw is multiplied by 0, but the draw is still used
        // up. The second comes 50 to 90 ms later, quieter and 3 to 10 percent lower.
        double at = strikes * r.between(0.05, 0.09);
        double level = strikes ? 0.6 : 1.0;
        strike(b, at, f * (strikes ? r.between(0.9, 0.97) : 1.0), level, ring);
        b.noise(at, 0.03, level * 0.9, 0.0002, 0.006, 0.0, r);                // the strike
        b.noise(at, 0.18, level * 0.25, 0.005, 0.05, r.between(0.1, 0.3), r); // the scrape
    }
}

void swoosh(Buffer& b, KeyRandom& r) {
    double len = r.between(0.25, 0.45);
    // The noise rises for 60 percent of its length, so a 0.3 s swoosh swells for 0.18 s and then
    // falls off quickly, while the faint tone under it sinks.
    b.noise(0, len, 1.0, len * 0.6, len * 0.2, r.between(0.6, 0.9), r);
    b.tone(0, len, r.between(500, 900), 0.08, Wave::Sine, len * 0.5, len * 0.2, 0, 0, r.between(200, 400));
}

// A run of three to five notes up a major chord, or down a minor one when sad. Both tables hold
// five entries, so notes must not exceed five.
void fanfare(Buffer& b, KeyRandom& r, bool sad) {
    int root = 55 + r.pick(12);
    const int major[] = {0, 4, 7, 12, 16};
    // Listed from the top down: a sad run of three notes stops at 7, and only one of five reaches
    // the root.
    const int minor[] = {12, 10, 7, 3, 0};
    int notes = 3 + r.pick(3);
    double step = r.between(0.09, 0.15);
    Wave w = r.next() < 0.5 ? Wave::Square : Wave::Triangle;
    for (int i = 0; i < notes; ++i) {
        int n = root + (sad ? minor[i] : major[i]);
        // Notes overlap by half a step and the last is held: with a step of 0.1 s, three notes
        // start at 0, 0.1 and 0.2 and last 0.15, 0.15 and 0.4 s.
        double len = i == notes - 1 ? step * 4 : step * 1.5;
        b.tone(i * step, len, noteFrequency(n), 0.6, w, 0.005, len * 0.45, i == notes - 1 ? 5 : 0, 0.01);
        b.tone(i * step, len, noteFrequency(n + 12), 0.15, Wave::Sine, 0.005, len * 0.3);
    }
}

// A vowel-like tone: a buzzing source with a wobble, gliding in pitch.
void voice(Buffer& b, KeyRandom& r, double start, double len, double pitch, double glide, double amp) {
    b.tone(start, len, pitch, amp, Wave::Saw, 0.02, len * 0.6, r.between(4, 7), 0.02, pitch * glide);
    // Slightly off the octave, so it drifts against the saw's second harmonic instead of fusing
    // with it.
    b.tone(start, len, pitch * 2.01, amp * 0.5, Wave::Sine, 0.02, len * 0.5, 5, 0.02, pitch * glide * 2.01);
    // This tone does not glide: it stands still like the resonance of a mouth while the pitch
    // under it moves.
    b.tone(start, len, r.between(600, 1100), amp * 0.12, Wave::Sine, 0.03, len * 0.4);
}

void ambience(Buffer& b, KeyRandom& r, const std::string& k) {
    double len = 1.6;
    bool rumble = hasAny(k, {"thunder", "earthquake", "storm", "lightning"});
    // A rumble is darker and dies away; other kinds get a decay longer than the 1.6 s sound, so
    // they stay nearly level.
    b.noise(0, len, 1.0, 0.3, rumble ? 0.5 : 2.0, rumble ? 0.97 : r.between(0.3, 0.85), r);
    if (rumble) b.tone(0, len, r.between(35, 60), 0.5, Wave::Sine, 0.05, 0.6);
    if (hasAny(k, {"swamp", "ambient", "town"}))
        for (int i = 0; i < 4; ++i)
            b.tone(r.between(0, 1.2), 0.15, r.between(1800, 3200), 0.1, Wave::Sine, 0.02, 0.05, 20, 0.05);
}

void drums(Buffer& b, KeyRandom& r) {
    double beat = r.between(0.18, 0.28);
    int hits = 4 + r.pick(3);
    for (int i = 0; i < hits; ++i) {
        double f = r.between(60, 110) * (i % 2 ? 1.3 : 1.0);
        b.tone(i * beat, beat * 1.5, f, 1.0, Wave::Sine, 0.002, 0.09, 0, 0, f * 0.7);
        b.noise(i * beat, 0.05, 0.3, 0.001, 0.02, 0.5, r);
    }
}

// Narrator lines as tones: one pitched syllable per vowel group of each word
// of the key, in a speaking rhythm.
void narration(Buffer& b, KeyRandom& r, std::string_view key) {
    double t = 0, pitch = r.between(105, 135);
    std::string word;
    auto speak = [&](const std::string& w) {
        int syllables = 0;
        bool inVowel = false;
        for (char c : lower(w)) {
            bool v = std::string("aeiouy").find(c) != std::string::npos;
            // Counts runs of vowels, y included: "treasury" has ea, u and y, so three syllables.
            if (v && !inVowel) ++syllables;
            inVowel = v;
        }
        // A word without vowels still gets one syllable. The 3 s limit is tested before each
        // syllable, so the last may run a little past it.
        for (int s = 0; s < std::max(1, syllables) && t < 3.0; ++s) {
            double len = r.between(0.1, 0.16);
            double p = pitch * r.between(0.92, 1.12);
            voice(b, r, t, len, p, r.between(0.95, 1.05), 0.6);
            // Syllables overlap by a tenth of their length, which keeps a word joined up; the
            // pause after the loop parts the words.
            t += len * 0.9;
        }
        t += 0.05;
    };
    for (char c : key) {
        // A capital starts a new word, so "NotEnoughGold" is spoken as three; digits and signs are
        // dropped without splitting.
        if (std::isupper(static_cast<unsigned char>(c)) && !word.empty()) {
            speak(word);
            word.clear();
        }
        if (std::isalpha(static_cast<unsigned char>(c))) word += c;
    }
    if (!word.empty()) speak(word);
    // The line ends a little lower, as a sentence does.
    b.tone(t, 0.18, pitch * 0.85, 0.4, Wave::Saw, 0.02, 0.1);
}

void blip(Buffer& b, KeyRandom& r) {
    double f = r.between(300, 900);
    b.tone(0, 0.08, f, 0.7, Wave::Triangle, 0.003, 0.03);
    // Starts 10 ms before the first tone ends, and higher, so the two join into one rising signal.
    b.tone(0.07, 0.1, f * r.between(1.2, 1.6), 0.6, Wave::Triangle, 0.003, 0.04);
}
} // namespace

// The first test that matches wins, so narrow words stand before the broad ones they contain:
// "hurtcat" before "hurt", "wind_light" before "wind", "armoury" before "armour". Moving a test
// can change the kind of existing keys.
EffectKind effectKindFor(std::string_view key) {
    const std::string k = lower(key);
    if (hasAny(k, {"failure", "deaththeme"})) return EffectKind::Lament;
    if (hasAny(k, {"stinger", "jingle", "trombone", "victory", "theme", "laurel"}))
        return EffectKind::Fanfare;
    static const char* const effectWords[] = {
        "Wood",   "Cannot", "Coins",    "Level", "Special", "Stone",   "Catapult", "Cavalry", "Big",
        "Button", "Quest",  "Starting", "Evil",  "Gems",    "Leather", "Shield",   "Book"};
    // A capital first letter and no underscore mark a spoken line, unless its first word is in
    // effectWords. "BigCoins" goes on to the tests below and ends as Coins, while "NotEnoughGold"
    // is narrated although "gold" is a fanfare word.
    if (!key.empty() && std::isupper(static_cast<unsigned char>(key[0])) &&
        key.find('_') == std::string_view::npos) {
        std::string first = firstWord(key);
        bool effect =
            std::find(std::begin(effectWords), std::end(effectWords), first) != std::end(effectWords);
        if (!effect) return EffectKind::Narration;
    }
    if (hasAny(k, {"cannot"})) return EffectKind::Lament;
    if (hasAny(k, {"click", "flip", "deal", "page", "grab", "equip", "armoury"})) return EffectKind::Click;
    if (hasAny(k, {"crowd", "squadcheer", "squadboo"})) return EffectKind::Crowd;
    if (hasAny(k, {"footsteps", "march", "monster_step", "colossusthud", "colossusarrive", "jumpland",
                   "fall1", "fall2"}))
        return EffectKind::Steps;
    if (hasAny(k, {"coin"})) return EffectKind::Coins;
    if (hasAny(k, {"splash", "boilingoil", "shipsinking", "digging", "climbladder"}))
        return EffectKind::Water;
    if (hasAny(k, {"bark", "whine", "whinny", "wooauw", "snarl", "monkey", "hurtcat"}))
        return EffectKind::Animal;
    if (hasAny(k, {"dual_sentinel", "gaiax", "grail", "kong", "giant", "platos", "ape", "guardian",
                   "shitzurantula", "spheracles", "yeti", "zeerzabahl"}))
        return EffectKind::Monster;
    if (hasAny(k, {"drum", "gallop", "snare"})) return EffectKind::Drums;
    if (hasAny(k, {"rain", "snow", "ambient", "swamp", "ocean", "storm", "thunder", "earthquake",
                   "wind_light", "town", "lightning"}))
        return EffectKind::Ambience;
    if (hasAny(k, {"death", "hurt", "scream", "yell", "cheer", "taunt", "laugh", "jest", "rest", "squad",
                   "gasp", "boo", "eating", "rebellion"}))
        return EffectKind::Cry;
    if (hasAny(k, {"miss", "swoosh", "arrow", "throw", "whoosh", "wind", "spear", "teleport", "launch",
                   "airstrike", "reverse"}))
        return EffectKind::Swoosh;
    if (hasAny(k, {"sword", "weapon_hit", "clash", "parry", "armour", "gauntlet", "shield", "clink"}))
        return EffectKind::Clang;
    if (hasAny(k, {"hit",     "crash",  "clash",    "thud",   "smash",     "armour", "sword",
                   "axe",     "club",   "weapon",   "wood",   "catapult",  "stone",  "ram",
                   "debris",  "parry",  "gauntlet", "crush",  "land",      "fall",   "foley",
                   "cracked", "splash", "oil",      "ladder", "step",      "charge", "ride",
                   "move",    "arrive", "colossus", "flash",  "autobattle"}))
        return EffectKind::Hit;
    if (hasAny(k, {"star", "coin", "gold", "chest", "level", "special", "collectable", "fill", "magic",
                   "spell", "tinkle", "heal", "fear", "inspire", "clink", "event", "gems", "buy", "sell"}))
        return EffectKind::Fanfare;
    // A key that matches nothing still makes a sound.
    return EffectKind::Blip;
}

SynthesisedSound synthesiseEffect(std::string_view key) {
    KeyRandom r(key);
    Buffer b(1);
    const std::string k = lower(key);
    switch (effectKindFor(key)) {
    case EffectKind::Click:
        click(b, r);
        break;
    case EffectKind::Hit:
        hit(b, r, hasAny(k, {"axe", "club", "wood", "mast", "catapult", "ram", "debris", "ladder"}));
        break;
    case EffectKind::Clang:
        clang(b, r, hasAny(k, {"defend", "parry", "clash"}));
        break;
    case EffectKind::Swoosh:
        swoosh(b, r);
        break;
    case EffectKind::Fanfare:
        fanfare(b, r, false);
        break;
    case EffectKind::Lament:
        fanfare(b, r, true);
        break;
    case EffectKind::Cry:
    case EffectKind::Crowd:
        cry(b, r, k);
        break;
    case EffectKind::Animal:
        animal(b, r, k);
        break;
    case EffectKind::Monster:
        monster(b, r, k);
        break;
    case EffectKind::Steps:
        steps(b, r, k);
        break;
    case EffectKind::Coins:
        coins(b, r, k);
        break;
    case EffectKind::Water:
        water(b, r, k);
        break;
    case EffectKind::Ambience:
        ambience(b, r, k);
        break;
    case EffectKind::Drums:
        drums(b, r);
        break;
    case EffectKind::Narration:
        // Takes the key as given, since narration finds its words by the capitals that k has lost.
        narration(b, r, key);
        break;
    case EffectKind::Blip:
        blip(b, r);
        break;
    }
    return finish(b);
}

} // namespace platform
