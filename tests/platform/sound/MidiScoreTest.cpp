/*
 * Checks the lengths read from score files against the seconds the game counts on, and that
 * malformed bytes give no length rather than a wrong one. The length of one pass, times the passes
 * its render source asks for, must match the table; where an audio device opens, the loaded sound
 * must agree as well.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/sound/AudioOutput.h"
#include "platform/sound/MidiScore.h"
#include "platform/sound/Sound.h"
#include "platform/sound/SoundSources.h"
#include "support/TestPaths.h"

using namespace platform;

namespace {
// A file that can't be opened gives an empty vector, which has no length, so the asserts below
// stop at a missing theme and name it.
std::vector<std::uint8_t> bytesOf(const std::string& key) {
    std::ifstream in(testsupport::sourceDir() / "assets/music" / (key + ".mid"), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
} // namespace

// The world map and the land battle time their next pick by these seconds.
TEST(MidiScoreTest, ThemesLastTheSecondsTheGameTimesThemBy) {
    const std::pair<const char*, double> timed[] = {
        {"OverworldTheme2", 128},   {"OldTheme", 257},          {"ClassicalTheme", 143},
        {"MedievalTheme", 37},      {"Orchestral2", 143},       {"OverworldNordic", 67},
        {"MightyBattle", 65},       {"Orchestral1", 1200},      {"Antares2", 52},
        {"OverworldEvil", 104},     {"Antares3", 60},           {"OverworldOverture1", 60},
        {"OverworldOverture2", 60}, {"OverworldOverture3", 60}, {"TitleThemeWithVocals2", 130},
        {"LandBattleTheme1", 65},   {"LandBattleTheme2", 62},   {"LandBattleTheme3", 100},
        {"LandBattleTheme4", 65},   {"LandBattleTheme5", 27},   {"LandBattleTheme6", 50},
        {"LandBattleTheme7", 90},   {"LandBattleTheme8", 90},
    };
    setSoundRendering(SoundRendering::OnPlay);
    // Without a device the score checks still run; only the loaded sound's length is left out.
    const bool device = AudioOutput::open();
    for (const auto& [key, seconds] : timed) {
        auto length = MidiScore::lengthSeconds(bytesOf(key));
        ASSERT_TRUE(length) << key;
        auto source = renderSourceFor(key);
        ASSERT_TRUE(source) << key;
        EXPECT_TRUE(source->job.loop) << key;
        // The table holds the whole playing time, not one pass: a 32-second score played 4 times
        // would match 128.
        EXPECT_NEAR(*length * source->passes, seconds, 0.01) << key;
        if (device) {
            EXPECT_NEAR(Sound::load(key)->lengthMs(), seconds * 1000, 10) << key;
        }
    }
    setSoundRendering(SoundRendering::Off);
}

TEST(MidiScoreTest, BytesThatAreNoScoreHaveNoLength) {
    auto good = bytesOf("KingsBanquet");
    // Stops here if the file could not be read, before the cut below takes its first 30 bytes.
    ASSERT_TRUE(MidiScore::lengthSeconds(good));
    EXPECT_GT(*MidiScore::lengthSeconds(good), 20);
    // The last case follows the layout of a score's header but opens with the wrong four letters.
    const std::vector<std::vector<std::uint8_t>> bad = {
        {},
        {'M', 'T', 'h', 'd'},
        std::vector<std::uint8_t>(good.begin(), good.begin() + 30), // cut inside a track
        {'R', 'I', 'F', 'F', 0, 0, 0, 6, 0, 1, 0, 1, 1, 0xe0},
    };
    for (const auto& b : bad)
        EXPECT_FALSE(MidiScore::lengthSeconds(b)) << b.size();
}
