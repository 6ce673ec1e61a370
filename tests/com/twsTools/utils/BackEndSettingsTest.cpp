#include <gtest/gtest.h>

#include "com/game/GlobalVars.h"
#include "com/twsTools/utils/BackEnd.h"
#include "platform/runtime/Log.h"
#include "platform/sound/AudioOutput.h"
#include "platform/storage/Storage.h"
#include "support/GameHarness.h"

#include <algorithm>
#include <fstream>
#include <functional>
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
    std::filesystem::path storeFile() const {
        return h.storageDir() / "config" / "brassmoor-crusader-vantor" / (STORE + ".json");
    }
    std::filesystem::path corruptFile() const { return storeFile().string() + ".corrupt"; }
    std::filesystem::path backupFile() const { return storeFile().string() + ".bak"; }
    static std::string readAll(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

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
    const auto aboutASetting =
        std::count_if(warnings_->begin(), warnings_->end(), [](const std::string& line) {
            return line.find("The stored setting") != std::string::npos;
        });
    EXPECT_EQ(aboutASetting, 4) << "musicOn, turnSpeed, leaderIconType, soundVolume";
}

// A marker of the wrong kind is damage: the one key takes its default, the
// others keep theirs, the first-start question stays answered, and the file
// as it was is kept aside before the next write replaces it.
TEST_F(SettingsStore, aDamagedMarkerIsDamageNotAFirstRun) {
    const std::pair<const char*, const char*> cases[] = {
        {"text", "\"200\""}, {"real", "2.5"},  {"null", "null"},
        {"object", "{}"},    {"huge", "1e40"}, {"negative", "-3"},
    };
    for (const auto& [what, damaged] : cases) {
        SCOPED_TRACE(what);
        std::filesystem::remove_all(h.storageDir() / "config");
        auto backEnd = nextRun();
        GlobalVars::turnSpeed = 3;
        GlobalVars::firstSetup = true; // the first-start question was answered
        GlobalVars::musicOn = false;
        GlobalVars::particlesMax = 120;
        backEnd->saveSettings();
        std::string text = readAll(storeFile());
        const std::string good = "\"particlesMax\": 120";
        ASSERT_NE(text.find(good), std::string::npos);
        text.replace(text.find(good), good.size(), std::string("\"particlesMax\": ") + damaged);
        std::ofstream(storeFile()) << text;

        nextRun();
        EXPECT_EQ(GlobalVars::particlesMax, 200);
        EXPECT_EQ(GlobalVars::turnSpeed, 3);
        EXPECT_TRUE(GlobalVars::firstSetup);
        EXPECT_FALSE(GlobalVars::musicOn);
        EXPECT_EQ(readAll(corruptFile()), text);
        EXPECT_EQ(readAll(storeFile()), text) << "nothing written yet";

        BackEnd().saveSettings();
        EXPECT_EQ(stored().getInt("particlesMax"), 200);
        EXPECT_EQ(stored().getInt("turnSpeed"), 3);
        EXPECT_EQ(readAll(corruptFile()), text);
    }
}

// The backup the last write kept stands in for a store that is damaged or
// gone; only when it is no good either do the defaults come back.
TEST_F(SettingsStore, aDamagedOrMissingStoreGivesWayToItsSoundBackup) {
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"cut short", [&] { std::ofstream(storeFile()) << "{\"turnSpeed\": 1, \"partic"; }},
        {"not an object", [&] { std::ofstream(storeFile()) << "[1, 2]"; }},
        {"gone", [&] { std::filesystem::remove(storeFile()); }},
    };
    for (const auto& [what, damage] : cases) {
        SCOPED_TRACE(what);
        std::filesystem::remove_all(h.storageDir() / "config");
        auto backEnd = nextRun();
        GlobalVars::turnSpeed = 3;
        GlobalVars::firstSetup = true;
        backEnd->saveSettings(); // the backup: the defaults of the first run
        backEnd->saveSettings(); // the backup: turnSpeed 3
        GlobalVars::turnSpeed = 1;
        backEnd->saveSettings();
        damage();
        const bool wasThere = std::filesystem::exists(storeFile());
        const std::string before = wasThere ? readAll(storeFile()) : "";

        captureWarnings();
        backEnd = nextRun();
        EXPECT_EQ(GlobalVars::turnSpeed, 3);
        EXPECT_TRUE(GlobalVars::firstSetup);
        EXPECT_FALSE(warnings_->empty());
        if (wasThere) {
            EXPECT_EQ(readAll(corruptFile()), before);
        }

        // The next write puts a sound store in place and keeps the backup.
        GlobalVars::turnSpeed = 2;
        backEnd->saveSettings();
        EXPECT_EQ(stored().getInt("turnSpeed"), 2);
        platform::KeyValueStore backup(STORE, backupFile());
        backup.load();
        EXPECT_EQ(backup.getInt("turnSpeed"), 3);
    }

    // Both damaged: the defaults.
    std::ofstream(storeFile()) << "{";
    std::ofstream(backupFile()) << "}";
    nextRun();
    EXPECT_EQ(GlobalVars::turnSpeed, 2);
    EXPECT_FALSE(GlobalVars::firstSetup);
}

// A store the system will not let us read (the read hook answers "permission
// denied", as a folder of another owner would for anyone but root) is never
// written over, and the player hears of it once.
TEST_F(SettingsStore, anUnreadableStoreIsNeverWrittenOverAndThePlayerIsTold) {
    auto first = nextRun();
    GlobalVars::turnSpeed = 3;
    first->saveSettings();
    first->saveSettings(); // the backup too
    const std::string before = readAll(storeFile());

    GlobalVars::resetForNewRun();
    platform::Storage refusing;
    refusing.setReadFaultHook([&](const std::filesystem::path& file) {
        return file == storeFile() ? std::make_error_code(std::errc::permission_denied) : std::error_code();
    });
    captureWarnings();
    BackEnd backEnd(refusing);
    backEnd.loadSettings();
    EXPECT_EQ(GlobalVars::turnSpeed, 3) << "its backup is read in its place";
    GlobalVars::turnSpeed = 1;
    backEnd.saveSettings();
    backEnd.loadSettings();

    EXPECT_EQ(readAll(storeFile()), before);
    EXPECT_FALSE(warnings_->empty());
    EXPECT_EQ(backEnd.takeTitleNotices(), std::vector<std::string>{BackEnd::SETTINGS_UNREADABLE_TEXT});
    EXPECT_TRUE(backEnd.takeTitleNotices().empty()) << "told once";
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
