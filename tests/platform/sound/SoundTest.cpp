/*
 * Exercises playback through Sound, SoundChannel and AudioOutput: loading a key, starting it on a
 * channel, steering or stopping it, and doing all this with no device. The output device is shared
 * by the whole process, so the fixture opens it before a test and stops all channels after it.
 * Tests that need real playback skip when the device did not open. NoDevice forces that state for
 * the length of a scope and then restores the driver setting and the log.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "SoundKeyList.h"
#include "platform/assets/AssetPaths.h"
#include "platform/runtime/Log.h"
#include "platform/sound/AudioOutput.h"
#include "platform/sound/Sound.h"
#include "platform/sound/SoundSynth.h"
#include "platform/sound/WavData.h"
#include "support/TestPaths.h"

using namespace platform;

namespace {

// The result of open() is ignored on purpose of letting tests run without a device; each asks
// isOpen() where it matters.
struct SoundTest : ::testing::Test {
    void SetUp() override { AudioOutput::open(); }
    void TearDown() override { AudioOutput::stopAll(); }
};

// Runs a test body with no audio device at all: the driver is one that does
// not exist, so the mixer cannot open.
struct NoDevice {
    // A copy, since the pointer from getenv may not survive the setenv that follows. Empty stands
    // for a variable that was not set.
    std::string saved;
    LogSink previous;
    // The device is closed before the variable changes, because SDL reads the driver name when
    // audio is initialised and an open device would go on working.
    NoDevice() {
        const char* d = std::getenv("SDL_AUDIODRIVER");
        saved = d ? d : "";
        AudioOutput::close();
        setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
        previous = setLogSink([](LogLevel, const std::string&) {});
    }
    // The environment is restored before the device is opened again, or the open would look for
    // the missing driver. As a destructor it also runs when an ASSERT leaves the test early.
    ~NoDevice() {
        AudioOutput::close();
        if (saved.empty())
            unsetenv("SDL_AUDIODRIVER");
        else
            setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
        setLogSink(previous);
        AudioOutput::open();
    }
};
} // namespace

TEST_F(SoundTest, EveryKeyPlaysOrGetsNoChannel) {
    auto keys = soundKeys();
    ASSERT_EQ(keys.size(), 457u); // and the colossus voice the colossus table names
    int played = 0;
    for (const auto& key : keys) {
        auto sound = Sound::load(key);
        ASSERT_NE(sound, nullptr);
        EXPECT_EQ(sound->key(), key);
        auto ch = sound->play();
        if (AudioOutput::isOpen()) {
            EXPECT_NE(sound->origin(), Sound::Origin::Silent) << key;
            EXPECT_GT(sound->lengthMs(), 0) << key;
        }
        if (ch) {
            ++played;
            // Frees the channel at once. Otherwise the long sounds would pile up and later keys
            // would find no channel.
            ch->stop();
        }
    }
    if (AudioOutput::isOpen()) {
        EXPECT_EQ(played, int(keys.size()));
    }
}

// The device opened ahead on its own thread comes to the same as one opened
// when first asked for, with or without a device, and a close while it is
// still opening leaves nothing half open.
TEST_F(SoundTest, ADeviceOpenedAheadIsTheOneOpenedOnDemand) {
    AudioOutput::close();
    const bool onDemand = AudioOutput::open();
    AudioOutput::close();
    AudioOutput::openAhead();
    EXPECT_FALSE(AudioOutput::isOpen()) << "open only once asked for, on the main thread";
    EXPECT_EQ(AudioOutput::open(), onDemand);
    EXPECT_EQ(AudioOutput::isOpen(), onDemand);
    AudioOutput::openAhead(); // already open: nothing more
    EXPECT_EQ(AudioOutput::isOpen(), onDemand);

    AudioOutput::close();
    AudioOutput::openAhead();
    // Closes with no open() in between, so the opening thread may still be at work.
    AudioOutput::close();
    EXPECT_FALSE(AudioOutput::isOpen());
    EXPECT_EQ(AudioOutput::open(), onDemand) << "opens again after a close";
    {
        // The inner scope ends the forced state, so the real driver is back before TearDown.
        NoDevice none;
        AudioOutput::openAhead();
        EXPECT_FALSE(AudioOutput::open());
        auto sound = Sound::load("buttonClick1");
        EXPECT_EQ(sound->origin(), Sound::Origin::Silent);
    }
}

TEST_F(SoundTest, TwoPlaysOfOneKeyAreTwoChannels) {
    if (!AudioOutput::isOpen()) GTEST_SKIP() << "no audio device here";
    auto sound = Sound::load("LaurelsVictory");
    // The last two arguments are volume and pan, read back below.
    auto a = sound->play(0, 1, 0.8, -0.5);
    auto b = sound->play(0, 1, 0.3, 1);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a->channel(), b->channel());
    EXPECT_TRUE(a->isPlaying());
    EXPECT_TRUE(b->isPlaying());
    EXPECT_DOUBLE_EQ(a->volume(), 0.8);
    EXPECT_DOUBLE_EQ(a->pan(), -0.5);
    EXPECT_DOUBLE_EQ(b->volume(), 0.3);

    b->stop();
    EXPECT_FALSE(b->isPlaying());
    EXPECT_TRUE(a->isPlaying()); // stopping one leaves the other
    b->setVolume(1);             // an ended playback ignores changes
    EXPECT_DOUBLE_EQ(b->volume(), 0.3);
    a->setVolume(2);
    a->setPan(-3);
    // Volume is held to at most 1 and pan to at least -1, so 2 becomes 1 and -3 becomes -1.
    EXPECT_DOUBLE_EQ(a->volume(), 1);
    EXPECT_DOUBLE_EQ(a->pan(), -1);

    AudioOutput::stopAll();
    EXPECT_FALSE(a->isPlaying());
    // After stopAll the position reads as the full length, unlike stop() on a single channel,
    // which keeps the place reached.
    EXPECT_DOUBLE_EQ(a->position(), sound->lengthMs());
}

TEST_F(SoundTest, StartingLateAndStoppingKeepThePosition) {
    if (!AudioOutput::isOpen()) GTEST_SKIP() << "no audio device here";
    auto theme = Sound::load("KingsBanquet");
    // The test starts 2000 ms in, so the theme needs to run well beyond that.
    ASSERT_GT(theme->lengthMs(), 4000);
    auto ch = theme->play(2000, 3);
    ASSERT_TRUE(ch);
    EXPECT_GE(ch->position(), 2000);
    EXPECT_LT(ch->position(), theme->lengthMs());
    ch->stop();
    double at = ch->position();
    EXPECT_GE(at, 2000);
    // Read twice: a stopped channel's position must no longer move with the clock.
    EXPECT_DOUBLE_EQ(ch->position(), at);
    EXPECT_FALSE(theme->play(theme->lengthMs() + 10)); // nothing left to play
}

TEST_F(SoundTest, APlaybackBeyondTheLastChannelGetsNone) {
    if (!AudioOutput::isOpen()) GTEST_SKIP() << "no audio device here";
    auto sound = Sound::load("heavyRain");
    std::vector<SoundChannel> channels;
    for (int i = 0; i < AudioOutput::CHANNELS; ++i) {
        // The high second argument keeps each playback going until all the channels are taken; if
        // one ended early, the extra play below would succeed.
        auto ch = sound->play(0, 999);
        ASSERT_TRUE(ch) << i;
        channels.push_back(*ch);
    }
    EXPECT_FALSE(sound->play());
    channels[5].stop();
    auto again = sound->play();
    ASSERT_TRUE(again);
    // The only free channel is the one just stopped, so its number is used again. A handle
    // therefore has to identify its playback and not just the channel, or channels[5] would seem
    // to be playing again.
    EXPECT_EQ(again->channel(), channels[5].channel());
    EXPECT_FALSE(channels[5].isPlaying()); // the old handle does not reach the new playback
    EXPECT_TRUE(again->isPlaying());
}

TEST_F(SoundTest, MasterVolumeIsKept) {
    AudioOutput::setMasterVolume(0.25);
    EXPECT_DOUBLE_EQ(AudioOutput::masterVolume(), 0.25);
    // Values above 1 are cut to 1, which also leaves full volume for the tests that follow.
    AudioOutput::setMasterVolume(7);
    EXPECT_DOUBLE_EQ(AudioOutput::masterVolume(), 1);
}

// Covers the calls a game makes without checking for a device, including changes through a handle
// that no play() returned.
TEST(SoundNoDeviceTest, WithoutADeviceNothingPlaysAndNothingThrows) {
    NoDevice none;
    EXPECT_FALSE(AudioOutput::open());
    EXPECT_FALSE(AudioOutput::isOpen());
    EXPECT_NO_THROW({
        auto sound = Sound::load("buttonClick1");
        EXPECT_EQ(sound->origin(), Sound::Origin::Silent);
        EXPECT_FALSE(sound->play());
        EXPECT_FALSE(sound->play(100, 999, 1, 1));
        AudioOutput::stopAll();
        AudioOutput::setMasterVolume(0);
        SoundChannel stale(3, 12345);
        stale.setVolume(1);
        stale.stop();
        EXPECT_FALSE(stale.isPlaying());
    });
}

TEST_F(SoundTest, ARecordingWinsOverTheSynthesiser) {
    if (!AudioOutput::isOpen()) GTEST_SKIP() << "no audio device here";
    auto root = testsupport::makeTempDir("sounds");
    std::filesystem::create_directories(root / "sounds");
    SynthesisedSound tone;
    // 2205 samples lasting 100 ms corresponds to 22050 samples a second.
    tone.samples.assign(2205, 1000); // 100 ms
    auto wav = encodeWav(tone);
    std::ofstream(root / "sounds" / "gotStar1.wav", std::ios::binary)
        .write(reinterpret_cast<const char*>(wav.data()), std::streamsize(wav.size()));
    // The name matches a key but the content cannot be decoded, so the load must warn once and
    // fall back to the synthesiser.
    std::ofstream(root / "sounds" / "gotStar2.ogg") << "not a sound at all";
    auto previousRoot = assetRoot();
    setAssetRoot(root);
    std::vector<std::string> warnings;
    // The sink writes to a local vector, so the previous one has to be set again before the test
    // returns.
    auto previous = setLogSink([&](LogLevel l, const std::string& m) {
        if (l == LogLevel::Warn) warnings.push_back(m);
    });

    auto recorded = Sound::load("gotStar1");
    EXPECT_EQ(recorded->origin(), Sound::Origin::File);
    EXPECT_NEAR(recorded->lengthMs(), 100, 1);
    auto broken = Sound::load("gotStar2");
    EXPECT_EQ(broken->origin(), Sound::Origin::Synthesised);
    EXPECT_EQ(warnings.size(), 1u);
    EXPECT_EQ(Sound::load("../gotStar1")->origin(), Sound::Origin::Synthesised);

    setLogSink(previous);
    setAssetRoot(previousRoot);
    std::filesystem::remove_all(root);
}
