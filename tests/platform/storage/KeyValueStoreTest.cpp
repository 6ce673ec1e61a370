/*
 * Checks that settings survive the trip through a JSON file and that a damaged, missing or refused
 * file never costs more than it must. Values are set in memory, flush() writes them, and opening
 * the store again reads the file, so the tests compare a fresh store with the one that wrote.
 * Three files matter: the store, the backup that a later flush makes of the previous content, and
 * the .corrupt copy of damaged content. Faults are brought about by writing bad text or by the
 * read and write hooks of Storage.
 */
#include "platform/storage/Storage.h"

#include "TempFolder.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using platform::KeyValueStore;
using platform::Storage;
using platform::StoreValue;
namespace fs = std::filesystem;

namespace {

// The folder is declared before the storage because members are built in that order and the
// storage takes its paths from it.
class SettingsStore : public ::testing::Test {
protected:
    TempFolder tmp;
    Storage storage{tmp.path() / "data", tmp.path() / "config"};
    // Has to match the name given to openStore in reopen(), as tests damage and inspect this file
    // directly.
    fs::path storeFile() const { return tmp.path() / "config" / "GameSettings.json"; }

    KeyValueStore reopen() { return storage.openStore("GameSettings"); }
};

} // namespace

TEST_F(SettingsStore, IntAndRealOfTheSameValueStayDistinctAcrossAReopen) {
    KeyValueStore store = reopen();
    store.set("particlesMax", 1);
    store.set("soundVolume", 1.0);
    store.set("soundOn", true);
    ASSERT_TRUE(store.flush());

    KeyValueStore again = reopen();
    EXPECT_EQ(again.getInt("particlesMax"), 1);
    // The getters do not convert: an int 1 is absent as a real, a real 1.0 is absent as an int,
    // and true is not an int either. The file must therefore keep 1 and 1.0 apart.
    EXPECT_FALSE(again.getReal("particlesMax").has_value());
    EXPECT_EQ(again.getReal("soundVolume"), 1.0);
    EXPECT_FALSE(again.getInt("soundVolume").has_value());
    EXPECT_EQ(again.getBool("soundOn"), true);
    EXPECT_FALSE(again.getInt("soundOn").has_value());
}

TEST_F(SettingsStore, EveryKindOfValueComesBackAsItWent) {
    // Picked for the edges: both int32 limits, whole numbers held as reals, the smallest positive
    // double (5e-324), text that looks like a number, quotes, a newline and non-ASCII bytes, and
    // empty and nested lists.
    const std::vector<std::pair<std::string, StoreValue>> table = {
        {"zero", 0},
        {"negative", -7},
        {"intMin", std::numeric_limits<std::int32_t>::min()},
        {"intMax", std::numeric_limits<std::int32_t>::max()},
        {"half", 0.5},
        {"realZero", 0.0},
        {"negativeReal", -3.0},
        {"huge", 1e300},
        {"tiny", 5e-324},
        {"false", false},
        {"empty", ""},
        {"text", "Sir \"Aldric\" of Vantor\n\xC3\xA9t\xC3\xA9"},
        {"digits", "42"},
        {"noList", StoreValue::List{}},
        {"achievements",
         StoreValue::List{"firstBlood", 3, 2.5, true, StoreValue::List{1, StoreValue::List{}}}},
    };
    KeyValueStore store = reopen();
    for (const auto& [k, v] : table)
        store.set(k, v);
    ASSERT_TRUE(store.flush());

    KeyValueStore again = reopen();
    for (const auto& [k, v] : table) {
        auto got = again.get(k);
        ASSERT_TRUE(got.has_value()) << k;
        // Checked apart from the value, so a real 0.0 that came back as an int 0 would be named as
        // a change of type.
        EXPECT_EQ(got->type(), v.type()) << k;
        EXPECT_TRUE(*got == v) << k;
    }
    // Keys keep the order in which they were first set.
    std::vector<std::string> order;
    for (const auto& e : table)
        order.push_back(e.first);
    // The table is not in alphabetical order, so a store that sorted its keys would fail here.
    EXPECT_EQ(again.keys(), order);
}

TEST_F(SettingsStore, MissingStoreAndMissingKeysReadAsAbsent) {
    KeyValueStore store = reopen();
    EXPECT_TRUE(store.keys().empty());
    EXPECT_FALSE(store.get("particlesMax").has_value());
    store.set("musicOn", false);
    ASSERT_TRUE(store.flush());

    KeyValueStore again = reopen();
    EXPECT_FALSE(again.contains("particlesMax"));
    EXPECT_FALSE(again.getBool("soundOn").has_value());
    EXPECT_EQ(again.getBool("musicOn"), false);
    // A key that holds another type reads as absent, just like a key that is missing.
    EXPECT_FALSE(again.getText("musicOn").has_value());
}

// The type of a key may change from one set to the next, here from int to text. Comparing the
// whole key list shows that the second set added no duplicate and that b is gone from the file as
// well.
TEST_F(SettingsStore, SettingAgainReplacesInPlaceAndRemoveForgets) {
    KeyValueStore store = reopen();
    store.set("a", 1);
    store.set("b", 2);
    store.set("a", "now text");
    store.remove("b");
    ASSERT_TRUE(store.flush());

    KeyValueStore again = reopen();
    EXPECT_EQ(again.keys(), std::vector<std::string>{"a"});
    EXPECT_EQ(again.getText("a"), "now text");
}

TEST_F(SettingsStore, DamagedStoreIsSetAsideAndTheGameStartsFromDefaults) {
    // Text cut short, an empty file, valid JSON whose top level is not an object, and bytes that
    // are not text at all.
    for (const std::string damaged :
         {"{\"soundOn\": tru", "", "[1, 2, 3]", "\"just text\"", "\xFF\xFE garbage"}) {
        fs::create_directories(storeFile().parent_path());
        writeText(storeFile(), damaged);

        KeyValueStore store = reopen();
        EXPECT_TRUE(store.keys().empty()) << damaged;
        EXPECT_FALSE(fs::exists(storeFile())) << damaged;
        // Appends to the full name, giving GameSettings.json.corrupt. Each round expects its own
        // text there, so an older copy has to be replaced.
        EXPECT_EQ(readText(fs::path(storeFile()) += ".corrupt"), damaged);

        // The defaults then written are a fresh, good store.
        store.set("particlesMax", 200);
        // One flush a round leaves no backup. A second would make one, and the next round would
        // then read its values instead of starting empty.
        ASSERT_TRUE(store.flush());
        EXPECT_EQ(reopen().getInt("particlesMax"), 200);
    }
}

TEST_F(SettingsStore, KeysWithoutAUsableValueReadAsAbsentAndTheRestIsKept) {
    fs::create_directories(storeFile().parent_path());
    // 4294967296 is 2 to the power 32, beyond a 32-bit int. A list with a single null in it is
    // dropped as a whole, not shortened.
    writeText(storeFile(), R"({"soundOn": true, "nothing": null, "nested": {"a": 1}, "tooBig": 4294967296,
                               "badList": [1, null], "mapStyle": 3})");
    KeyValueStore store = reopen();
    EXPECT_EQ(store.keys(), (std::vector<std::string>{"soundOn", "mapStyle"}));
    EXPECT_EQ(store.getInt("mapStyle"), 3);
    // The file still parses, so it stays in place, unlike one that is damaged throughout.
    EXPECT_TRUE(fs::exists(storeFile()));
    // The reader can tell such a key from one that is not there.
    for (const char* key : {"nothing", "nested", "tooBig", "badList"})
        EXPECT_TRUE(store.heldUnusable(key)) << key;
    // False has two meanings here: soundOn has a usable value, and voiceOn is not in the file.
    EXPECT_FALSE(store.heldUnusable("soundOn"));
    EXPECT_FALSE(store.heldUnusable("voiceOn"));

    // A copy of the file as it was is kept before anything writes over it.
    const std::string original = readText(storeFile());
    store.keepDamagedCopy("unusable nothing");
    // This and the next check show a copy and not a move: both files hold the original text.
    EXPECT_EQ(readText(fs::path(storeFile()) += ".corrupt"), original);
    EXPECT_EQ(readText(storeFile()), original);
}

TEST_F(SettingsStore, ADamagedOrMissingStoreIsReadFromTheBackupOfTheLastWrite) {
    const std::pair<const char*, const char*> cases[] = {
        {"cut short", "{\"maxChapter\": 9, \"tur"},
        {"not an object", "[9]"},
        {"missing", nullptr},
    };
    for (const auto& [what, damaged] : cases) {
        SCOPED_TRACE(what);
        // Clears the backup and .corrupt files of the case before, which would otherwise be
        // mistaken for results of this one.
        fs::remove_all(storeFile().parent_path());
        KeyValueStore store = reopen();
        store.set("maxChapter", 3);
        ASSERT_TRUE(store.flush());
        // The second flush is what creates the backup: the store now holds 4 and the backup the
        // earlier 3. Once the store is damaged, 3 is the value that comes back and 4 is lost.
        store.set("maxChapter", 4);
        ASSERT_TRUE(store.flush());
        if (damaged)
            writeText(storeFile(), damaged);
        else
            fs::remove(storeFile());

        KeyValueStore again = reopen();
        EXPECT_TRUE(again.fromBackup());
        // Damaged or missing is not the same as unreadable: such a store may be written again, as
        // the flush below shows.
        EXPECT_FALSE(again.unreadable());
        EXPECT_EQ(again.getInt("maxChapter"), 3);
        if (damaged) {
            EXPECT_EQ(readText(fs::path(storeFile()) += ".corrupt"), damaged);
        }

        // The next write puts a sound file in place; the backup stays.
        again.set("maxChapter", 5);
        ASSERT_TRUE(again.flush());
        EXPECT_EQ(reopen().getInt("maxChapter"), 5);
        EXPECT_FALSE(reopen().fromBackup());
        // The backup must still hold 3. Had this flush backed up the file it replaced, the damaged
        // text would have taken the place of the last good values.
        EXPECT_NE(readText(platform::backupOf(storeFile())).find("3"), std::string::npos);
    }

    // Both damaged: an empty store.
    writeText(storeFile(), "{");
    // With no usable backup either, the store opens empty and does not claim to come from one.
    writeText(platform::backupOf(storeFile()), "}");
    KeyValueStore none = reopen();
    EXPECT_TRUE(none.keys().empty());
    EXPECT_FALSE(none.fromBackup());
}

// As root permission bits stop no read, so the read hook refuses in their place.
TEST_F(SettingsStore, AStoreTheSystemRefusesToReadIsNeverWrittenOver) {
    // Two flushes again, so the store holds 7 and the backup 3, and the value read later tells
    // which file it came from.
    KeyValueStore store = reopen();
    store.set("maxChapter", 3);
    ASSERT_TRUE(store.flush());
    store.set("maxChapter", 7);
    ASSERT_TRUE(store.flush());
    const std::string before = readText(storeFile());

    // Refuses the store file alone; the empty error code lets other files, the backup among them,
    // be read.
    storage.setReadFaultHook([&](const fs::path& file) {
        return file == storeFile() ? std::make_error_code(std::errc::permission_denied) : std::error_code();
    });
    KeyValueStore refused = reopen();
    EXPECT_TRUE(refused.unreadable());
    EXPECT_EQ(refused.getInt("maxChapter"), 3) << "the backup stands in for this run";
    refused.set("maxChapter", 1);
    EXPECT_FALSE(refused.flush());
    EXPECT_EQ(readText(storeFile()), before);

    // Once it reads again, it is written as before.
    storage.setReadFaultHook({});
    KeyValueStore readable = reopen();
    // 7, and neither the 3 of the backup nor the 1 that could not be flushed.
    EXPECT_EQ(readable.getInt("maxChapter"), 7);
    readable.set("maxChapter", 8);
    EXPECT_TRUE(readable.flush());
}

// JSON has no notation for infinity or NaN. Such values must not make the flush fail or spoil the
// file for the other keys. 0.25 is exact in binary, so plain equality is enough.
TEST_F(SettingsStore, RealsThatJsonCannotHoldReadBackAsAbsent) {
    KeyValueStore store = reopen();
    store.set("inf", std::numeric_limits<double>::infinity());
    store.set("nan", std::nan(""));
    store.set("fine", 0.25);
    ASSERT_TRUE(store.flush());
    KeyValueStore again = reopen();
    EXPECT_FALSE(again.contains("inf"));
    EXPECT_FALSE(again.contains("nan"));
    EXPECT_EQ(again.getReal("fine"), 0.25);
}

TEST_F(SettingsStore, FailedFlushReportsFailureAndKeepsTheOldStore) {
    KeyValueStore store = reopen();
    store.set("maxChapter", 3);
    ASSERT_TRUE(store.flush());

    // Returning true for any path makes every write fail, while reading goes on, so the next open
    // still finds the store.
    storage.setWriteFaultHook([](const fs::path&) { return true; });
    KeyValueStore failing = reopen();
    failing.set("maxChapter", 8);
    EXPECT_FALSE(failing.flush());

    // There was only one good flush and so no backup: the 3 comes from the store file itself,
    // which the failed write left alone.
    EXPECT_EQ(reopen().getInt("maxChapter"), 3);
}
