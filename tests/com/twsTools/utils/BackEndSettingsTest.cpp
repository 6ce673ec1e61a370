#include <gtest/gtest.h>

#include "com/game/GlobalVars.h"
#include "com/twsTools/utils/BackEnd.h"
#include "platform/runtime/Log.h"
#include "platform/sound/AudioOutput.h"
#include "platform/storage/Storage.h"
#include "support/GameHarness.h"

#include <fstream>
#include <sstream>

namespace {

using platform::StoreValue;

const std::string STORE = "BrassmoorCrusaderVantorFinalSettings";

// The 23 stored settings, in the order they are written, with the values a
// first run writes.
const std::vector<std::pair<std::string, StoreValue>> DEFAULTS{
    {"characterIDCounter", 1},
    {"soundVolume", 1.0},
    {"musicVolume", 0.5},
    {"soundOn", true},
    {"musicOn", true},
    {"voiceOn", true},
    {"transitionsOn", true},
    {"particlesOn", true},
    {"scaleStretchOn", true},
    {"particlesMax", 200},
    {"weatherFXOn", true},
    {"advertisingOn", true},
    {"fancyEffectsOn", true},
    {"runFullScreen", true},
    {"firstSetup", false},
    {"totalTimesPlayed", 0},
    {"showProvinceNames", true},
    {"leaderIconType", 2},
    {"mapStyle", 1},
    {"turnSpeed", 2},
    {"maxChapter", 1},
    {"achievements", StoreValue::List{}},
    {"verticalButtons", true},
};

class SettingsStore : public ::testing::Test {
protected:
    void SetUp() override { GlobalVars::resetForNewRun(); }
    void TearDown() override {
        GlobalVars::resetForNewRun();
        platform::setLogSink({});
    }

    testsupport::GameHarness h;

    platform::KeyValueStore stored() { return platform::Storage().openStore(STORE); }

    // A later run of the program on the same device: fresh shared state, a
    // new back end, the settings read as start-up reads them.
    std::shared_ptr<BackEnd> nextRun() {
        GlobalVars::resetForNewRun();
        auto backEnd = std::make_shared<BackEnd>();
        backEnd->loadSettings();
        return backEnd;
    }

    void captureWarnings() {
        auto lines = std::make_shared<std::vector<std::string>>();
        platform::setLogSink([lines](platform::LogLevel level, const std::string& line) {
            if (level >= platform::LogLevel::Warn) lines->push_back(line);
        });
        warnings_ = lines;
    }
    std::shared_ptr<std::vector<std::string>> warnings_;
};

TEST_F(SettingsStore, aFirstRunWritesTheDefaultsInOrder) {
    ASSERT_FALSE(std::filesystem::exists(h.storageDir() / "config"));
    nextRun();

    platform::KeyValueStore store = stored();
    std::vector<std::string> keys;
    for (const auto& [key, value] : DEFAULTS) {
        keys.push_back(key);
        EXPECT_EQ(store.get(key), value) << key;
    }
    EXPECT_EQ(store.keys(), keys);
}

TEST_F(SettingsStore, changedSettingsComeBackInTheNextRun) {
    auto backEnd = nextRun();
    GlobalVars::soundVolume = 0.75;
    GlobalVars::musicOn = false;
    GlobalVars::turnSpeed = 3;
    GlobalVars::mapStyle = 2;
    GlobalVars::firstSetup = true;
    GlobalVars::runFullScreen = false;
    GlobalVars::maxChapter = 6;
    GlobalVars::totalTimesPlayed = 41;
    GlobalVars::achievements = {"CHAPTER_1", "MISSION_3"};
    backEnd->saveSettings();

    nextRun();
    EXPECT_EQ(GlobalVars::soundVolume, 0.75);
    EXPECT_FALSE(GlobalVars::musicOn);
    EXPECT_EQ(GlobalVars::turnSpeed, 3);
    EXPECT_EQ(GlobalVars::mapStyle, 2);
    EXPECT_TRUE(GlobalVars::firstSetup);
    EXPECT_FALSE(GlobalVars::runFullScreen);
    EXPECT_EQ(GlobalVars::maxChapter, 6);
    EXPECT_EQ(GlobalVars::totalTimesPlayed, 41);
    EXPECT_EQ(GlobalVars::achievements, (std::vector<std::string>{"CHAPTER_1", "MISSION_3"}));
    EXPECT_EQ(GlobalVars::musicVolume, 0.5); // untouched ones too
}

TEST_F(SettingsStore, aStoreWithoutTheMarkerIsWrittenOverWithTheFieldsOfTheMoment) {
    {
        platform::KeyValueStore store = stored();
        store.set("particlesMax", 0);
        store.set("turnSpeed", 3);
        store.set("somethingElse", "old");
        ASSERT_TRUE(store.flush());
    }
    GlobalVars::mapStyle = 2; // held by the field when the store is read
    BackEnd().loadSettings();

    EXPECT_EQ(GlobalVars::turnSpeed, 2);
    platform::KeyValueStore store = stored();
    EXPECT_EQ(store.getInt("particlesMax"), 200);
    EXPECT_EQ(store.getInt("turnSpeed"), 2);
    EXPECT_EQ(store.getInt("mapStyle"), 2);
    EXPECT_EQ(store.keys().size(), DEFAULTS.size());
}

TEST_F(SettingsStore, aMissingOrUnusableKeyKeepsItsDefault) {
    nextRun();
    {
        platform::KeyValueStore store = stored();
        store.remove("voiceOn");        // missing
        store.set("musicOn", 0);        // another kind
        store.set("turnSpeed", 2.5);    // a real for a whole number
        store.set("leaderIconType", 7); // not one of the three
        store.set("soundVolume", 3.0);  // beyond full
        store.set("musicVolume", 0);    // a whole-number volume is still a volume
        store.set("achievements", StoreValue::List{"CHAPTER_2", 5}); // only texts are ids
        store.set("mapStyle", 2);                                    // a good one beside them
        ASSERT_TRUE(store.flush());
    }
    captureWarnings();
    nextRun();

    EXPECT_TRUE(GlobalVars::voiceOn);
    EXPECT_TRUE(GlobalVars::musicOn);
    EXPECT_EQ(GlobalVars::turnSpeed, 2);
    EXPECT_EQ(GlobalVars::leaderIconType, 2);
    EXPECT_EQ(GlobalVars::soundVolume, 1);
    EXPECT_EQ(GlobalVars::musicVolume, 0);
    EXPECT_EQ(GlobalVars::achievements, std::vector<std::string>{"CHAPTER_2"});
    EXPECT_EQ(GlobalVars::mapStyle, 2);
    EXPECT_EQ(warnings_->size(), 4u) << "musicOn, turnSpeed, leaderIconType, soundVolume";
}

TEST_F(SettingsStore, anUnreadableStoreIsKeptAsideAndTheDefaultsWritten) {
    nextRun();
    const auto file = h.storageDir() / "config" / "brassmoor-crusader-vantor" / (STORE + ".json");
    ASSERT_TRUE(std::filesystem::exists(file));
    std::ofstream(file) << "{\"turnSpeed\": 3, \"particlesMax\": 20";

    nextRun();
    EXPECT_EQ(GlobalVars::turnSpeed, 2);
    EXPECT_TRUE(std::filesystem::exists(file.string() + ".corrupt"));
    EXPECT_EQ(stored().getInt("particlesMax"), 200);
}

TEST_F(SettingsStore, aFailedWriteKeepsTheStoredSettings) {
    auto backEnd = nextRun();
    GlobalVars::turnSpeed = 3;
    backEnd->saveSettings();

    backEnd->storage().setWriteFaultHook([](const std::filesystem::path&) { return true; });
    captureWarnings();
    GlobalVars::turnSpeed = 1;
    backEnd->saveSettings();

    EXPECT_EQ(stored().getInt("turnSpeed"), 3);
    EXPECT_FALSE(warnings_->empty());
}

TEST_F(SettingsStore, theMasterSoundLevelFollowsSoundOn) {
    auto backEnd = nextRun();
    GlobalVars::soundOn = false;
    backEnd->saveSettings();
    EXPECT_EQ(platform::AudioOutput::masterVolume(), 0);
    GlobalVars::soundOn = true;
    backEnd->saveSettings();
    EXPECT_EQ(platform::AudioOutput::masterVolume(), 1);
}

} // namespace
