/*
 * Checks Storage against real folders on disk: where its default roots come from, how a write
 * replaces a file, and how a read tells a missing file from one that is there but cannot be read.
 * The StorageFiles fixture gives each of its tests a TempFolder with a Storage over it, and the
 * tests compare what Storage reports with what is really in the folder. Failures are provoked by
 * the write and read fault hooks, by a file or folder standing in the wrong place, and by
 * permission bits met in a child process. The environment is shared by the whole process, so the
 * test of the roots puts it back through SavedEnvironment.
 */
#include "platform/storage/Storage.h"

#include "TempFolder.h"

#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

using platform::FileBytes;
using platform::Storage;
namespace fs = std::filesystem;

namespace {

FileBytes bytesOf(const std::string& s) {
    return FileBytes(s.begin(), s.end());
}

class StorageFiles : public ::testing::Test {
protected:
    TempFolder tmp;
    // Must stay declared after tmp, whose path its initializer uses. Destruction runs the other
    // way, so storage is gone before the folder is removed.
    Storage storage{tmp.path() / "data", tmp.path() / "config"};
    fs::path saveFile() const { return tmp.path() / "data" / "Save"; }

    // Names in the data folder, sorted because a directory iterator gives no fixed order. The
    // folder must exist, or the iterator throws, so call it after a successful write.
    std::vector<std::string> folderEntries() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(tmp.path() / "data"))
            names.push_back(e.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }
};

} // namespace

// Puts the environment back as it was, whatever the test changed.
class SavedEnvironment {
public:
    SavedEnvironment() {
        for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"}) {
            // getenv points into the environment, which later setenv calls may change, so the
            // value is copied into a string. Null becomes nullopt, which keeps an unset variable
            // apart from one set to empty.
            const char* v = std::getenv(name);
            saved_.emplace_back(name, v ? std::optional<std::string>(v) : std::nullopt);
        }
    }
    ~SavedEnvironment() {
        for (const auto& [name, v] : saved_)
            v ? ::setenv(name, v->c_str(), 1) : ::unsetenv(name);
    }

private:
    // Holding bare pointers is fine for the names: they are string literals and live as long as
    // the program.
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

TEST(StorageRoots, FollowXdgFoldersAndFallBackToHome) {
    // Has to come before the first setenv, so that it records the untouched values.
    SavedEnvironment restore;
    ::setenv("HOME", "/home/lord", 1);
    ::setenv("XDG_DATA_HOME", "/srv/data", 1);
    ::setenv("XDG_CONFIG_HOME", "/srv/config", 1);
    EXPECT_EQ(Storage::defaultDataRoot(), fs::path("/srv/data/brassmoor-crusader-vantor"));
    EXPECT_EQ(Storage::defaultConfigRoot(), fs::path("/srv/config/brassmoor-crusader-vantor"));

    // Relative or empty values do not count.
    ::setenv("XDG_DATA_HOME", "relative/data", 1);
    ::setenv("XDG_CONFIG_HOME", "", 1);
    // Each bad value falls back on its own rule: data goes under .local/share and config under
    // .config, both below HOME.
    EXPECT_EQ(Storage::defaultDataRoot(), fs::path("/home/lord/.local/share/brassmoor-crusader-vantor"));
    EXPECT_EQ(Storage::defaultConfigRoot(), fs::path("/home/lord/.config/brassmoor-crusader-vantor"));

    ::unsetenv("XDG_DATA_HOME");
    ::unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(Storage::defaultDataRoot(), fs::path("/home/lord/.local/share/brassmoor-crusader-vantor"));
}

TEST_F(StorageFiles, WriteCreatesTheFolderAndReadsBackWhole) {
    EXPECT_FALSE(storage.fileExists("Save"));
    EXPECT_TRUE(storage.readFile("Save").missing());

    // Zero bytes in the middle and at the end would cut the content short if any step handled it
    // as a C string.
    FileBytes content = {0x0A, 0x00, 0xFF, 0x0D, 0x0A, 0x00};
    ASSERT_TRUE(storage.writeFile("Save", content));
    EXPECT_TRUE(storage.fileExists("Save"));
    EXPECT_EQ(storage.readFile("Save").bytes, content);

    ASSERT_TRUE(storage.writeFile("Empty", {}));
    EXPECT_EQ(storage.readFile("Empty").bytes, FileBytes{});
}

TEST_F(StorageFiles, ReplacingAFileKeepsThePreviousAsBakAndLeavesNoTemporaryFiles) {
    ASSERT_TRUE(storage.writeFile("Save", bytesOf("first")));
    ASSERT_TRUE(storage.writeFile("Save", bytesOf("second")));
    // Three writes show that one older version is kept: the second write moves "first" to the
    // backup, and the third replaces that backup with "second".
    ASSERT_TRUE(storage.writeFile("Save", bytesOf("third")));

    EXPECT_EQ(readText(saveFile()), "third");
    // The += operator joins the suffix to the file name, giving Save.bak; the / operator would
    // give a file .bak inside a folder Save.
    EXPECT_EQ(readText(fs::path(saveFile()) += ".bak"), "second");
    EXPECT_EQ(folderEntries(), (std::vector<std::string>{"Save", "Save.bak"}));
}

TEST_F(StorageFiles, WriteInterruptedAfterTheTemporaryFileLeavesTheOldFileIntact) {
    ASSERT_TRUE(storage.writeFile("Save", bytesOf("good campaign")));

    int calls = 0;
    // Returning true from the hook makes the write fail at this point. The folder is searched by
    // prefix because the rest of the temporary file's name is not fixed here.
    storage.setWriteFaultHook([&](const fs::path& target) {
        ++calls;
        // The new content is complete on disk at this point, just not in place.
        bool tempHoldsNewContent = false;
        for (const auto& e : fs::directory_iterator(target.parent_path()))
            if (e.path().filename().string().starts_with(".Save.tmp-"))
                tempHoldsNewContent = readText(e.path()) == "half a campaign";
        EXPECT_TRUE(tempHoldsNewContent);
        return true;
    });
    EXPECT_FALSE(storage.writeFile("Save", bytesOf("half a campaign")));
    EXPECT_EQ(calls, 1);

    EXPECT_EQ(storage.readFile("Save").bytes, bytesOf("good campaign"));
    // The failed write removes its temporary file. There is no Save.bak either, since the only
    // write that succeeded had nothing to back up.
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"Save"});
}

TEST_F(StorageFiles, WriteThatCannotReachTheDiskReportsFailure) {
    writeText(tmp.path() / "blocked", "a file where the folder should be");
    // Both roots are a regular file, so no folder can be made there. Unlike permission bits, this
    // stops root as well.
    Storage blocked(tmp.path() / "blocked", tmp.path() / "blocked");
    EXPECT_FALSE(blocked.writeFile("Save", bytesOf("x")));
    EXPECT_FALSE(blocked.fileExists("Save"));
}

TEST_F(StorageFiles, BadNamesAreRefused) {
    // The names either stand for a folder or contain a separator. A refused name reads as missing,
    // not as unreadable.
    for (const char* name : {"", ".", "..", "../escape", "sub/Save"}) {
        EXPECT_FALSE(storage.writeFile(name, bytesOf("x"))) << name;
        EXPECT_FALSE(storage.fileExists(name)) << name;
        EXPECT_TRUE(storage.readFile(name).missing()) << name;
    }
    // From the data folder, "../escape" would land here, one level up.
    EXPECT_FALSE(fs::exists(tmp.path() / "escape"));
}

TEST_F(StorageFiles, DamagedFileIsSetAsideAndThenReadsAsAbsent) {
    ASSERT_TRUE(storage.writeFile("Save", bytesOf("garbled")));
    // Moves the file to Save.corrupt with its bytes unchanged, which frees the name Save for a new
    // file.
    storage.setAsideCorrupt("Save", "not an AMF3 value");

    EXPECT_FALSE(storage.fileExists("Save"));
    EXPECT_TRUE(storage.readFile("Save").missing());
    EXPECT_EQ(readText(fs::path(saveFile()) += ".corrupt"), "garbled");
}

// As root permission bits stop no read, so the read hook refuses in their place.
TEST_F(StorageFiles, AFileTheSystemRefusesIsUnreadableNotMissingAndIsNotWrittenOver) {
    ASSERT_TRUE(storage.writeFile("Save", bytesOf("old campaign")));
    // The second write is there to create Save.bak, so that readBackup below has a file to be
    // refused.
    ASSERT_TRUE(storage.writeFile("Save", bytesOf("campaign")));
    const fs::path folder = saveFile().parent_path();
    // An error code returned here becomes the result of the read, while an empty one lets it go
    // ahead. Matching on the parent folder covers both Save and its backup.
    storage.setReadFaultHook([&](const fs::path& file) {
        return file.parent_path() == folder ? std::make_error_code(std::errc::permission_denied)
                                            : std::error_code();
    });

    // False here although the file is on disk: fileExists alone does not tell refused from
    // missing, so a caller that needs to know must look at readFile.
    EXPECT_FALSE(storage.fileExists("Save"));
    const platform::FileRead refused = storage.readFile("Save");
    EXPECT_TRUE(refused.unreadable());
    EXPECT_EQ(refused.error, std::make_error_code(std::errc::permission_denied).message());
    EXPECT_TRUE(storage.readBackup("Save").unreadable());
    // After a refused read the write must fail as well, or it would replace a campaign the player
    // could not load. The two checks below show that neither Save nor the backup has moved.
    EXPECT_FALSE(storage.writeFile("Save", bytesOf("a new campaign")));
    EXPECT_EQ(readText(saveFile()), "campaign");
    EXPECT_EQ(readText(fs::path(saveFile()) += ".bak"), "old campaign");

    // Another file of the folder that was never read is written as usual;
    // the refused one only once a read of it succeeds.
    EXPECT_TRUE(storage.writeFile("Other", bytesOf("x")));
    storage.setReadFaultHook({});
    EXPECT_EQ(storage.readFile("Save").bytes, bytesOf("campaign"));
    EXPECT_TRUE(storage.writeFile("Save", bytesOf("a new campaign")));
}

TEST_F(StorageFiles, AFolderWhereTheFileShouldBeIsUnreadableNotMissing) {
    // Makes the data folder too, with a folder named Save inside it. The write must leave that
    // folder where it is.
    fs::create_directories(saveFile());
    EXPECT_TRUE(storage.readFile("Save").unreadable());
    EXPECT_FALSE(storage.writeFile("Save", bytesOf("x")));
    EXPECT_TRUE(fs::is_directory(saveFile()));
}

// The real permission bits, read by a process that is not root: a child
// process that gives up root when it has it.
TEST_F(StorageFiles, FilesAndFoldersTheUserMayNotReadAreNeitherMissingNorWrittenOver) {
    writeText(tmp.path() / "probe", "");
    fs::create_directories(tmp.path() / "data");
    writeText(saveFile(), "campaign");
    // Runs body in a child process, and the parent expects exit code 0; any other code tells which
    // check failed. The group is given up before the user, because a process that is no longer
    // root may not change its group. _Exit ends the child at once, without exit handlers.
    const auto asAnotherUser = [&](const std::function<int()>& body) {
        EXPECT_EXIT(
            {
                if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) std::_Exit(90);
                std::_Exit(body());
            },
            ::testing::ExitedWithCode(0), "");
    };

    // A data folder the user may not search (mkdtemp makes it 0700, ours).
    fs::permissions(tmp.path(), fs::perms::owner_all);
    asAnotherUser([&] {
        Storage theirs(tmp.path() / "data", tmp.path() / "config");
        // Code 91 means the child could still reach the file, in which case the checks after it
        // would prove nothing.
        if (::geteuid() != 0 && ::access(saveFile().c_str(), R_OK) == 0) return 91;
        if (theirs.fileExists("Save")) return 1;
        if (!theirs.readFile("Save").unreadable()) return 2;
        return theirs.writeFile("Save", bytesOf("x")) ? 3 : 0;
    });

    // A file the user may not read in a folder where anyone may write.
    fs::permissions(tmp.path(), fs::perms::all);
    // Replacing a file by renaming needs write permission on its folder, not on the file. The
    // system would therefore allow it here, and the refusal has to come from Storage itself.
    fs::permissions(tmp.path() / "data", fs::perms::all);
    fs::permissions(saveFile(), fs::perms::owner_write);
    asAnotherUser([&] {
        Storage theirs(tmp.path() / "data", tmp.path() / "config");
        if (!theirs.readFile("Save").unreadable()) return 4;
        return theirs.writeFile("Save", bytesOf("x")) ? 5 : 0;
    });
    EXPECT_EQ(readText(saveFile()), "campaign");
}
