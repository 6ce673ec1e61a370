/*
 * Tests how MusicManager switches, restarts and silences themes, at two levels. The first fixture
 * gives it a sound manager that only writes down the calls it gets, so the tests compare exact
 * requests and their order. The second uses working sound playback and moves the app's clock to
 * read channel levels during fades. Both hand over the managers and the volume through GlobalVars,
 * which is reset around each test. The manager remembers currentTheme and lastTheme between calls,
 * so the order of the switches within a test decides what each one does.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "com/game/GlobalVars.h"
#include "com/twsTools/utils/MusicManager.h"
#include "com/twsTools/utils/SoundManager.h"
#include "platform/runtime/App.h"
#include "platform/runtime/Timer.h"
#include "platform/sound/AudioOutput.h"

namespace {

constexpr double FRAME = 1000.0 / 60;
using Calls = std::vector<std::string>;

// std::to_string gives six decimals, so 0.500000 becomes "0.5" and 2.000000 becomes "2". The
// decimal point stops the stripping, which keeps the zeros of a number such as 10.
std::string num(double v) {
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    return s;
}

// Writes down what the music manager asks of the sound manager.
struct RecordingSounds : SoundManager {
    // The overrides append here and do not call the base class, so these tests need no sound
    // output and the list keeps the order of the calls.
    Calls calls;
    void playSound(const std::string& id, double volume, int repetitions, double panning) override {
        calls.push_back("play " + id + " " + num(volume) + " x" + std::to_string(repetitions) + " pan " +
                        num(panning));
    }
    void stopSound(const std::string& id) override { calls.push_back("stop " + id); }
    void fadeOutSound(const std::string& id, double seconds, int repetitions) override {
        calls.push_back("fadeOut " + id + " " + num(seconds) + "s x" + std::to_string(repetitions));
    }
    // An empty outgoing id leaves two spaces after "crossFade"; the expected texts below depend on
    // that.
    void crossFade(const std::string& out, const std::string& in, double seconds, int repetitions) override {
        calls.push_back("crossFade " + out + " > " + in + " " + num(seconds) + "s x" +
                        std::to_string(repetitions));
    }
};

struct MusicManagerTest : ::testing::Test {
    platform::App app;
    std::shared_ptr<RecordingSounds> sounds = std::make_shared<RecordingSounds>();
    std::shared_ptr<MusicManager> music = std::make_shared<MusicManager>();

    void SetUp() override {
        GlobalVars::resetForNewRun();
        GlobalVars::gameSounds = sounds;
        GlobalVars::musicManager = music;
        GlobalVars::musicVolume = 0.5;
    }
    void TearDown() override { GlobalVars::resetForNewRun(); }

    // Empties the log as it reads it, so each check sees only the calls since the last one. Tests
    // also call it without using the result, to drop the calls of their preparation.
    Calls take() { return std::exchange(sounds->calls, {}); }
};

TEST_F(MusicManagerTest, TheFirstSwitchHasNoOutgoingThemeAndOnlyFadesIn) {
    EXPECT_FALSE(music->currentTheme.has_value());
    EXPECT_FALSE(music->lastTheme.has_value());
    // With only a theme given, the switch is a one-second fade with 0 repetitions and no force.
    music->changeGameMusic(MusicManager::THEME_ROCK);
    EXPECT_EQ(take(), (Calls{"crossFade  > RockTheme 1s x0"}));
    EXPECT_EQ(music->currentTheme, MusicManager::THEME_ROCK);
    EXPECT_FALSE(music->lastTheme.has_value()) << "no theme came before";

    // After the theme come the repetitions, the volume factor and the fade time in seconds; a
    // fifth argument forces the switch. A fade time of 0 makes it a cut.
    music->changeGameMusic(MusicManager::THEME_KINGS_BANQUET, 1000, 1, 0.5);
    EXPECT_EQ(take(), (Calls{"crossFade RockTheme > KingsBanquet 0.5s x1000"}));
    EXPECT_EQ(music->lastTheme, MusicManager::THEME_ROCK);
}

TEST_F(MusicManagerTest, TheCurrentThemeWithoutForceChangesNothing) {
    music->changeGameMusic(MusicManager::THEME_ROCK);
    music->changeGameMusic(MusicManager::THEME_KINGS_BANQUET);
    take();
    music->fadeOutGameMusic();
    take();
    // Fading out leaves currentTheme as it was, so this theme still counts as current and the
    // request is dropped, although its music was told to fade.
    music->changeGameMusic(MusicManager::THEME_KINGS_BANQUET, 999, 1, 0);
    EXPECT_EQ(take(), Calls{});
    EXPECT_EQ(music->lastTheme, MusicManager::THEME_ROCK);
}

TEST_F(MusicManagerTest, ACutStopsTheOutgoingThemeAndPlaysTheNewAtMusicVolumeTimesTheFactor) {
    // With no theme before it, a cut still sends a stop, with an empty id.
    music->changeGameMusic(MusicManager::THEME_ROCK, 0, 1, 0);
    // The play volume is musicVolume times the factor: 0.5 * 0.3 = 0.15.
    music->changeGameMusic(MusicManager::THEME_ETHEREAL, 5, 0.3, 0);
    EXPECT_EQ(take(), (Calls{"stop ", "play RockTheme 0.5 x0 pan 0", "stop RockTheme",
                             "play EtherealTheme 0.15 x5 pan 0"}));
}

TEST_F(MusicManagerTest, AForcedCutOfTheCurrentThemeRestartsIt) {
    music->changeGameMusic(MusicManager::THEME_ROCK, 0, 1, 0);
    take();
    music->changeGameMusic(MusicManager::THEME_ROCK, 0, 1, 0, true);
    // Both calls carry the same id, so the stop has to come first or it would end the new
    // playback.
    EXPECT_EQ(take(), (Calls{"stop RockTheme", "play RockTheme 0.5 x0 pan 0"}));
}

// The music switch empties lastTheme before restarting the theme; the next
// switch then takes the theme it is given as the outgoing one.
TEST_F(MusicManagerTest, AnEmptiedLastThemeBecomesTheThemeSwitchedTo) {
    music->changeGameMusic(MusicManager::THEME_ROCK);
    take();
    // An empty text is not the same as the unset value at the start: unset stays unset after the
    // first switch, while empty is filled with the requested theme.
    music->lastTheme = "";
    music->changeGameMusic(MusicManager::THEME_ROCK, 0, 1, 0, true);
    EXPECT_EQ(music->lastTheme, MusicManager::THEME_ROCK);
    EXPECT_EQ(take(), (Calls{"stop RockTheme", "play RockTheme 0.5 x0 pan 0"}));

    music->lastTheme = "";
    // MinstrelTheme is taken as its own outgoing theme, so the recorded stop names it and not
    // RockTheme, which was current.
    music->changeGameMusic(MusicManager::THEME_MINSTREL, 0, 1, 0);
    EXPECT_EQ(music->lastTheme, MusicManager::THEME_MINSTREL);
    EXPECT_EQ(take(), (Calls{"stop MinstrelTheme", "play MinstrelTheme 0.5 x0 pan 0"}));
    EXPECT_EQ(music->currentTheme, MusicManager::THEME_MINSTREL);
}

TEST_F(MusicManagerTest, AForcedFadeIntoTheCurrentThemeStartsItAfreshWithNoStopForIt) {
    music->changeGameMusic(MusicManager::THEME_UPLIFTING1);
    take();
    // The old playback is stopped by a call of its own and the cross-fade gets an empty outgoing
    // id, so the same theme never stands on both sides.
    music->changeGameMusic(MusicManager::THEME_UPLIFTING1, 0, 1, 0.2, true);
    EXPECT_EQ(take(), (Calls{"stop UpliftingTheme1", "crossFade  > UpliftingTheme1 0.2s x0"}));
    EXPECT_EQ(music->lastTheme, MusicManager::THEME_UPLIFTING1);
}

TEST_F(MusicManagerTest, EveryCallCancelsThePendingRotationAndWithMusicOffNothingElseHappens) {
    int rotations = 0;
    // The timer would raise the counter after 3000 ms if nothing cancelled it.
    auto arm = [&] { GlobalVars::battleMusicTimeout = platform::Timer::once(3000, [&] { ++rotations; }); };
    music->changeGameMusic(MusicManager::THEME_LAND_BATTLE1, 999);
    take();

    arm();
    music->changeGameMusic(MusicManager::THEME_LAND_BATTLE1, 999);
    EXPECT_FALSE(GlobalVars::battleMusicTimeout.active()) << "also when the theme is already current";

    arm();
    GlobalVars::musicOn = false;
    // A new theme with force is the strongest request there is, yet with music off it changes
    // neither theme field and reaches no sound.
    music->changeGameMusic(MusicManager::THEME_COLOSSUS, 0, 1, 0.5, true);
    EXPECT_FALSE(GlobalVars::battleMusicTimeout.active());
    EXPECT_EQ(take(), Calls{});
    EXPECT_EQ(music->currentTheme, MusicManager::THEME_LAND_BATTLE1);
    EXPECT_FALSE(music->lastTheme.has_value());

    // Runs past the 3000 ms of both timers, so one that was merely marked inactive but still fired
    // would be counted.
    app.advance(4000);
    EXPECT_EQ(rotations, 0);
}

TEST_F(MusicManagerTest, FadingOutUsesTwoSecondsWhateverTheTimeGivenAndZeroStopsAtOnce) {
    // Covers both forms of having no theme: unset here, and the empty text two lines on.
    music->fadeOutGameMusic();
    music->currentTheme = "";
    music->fadeOutGameMusic(0);
    EXPECT_EQ(take(), Calls{}) << "no theme to silence";

    music->changeGameMusic(MusicManager::THEME_BM3);
    take();
    // Times below, at and above two seconds all give the same request; only 0 takes the other path
    // and stops.
    for (double t : {0.2, 0.25, 1.0, 2.0, 3.0})
        music->fadeOutGameMusic(t);
    music->fadeOutGameMusic(0);
    EXPECT_EQ(take(), (Calls{"fadeOut bm3_intro_guide 2s x1", "fadeOut bm3_intro_guide 2s x1",
                             "fadeOut bm3_intro_guide 2s x1", "fadeOut bm3_intro_guide 2s x1",
                             "fadeOut bm3_intro_guide 2s x1", "stop bm3_intro_guide"}));
    GlobalVars::musicOn = false;
    music->fadeOutGameMusic(0);
    EXPECT_EQ(take(), Calls{"stop bm3_intro_guide"}) << "the music switch is not consulted";
    EXPECT_EQ(music->currentTheme, MusicManager::THEME_BM3);
}

// The same switches heard through a real sound manager, on the frame clock.
struct FreshSoundManager : SoundManager {};

struct MusicHeardTest : ::testing::Test {
    platform::App app;
    std::shared_ptr<FreshSoundManager> sounds = std::make_shared<FreshSoundManager>();
    std::shared_ptr<MusicManager> music = std::make_shared<MusicManager>();

    void SetUp() override {
        GlobalVars::resetForNewRun();
        // Skipping leaves SetUp at once and the test body does not run, but TearDown still does,
        // so it must cope with managers that were not installed.
        if (!platform::AudioOutput::open()) GTEST_SKIP() << "no sound output on this machine";
        // Only these three themes can be heard; a test that plays another has to register it here.
        for (const auto& key :
             {MusicManager::THEME_ETHEREAL, MusicManager::THEME_ROCK, MusicManager::THEME_TITLE})
            sounds->addSound(key);
        GlobalVars::gameSounds = sounds;
        GlobalVars::musicManager = music;
        GlobalVars::musicVolume = 0.8;
    }
    void TearDown() override {
        // The output is shared by the whole program, so a theme left playing would run on into the
        // next test.
        platform::AudioOutput::stopAll();
        GlobalVars::resetForNewRun();
    }

    const PlayingSoundRecord* record(const std::string& key) { return sounds->playingRecord(key); }
    // A record alone is not enough: its channel must also still be playing.
    bool heard(const std::string& key) { return record(key) && record(key)->channel.isPlaying(); }
    // Gives -1 when there is no record, which keeps an absent theme apart from one playing at
    // level 0.
    double level(const std::string& key) { return record(key) ? record(key)->channel.volume() : -1; }
};

TEST_F(MusicHeardTest, TheFirstThemeRisesFromSilenceToTheMusicVolumeOverTheFadeTime) {
    music->changeGameMusic(MusicManager::THEME_ETHEREAL, 999, 0.3, 2);
    ASSERT_TRUE(heard(MusicManager::THEME_ETHEREAL));
    EXPECT_EQ(level(MusicManager::THEME_ETHEREAL), 0);
    // Halfway through the two-second fade: 0.8 * 1000 / 2000 = 0.4.
    app.advance(1000);
    EXPECT_NEAR(level(MusicManager::THEME_ETHEREAL), 0.4, 1e-9);
    app.advance(1000 + FRAME);
    EXPECT_NEAR(level(MusicManager::THEME_ETHEREAL), 0.8, 1e-9) << "the factor plays no part in a fade";
    app.advance(3000);
    EXPECT_TRUE(heard(MusicManager::THEME_ETHEREAL));
}

TEST_F(MusicHeardTest, ACutPlaysAtTheMusicVolumeTimesTheFactor) {
    music->changeGameMusic(MusicManager::THEME_ETHEREAL, 999, 0.3, 0);
    ASSERT_TRUE(heard(MusicManager::THEME_ETHEREAL));
    EXPECT_NEAR(level(MusicManager::THEME_ETHEREAL), 0.24, 1e-9);
}

TEST_F(MusicHeardTest, ACrossFadeHandsOverAndStopsTheOldTheme) {
    music->changeGameMusic(MusicManager::THEME_ROCK, 999, 1, 0);
    // Keeps its own copy of the channel, because the record for the key is replaced or gone once
    // the theme is switched.
    platform::SoundChannel old = record(MusicManager::THEME_ROCK)->channel;
    music->changeGameMusic(MusicManager::THEME_ETHEREAL, 999);
    // Half of the default one-second fade: the old theme has fallen from 0.8 to 0.4 and the new
    // one has risen from 0 to 0.4.
    app.advance(500);
    EXPECT_NEAR(old.volume(), 0.4, 1e-9);
    EXPECT_NEAR(level(MusicManager::THEME_ETHEREAL), 0.4, 1e-9);
    app.advance(500 + 2 * FRAME);
    EXPECT_FALSE(old.isPlaying());
    EXPECT_FALSE(sounds->soundIsPlaying(MusicManager::THEME_ROCK));
    EXPECT_TRUE(heard(MusicManager::THEME_ETHEREAL));
}

TEST_F(MusicHeardTest, AskingAgainAfterEverySoundStoppedLeavesTheMusicSilent) {
    music->changeGameMusic(MusicManager::THEME_ROCK, 999);
    app.advance(1100);
    sounds->stopAllSounds();
    // Stopping the sounds directly does not change currentTheme, so this request is still taken as
    // one for the current theme and ignored.
    music->changeGameMusic(MusicManager::THEME_ROCK, 999);
    app.advance(1100);
    EXPECT_FALSE(heard(MusicManager::THEME_ROCK));

    music->changeGameMusic(MusicManager::THEME_TITLE, 999);
    app.advance(1100);
    EXPECT_TRUE(heard(MusicManager::THEME_TITLE)) << "a different theme is heard again";
}

TEST_F(MusicHeardTest, AFadedOutThemeStaysSilentUntilForced) {
    music->changeGameMusic(MusicManager::THEME_ROCK, 999, 1, 0);
    music->fadeOutGameMusic(0.2);
    app.advance(1000);
    EXPECT_NEAR(level(MusicManager::THEME_ROCK), 0.4, 1e-9) << "0.2 s asked, 2 s given";
    app.advance(1000 + 2 * FRAME);
    EXPECT_FALSE(sounds->soundIsPlaying(MusicManager::THEME_ROCK));
    music->changeGameMusic(MusicManager::THEME_ROCK, 999);
    EXPECT_FALSE(sounds->soundIsPlaying(MusicManager::THEME_ROCK));

    // Force gets past the check for the current theme; the level is 0.8 * 0.5 = 0.4.
    music->changeGameMusic(MusicManager::THEME_ROCK, 999, 0.5, 0, true);
    EXPECT_TRUE(heard(MusicManager::THEME_ROCK));
    EXPECT_NEAR(level(MusicManager::THEME_ROCK), 0.4, 1e-9);
}

TEST_F(MusicHeardTest, AForcedCutRestartsTheThemeOnAFreshPlayback) {
    music->changeGameMusic(MusicManager::THEME_ROCK, 999, 1, 0);
    platform::SoundChannel first = record(MusicManager::THEME_ROCK)->channel;
    app.advance(500);
    music->changeGameMusic(MusicManager::THEME_ROCK, 999, 0.25, 0, true);
    platform::SoundChannel second = record(MusicManager::THEME_ROCK)->channel;
    // Different channels show that the theme was started anew and not just set to another volume.
    EXPECT_NE(first, second);
    EXPECT_FALSE(first.isPlaying());
    EXPECT_TRUE(second.isPlaying());
    EXPECT_NEAR(second.volume(), 0.2, 1e-9);
}

TEST_F(MusicHeardTest, AForcedFadeIntoTheCurrentThemeLeavesItPlayingAtTheMusicVolume) {
    music->changeGameMusic(MusicManager::THEME_ROCK, 999);
    app.advance(2000);
    platform::SoundChannel first = record(MusicManager::THEME_ROCK)->channel;
    // A chapter card forces the theme it already has, with a short fade.
    music->changeGameMusic(MusicManager::THEME_ROCK, 999, 1, 0.2, true);
    EXPECT_FALSE(first.isPlaying());
    EXPECT_EQ(level(MusicManager::THEME_ROCK), 0);
    app.advance(100);
    // The 0.2 s fade spans 12 frames, so the level may be off by one frame's step, 0.8 / 12, from
    // the halfway value.
    EXPECT_NEAR(level(MusicManager::THEME_ROCK), 0.4, 0.8 / 12 + 1e-9);
    app.advance(5000);
    EXPECT_TRUE(heard(MusicManager::THEME_ROCK));
    EXPECT_NEAR(level(MusicManager::THEME_ROCK), 0.8, 1e-9);
}

TEST_F(MusicHeardTest, WithMusicOffTheCurrentThemeStaysAndTheSwitchRestartsIt) {
    music->changeGameMusic(MusicManager::THEME_ROCK, 999, 1, 0);
    // The music switch turned off: it silences the theme.
    GlobalVars::musicOn = false;
    // This works with music already off, because fading out does not look at the switch.
    music->fadeOutGameMusic(0);
    music->changeGameMusic(MusicManager::THEME_TITLE, 999);
    EXPECT_FALSE(sounds->soundIsPlaying(MusicManager::THEME_TITLE));
    EXPECT_EQ(music->currentTheme, MusicManager::THEME_ROCK);

    // Turned on again at a new volume: a forced cut of the current theme.
    GlobalVars::musicOn = true;
    GlobalVars::musicVolume = 0.25;
    music->fadeOutGameMusic(0);
    music->lastTheme = "";
    // Relies on the theme set at the start of the test: the refused switch to the title theme left
    // it in place.
    music->changeGameMusic(*music->currentTheme, 0, 1, 0, true);
    EXPECT_TRUE(heard(MusicManager::THEME_ROCK));
    EXPECT_NEAR(level(MusicManager::THEME_ROCK), 0.25, 1e-9);
}

TEST_F(MusicHeardTest, AnUnregisteredThemeBecomesCurrentAndNothingIsHeard) {
    music->changeGameMusic(MusicManager::THEME_ROCK, 999, 1, 0);
    // The cut stops RockTheme and moves currentTheme on before it matters whether the new id can
    // be played, so currentTheme tells what was asked for, not what is heard.
    music->changeGameMusic("NoSuchTheme", 999, 1, 0);
    EXPECT_EQ(music->currentTheme, "NoSuchTheme");
    EXPECT_FALSE(sounds->soundIsPlaying("NoSuchTheme"));
    EXPECT_FALSE(heard(MusicManager::THEME_ROCK));
}

TEST_F(MusicHeardTest, GlobalVolumeKeepsTheCurrentThemeAtTheMusicVolume) {
    music->changeGameMusic(MusicManager::THEME_ROCK, 999, 1, 0);
    // A level of 0.1 below would mean the global volume had reached the theme; 0.8 is the music
    // volume from SetUp.
    sounds->setGlobalVolume(0.1);
    EXPECT_NEAR(level(MusicManager::THEME_ROCK), 0.8, 1e-9);
}

} // namespace
