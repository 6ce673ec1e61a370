/*
 * Plays real sounds through the platform's audio output and checks what SoundManager stores for
 * each key against what the channels do. A key has at most one record, holding its latest channel
 * and a volume, and that record can outlive the playback or be replaced while an older channel
 * still sounds. Fades and delayed stops advance with the app's frame clock, so the tests move time
 * forward with advance. Volumes and the current theme come from GlobalVars, which is reset around
 * each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "com/game/GlobalVars.h"
#include "com/twsTools/utils/MusicManager.h"
#include "com/twsTools/utils/SoundManager.h"
#include "platform/runtime/App.h"
#include "platform/sound/AudioOutput.h"

namespace {

constexpr double FRAME = 1000.0 / 60;
// An ordinary key to the sound manager; it is treated as music only while a MusicManager names it
// as the current theme.
const std::string THEME = "EtherealTheme";
const std::string OTHER_THEME = "RockTheme";
const std::string HIT = "hitSword_1";
const std::string CHEER = "squadCheer";

// A manager of its own for each test, so no records carry over.
struct FreshSoundManager : SoundManager {};

struct SoundManagerTest : ::testing::Test {
    platform::App app;
    std::shared_ptr<FreshSoundManager> sounds = std::make_shared<FreshSoundManager>();

    // GTEST_SKIP returns at once, so without an output no key is registered and the test body does
    // not run. Resetting the globals comes first, so that happens in either case.
    void SetUp() override {
        GlobalVars::resetForNewRun();
        if (!platform::AudioOutput::open()) GTEST_SKIP() << "no sound output on this machine";
        for (const auto& key : {THEME, OTHER_THEME, HIT, CHEER})
            sounds->addSound(key);
        GlobalVars::gameSounds = sounds;
    }
    void TearDown() override {
        // Playbacks started with 999 repetitions would otherwise sound on and occupy channels in
        // the next test.
        platform::AudioOutput::stopAll();
        GlobalVars::resetForNewRun();
    }

    const PlayingSoundRecord& record(const std::string& key) {
        // Stands in when the key has no record, so the test reports a failure instead of following
        // a null pointer. It is static because the function returns a reference.
        static const PlayingSoundRecord none{platform::SoundChannel(-1, 0), -1};
        const PlayingSoundRecord* r = sounds->playingRecord(key);
        EXPECT_NE(r, nullptr) << key << " has no record";
        return r ? *r : none;
    }
    // Stricter than soundIsPlaying, which still answers true for a record whose channel has been
    // stopped.
    bool heard(const std::string& key) {
        const PlayingSoundRecord* r = sounds->playingRecord(key);
        return r && r->channel.isPlaying();
    }
    // A long playback that is still sounding when the test looks.
    void playLong(const std::string& key, double volume = 1, double pan = 0) {
        sounds->playSound(key, volume, 999, pan);
        // A failed ASSERT in a helper leaves the helper only; the calling test goes on.
        ASSERT_TRUE(heard(key)) << key;
    }
};

TEST_F(SoundManagerTest, UnregisteredKeysPlayStopAndFadeNothing) {
    sounds->addSound("");
    EXPECT_FALSE(sounds->isRegistered(""));
    for (const std::string key : {"", "noSuchSound"}) {
        sounds->playSound(key);
        EXPECT_FALSE(sounds->soundIsPlaying(key));
        sounds->stopSound(key);
        sounds->fadeOutSound(key);
        sounds->crossFade(key, key);
        EXPECT_FALSE(sounds->soundIsPlaying(key));
    }
    playLong(HIT);
    // HIT already has a record and is not started again, so the only thing left to go wrong is the
    // delayed stop after half a second, which the advance of one second passes.
    sounds->crossFade("noSuchSound", HIT, 0.5);
    app.advance(1000);
    EXPECT_TRUE(heard(HIT)) << "the delayed stop of an unknown key touches nothing else";
}

TEST_F(SoundManagerTest, AKeyPlayedTwiceIsHeardTwiceAndStopSoundStopsOnlyTheSecond) {
    sounds->playSound(HIT, 1, 999);
    // Copied now, because the second play replaces the key's record and with it the only link from
    // the key to this channel.
    platform::SoundChannel first = record(HIT).channel;
    sounds->playSound(HIT, 1, 999);
    platform::SoundChannel second = record(HIT).channel;
    EXPECT_NE(first, second);
    EXPECT_TRUE(first.isPlaying());
    EXPECT_TRUE(second.isPlaying());

    sounds->stopSound(HIT);
    EXPECT_FALSE(second.isPlaying());
    EXPECT_TRUE(first.isPlaying()) << "the earlier playback is no longer the key's to stop";
    EXPECT_FALSE(sounds->soundIsPlaying(HIT));
    sounds->stopSound(HIT);
    EXPECT_TRUE(first.isPlaying());

    // Works on the output as a whole and not through the records, so it also reaches the first
    // playback.
    sounds->stopAllSounds();
    EXPECT_FALSE(first.isPlaying());
}

TEST_F(SoundManagerTest, RepetitionCountsOfOneOrLessPlayOnce) {
    for (int repetitions : {0, 1, -1, -5}) {
        sounds->playSound(HIT, 1, repetitions);
        // The record does not hold the number of plays, so it is read from the output's slot for
        // that channel.
        const auto* slot = platform::AudioOutput::slot(record(HIT).channel.channel());
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->plays, 1) << repetitions;
        sounds->stopSound(HIT);
    }
    sounds->playSound(HIT, 1, 7);
    EXPECT_EQ(platform::AudioOutput::slot(record(HIT).channel.channel())->plays, 7);
}

TEST_F(SoundManagerTest, VolumeAndPanAreAppliedAsGiven) {
    // Both are below 1 to show that playSound does not multiply by them: 0.8 stays 0.8 and does
    // not become 0.4.
    GlobalVars::soundVolume = 0.5;
    GlobalVars::musicVolume = 0.25;
    playLong(HIT, 0.8, -0.6);
    EXPECT_DOUBLE_EQ(record(HIT).volume, 0.8);
    EXPECT_DOUBLE_EQ(record(HIT).channel.volume(), 0.8);
    EXPECT_DOUBLE_EQ(record(HIT).channel.pan(), -0.6);
}

TEST_F(SoundManagerTest, NoFreeChannelRecordsNothing) {
    std::vector<platform::SoundChannel> filling;
    // Each play takes a channel of its own, even for the same key, so this loop uses up the whole
    // output.
    for (int i = 0; i < platform::AudioOutput::CHANNELS; ++i) {
        sounds->playSound(CHEER, 1, 999);
        ASSERT_TRUE(sounds->soundIsPlaying(CHEER));
        filling.push_back(record(CHEER).channel);
    }
    sounds->playSound(HIT, 1, 999);
    EXPECT_FALSE(sounds->soundIsPlaying(HIT));
    // Fading a key without a record would start it silently, but that needs a channel as well, so
    // there is still no record.
    sounds->fadeOutSound(HIT);
    EXPECT_FALSE(sounds->soundIsPlaying(HIT));
}

TEST_F(SoundManagerTest, FadeOutFallsLinearlyFrameByFrameAndStopsAfterTheDuration) {
    playLong(THEME, 0.8, 0.5);
    // Kept apart from the record, which is gone once the fade has ended.
    platform::SoundChannel channel = record(THEME).channel;
    sounds->fadeOutSound(THEME, 2);
    // Two seconds are 120 frames, so one frame takes away 1/120 of the starting volume. After 500
    // ms a quarter is gone, 0.8 x 0.75 = 0.6, and after 1000 ms half, 0.4.
    app.advance(FRAME);
    EXPECT_NEAR(channel.volume(), 0.8 * (1 - 1.0 / 120), 1e-9) << "one step per frame";
    EXPECT_DOUBLE_EQ(channel.pan(), 0) << "a fade centres the pan";
    app.advance(500 - FRAME);
    EXPECT_NEAR(record(THEME).volume, 0.6, 1e-9);
    app.advance(500);
    EXPECT_NEAR(channel.volume(), 0.4, 1e-9);
    // Stops two frames short of the two seconds, and the next advance goes one frame past them, so
    // the end of the fade is caught between the two.
    app.advance(1000 - 2 * FRAME);
    EXPECT_TRUE(sounds->soundIsPlaying(THEME));
    EXPECT_TRUE(channel.isPlaying());
    app.advance(3 * FRAME);
    EXPECT_FALSE(sounds->soundIsPlaying(THEME));
    EXPECT_FALSE(channel.isPlaying());
}

TEST_F(SoundManagerTest, FadingOutAKeyWithoutARecordStartsItSilentAndStopsIt) {
    // With no record to fade, the key is started at volume 0 and then faded from 0 to 0, so
    // nothing is heard before the delayed stop.
    sounds->fadeOutSound(HIT, 1, 999);
    ASSERT_TRUE(heard(HIT));
    platform::SoundChannel channel = record(HIT).channel;
    EXPECT_EQ(channel.volume(), 0);
    app.advance(500);
    EXPECT_EQ(channel.volume(), 0);
    app.advance(500 + 2 * FRAME);
    EXPECT_FALSE(sounds->soundIsPlaying(HIT));
    EXPECT_FALSE(channel.isPlaying());
}

TEST_F(SoundManagerTest, AKeyPlayedAgainDuringItsFadeKeepsItsVolumeAndIsStoppedWhenTheFadeEnds) {
    playLong(HIT);
    platform::SoundChannel fading = record(HIT).channel;
    sounds->fadeOutSound(HIT, 2);
    app.advance(1000);
    // Replaces the record halfway through the fade. The fade holds on to the old channel, which
    // reaches 1 - 1.5 / 2 = 0.25, but the stop at the end goes by key and so hits the new channel.
    playLong(HIT, 0.9);
    platform::SoundChannel again = record(HIT).channel;
    app.advance(500);
    EXPECT_NEAR(fading.volume(), 0.25, 1e-9) << "the fade keeps to the playback it began on";
    EXPECT_DOUBLE_EQ(again.volume(), 0.9);
    EXPECT_DOUBLE_EQ(record(HIT).volume, 0.9);
    app.advance(500 + 2 * FRAME);
    EXPECT_FALSE(sounds->soundIsPlaying(HIT)) << "the delayed stop takes the newer playback too";
    EXPECT_FALSE(again.isPlaying());
}

TEST_F(SoundManagerTest, CrossFadeBringsTheIncomingKeyToTheMusicVolumeOfTheMomentAndStopsTheOutgoing) {
    // Read once, when crossFade is called, as the target for the incoming key. Halfway through,
    // the incoming key has risen from 0 to 0.3 and the outgoing one has fallen from 0.6 to 0.3.
    GlobalVars::musicVolume = 0.6;
    playLong(OTHER_THEME, 0.6);
    platform::SoundChannel outgoing = record(OTHER_THEME).channel;
    sounds->crossFade(OTHER_THEME, THEME, 1, 999);
    ASSERT_TRUE(heard(THEME));
    platform::SoundChannel incoming = record(THEME).channel;
    EXPECT_EQ(incoming.volume(), 0) << "the incoming key starts silent";
    GlobalVars::musicVolume = 1; // too late to change the target
    app.advance(500);
    EXPECT_NEAR(incoming.volume(), 0.3, 1e-9);
    EXPECT_NEAR(outgoing.volume(), 0.3, 1e-9);
    app.advance(500 + 2 * FRAME);
    EXPECT_NEAR(record(THEME).volume, 0.6, 1e-9);
    EXPECT_TRUE(incoming.isPlaying());
    EXPECT_FALSE(outgoing.isPlaying());
    EXPECT_FALSE(sounds->soundIsPlaying(OTHER_THEME));
}

TEST_F(SoundManagerTest, CrossFadeIntoAKeyThatKeptItsRecordDoesNotRestartIt) {
    playLong(THEME, 0.5);
    sounds->stopAllSounds();
    EXPECT_TRUE(sounds->soundIsPlaying(THEME)) << "the application-wide stop leaves the records";
    platform::SoundChannel stopped = record(THEME).channel;
    // crossFade goes by the record, not by what can be heard. The record left behind by
    // stopAllSounds makes it believe the key is running, so it fades a dead channel and starts no
    // new one.
    sounds->crossFade("", THEME, 1, 999);
    EXPECT_EQ(record(THEME).channel, stopped);
    app.advance(1000 + 2 * FRAME);
    EXPECT_FALSE(heard(THEME)) << "nothing of the key is heard";
    EXPECT_TRUE(sounds->soundIsPlaying(THEME));
}

TEST_F(SoundManagerTest, GlobalVolumeGivesTheThemeTheMusicVolumeAndEveryOtherKeyTheVolumeGiven) {
    GlobalVars::musicVolume = 0.75;
    auto music = std::make_shared<MusicManager>();
    // This name is how the sound manager tells music from effects.
    music->currentTheme = THEME;
    GlobalVars::musicManager = music;
    playLong(THEME, 0.2, 0.4);
    playLong(HIT, 1, -1);
    playLong(CHEER, 0.5, 1);

    // The theme ignores the 0.3 and takes musicVolume, 0.75. The new level is written to the
    // record as well as to the channel, and the pan goes back to the centre.
    sounds->setGlobalVolume(0.3);
    EXPECT_DOUBLE_EQ(record(THEME).channel.volume(), 0.75);
    EXPECT_DOUBLE_EQ(record(THEME).volume, 0.75);
    for (const auto& key : {HIT, CHEER}) {
        EXPECT_DOUBLE_EQ(record(key).channel.volume(), 0.3) << key;
        EXPECT_DOUBLE_EQ(record(key).volume, 0.3) << key;
    }
    for (const auto& key : {THEME, HIT, CHEER})
        EXPECT_DOUBLE_EQ(record(key).channel.pan(), 0) << key;
}

TEST_F(SoundManagerTest, WithoutAMusicManagerNoKeyCountsAsTheTheme) {
    GlobalVars::musicVolume = 0.75;
    playLong(THEME, 0.2);
    // The same key that got the music volume in the test above now takes the volume given, 0.3
    // instead of 0.75.
    sounds->setGlobalVolume(0.3);
    EXPECT_DOUBLE_EQ(record(THEME).channel.volume(), 0.3);
}

TEST_F(SoundManagerTest, SoundSwitchedOffAndOnEndsEffectsAtSoundVolumeAndTheThemeAtMusicVolume) {
    GlobalVars::soundVolume = 0.9;
    GlobalVars::musicVolume = 0.5;
    auto music = std::make_shared<MusicManager>();
    music->currentTheme = THEME;
    GlobalVars::musicManager = music;
    playLong(THEME, 0.5, -0.5);
    playLong(HIT, 0.7, 0.7);

    // Muting silences the channels but leaves the records alone, which is what lets unmuting bring
    // the volumes back.
    sounds->muteAll(true);
    EXPECT_EQ(record(THEME).channel.volume(), 0);
    EXPECT_EQ(record(HIT).channel.volume(), 0);
    EXPECT_DOUBLE_EQ(record(HIT).volume, 0.7) << "muting keeps the stored volume";
    // Overwrites the stored volume of the effect, so unmuting afterwards restores 0. The sound
    // comes back only with the second setGlobalVolume call.
    sounds->setGlobalVolume(0);
    sounds->muteAll(false);
    EXPECT_EQ(record(HIT).channel.volume(), 0) << "the stored volume is now 0";
    sounds->setGlobalVolume(GlobalVars::soundVolume);
    EXPECT_DOUBLE_EQ(record(HIT).channel.volume(), 0.9);
    EXPECT_DOUBLE_EQ(record(THEME).channel.volume(), 0.5);
    EXPECT_DOUBLE_EQ(record(HIT).channel.pan(), 0);
    EXPECT_DOUBLE_EQ(record(THEME).channel.pan(), 0);
}

TEST_F(SoundManagerTest, AfterStopAllNeitherUnmutingNorRelevellingBringsAnythingBack) {
    playLong(THEME);
    playLong(HIT);
    sounds->stopAllSounds();
    // Both calls go through records whose channels have already stopped. They change the stored
    // volumes but start nothing.
    sounds->muteAll(false);
    sounds->setGlobalVolume(1);
    app.advance(100);
    EXPECT_FALSE(heard(THEME));
    EXPECT_FALSE(heard(HIT));
    EXPECT_DOUBLE_EQ(record(HIT).volume, 1) << "the records are re-levelled all the same";
}

TEST_F(SoundManagerTest, FadesStandStillWhileTheFrameClockIsPaused) {
    playLong(THEME);
    sounds->fadeOutSound(THEME, 1);
    app.advance(500);
    app.juggler().setPaused(true);
    // None of these two seconds counts: the volume stays at 0.5, and the delayed stop waits too,
    // although it would have been due after the first of them. Once the clock runs again, the
    // remaining half second completes both.
    app.advance(2000);
    EXPECT_NEAR(record(THEME).channel.volume(), 0.5, 1e-9);
    EXPECT_TRUE(heard(THEME));
    app.juggler().setPaused(false);
    app.advance(500 + 2 * FRAME);
    EXPECT_FALSE(sounds->soundIsPlaying(THEME));
}

TEST_F(SoundManagerTest, TheInstanceIsMadeOnce) {
    EXPECT_EQ(SoundManager::getInstance(), SoundManager::getInstance());
    EXPECT_NE(SoundManager::getInstance(), nullptr);
}

TEST_F(SoundManagerTest, ASecondRegistrationReplacesTheEntry) {
    // SetUp has already registered this key, so these are repeats; they must leave it registered
    // and playable.
    sounds->addSound(HIT);
    sounds->addSound(HIT);
    EXPECT_TRUE(sounds->isRegistered(HIT));
    playLong(HIT);
}

} // namespace
