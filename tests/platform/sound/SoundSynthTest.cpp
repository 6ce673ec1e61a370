/*
 * Pins down the synthesiser, which turns a key into samples with no audio device or files
 * involved. The first test checks which kind of effect a key's name selects; the other two check
 * the samples themselves for repeatability, length, loudness and difference from one another.
 * Effects and themes have separate entry points and separate limits, as a theme must also loop.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>

#include "platform/sound/SoundSynth.h"

using namespace platform;

namespace {
// Widened to int first, because the magnitude of -32768 does not fit in 16 bits. An empty sound
// gives 0.
int peak(const SynthesisedSound& s) {
    int top = 0;
    for (auto v : s.samples)
        top = std::max(top, std::abs(int(v)));
    return top;
}
} // namespace

TEST(SoundSynthTest, KeysPickTheKindOfSound) {
    // Several keys share a word but not a kind, so the order in which names are matched matters:
    // hurtB_12 is a cry but hurtCat_2 an animal, and CoinsBuyNew is coins but CannotBuyNew a
    // lament.
    const std::map<std::string, EffectKind> cases = {
        {"buttonClick1", EffectKind::Click},
        {"buttonClickHeavy2", EffectKind::Click},
        {"hitSword_2", EffectKind::Clang},
        {"defendSword_3", EffectKind::Clang},
        {"hitClub_1", EffectKind::Hit},
        {"WoodDestruction03", EffectKind::Hit},
        {"miss3", EffectKind::Swoosh},
        {"Victory1", EffectKind::Fanfare},
        {"AntaresStinger", EffectKind::Fanfare},
        {"gotStar4", EffectKind::Fanfare},
        {"Failure", EffectKind::Lament},
        {"CannotBuyNew", EffectKind::Lament},
        {"hurtB_12", EffectKind::Cry},
        {"EvilLaugh2", EffectKind::Cry},
        {"melee_scream3", EffectKind::Cry},
        {"squadYell4", EffectKind::Cry},
        {"dogBark1", EffectKind::Animal},
        {"horseWhinny", EffectKind::Animal},
        {"hurtCat_2", EffectKind::Animal},
        {"snarl3", EffectKind::Animal},
        {"great_kong", EffectKind::Monster},
        {"iron_giant", EffectKind::Monster},
        {"footSteps", EffectKind::Steps},
        {"march_large_army2", EffectKind::Steps},
        {"colossusThud", EffectKind::Steps},
        {"goldcoins", EffectKind::Coins},
        {"CoinsBuyNew", EffectKind::Coins},
        {"splashHard", EffectKind::Water},
        {"shipSinking", EffectKind::Water},
        {"crowd_cheer2", EffectKind::Crowd},
        {"heavyRain", EffectKind::Ambience},
        {"thunder", EffectKind::Ambience},
        {"drums_ominous", EffectKind::Drums},
        {"YouHaveWonTheBattle", EffectKind::Narration},
        {"TheCastleHasFallen", EffectKind::Narration},
        {"Chapter7", EffectKind::Narration},
        {"Garrison", EffectKind::Narration},
    };
    // Compared as ints so that a failure prints readable numbers.
    for (const auto& [key, kind] : cases)
        EXPECT_EQ(int(effectKindFor(key)), int(kind)) << key;
}

// The keys include numbered variants such as hitSword_1 and hitSword_2, which must differ although
// they are of one kind.
TEST(SoundSynthTest, EffectsAreDeterministicDistinctShortAndQuiet) {
    const char* keys[] = {"buttonClick1",        "hitSword_1", "hitSword_2", "hurtA_1", "hurtA_2",
                          "YouHaveWonTheBattle", "Victory1",   "heavyRain",  "snarl3",  "dogBark1"};
    std::vector<std::vector<std::int16_t>> made;
    for (const char* key : keys) {
        // Made twice from the same key: any randomness has to come from the key alone, or the two
        // buffers would differ.
        auto a = synthesiseEffect(key), b = synthesiseEffect(key);
        EXPECT_EQ(a.samples, b.samples) << key;
        EXPECT_FALSE(a.samples.empty()) << key;
        EXPECT_LE(a.lengthMs(), 3500) << key;
        // With the line below, this keeps the peak between 6553 and 8519 out of 32767.
        EXPECT_LE(peak(a), int(0.26 * 32767)) << key;
        EXPECT_GE(peak(a), int(0.2 * 32767)) << key; // audible
        for (const auto& other : made)
            EXPECT_NE(other, a.samples) << key;
        made.push_back(a.samples);
    }
}

TEST(SoundSynthTest, ThemesLoopSeamlesslyAndDiffer) {
    const char* themes[] = {"EtherealTheme", "TitleTheme",  "LandBattleTheme1", "LandBattleTheme2",
                            "KingsBanquet",  "AntaresEvil", "OldSchoolRock",    "MinstrelTheme"};
    std::vector<std::vector<std::int16_t>> made;
    for (const char* key : themes) {
        auto t = synthesiseTheme(key);
        EXPECT_GE(t.lengthMs(), 6000) << key;
        EXPECT_LE(t.lengthMs(), 14000) << key;
        EXPECT_EQ(t.samples, synthesiseTheme(key).samples) << key;
        // The step from the last sample back to the first is no bigger than
        // the steps inside the theme: no click at the seam.
        int biggest = 0;
        // Subtracts as ints, since two 16-bit samples can lie up to 65535 apart.
        for (std::size_t i = 1; i < t.samples.size(); ++i)
            biggest = std::max(biggest, std::abs(int(t.samples[i]) - int(t.samples[i - 1])));
        // If the largest step inside the theme is 900, a seam of 900 passes and one of 901 fails.
        EXPECT_LE(std::abs(int(t.samples.front()) - int(t.samples.back())), biggest) << key;
        for (const auto& other : made)
            EXPECT_NE(other, t.samples) << key;
        made.push_back(t.samples);
    }
}
