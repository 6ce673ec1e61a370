/*
 * Checks that the sound manager held by GlobalVars knows the keys the game asks for, and that a
 * sample of them plays. Each test starts from reset globals and calls initSounds itself, since the
 * fixture registers nothing.
 */
#include <gtest/gtest.h>

#include <string>

#include "com/game/GlobalVars.h"
#include "com/game/tomes/tomeOfCharacters.h"
#include "com/game/world/SailorObject.h"
#include "com/twsTools/utils/SoundKeys.h"
#include "com/twsTools/utils/SoundManager.h"
#include "platform/sound/AudioOutput.h"

namespace {

struct GlobalVarsSoundsTest : ::testing::Test {
    void SetUp() override { GlobalVars::resetForNewRun(); }
    void TearDown() override {
        // Stops whatever a test left playing before the globals are reset for the next one.
        platform::AudioOutput::stopAll();
        GlobalVars::resetForNewRun();
    }
};

TEST_F(GlobalVarsSoundsTest, StartUpRegistersEveryKeyOnceIntoTheOneManager) {
    GlobalVars::initSounds();
    ASSERT_NE(GlobalVars::gameSounds, nullptr);
    EXPECT_EQ(GlobalVars::gameSounds, SoundManager::getInstance());
    // The count catches surplus registrations, which the loop over the expected keys would not
    // notice.
    EXPECT_EQ(int(GlobalVars::gameSounds->registeredCount()), SoundKeys::DISTINCT_KEYS);
    for (const auto& key : SoundKeys::registrationOrder())
        EXPECT_TRUE(GlobalVars::gameSounds->isRegistered(key)) << key;

    GlobalVars::initSounds(); // a fresh run in the same process
    EXPECT_EQ(int(GlobalVars::gameSounds->registeredCount()), SoundKeys::DISTINCT_KEYS);
}

TEST_F(GlobalVarsSoundsTest, EveryVoiceKeyOfTheLeaderAndMonsterTableIsRegistered) {
    GlobalVars::initSounds();
    // Leaders are numbered 1 to 4 and 7 to 10, and each must have all four voice keys registered.
    // A new object per number keeps one leader's keys from standing in for those the table failed
    // to set on the next.
    for (int number : {1, 2, 3, 4, 7, 8, 9, 10}) {
        SailorObject leader;
        leader.characterNum = number;
        tomeOfCharacters::getCaptain(leader);
        for (const auto& key : {leader.captainNameSound, leader.factionNameSound,
                                leader.captainAndFactionNameSound, leader.colossusSound})
            EXPECT_TRUE(GlobalVars::gameSounds->isRegistered(key)) << "leader " << number << ": " << key;
    }
    // For the monsters, 12 to 16, just the colossus key is checked.
    for (int number = 12; number <= 16; ++number) {
        SailorObject monster;
        monster.characterNum = number;
        tomeOfCharacters::getCaptain(monster);
        EXPECT_TRUE(GlobalVars::gameSounds->isRegistered(monster.colossusSound))
            << "monster " << number << ": " << monster.colossusSound;
    }
}

TEST_F(GlobalVarsSoundsTest, RegisteredSoundsPlay) {
    GlobalVars::initSounds();
    // Without an output nothing could be playing, so the test is skipped instead of failing.
    if (!platform::AudioOutput::open()) GTEST_SKIP() << "no sound output on this machine";
    for (const char* key : {"buttonClick1", "lion_regent", "YouHaveWonTheBattle", "Chapter9"}) {
        GlobalVars::gameSounds->playSound(key);
        EXPECT_TRUE(GlobalVars::gameSounds->soundIsPlaying(key)) << key;
        GlobalVars::gameSounds->stopSound(key);
    }
}

} // namespace
