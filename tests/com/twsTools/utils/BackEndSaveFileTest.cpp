/*
 * Checks how BackEnd writes the save record to disk and reads it back. A campaign is first stored
 * in a slot of the record in GlobalVars; doSaveGameDataObject then encodes the record, wraps it
 * with its id and writes the file. A new BackEnd, made by start(), plays the next run of the
 * program and loads what it finds. Between those steps the tests damage the file, its backup or
 * the access to them. The record, the current menu and the back end are global, so the fixture
 * resets them around each test.
 */
#include <gtest/gtest.h>

#include "../../../../fuzz/ByteMutations.h"
#include "../../../../fuzz/SaveRecordCheck.h"
#include "com/game/GlobalVars.h"
#include "com/game/menu/BaseMenu.h"
#include "com/game/misc/GameModes.h"
#include "com/game/tomes/CharacterTypes.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SaveGameObject.h"
#include "com/twsTools/utils/BackEnd.h"
#include "com/twsTools/utils/Base64.h"
#include "platform/amf3/Decoder.h"
#include "platform/amf3/Encoder.h"
#include "platform/runtime/Log.h"
#include "support/GameHarness.h"
#include "support/ObjectIdentity.h"
#include "support/TestPaths.h"

#include <any>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>

namespace {

using platform::amf3::Bytes;
using platform::amf3::Value;
namespace fs = std::filesystem;

// Set as GlobalVars::currentMenu, it catches the texts meant for the player so that a test can
// compare them.
class RecordingMenu : public BaseMenu {
public:
    std::vector<std::string> popups;
    void addPopupText(const std::string& text, int kind, int yOffset, bool permanent) override {
        (void)kind, (void)yOffset, (void)permanent;
        popups.push_back(text);
    }
};

// Keeps the warnings and the load results that the back end reports, for the tests to compare.
// Both lists keep growing, so a test clears them before the step it looks at.
class SaveFile : public ::testing::Test {
protected:
    testsupport::GameHarness h;
    std::shared_ptr<BackEnd> backEnd;
    std::vector<bool> loadEvents;
    std::vector<std::pair<platform::LogLevel, std::string>> logLines;

    // The log sink goes in before start(), so warnings from the load at start-up are caught too.
    // Lines below Warn are dropped, which makes an empty list mean that nothing went wrong.
    void SetUp() override {
        GlobalVars::resetForNewRun();
        platform::setLogSink([this](platform::LogLevel level, const std::string& line) {
            if (level >= platform::LogLevel::Warn) logLines.emplace_back(level, line);
        });
        h.stage().addEventListener(BackEnd::LOAD_FINISHED, [this](platform::Event& e) {
            loadEvents.push_back(std::any_cast<bool>(e.data()));
        });
        start();
    }
    void TearDown() override {
        GlobalVars::resetForNewRun();
        // The sink holds a pointer to this fixture, so it has to go before the fixture does.
        platform::setLogSink({});
    }

    // A run of the program: a new back end, in the display tree, published.
    void start(platform::Storage storage = platform::Storage()) {
        // Slots held in memory do not outlive this call: afterwards the record shows what the new
        // back end could load. The default argument is a new Storage, so fault hooks set for one
        // run do not reach the next.
        if (backEnd) backEnd->removeFromParent(true);
        backEnd = std::make_shared<BackEnd>(std::move(storage));
        h.stage().addChild(backEnd);
        GlobalVars::backEnd = backEnd;
    }

    // Looks the record up at each call, as a load may put another object in its place. Do not keep
    // the reference across start().
    static SaveGameObject& record() { return *GlobalVars::saveGameObject; }

    // A campaign stored in `slot`, in the given chapter and mission.
    static void storeCampaign(int slot, int chapter, int mission) {
        // The slot is filled from the record's current fields, so they are set first. This changes
        // memory only; the disk is untouched until a save.
        record().currentChapter = chapter;
        record().currentMission = mission;
        record().saveDataToArray(slot);
    }

    fs::path saveFile() const {
        return h.storageDir() / "data" / "brassmoor-crusader-vantor" / GlobalVars::gameName;
    }
    // Adds the suffix to the whole file name. The path operator / would make it a file inside a
    // folder instead.
    fs::path backupFile() const { return saveFile().string() + ".bak"; }
    static Bytes bytesOf(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    Bytes fileBytes() const { return bytesOf(saveFile()); }
    void writeFile(const Bytes& bytes) const {
        // A test may write its file before any save has made the folder.
        fs::create_directories(saveFile().parent_path());
        // The stream is a temporary, so the file is closed and complete when the statement ends.
        std::ofstream(saveFile(), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // Builds a save file by hand in the layout that the back end writes: the payload as AMF3, then
    // as Base64 text, inside an outer AMF3 array with the id. It takes payloads that the game
    // would never store, such as a bare number.
    static Bytes fileOf(const Value& payload, std::int32_t id) {
        Value file = Value::newArray();
        file.asArray().set("saveGameDataObjectEncoded", Base64::encode(platform::amf3::encode(payload)));
        file.asArray().set("gameDataID", id);
        return platform::amf3::encode(file);
    }
    // Slots count from 1; a number other than 1 or 2 reads slot C.
    static bool used(int slot) {
        const SaveGameObject& r = record();
        return slot == 1 ? r.saveGameAUsed : slot == 2 ? r.saveGameBUsed : r.saveGameCUsed;
    }
};

TEST_F(SaveFile, theFileHoldsTheEncodedRecordBesideItsId) {
    storeCampaign(1, 3, 2);
    ASSERT_TRUE(backEnd->doSaveGameDataObject());

    const Value file = platform::amf3::decode(fileBytes()).value;
    ASSERT_TRUE(file.is(Value::Type::Array));
    // Both entries are stored by name, so the array's numbered part stays empty.
    EXPECT_TRUE(file.asArray().dense.empty());
    const auto& entries = file.asArray().associative;
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].first, "saveGameDataObjectEncoded");
    EXPECT_EQ(entries[1].first, "gameDataID");
    EXPECT_EQ(entries[1].second, Value(record().gameDataID));

    // The back end keeps the encoded record in memory too, and it must match what went into the
    // file.
    EXPECT_EQ(Base64::decode(entries[0].second.asString()), backEnd->SavedGameDataObjectByteArray);
    EXPECT_EQ(backEnd->SavedGameDataObjectByteArray, platform::amf3::encode(record().toValue()));
    const Value stored = platform::amf3::decode(backEnd->SavedGameDataObjectByteArray).value;
    EXPECT_EQ(stored.asObject().className, "");
    EXPECT_EQ(stored, record().toValue());
}

TEST_F(SaveFile, aSavedFileDecodesAndEncodesToTheSameBytes) {
    storeCampaign(1, 3, 2);
    storeCampaign(3, 7, 5);
    ASSERT_TRUE(backEnd->doSaveGameDataObject());
    const Bytes written = fileBytes();
    // A copy, because start() below replaces the back end that holds the original.
    const Bytes payload = backEnd->SavedGameDataObjectByteArray;

    EXPECT_EQ(platform::amf3::encode(platform::amf3::decode(written).value), written);
    EXPECT_EQ(platform::amf3::encode(platform::amf3::decode(payload).value), payload);

    // The next run reads the same record back and writes the same slots.
    const Value before = platform::amf3::decode(payload).value;
    start();
    EXPECT_EQ(backEnd->SavedGameDataObjectByteArray, payload);
    EXPECT_TRUE(used(1) && !used(2) && used(3));
    EXPECT_EQ(record().saveGameAText, "Chapter 3, Mission 2");
    EXPECT_EQ(record().saveGameCText, "Chapter 7, Mission 5");
    ASSERT_TRUE(backEnd->doSaveGameDataObject());
    const Value after = platform::amf3::decode(backEnd->SavedGameDataObjectByteArray).value;
    // After the second save only the three slots are compared, so other fields of the record are
    // free to differ.
    for (const char* slot : {"saveGameArrayA", "saveGameArrayB", "saveGameArrayC"})
        EXPECT_EQ(platform::amf3::encode(*after.get(slot)), platform::amf3::encode(*before.get(slot)))
            << slot;
}

TEST_F(SaveFile, onlyACampaignIsSavedUnlessASlotWasDeleted) {
    for (int mode : {GameModes::QUICK_BATTLE, GameModes::SURVIVAL, GameModes::CONQUER_THE_REALM}) {
        record().gameMode = mode;
        EXPECT_FALSE(backEnd->doSaveGameDataObject()) << mode;
        EXPECT_FALSE(fs::exists(saveFile())) << mode;
    }
    // The mode is still the last one from the loop, so it is the argument alone that lets this
    // save through.
    EXPECT_TRUE(backEnd->doSaveGameDataObject(true));
    EXPECT_TRUE(fs::exists(saveFile()));
}

TEST_F(SaveFile, aRunningGameTakesThePlayersLeaderIntoTheCurrentSlot) {
    auto game = std::make_shared<GameDataObject>();
    game->myCaptainObject = std::make_shared<SailorObject>(3, CharacterTypes::CAPTAIN);
    game->myCaptainObject->characterLevel = 9;
    GlobalVars::gameDataObject = game;
    // No campaign is stored by hand here: the save itself fills the slot with this number from the
    // running game, so the level 9 must turn up in slot B.
    GlobalVars::currentSaveGameNum = 2;
    ASSERT_TRUE(backEnd->doSaveGameDataObject());

    start();
    ASSERT_TRUE(used(2));
    EXPECT_EQ(std::get<int>(record().saveGameArrayB[SaveGameObject::ENTRY_CAPTAIN_LEVEL]), 9);
}

TEST_F(SaveFile, placeholderAndDamagedSlotsReadAsEmpty) {
    storeCampaign(1, 2, 1);
    storeCampaign(2, 4, 4);
    storeCampaign(3, 5, 6);
    // One text in place of the full list of entries marks a slot as unused.
    record().saveGameArrayB = {std::string("Unused")};
    // Taken before slot C is damaged, so the damage reaches the file and not the record in memory.
    Value stored = record().toValue();
    // Slot C's chapter is no number: the slot is damaged.
    stored.asObject().get("saveGameArrayC")->asArray().dense[SaveGameObject::ENTRY_CHAPTER] = "five";
    writeFile(fileOf(stored, 123456));

    start();
    EXPECT_TRUE(used(1));
    EXPECT_FALSE(used(2));
    EXPECT_FALSE(used(3));
    // The damaged slot is replaced by the placeholder, while slot A of the same file still loads:
    // one bad slot does not cost the others.
    EXPECT_EQ(record().saveGameArrayC, SaveSlotArray{std::string("Unused Save")});
    EXPECT_FALSE(logLines.empty());
}

TEST_F(SaveFile, loadingASlotRestoresItsCampaignOnlyWhenLoadingFromASave) {
    storeCampaign(2, 6, 3);
    ASSERT_TRUE(backEnd->doSaveGameDataObject());
    start();
    // Set to 0 so that a campaign restored too early would show below.
    GlobalVars::currentSaveGameNum = 0;
    loadEvents.clear();

    EXPECT_TRUE(backEnd->loadGameDataObject(2));
    EXPECT_EQ(loadEvents, std::vector<bool>{true});
    EXPECT_TRUE(used(2));
    EXPECT_EQ(GlobalVars::currentSaveGameNum, 0); // only the summaries

    // With this flag the load also makes the slot the current game: its number, chapter and
    // mission, and the highest chapter reached.
    GlobalVars::loadingFromSavedGame = true;
    EXPECT_TRUE(backEnd->loadGameDataObject(2));
    EXPECT_EQ(GlobalVars::currentSaveGameNum, 2);
    EXPECT_EQ(record().currentChapter, 6);
    EXPECT_EQ(record().currentMission, 3);
    EXPECT_EQ(GlobalVars::maxChapter, 6);

    // An empty slot has no campaign to give.
    EXPECT_FALSE(backEnd->loadGameDataObject(1));
    EXPECT_EQ(loadEvents, (std::vector<bool>{true, true, false}));
}

TEST_F(SaveFile, withoutAFileTheLoadReportsFalse) {
    EXPECT_FALSE(backEnd->loadGameDataObject());
    // The event is sent even when there is nothing to load, so a listener that waits for it gets
    // its answer.
    EXPECT_EQ(loadEvents, std::vector<bool>{false});
    EXPECT_FALSE(used(1) || used(2) || used(3));
}

// Damaged files of every kind: the slots in memory stay as they were, the
// file is kept aside, and the next save neither fails nor touches it.
TEST_F(SaveFile, anUnreadableFileIsSetAsideAndTheSlotsStayAsTheyWere) {
    storeCampaign(1, 3, 2);
    ASSERT_TRUE(backEnd->doSaveGameDataObject());
    const Bytes good = fileBytes();
    // Taken from a good file, so in the two cases about the id the id is the only fault.
    const std::string payload =
        Value(platform::amf3::decode(good).value).get("saveGameDataObjectEncoded")->asString();

    Value noId = Value::newArray();
    noId.asArray().set("saveGameDataObjectEncoded", payload);
    Value textId = Value::newArray();
    textId.asArray().set("saveGameDataObjectEncoded", payload);
    // The digits of a valid id, but stored as text, which must be refused.
    textId.asArray().set("gameDataID", "123456");
    Value notBase64 = Value::newArray();
    notBase64.asArray().set("saveGameDataObjectEncoded", "!!!!");
    notBase64.asArray().set("gameDataID", 123456);

    const std::pair<const char*, Bytes> cases[] = {
        {"truncated in the middle", Bytes(good.begin(), good.begin() + static_cast<long>(good.size() / 2))},
        {"cut by one byte", Bytes(good.begin(), good.end() - 1)},
        {"not AMF3 at all", Bytes{'h', 'e', 'l', 'l', 'o'}},
        {"empty", Bytes{}},
        {"no id", platform::amf3::encode(noId)},
        {"an id that is text", platform::amf3::encode(textId)},
        {"a payload that is no record", platform::amf3::encode(notBase64)},
        {"a record that is a number", fileOf(Value(7), 123456)},
    };
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        writeFile(bytes);
        loadEvents.clear();
        logLines.clear();
        // A new record could land at the address of the old one, which a plain pointer would not
        // notice. A weak_ptr would have expired by then.
        const std::weak_ptr<SaveGameObject> before = GlobalVars::saveGameObject;

        EXPECT_FALSE(backEnd->loadGameDataObject());
        EXPECT_EQ(loadEvents, std::vector<bool>{false});
        EXPECT_TRUE(isSameObject(before, GlobalVars::saveGameObject.get())) << "the record in memory stays";
        // Slot A still has its full list of entries and was not swapped for the one-entry
        // placeholder.
        EXPECT_EQ(record().saveGameArrayA.size(), std::size_t{SaveGameObject::SLOT_ENTRIES});
        EXPECT_FALSE(logLines.empty());
        EXPECT_FALSE(fs::exists(saveFile()));
        std::ifstream aside(saveFile().string() + ".corrupt", std::ios::binary);
        // The bytes are kept exactly. The name is the same for each case, so a later damaged file
        // has to replace the one set aside before it.
        EXPECT_EQ(Bytes((std::istreambuf_iterator<char>(aside)), std::istreambuf_iterator<char>()), bytes);

        // Each save in this test runs while no save file is in place, so no backup arises that a
        // later load could fall back on.
        EXPECT_TRUE(backEnd->doSaveGameDataObject());
        EXPECT_TRUE(fs::exists(saveFile()));
    }
}

TEST_F(SaveFile, aDamagedFileAtStartUpLeavesTheSlotsEmpty) {
    writeFile(Bytes{0x09, 0x01, 0x01}); // an array cut short
    start();
    EXPECT_FALSE(used(1) || used(2) || used(3));
    EXPECT_TRUE(fs::exists(saveFile().string() + ".corrupt"));
}

// Two saves: the file holds slots A and C, its backup slot A alone.
class SaveFileWithBackup : public SaveFile {
protected:
    void saveTwice() {
        // Clears the save, its backup and any file set aside by the case before. The start() after
        // it then finds nothing and begins with empty slots, so only slot A goes into the first
        // save.
        fs::remove_all(saveFile().parent_path());
        start();
        storeCampaign(1, 3, 2);
        ASSERT_TRUE(backEnd->doSaveGameDataObject());
        // The second save keeps the earlier file as the backup, so slot C tells the two apart:
        // used means that the file was read, unused means that the backup was.
        storeCampaign(3, 7, 5);
        ASSERT_TRUE(backEnd->doSaveGameDataObject());
        ASSERT_TRUE(fs::exists(backupFile()));
    }
    static bool onlyTheBackupsSlots() { return used(1) && !used(2) && !used(3); }
};

TEST_F(SaveFileWithBackup, aDamagedOrMissingFileGivesWayToItsSoundBackup) {
    // An empty optional stands for a file that is deleted instead of damaged.
    const std::pair<const char*, std::optional<Bytes>> cases[] = {
        {"cut short", Bytes{0x09, 0x01, 0x01}},
        {"not AMF3 at all", Bytes{'h', 'e', 'l', 'l', 'o'}},
        {"gone", std::nullopt},
    };
    for (const auto& [what, damaged] : cases) {
        SCOPED_TRACE(what);
        saveTwice();
        if (damaged)
            writeFile(*damaged);
        else
            fs::remove(saveFile());
        // Dropped here so that the warning checked below can only come from the next start().
        logLines.clear();

        start();
        EXPECT_TRUE(onlyTheBackupsSlots());
        EXPECT_EQ(record().saveGameAText, "Chapter 3, Mission 2");
        EXPECT_FALSE(logLines.empty());
        // A damaged file is kept aside and the player is told of the restore. A missing one is
        // restored from the backup too, but only the log mentions it.
        if (damaged) {
            EXPECT_EQ(bytesOf(saveFile().string() + ".corrupt"), *damaged);
            EXPECT_EQ(backEnd->takeTitleNotices(), std::vector<std::string>{BackEnd::SAVE_RESTORED_TEXT});
        } else {
            EXPECT_TRUE(backEnd->takeTitleNotices().empty());
        }

        // The next save writes a sound file again, and the backup stays sound.
        const Bytes backup = bytesOf(backupFile());
        storeCampaign(2, 5, 1);
        ASSERT_TRUE(backEnd->doSaveGameDataObject());
        EXPECT_EQ(bytesOf(backupFile()), backup);
        start();
        // Slot A came from the backup and slot B from the save after it; slot C was only in the
        // lost file.
        EXPECT_TRUE(used(1) && used(2) && !used(3));
        EXPECT_TRUE(backEnd->takeTitleNotices().empty());
    }
}

TEST_F(SaveFileWithBackup, onlyWhenBothAreDamagedDoTheSlotsStartEmpty) {
    saveTwice();
    writeFile(Bytes{0x09, 0x01, 0x01});
    // The backup fails to decode as well, so nothing is left to restore and the notice is the one
    // for a lost save.
    std::ofstream(backupFile()) << "torn";
    start();
    EXPECT_FALSE(used(1) || used(2) || used(3));
    EXPECT_EQ(backEnd->takeTitleNotices(), std::vector<std::string>{BackEnd::SAVE_LOST_TEXT});
}

// A save the system will not let us read (the read hook answers "permission
// denied", as the folder of another owner would for anyone but root) is left
// as it is: no save writes over it, and the title tells the player once.
TEST_F(SaveFileWithBackup, anUnreadableFileIsNeverWrittenOverAndThePlayerIsTold) {
    // Refusing the folder blocks the file and its backup alike. Refusing only the file leaves the
    // backup readable, so its slots are shown, but saving stays blocked in both cases.
    const std::pair<const char*, std::function<bool(const fs::path&)>> cases[] = {
        {"the data folder", [&](const fs::path& p) { return p.parent_path() == saveFile().parent_path(); }},
        {"the file alone", [&](const fs::path& p) { return p == saveFile(); }},
    };
    for (const auto& [what, refuses] : cases) {
        SCOPED_TRACE(what);
        saveTwice();
        // Reads the file directly and not through Storage, so the same check still works below
        // while the hook refuses reads.
        const Bytes before = fileBytes();
        platform::Storage refusing;
        refusing.setReadFaultHook([refuses](const fs::path& p) {
            return refuses(p) ? std::make_error_code(std::errc::permission_denied) : std::error_code();
        });
        logLines.clear();
        start(refusing);
        const bool backupRead = std::string(what) == "the file alone";
        EXPECT_EQ(onlyTheBackupsSlots(), backupRead);
        if (!backupRead) {
            EXPECT_FALSE(used(1) || used(2) || used(3));
        }
        ASSERT_FALSE(logLines.empty());
        // The first warning has to carry the system's own reason.
        EXPECT_NE(logLines.front().second.find("Permission denied"), std::string::npos);
        EXPECT_EQ(backEnd->takeTitleNotices(), std::vector<std::string>{BackEnd::SAVE_UNREADABLE_TEXT});

        auto menu = std::make_shared<RecordingMenu>();
        GlobalVars::currentMenu = menu;
        storeCampaign(2, 8, 1);
        EXPECT_FALSE(backEnd->doSaveGameDataObject());
        // The argument that lets a save through in other modes does not lift this block.
        EXPECT_TRUE(backEnd->doSaveGameDataObject(true) == false);
        EXPECT_EQ(fileBytes(), before);
        EXPECT_EQ(menu->popups.front(), BackEnd::SAVE_FAILED_TEXT);
        // This load meets the same refusal again, and must not add a second notice to the one
        // taken above.
        backEnd->loadGameDataObject();
        EXPECT_TRUE(backEnd->takeTitleNotices().empty()) << "told once";
        GlobalVars::currentMenu = nullptr;
    }
}

TEST_F(SaveFile, aFailedWriteKeepsTheFileAndTellsThePlayer) {
    storeCampaign(1, 3, 2);
    ASSERT_TRUE(backEnd->doSaveGameDataObject());
    const Bytes good = fileBytes();
    auto menu = std::make_shared<RecordingMenu>();
    GlobalVars::currentMenu = menu;

    // Matches the save file by its exact name, so writes to names with a suffix are not failed by
    // this hook.
    backEnd->storage().setWriteFaultHook(
        [](const fs::path& target) { return target.filename() == GlobalVars::gameName; });
    storeCampaign(2, 8, 1);
    logLines.clear();
    EXPECT_FALSE(backEnd->doSaveGameDataObject());

    // The record in memory already has slot B, but the file must still hold the last good save.
    EXPECT_EQ(fileBytes(), good);
    EXPECT_EQ(menu->popups, std::vector<std::string>{BackEnd::SAVE_FAILED_TEXT});
    EXPECT_FALSE(logLines.empty());
    // Gives the icon time to appear or to finish, as a failed save must not leave it on the
    // screen.
    h.advance(2000);
    EXPECT_EQ(h.find("saveGameIcon"), nullptr);

    start();
    EXPECT_TRUE(used(1));
    EXPECT_FALSE(used(2));
}

TEST_F(SaveFile, bytesAfterTheRecordAndLineBreaksInItsTextAreLetBe) {
    storeCampaign(1, 3, 2);
    Bytes payload = platform::amf3::encode(record().toValue());
    // Four bytes that belong to no record; the decoder has to stop at the record's end and ignore
    // them.
    payload.insert(payload.end(), {0xDE, 0xAD, 0xBE, 0xEF});
    std::string text = Base64::encode(payload);
    // Each inserted break takes up one place itself, so a step of 77 leaves lines of 76
    // characters: the breaks land at 76, 153, 230 and so on.
    for (std::size_t i = 76; i < text.size(); i += 77)
        text.insert(i, "\n");
    Value file = Value::newArray();
    file.asArray().set("saveGameDataObjectEncoded", text);
    file.asArray().set("gameDataID", 654321);
    writeFile(platform::amf3::encode(file));

    start();
    EXPECT_TRUE(used(1));
    EXPECT_EQ(record().saveGameAText, "Chapter 3, Mission 2");
}

// The save record as the game loads it, from files the game writes and a few
// thousand small changes to them: the fuzz target's check, seeded. With
// BRASSMOOR_SAVE_CORPUS set to a folder, the files are written there too (the
// fuzz target's seed corpus, fuzz/corpus/save, is those files).
TEST_F(SaveFile, savedFilesAndChangesToThemLoadOnlyWhatTheGameCanHold) {
    record().gameMode = GameModes::CAMPAIGN;
    std::vector<std::pair<std::string, Bytes>> seeds;
    // Keeps two seeds for each save, the whole file and the bare record inside it, since the check
    // takes either form.
    auto keep = [&](const std::string& name) {
        ASSERT_TRUE(backEnd->doSaveGameDataObject());
        seeds.emplace_back(name + ".save", fileBytes());
        seeds.emplace_back(name + ".record", backEnd->SavedGameDataObjectByteArray);
    };
    GlobalVars::currentSaveGameNum = 1;
    storeCampaign(1, 1, 1);
    keep("first-mission");
    record().missionIsOver = record().missionSucceeded = true;
    record().myCaptainLevel = 7;
    record().myCaptainXP = 2400;
    record().myCaptainAttack = 3;
    SpellRecord power;
    power.spellNumber = 5;
    power.spellLevel = 2;
    // The same spell twice, so the list has more than one entry to change.
    record().myCaptainSpellsArray = std::vector<SpellRecord>{power, power};
    storeCampaign(2, 4, 6);
    // Cleared before slot C is stored, so only slot B is filled while the mission counts as won.
    record().missionIsOver = record().missionSucceeded = false;
    storeCampaign(3, 9, 1);
    keep("three-slots-a-won-mission");
    for (int slot : {1, 2, 3})
        *record().slotArray(slot) = SaveSlotArray{std::string("Unused Save")};
    // Saved as after a deletion, with all three slots holding the placeholder. Only the whole file
    // is kept as a seed.
    ASSERT_TRUE(backEnd->doSaveGameDataObject(true));
    seeds.emplace_back("all-deleted.save", fileBytes());

    if (const char* dir = std::getenv("BRASSMOOR_SAVE_CORPUS")) {
        fs::create_directories(dir);
        for (const auto& [name, bytes] : seeds)
            std::ofstream(fs::path(dir) / name, std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()),
                       static_cast<std::streamsize>(bytes.size()));
    }
    const fs::path corpus = testsupport::sourceDir() / "fuzz/corpus/save";
    // The iterator throws if the folder is missing, so the test depends on the source tree being
    // there.
    for (const auto& e : fs::directory_iterator(corpus))
        seeds.emplace_back(e.path().filename().string(), bytesOf(e.path()));

    // A fixed start value makes the changes repeatable, as long as the seeds come in the same
    // number and order, for they all draw from this one generator.
    std::mt19937 rng(20261229);
    for (const auto& [name, seed] : seeds) {
        // The unchanged seed is checked first, so a failure here is not blamed on a change.
        ASSERT_TRUE(saveRecordHolds(seed.data(), seed.size())) << name;
        for (int i = 0; i < 300; ++i) {
            // Each round starts from a fresh copy, so a result carries only its own one to four
            // changes and not those of earlier rounds.
            Bytes b = seed;
            for (int steps = 1 + static_cast<int>(rng() % 4); steps > 0; --steps)
                mutateBytes(b, rng);
            ASSERT_TRUE(saveRecordHolds(b.data(), b.size())) << name << " changed, " << i;
        }
    }
}

} // namespace
