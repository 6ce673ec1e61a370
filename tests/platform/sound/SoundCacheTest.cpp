#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "TinyScore.h"
#include "platform/assets/AssetPaths.h"
#include "platform/runtime/App.h"
#include "platform/sound/AudioOutput.h"
#include "platform/sound/RenderQueue.h"
#include "platform/sound/ScoreRenderer.h"
#include "platform/sound/Sound.h"
#include "platform/sound/SoundCache.h"
#include "platform/sound/SoundSources.h"
#include "platform/sound/SoundSynth.h"
#include "support/TestPaths.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {
// A cache folder of the test's own, and an asset root with five tiny themes
// and the game's voice tables; rendering when played.
struct CacheTest : ::testing::Test {
    fs::path root, assets;
    std::string savedCache;
    fs::path savedAssets;
    void SetUp() override {
        root = testsupport::makeTempDir("sound-cache");
        const char* c = std::getenv("XDG_CACHE_HOME");
        savedCache = c ? c : "";
        setenv("XDG_CACHE_HOME", root.c_str(), 1);
        assets = root / "assets";
        fs::create_directories(assets / "music");
        fs::create_directories(assets / "sounds");
        std::ofstream themes(assets / "music" / "themes.txt");
        for (int i = 1; i <= 5; ++i) {
            themes << "Tiny" << i << "\n";
            writeBytes(assets / "music" / ("Tiny" + std::to_string(i) + ".mid"), twoSecondScore(i));
        }
        for (const char* table : {"voices.tsv", "lines.tsv"})
            fs::copy_file(assetRoot() / "sounds" / table, assets / "sounds" / table);
        savedAssets = assetRoot();
        setAssetRoot(assets);
        setSoundRendering(SoundRendering::OnPlay);
        AudioOutput::open();
    }
    void TearDown() override {
        RenderQueue::waitUntilIdle();
        Sound::deliverRenders();
        AudioOutput::stopAll();
        setSoundRendering(SoundRendering::Off);
        setAssetRoot(savedAssets);
        setenv("XDG_CACHE_HOME", savedCache.c_str(), 1);
        fs::remove_all(root);
    }
    static void settle() {
        RenderQueue::waitUntilIdle();
        Sound::deliverRenders();
    }
};
} // namespace

namespace {
// A second of two tones, one an ear, at the level scores are rendered to.
RenderedAudio twoTones() {
    RenderedAudio audio;
    for (int i = 0; i < RenderedAudio::RATE; ++i) {
        const double t = double(i) / RenderedAudio::RATE;
        audio.samples.push_back(std::int16_t(0.5 * 32767 * std::sin(2 * M_PI * 440 * t)));
        audio.samples.push_back(std::int16_t(0.3 * 32767 * std::sin(2 * M_PI * 660 * t)));
    }
    return audio;
}

std::vector<std::uint8_t> readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
} // namespace

TEST(SoundCacheFileTest, AFileKeepsTheSoundCompressedAndGivesItBackTheSame) {
    auto dir = testsupport::makeTempDir("sound-cache-file");
    const RenderedAudio audio = twoTones();
    auto file = SoundCache::fileFor(dir, "Victory1", 0x1234);
    EXPECT_EQ(file.filename(), "Victory1.0000000000001234.ogg");
    ASSERT_TRUE(SoundCache::write(file, "Victory1", audio));
    EXPECT_LT(fs::file_size(file), audio.samples.size() * 2 / 6) << "a sixth of the samples at most";
    auto back = SoundCache::read(file, "Victory1");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->frames(), audio.frames());
    EXPECT_NEAR(back->rms(), audio.rms(), audio.rms() * 0.02);
    EXPECT_NEAR(back->peak(), audio.peak(), 0.02);
    // A render of a changed score replaces the old file; the uncompressed
    // files of earlier versions go too, and files not named like ours stay.
    writeBytes(dir / "Victory1.00000000000000aa.wav", encodeStereoWav(audio));
    writeBytes(dir / "Defeat.00000000000000bb.wav", encodeStereoWav(audio));
    writeBytes(dir / "notes.wav", {1, 2, 3});
    auto newer = SoundCache::fileFor(dir, "Victory1", 0x5678);
    ASSERT_TRUE(SoundCache::write(newer, "Victory1", audio));
    EXPECT_FALSE(fs::exists(file));
    EXPECT_TRUE(fs::exists(newer));
    EXPECT_FALSE(fs::exists(dir / "Victory1.00000000000000aa.wav"));
    EXPECT_FALSE(fs::exists(dir / "Defeat.00000000000000bb.wav"));
    EXPECT_TRUE(fs::exists(dir / "notes.wav"));
    fs::remove_all(dir);
}

TEST(SoundCacheFileTest, ADamagedOrForeignFileIsNeverTakenForTheSound) {
    auto dir = testsupport::makeTempDir("sound-cache-damage");
    auto file = SoundCache::fileFor(dir, "Victory1", 0x1234);
    ASSERT_TRUE(SoundCache::write(file, "Victory1", twoTones()));
    const std::vector<std::uint8_t> good = readAll(file);
    ASSERT_GT(good.size(), 2000u);
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<Case> cases{{"cut short", {good.begin(), good.begin() + std::ptrdiff_t(good.size() * 2 / 3)}},
                            {"the last byte lost", {good.begin(), good.end() - 1}},
                            {"a byte spoilt in the middle", good},
                            {"the uncompressed file of an earlier version", encodeStereoWav(twoTones())},
                            {"not a sound", {'n', 'o', 't'}},
                            {"empty", {}}};
    cases[2].bytes[good.size() / 2] ^= 0x5a;
    for (const Case& c : cases) {
        writeBytes(file, c.bytes);
        EXPECT_FALSE(SoundCache::read(file, "Victory1")) << c.what;
    }
    writeBytes(file, good);
    EXPECT_TRUE(SoundCache::read(file, "Victory1"));
    EXPECT_FALSE(SoundCache::read(file, "Defeat")) << "another key's sound";
    EXPECT_FALSE(SoundCache::read(dir / "missing.ogg", "Victory1"));
    fs::remove_all(dir);
}

TEST_F(CacheTest, AScoreCostsItsRenderOnce) {
    auto source = renderSourceFor("Tiny1");
    ASSERT_TRUE(source);
    EXPECT_EQ(source->job.cacheFile.parent_path(), root / "brassmoor-crusader-vantor" / "sound");
    ScoreRenderer scores;
    RenderResult first = runRenderJob(source->job, nullptr, &scores);
    ASSERT_TRUE(first.audio) << first.error;
    EXPECT_FALSE(first.fromCache);
    EXPECT_TRUE(fs::exists(source->job.cacheFile));
    RenderResult second = runRenderJob(source->job, nullptr, &scores);
    ASSERT_TRUE(second.audio);
    EXPECT_TRUE(second.fromCache);
    EXPECT_EQ(second.audio->frames(), first.audio->frames());
    EXPECT_NEAR(second.audio->rms(), first.audio->rms(), first.audio->rms() * 0.05);
    // A cache file spoilt on disk is rendered anew and replaced.
    std::ofstream(source->job.cacheFile) << "not a sound";
    RenderResult third = runRenderJob(source->job, nullptr, &scores);
    ASSERT_TRUE(third.audio);
    EXPECT_FALSE(third.fromCache);
    EXPECT_TRUE(SoundCache::read(source->job.cacheFile, "Tiny1"));
}

TEST_F(CacheTest, APlayBeforeItsRenderHoldsItsChannelAndTheNextRunReadsTheCache) {
    if (!AudioOutput::isOpen()) GTEST_SKIP() << "no audio device here";
    auto line = Sound::load("CongratulationsCrusader");
    ASSERT_EQ(line->origin(), Sound::Origin::Rendered);
    EXPECT_FALSE(line->ready());
    auto ch = line->play(0, 1, 0.7, 0.5);
    ASSERT_TRUE(ch);
    EXPECT_TRUE(ch->isPlaying());
    EXPECT_DOUBLE_EQ(ch->volume(), 0.7);
    auto stopped = line->play();
    ASSERT_TRUE(stopped);
    stopped->stop();
    settle();
    EXPECT_TRUE(line->ready());
    EXPECT_GT(line->lengthMs(), 800);
    EXPECT_TRUE(ch->isPlaying());       // now with the line itself
    EXPECT_DOUBLE_EQ(ch->pan(), 0.5);   // at its own level
    EXPECT_FALSE(stopped->isPlaying()); // a play stopped while waiting never starts
    auto file = renderSourceFor("CongratulationsCrusader")->job.cacheFile;
    ASSERT_TRUE(fs::exists(file));
    auto written = fs::last_write_time(file);

    // The next run: a fresh load hears the cached line, not a new render.
    auto next = Sound::load("CongratulationsCrusader");
    EXPECT_FALSE(next->ready());
    ASSERT_TRUE(next->play());
    settle();
    EXPECT_TRUE(next->ready());
    EXPECT_EQ(fs::last_write_time(file), written);
}

TEST_F(CacheTest, TheSoundfontIsLetGoOnceNoScoreIsQueued) {
    if (!AudioOutput::isOpen()) GTEST_SKIP() << "no audio device here";
    const std::uint64_t releasesBefore = RenderQueue::soundfontReleases();
    std::vector<SoundPtr> themes;
    for (int i = 1; i <= 3; ++i) {
        themes.push_back(Sound::load("Tiny" + std::to_string(i)));
        ASSERT_TRUE(themes.back()->play());
    }
    settle();
    for (const auto& theme : themes)
        EXPECT_TRUE(theme->ready()) << theme->key();
    EXPECT_FALSE(RenderQueue::holdsSoundfont());
    // Let go once for the three, so its memory is handed back once.
    EXPECT_EQ(RenderQueue::soundfontReleases(), releasesBefore + 1);
    ScoreRenderer scores;
    std::string error;
    const auto midi = twoSecondScore(1);
    ScoreRenderer::Request rq;
    rq.midi = midi;
    rq.soundfont = renderSourceFor("Tiny1")->job.soundfont;
    rq.lengthSeconds = 2;
    ASSERT_TRUE(scores.render(rq, error)) << error;
    EXPECT_TRUE(scores.holdsSoundfont());
    scores.release();
    EXPECT_FALSE(scores.holdsSoundfont());
    ASSERT_TRUE(scores.render(rq, error)) << "loaded again for the next score: " << error;
}

TEST_F(CacheTest, TheRunningClockStartsWaitingPlaysWithoutAnotherCall) {
    if (!AudioOutput::isOpen()) GTEST_SKIP() << "no audio device here";
    App app;
    auto theme = Sound::load("Tiny2");
    EXPECT_NEAR(theme->lengthMs(), 2000, 1); // known from its score before it is made
    auto ch = theme->play(0, 999);
    ASSERT_TRUE(ch);
    RenderQueue::waitUntilIdle();
    EXPECT_FALSE(theme->ready());
    app.advance(100);
    EXPECT_TRUE(theme->ready());
    EXPECT_TRUE(ch->isPlaying());
}

TEST_F(CacheTest, OnlyTheLatestThemesStayInMemory) {
    if (!AudioOutput::isOpen()) GTEST_SKIP() << "no audio device here";
    std::vector<SoundPtr> themes;
    for (int i = 1; i <= 5; ++i) {
        themes.push_back(Sound::load("Tiny" + std::to_string(i)));
        auto ch = themes.back()->play(0, i == 2 ? 999 : 1); // the second plays on, however slow the renders
        ASSERT_TRUE(ch);
        settle();
        ASSERT_TRUE(themes.back()->ready()) << i;
        if (i != 2) ch->stop(); // the second goes on playing
    }
    // The oldest not playing went back to the cache; the playing one and
    // the last one played stayed.
    EXPECT_FALSE(themes[0]->ready());
    EXPECT_TRUE(themes[1]->ready());
    EXPECT_FALSE(themes[2]->ready());
    EXPECT_FALSE(themes[3]->ready());
    EXPECT_TRUE(themes[4]->ready());
    EXPECT_EQ(Sound::RESIDENT_THEMES, 2);
    // Played again, it is read back.
    ASSERT_TRUE(themes[0]->play());
    settle();
    EXPECT_TRUE(themes[0]->ready());
}

// Jingles and voice lines beyond their budget go back to the cache once they
// stop; one still playing stays whatever the budget, and one played again is
// read back the same.
TEST_F(CacheTest, LinesBeyondTheirBudgetGoBackToTheCacheOnceTheyStop) {
    if (!AudioOutput::isOpen()) GTEST_SKIP() << "no audio device here";
    struct Budget {
        ~Budget() { Sound::setResidentLineBytes(Sound::RESIDENT_LINE_BYTES); }
    } restored;
    auto line = Sound::load("CongratulationsCrusader");
    auto other = Sound::load("YouHavePerished3");
    for (const SoundPtr& s : {line, other}) {
        auto ch = s->play();
        ASSERT_TRUE(ch);
        settle();
        ASSERT_TRUE(s->ready()) << s->key();
        ch->stop();
    }
    Sound::deliverRenders();
    EXPECT_TRUE(line->ready() && other->ready()) << "both within the budget";
    const double length = line->lengthMs();
    const std::size_t both = Sound::renderedBytesHeld();

    // Room for one: the one played longest ago goes.
    Sound::setResidentLineBytes(both - 1);
    Sound::deliverRenders();
    EXPECT_FALSE(line->ready());
    EXPECT_TRUE(other->ready());
    EXPECT_LT(Sound::renderedBytesHeld(), both);

    // Room for none: the one playing stays until it stops.
    Sound::setResidentLineBytes(0);
    auto ch = line->play(0, 999);
    ASSERT_TRUE(ch);
    settle();
    EXPECT_TRUE(line->ready()) << "read back from the cache";
    EXPECT_FALSE(other->ready());
    EXPECT_TRUE(ch->isPlaying());
    EXPECT_DOUBLE_EQ(line->lengthMs(), length);
    ch->stop();
    Sound::deliverRenders();
    EXPECT_FALSE(line->ready());
    EXPECT_EQ(Sound::renderedBytesHeld(), 0u);
}

TEST_F(CacheTest, WantedAudioComesBackInTheDevicesFormat) {
    auto source = renderSourceFor("Tiny3");
    ASSERT_TRUE(source);
    RenderJob job = source->job;
    job.deviceRate = 44100;
    job.deviceChannels = 2;
    job.deviceFormat = 0x8010; // signed 16-bit little-endian
    RenderResult r = runRenderJob(job);
    ASSERT_TRUE(r.audio);
    // Twice the frames at twice the rate, four bytes a frame.
    EXPECT_NEAR(double(r.deviceBytes.size()), r.audio->frames() * 8.0, 64);
    job.deviceRate = RenderedAudio::RATE;
    RenderResult same = runRenderJob(job);
    EXPECT_TRUE(same.fromCache);
    EXPECT_EQ(same.deviceBytes.size(), same.audio->samples.size() * 2);
}

// A made-up sound can take longer than a frame (a marching army): rendered
// ahead, it is made on the render thread, the same as it would be here.
TEST_F(CacheTest, MadeUpSoundsRenderedAheadAreMadeOffTheMainThread) {
    if (!AudioOutput::isOpen()) GTEST_SKIP() << "no audio device here";
    setSoundRendering(SoundRendering::Ahead);
    auto army = Sound::load("march_large_army1");
    ASSERT_EQ(army->origin(), Sound::Origin::Synthesised);
    EXPECT_FALSE(army->ready());
    settle();
    EXPECT_TRUE(army->ready());
    EXPECT_NEAR(army->lengthMs(), synthesiseEffect("march_large_army1").lengthMs(), 1);
    EXPECT_TRUE(army->play());

    RenderJob job;
    job.key = "dogBark2";
    job.kind = RenderJob::Kind::MadeUp;
    RenderResult r = runRenderJob(job);
    ASSERT_TRUE(r.audio);
    auto made = synthesiseEffect("dogBark2").samples;
    ASSERT_EQ(r.audio->frames(), made.size());
    for (std::size_t i = 0; i < made.size(); ++i)
        ASSERT_TRUE(r.audio->samples[2 * i] == made[i] && r.audio->samples[2 * i + 1] == made[i]) << i;
    EXPECT_TRUE(r.error.empty());
}

// Made ahead, a made-up sound is held in mono; a play makes the device's
// copy, the very bytes the render thread would have handed the mixer, and
// it goes again once it stops beyond its budget, to be made again the same.
TEST_F(CacheTest, MadeUpSoundsAreHeldInMonoAndPlayAsTheyWereMade) {
    if (!AudioOutput::isOpen()) GTEST_SKIP() << "no audio device here";
    struct Budget {
        ~Budget() { Sound::setResidentMadeUpBytes(Sound::RESIDENT_MADE_UP_BYTES); }
    } restored;
    setSoundRendering(SoundRendering::Ahead);
    const std::size_t before = Sound::madeUpBytesHeld();
    auto army = Sound::load("march_large_army1");
    auto bark = Sound::load("dogBark2");
    settle();
    ASSERT_TRUE(army->ready() && bark->ready());
    const std::size_t mono =
        (synthesiseEffect("march_large_army1").samples.size() + synthesiseEffect("dogBark2").samples.size()) *
        sizeof(std::int16_t);
    EXPECT_EQ(Sound::madeUpBytesHeld() - before, mono) << "only their samples until played";

    RenderJob job;
    job.key = "march_large_army1";
    job.kind = RenderJob::Kind::MadeUp;
    Uint16 format = 0;
    ASSERT_TRUE(Mix_QuerySpec(&job.deviceRate, &format, &job.deviceChannels));
    job.deviceFormat = format;
    const std::vector<std::uint8_t> made = runRenderJob(job).deviceBytes;
    ASSERT_FALSE(made.empty());
    EXPECT_NEAR(army->lengthMs(), synthesiseEffect("march_large_army1").lengthMs(), 1);

    auto playsAsMade = [&](const SoundChannel& ch) {
        const Mix_Chunk* playing = Mix_GetChunk(ch.channel());
        return playing && playing->alen == made.size() && std::equal(made.begin(), made.end(), playing->abuf);
    };
    Sound::setResidentMadeUpBytes(0);
    auto ch = army->play(0, 999);
    ASSERT_TRUE(ch);
    EXPECT_TRUE(playsAsMade(*ch));
    Sound::deliverRenders();
    EXPECT_EQ(Sound::madeUpBytesHeld() - before, mono + made.size()) << "held while it plays";
    ch->stop();
    Sound::deliverRenders();
    EXPECT_EQ(Sound::madeUpBytesHeld() - before, mono) << "let go once stopped, beyond the budget";

    Sound::setResidentMadeUpBytes(Sound::RESIDENT_MADE_UP_BYTES);
    ch = army->play();
    ASSERT_TRUE(ch);
    EXPECT_TRUE(playsAsMade(*ch)) << "made again the same";
    ch->stop();
    Sound::deliverRenders();
    EXPECT_EQ(Sound::madeUpBytesHeld() - before, mono + made.size()) << "kept within the budget";
}
