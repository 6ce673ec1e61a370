/*
 * Follows a sound key to its samples: a render job where one exists for the key, the synthesiser
 * where none does or where its soundfont or voice is missing. The Rendering fixture switches
 * rendering on and gathers the warnings, so tests can check both the origin of a sound and how
 * often a fallback is reported. The soundfont list, asset root and log sink are shared by the
 * whole process, so whatever a test changes has to be put back before the next one runs. The table
 * test runs its jobs directly, while the tests that go through Sound skip themselves without an
 * audio device.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "SoundKeyList.h"
#include "platform/assets/AssetPaths.h"
#include "platform/runtime/Log.h"
#include "platform/sound/AudioOutput.h"
#include "platform/sound/RenderJob.h"
#include "platform/sound/ScoreRenderer.h"
#include "platform/sound/Sound.h"
#include "platform/sound/SoundCache.h"
#include "platform/sound/SoundSources.h"
#include "platform/sound/SoundSynth.h"
#include "platform/sound/VoiceLines.h"
#include "support/TestPaths.h"

using namespace platform;

namespace {

// Peak and rms are fractions of full scale, with 32767 as 1.
struct Loudness {
    double peak = 0, rms = 0;
    std::uint64_t fingerprint = 0;
};

// Samples 16384 and -16384 give a peak and an rms of about 0.5 each. A lone loud sample in silence
// keeps the peak but pulls the rms towards 0, which is why both are measured.
Loudness measure(const std::vector<std::int16_t>& samples) {
    Loudness l;
    double sum = 0;
    for (std::int16_t s : samples) {
        l.peak = std::max(l.peak, std::abs(s) / 32767.0);
        sum += double(s) * s;
    }
    // Without the check an empty buffer would divide zero by zero and give NaN.
    l.rms = samples.empty() ? 0 : std::sqrt(sum / double(samples.size())) / 32767.0;
    // The raw sample bytes are hashed, so "alike" means identical buffers, not sounds that merely
    // resemble each other.
    l.fingerprint = fingerprintOf({std::string_view(reinterpret_cast<const char*>(samples.data()),
                                                    samples.size() * sizeof(std::int16_t))});
    return l;
}

// Rendering on, with the log collected.
struct Rendering : ::testing::Test {
    std::vector<std::string> warnings;
    LogSink previous;
    void SetUp() override {
        setSoundRendering(SoundRendering::OnPlay);
        // The sink holds a pointer to this fixture, so it must be taken out in TearDown before the
        // fixture is destroyed.
        previous = setLogSink([this](LogLevel l, const std::string& m) {
            if (l == LogLevel::Warn) warnings.push_back(m);
        });
    }
    void TearDown() override {
        setLogSink(previous);
        setSoundfontCandidates({});
        setSoundRendering(SoundRendering::Off);
    }
};
} // namespace

// The whole table, each key rendered short: scores as their first second and
// a half, voice lines whole, the rest as made up (clicks, blows, cries,
// beasts, feet, coins, water).
TEST_F(Rendering, EveryKeySoundsWithinALoudnessRangeAndNoTwoAlike) {
    auto keys = soundKeys();
    ASSERT_EQ(keys.size(), 457u);
    std::map<std::uint64_t, std::string> seen;
    std::map<std::string, int> kinds;
    ScoreRenderer scores;
    for (const auto& key : keys) {
        std::vector<std::int16_t> samples;
        if (auto source = renderSourceFor(key)) {
            source->job.maxSeconds = 1.5;
            // The job has just been cut to 1.5 seconds, so it is detached from the cache file
            // meant for the key's normal render.
            source->job.cacheFile.clear();
            RenderResult r = runRenderJob(source->job, nullptr, &scores);
            // Has to stop the test, since the audio is dereferenced next.
            ASSERT_TRUE(r.audio) << key << ": " << r.error;
            samples = std::move(r.audio->samples);
            const bool scored = source->job.kind == RenderJob::Kind::Score;
            // The theme flag is looked at first, so a theme that is also a score counts only as a
            // theme. The counts below, 37, 83 and 92, make 212 rendered keys and leave 245 of the
            // 457 made up.
            ++kinds[source->theme ? "theme" : scored ? "scored" : "voice"];
        } else {
            samples = (isThemeKey(key) ? synthesiseTheme(key) : synthesiseEffect(key)).samples;
            ++kinds["made up"];
            // Made up as what it names, not as a plain blip of two tones.
            EXPECT_NE(int(effectKindFor(key)), int(EffectKind::Blip)) << key;
        }
        Loudness l = measure(samples);
        EXPECT_GE(l.peak, 0.2) << key;
        EXPECT_LE(l.peak, 0.75) << key;
        EXPECT_GE(l.rms, 0.01) << key; // not a click in silence
        // emplace leaves an existing entry alone, so on a clash `at` names the earlier key with
        // the same samples.
        auto [at, fresh] = seen.emplace(l.fingerprint, key);
        EXPECT_TRUE(fresh) << key << " sounds the same as " << at->second;
    }
    EXPECT_EQ(kinds["theme"], 37);
    EXPECT_EQ(kinds["scored"], 83); // jingles, stings, crowds, weather, hooves, magic
    EXPECT_EQ(kinds["voice"], 92);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

// The only candidate is a path that does not exist, so each of the four scores falls back to the
// synthesiser, yet the reason is logged once and not four times.
TEST_F(Rendering, WithoutASoundfontMusicIsMadeUpAndSaidOnce) {
    if (!AudioOutput::open()) GTEST_SKIP() << "no audio device here";
    setSoundfontCandidates({"/nonexistent/General.sf2"});
    for (const char* key : {"TitleTheme", "LandBattleTheme1", "Victory1", "AntaresStinger"}) {
        auto sound = Sound::load(key);
        EXPECT_EQ(sound->origin(), Sound::Origin::Synthesised) << key;
        EXPECT_GT(sound->lengthMs(), 0) << key;
        EXPECT_TRUE(sound->play()) << key;
    }
    // Stops here on a wrong count because warnings[0] is read next.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("soundfont"), std::string::npos) << warnings[0];
    // Voice lines do not need it.
    EXPECT_EQ(Sound::load("CongratulationsCrusader")->origin(), Sound::Origin::Rendered);
    AudioOutput::stopAll();
}

// Uses its own small tables: herald names an unknown voice, crier is usable, broken has a word
// where a number belongs, and the Tactics line names a speaker who is not in the table.
TEST_F(Rendering, ALineWhoseVoiceIsMissingIsMadeUpAndSaidOnce) {
    if (!AudioOutput::open()) GTEST_SKIP() << "no audio device here";
    auto root = testsupport::makeTempDir("voices");
    std::filesystem::create_directories(root / "sounds");
    // The stream is a temporary, closed at the end of the statement, so the table is complete on
    // disk before a load reads it.
    std::ofstream(root / "sounds" / "voices.tsv") << "herald\tno-such-voice\t1\t1\n"
                                                  << "crier\trms\t1\t1\n"
                                                  << "broken\trms\tslow\t1\n";
    std::ofstream(root / "sounds" / "lines.tsv") << "TheCastleHasFallen\therald\tThe castle has fallen!\n"
                                                 << "TheCastleIsBreached\therald\tThe castle is breached!\n"
                                                 << "Garrison\tcrier\tGarrison.\n"
                                                 << "Tactics\tnobody\tTactics.\n";
    auto previousRoot = assetRoot();
    setAssetRoot(root);
    EXPECT_EQ(Sound::load("TheCastleHasFallen")->origin(), Sound::Origin::Synthesised);
    EXPECT_EQ(Sound::load("TheCastleIsBreached")->origin(), Sound::Origin::Synthesised);
    EXPECT_EQ(Sound::load("Garrison")->origin(), Sound::Origin::Rendered);
    EXPECT_EQ(Sound::load("Tactics")->origin(), Sound::Origin::Synthesised);
    setAssetRoot(previousRoot);
    std::filesystem::remove_all(root);
    // The missing voice once, the speaker without a number and the line
    // without a speaker each once, as the tables are read.
    ASSERT_EQ(warnings.size(), 3u);
    // Two lines are spoken by herald, and still the missing voice may be reported only once.
    EXPECT_EQ(
        std::count_if(warnings.begin(), warnings.end(),
                      [](const std::string& w) { return w.find("no-such-voice") != std::string::npos; }),
        1);
}

// Settings are compared by their description, so two speakers with the same voice and the same
// numbers would clash even under different names.
TEST(VoiceLinesTest, TheNarratorAndEachLeaderHaveAVoiceOfTheirOwn) {
    const char* keys[] = {"ChooseYourLeader",
                          "AntaresAndTheDeathImperium",
                          "ArglaxxAndTheBeastForce",
                          "BaronWolfgangAndTheFreeStatesOfBraxis",
                          "HeChaosAndTheLegionOfH",
                          "CelenHelmguardAndTheIronRepublic",
                          "SirBelgraveAndTheTemplarChurch",
                          "BorsTheMightyAndTheSonsOfFrost",
                          "KingLionelAndTheKingdomOfPhaetor"};
    std::map<std::string, std::string> settings;
    for (const char* key : keys) {
        auto line = VoiceLines::find(key);
        ASSERT_TRUE(line) << key;
        EXPECT_TRUE(VoiceRenderer::hasVoice(line->setting.voice)) << key;
        auto [at, fresh] = settings.emplace(line->setting.describe(), line->speaker);
        EXPECT_TRUE(fresh) << line->speaker << " sounds like " << at->second;
    }
    // Different keys may share a speaker, and then they share the voice too.
    EXPECT_EQ(VoiceLines::find("TheTemplarChurch")->speaker, VoiceLines::find("SirBelgrave")->speaker);
    EXPECT_EQ(VoiceLines::find("CongratulationsCrusader")->text, "Congratulations, crusader!");
    EXPECT_FALSE(VoiceLines::find("buttonClick1"));
}
