/*
 * Changes a few settings in GlobalVars, has a BackEnd save them without loading first, and reads
 * the result back from the store by name. It checks both the full set of keys and the kind of
 * value under some of them.
 */
#include <gtest/gtest.h>

#include "com/game/GlobalVars.h"
#include "com/twsTools/utils/BackEnd.h"
#include "platform/storage/Storage.h"
#include "support/GameHarness.h"

namespace {

TEST(BackEnd, writesEveryStoredSettingAtOnce) {
    // The settings are static and outlive a test, so they are reset here and again at the end;
    // otherwise the values below would leak into other tests.
    GlobalVars::resetForNewRun();
    testsupport::GameHarness h; // its own storage folders
    GlobalVars::maxChapter = 6;
    GlobalVars::turnSpeed = 3;
    GlobalVars::musicVolume = 0.25;
    GlobalVars::firstSetup = true;
    GlobalVars::achievements = {"CHAPTER_1", "MISSION_1"};
    BackEnd().saveSettings();

    // Opened only after the save, and through a separate Storage object.
    platform::KeyValueStore store = platform::Storage().openStore("BrassmoorCrusaderVantorFinalSettings");
    const std::vector<std::string> keys{"characterIDCounter",
                                        "soundVolume",
                                        "musicVolume",
                                        "soundOn",
                                        "musicOn",
                                        "voiceOn",
                                        "transitionsOn",
                                        "particlesOn",
                                        "scaleStretchOn",
                                        "particlesMax",
                                        "weatherFXOn",
                                        "advertisingOn",
                                        "fancyEffectsOn",
                                        "runFullScreen",
                                        "firstSetup",
                                        "totalTimesPlayed",
                                        "showProvinceNames",
                                        "leaderIconType",
                                        "mapStyle",
                                        "turnSpeed",
                                        "maxChapter",
                                        "achievements",
                                        "verticalButtons"};
    // Comparing vectors checks order as well as content, so a setting that is added, dropped or
    // moved has to be changed in the list above too.
    EXPECT_EQ(store.keys(), keys);
    EXPECT_EQ(store.getInt("maxChapter"), 6);
    EXPECT_EQ(store.getInt("turnSpeed"), 3);
    EXPECT_EQ(store.getReal("musicVolume"), 0.25);
    EXPECT_EQ(store.getBool("firstSetup"), true);
    // Not touched above, so this is the default being written along with the changed values.
    EXPECT_EQ(store.getInt("particlesMax"), 200);
    // Must be an ASSERT, because the next line dereferences the optional.
    ASSERT_TRUE(store.getList("achievements").has_value());
    EXPECT_EQ(store.getList("achievements")->size(), 2u);
    GlobalVars::resetForNewRun();
}

} // namespace
