/*
 * Plays the game, lets it store settings and saves, then starts it again on the same files and
 * checks what the new run finds. The files travel through splash::Device: keep takes them from the
 * running harness, and restore gives a boot hook that puts them back before the game starts. So
 * keep has to come before the harness is dropped. The tests change settings and a campaign slot,
 * cut a save file in half, and plant leftover temporary files.
 */
#include "com/game/menu/PortalFixture.h"
#include "com/game/menu/SplashSteps.h"

#include "com/game/misc/PopupText.h"
#include "com/game/world/SaveGameObject.h"
#include "com/twsTools/utils/BackEnd.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// The real game started, played a little and started again on the same
// device: what the player set and saved is there the second time.
class AcrossRestarts : public PortalFixture {
protected:
    // A member of the fixture, so it still holds the files while h is empty between two runs.
    splash::Device device;

    // The order matters: keep needs the old harness, which must be gone before the next one boots.
    // Whatever was reached through h or GlobalVars belongs to the old run and has to be fetched
    // again afterwards.
    void restart() {
        device.keep(*h);
        h.reset();
        testsupport::GameHarness::Options o;
        o.boot = device.restore();
        boot(o);
        // By this point settings and saves have been read, so callers can check them at once; the
        // title comes later and is awaited separately.
        ASSERT_TRUE(runUntil([] { return GlobalVars::gamePortal && GlobalVars::gamePortal->setUpDone(); }));
    }
};

TEST_F(AcrossRestarts, TheFirstRunStoresTheDefaultsAndTheNextReadsWhatChanged) {
    boot();
    ASSERT_TRUE(runUntil([] { return GlobalVars::gamePortal && GlobalVars::gamePortal->setUpDone(); }));
    platform::KeyValueStore first = splash::storedSettings();
    // The count and the two end keys stand in for the whole list, so adding a setting means
    // changing the 23.
    ASSERT_EQ(first.keys().size(), 23u);
    EXPECT_EQ(first.keys().front(), "characterIDCounter");
    EXPECT_EQ(first.keys().back(), "verticalButtons");
    EXPECT_EQ(first.getInt("particlesMax"), 200);
    // False marks a device on its first start; after the restart below the flag is true.
    EXPECT_EQ(first.getBool("firstSetup"), false);
    ASSERT_TRUE(throughSplash());

    // The player turns the music up a step, slows the turns and saves a campaign.
    portal().toggleMusic();
    // 0.75 has an exact binary form, so plain equality works here and after the restart.
    ASSERT_EQ(GlobalVars::musicVolume, 0.75);
    GlobalVars::turnSpeed = 3;
    GlobalVars::leaderIconType = 1;
    GlobalVars::backEnd->saveSettings();
    SaveGameObject& record = *GlobalVars::saveGameObject;
    record.currentChapter = 4;
    record.currentMission = 2;
    // Slots are numbered here and lettered when read: 3 comes back as saveGameC, while saveGameA,
    // slot 1, stays unused. The call fills the slot, and doSaveGameDataObject then stores it.
    record.saveDataToArray(3);
    ASSERT_TRUE(GlobalVars::backEnd->doSaveGameDataObject());

    restart();
    EXPECT_EQ(GlobalVars::musicVolume, 0.75);
    EXPECT_EQ(GlobalVars::turnSpeed, 3);
    EXPECT_EQ(GlobalVars::leaderIconType, 1);
    EXPECT_TRUE(GlobalVars::firstSetup);
    EXPECT_TRUE(GlobalVars::saveGameObject->saveGameCUsed);
    EXPECT_EQ(GlobalVars::saveGameObject->saveGameCText, "Chapter 4, Mission 2");
    EXPECT_FALSE(GlobalVars::saveGameObject->saveGameAUsed);
    ASSERT_TRUE(runUntil(titleIsUp, 5000));
    EXPECT_EQ(h->find("decisionBox"), nullptr) << "the first-start question is not asked again";
}

// Two saves to slot 1 make mission 2 the latest and mission 1 the one before, so reading back a 1
// proves that the older save was used.
TEST_F(AcrossRestarts, ADamagedSaveFileIsKeptAsideAndTheSaveBeforeItIsReadBack) {
    toTitle();
    SaveGameObject& record = *GlobalVars::saveGameObject;
    record.currentMission = 1;
    record.saveDataToArray(1);
    ASSERT_TRUE(GlobalVars::backEnd->doSaveGameDataObject());
    record.currentMission = 2;
    record.saveDataToArray(1);
    ASSERT_TRUE(GlobalVars::backEnd->doSaveGameDataObject()); // then cut short, as by a crash
    const auto file = h->storageDir() / "data" / "brassmoor-crusader-vantor" / GlobalVars::gameName;
    // Done while the harness is still up, because restart takes the files from its storage.
    std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);

    restart();
    ASSERT_TRUE(GlobalVars::saveGameObject->saveGameAUsed) << "the save before it is read in its place";
    // std::get throws if the entry holds another type than int, which fails the test too.
    EXPECT_EQ(std::get<int>(GlobalVars::saveGameObject->saveGameArrayA[SaveGameObject::ENTRY_MISSION]), 1);
    // The path is built again because the new harness may have another storage directory.
    const auto restored = h->storageDir() / "data" / "brassmoor-crusader-vantor" / GlobalVars::gameName;
    // Nothing stands under the save's own name yet: the older save was read but not written back.
    EXPECT_FALSE(std::filesystem::exists(restored));
    EXPECT_TRUE(std::filesystem::exists(restored.string() + ".corrupt"));
    EXPECT_TRUE(std::filesystem::exists(restored.string() + ".bak"));
    ASSERT_TRUE(runUntil(titleIsUp, 5000));
    auto* told = dynamic_cast<PopupText*>(h->find(PopupText::NAME));
    ASSERT_NE(told, nullptr) << "the title tells the player";
    EXPECT_EQ(told->popupString, BackEnd::SAVE_RESTORED_TEXT);

    // The next save puts a sound file in place; the run after reads it.
    ASSERT_TRUE(GlobalVars::backEnd->doSaveGameDataObject());
    restart();
    EXPECT_TRUE(GlobalVars::saveGameObject->saveGameAUsed);
    EXPECT_TRUE(std::filesystem::exists(h->storageDir() / "data" / "brassmoor-crusader-vantor" /
                                        GlobalVars::gameName));
}

// A write stopped midway leaves its temporary file; the next start removes
// those of our own naming that are older than itself, and nothing else.
TEST_F(AcrossRestarts, TheNextStartRemovesTheTemporaryFilesOfInterruptedWrites) {
    toTitle();
    ASSERT_TRUE(GlobalVars::backEnd->doSaveGameDataObject(true));
    const std::string save = GlobalVars::gameName, settings = BackEnd::settingsStoreName() + ".json";
    // The age and the expected outcome are separate because age alone does not decide: the old
    // notes file stays.
    struct Planted {
        std::string folder, name;
        bool old, removed;
    };
    // To be removed, a file must be old and named with a leading dot, the save's or settings'
    // name, .tmp- and six letters or digits. Each row that stays breaks at least one of these: abc
    // is too short, ab_cd1 has an underscore, and .tmp-abcdef names no file of the game.
    const std::vector<Planted> planted = {
        {"data", "." + save + ".tmp-a1B2c3", true, true},
        {"config", "." + settings + ".tmp-Zz9x8Y", true, true},
        {"data", "." + save + ".tmp-NEWer1", false, false}, // a write of a game running now
        {"data", "notes.tmp-abcdef", true, false},
        {"data", ".tmp-abcdef", true, false},
        {"data", "." + save + ".tmp-abc", true, false},
        {"data", "." + save + ".tmp-ab_cd1", true, false},
        {"config", settings + ".bak", true, false},
    };
    // The environment is read at each call, so the path follows the directories in force at that
    // moment.
    auto where = [](const Planted& p) {
        return std::filesystem::path(std::getenv(p.folder == "data" ? "XDG_DATA_HOME" : "XDG_CONFIG_HOME")) /
               "brassmoor-crusader-vantor" / p.name;
    };

    // The steps of restart are written out here because files must be planted between the restore
    // and the start.
    device.keep(*h);
    h.reset();
    // Set up before the boot, since the lines it must catch are written during the start.
    LogLines log;
    testsupport::GameHarness::Options o;
    // Planted as the device comes back, before the game starts.
    o.boot = [&, restore = device.restore()](platform::App& app) {
        // The restore goes first so that the folders are there: an ofstream creates files but no
        // directories.
        restore(app);
        const auto hourAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
        for (const auto& p : planted) {
            // The stream is a temporary and closes at the end of this statement, so no later write
            // can undo the time set next.
            std::ofstream(where(p)) << "half a chronicle";
            if (p.old) std::filesystem::last_write_time(where(p), hourAgo);
        }
    };
    boot(o);
    ASSERT_TRUE(runUntil([] { return GlobalVars::gamePortal && GlobalVars::gamePortal->setUpDone(); }));
    for (const auto& p : planted)
        EXPECT_EQ(std::filesystem::exists(where(p)), !p.removed) << p.folder << "/" << p.name;
    // One planted file goes from data and one from config, hence two lines.
    int told = 0;
    for (const auto& [level, line] : log.lines)
        if (line.find("temporary file that interrupted writes left") != std::string::npos) ++told;
    EXPECT_EQ(told, 2) << "a log line for each folder";
    // Only the folder and the name matter to where; the two flags are fillers.
    EXPECT_TRUE(std::filesystem::exists(where({"data", save, false, false}))) << "the save itself stays";
}

} // namespace
