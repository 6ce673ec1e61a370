#pragma once
#include "platform/storage/AtomicFileWriter.h"
#include "platform/storage/FileRead.h"
#include "platform/storage/KeyValueStore.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>

namespace platform {

// Where the game keeps what it stores: the application storage folder (the save
// file) under $XDG_DATA_HOME and the settings stores under $XDG_CONFIG_HOME,
// each in a folder of the game's own. Tests give both roots explicitly.
class Storage {
public:
    static constexpr std::string_view folderName = "brassmoor-crusader-vantor";

    // $XDG_DATA_HOME/<folder> (default ~/.local/share/<folder>).
    static std::filesystem::path defaultDataRoot();
    // $XDG_CONFIG_HOME/<folder> (default ~/.config/<folder>).
    static std::filesystem::path defaultConfigRoot();

    Storage();
    Storage(std::filesystem::path dataRoot, std::filesystem::path configRoot);

    const std::filesystem::path& dataRoot() const { return dataRoot_; }
    const std::filesystem::path& configRoot() const { return configRoot_; }

    // Files of the application storage folder, by plain name (no folders in it;
    // a bad name is refused and logged). A file that cannot be looked at does
    // not exist here, and that is logged.
    bool fileExists(std::string_view name) const;
    // A file that could not be read is not written over from then on, until a
    // later read of it succeeds: what it holds may be the only copy.
    FileRead readFile(std::string_view name);
    // The content the last write of that file replaced ("<name>.bak").
    FileRead readBackup(std::string_view name) const;
    // Atomic, with the previous content kept as "<name>.bak"; false on failure.
    bool writeFile(std::string_view name, std::span<const std::uint8_t> bytes);
    // For a file whose content the caller could not make sense of: renames it
    // to "<name>.corrupt" and logs why, so that it reads as absent from now on.
    void setAsideCorrupt(std::string_view name, std::string_view reason);

    // Removes what writes stopped midway by an earlier run left in both
    // folders (see removeLeftoverTemporaries); once, at start-up.
    void removeLeftoverTemporaries() const;

    // Opens (and reads) the settings store of that name, kept as "<name>.json".
    KeyValueStore openStore(std::string_view name);

    // Test hooks: see WriteFaultHook and ReadFaultHook. They apply to files and
    // to stores opened later.
    void setWriteFaultHook(WriteFaultHook hook) { faultHook_ = std::move(hook); }
    void setReadFaultHook(ReadFaultHook hook) { readFaultHook_ = std::move(hook); }

private:
    std::optional<std::filesystem::path> pathOf(std::string_view name,
                                                const std::filesystem::path& root) const;

    std::filesystem::path dataRoot_;
    std::filesystem::path configRoot_;
    WriteFaultHook faultHook_;
    ReadFaultHook readFaultHook_;
    std::set<std::string, std::less<>> unreadFiles_;
};

// Where a damaged file is kept: "<file>.corrupt" beside it.
std::filesystem::path corruptCopyOf(const std::filesystem::path& file);
// Renames a file that could not be parsed to "<file>.corrupt", with a log line.
void setFileAside(const std::filesystem::path& file, std::string_view reason);
// Copies a file that holds damage to "<file>.corrupt" and leaves it in place,
// for content that is still mostly good; false (logged) when it failed.
bool copyFileAside(const std::filesystem::path& file, std::string_view reason);

} // namespace platform
