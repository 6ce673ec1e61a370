/*
 * Turns plain file names into paths under a data root and a config root, and hands reading and
 * writing to the whole-file helpers. Names go through pathOf, which refuses those that are not
 * plain. readFile remembers which files the system would not let it read, and writeFile refuses
 * those names until a later read clears them. Stores opened here live under the config root and
 * guard their own files in the same way.
 */
#include "platform/storage/Storage.h"

#include "platform/runtime/Log.h"
#include "platform/storage/LeftoverTemporaries.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace platform {

namespace fs = std::filesystem;

namespace {

// An empty HOME counts as unset; the password database comes next and the current folder last.
fs::path homeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && *pw->pw_dir) return pw->pw_dir;
    logWarn("storage: no home folder known; storing under the current folder");
    return fs::current_path();
}

// XDG says a relative or empty value is to be ignored.
fs::path xdgRoot(const char* variable, const char* fallbackUnderHome) {
    // With XDG_DATA_HOME unset or set to "data", the base is .local/share under the home folder;
    // only an absolute value is taken.
    const char* value = std::getenv(variable);
    fs::path base = (value && *value && fs::path(value).is_absolute()) ? fs::path(value)
                                                                       : homeFolder() / fallbackUnderHome;
    return base / Storage::folderName;
}

// Without a slash a name cannot leave its root, so "../x" is refused, and ".." by its own test. A
// zero byte would cut the path short in the system calls.
bool isPlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

} // namespace

fs::path Storage::defaultDataRoot() {
    return xdgRoot("XDG_DATA_HOME", ".local/share");
}
fs::path Storage::defaultConfigRoot() {
    return xdgRoot("XDG_CONFIG_HOME", ".config");
}

Storage::Storage() : Storage(defaultDataRoot(), defaultConfigRoot()) {}

Storage::Storage(fs::path dataRoot, fs::path configRoot)
    : dataRoot_(std::move(dataRoot)), configRoot_(std::move(configRoot)) {}

std::optional<fs::path> Storage::pathOf(std::string_view name, const fs::path& root) const {
    if (!isPlainName(name)) {
        logError("storage: refused file name \"" + std::string(name) + "\"");
        return std::nullopt;
    }
    return root / std::string(name);
}

void Storage::removeLeftoverTemporaries() const {
    // The qualifier is needed: inside the class the plain name means this method, which takes no
    // folder. When both roots are one folder it is cleared once.
    platform::removeLeftoverTemporaries(dataRoot_);
    if (configRoot_ != dataRoot_) platform::removeLeftoverTemporaries(configRoot_);
}

bool Storage::fileExists(std::string_view name) const {
    auto path = pathOf(name, dataRoot_);
    if (!path) return false;
    std::error_code ec;
    if (readFaultHook_) ec = readFaultHook_(*path);
    const bool isFile = !ec && fs::is_regular_file(*path, ec);
    // A file that is not there is an ordinary answer and stays silent. Other errors are logged but
    // also return false, so false alone does not prove that the file is missing.
    if (ec && ec != std::errc::no_such_file_or_directory && ec != std::errc::not_a_directory)
        logError("storage: cannot look for " + path->string() + " (" + ec.message() + ")");
    return isFile;
}

FileRead Storage::readFile(std::string_view name) {
    auto path = pathOf(name, dataRoot_);
    if (!path) return {};
    // A refusal marks the name against writing; a successful read, or finding no file, lifts the
    // mark. A name that pathOf refuses comes back as missing.
    FileRead result = readWholeFile(*path, readFaultHook_);
    if (result.unreadable())
        unreadFiles_.emplace(name);
    else if (auto it = unreadFiles_.find(name); it != unreadFiles_.end())
        unreadFiles_.erase(it);
    return result;
}

// Leaves the marks alone, so an unreadable backup does not block writing the file itself.
FileRead Storage::readBackup(std::string_view name) const {
    auto path = pathOf(name, dataRoot_);
    return path ? readWholeFile(backupOf(*path), readFaultHook_) : FileRead{};
}

bool Storage::writeFile(std::string_view name, std::span<const std::uint8_t> bytes) {
    auto path = pathOf(name, dataRoot_);
    if (!path) return false;
    if (unreadFiles_.contains(name)) {
        logError("storage: " + path->string() + " could not be read, so it is not written over");
        return false;
    }
    return writeFileAtomically(*path, bytes, faultHook_);
}

void Storage::setAsideCorrupt(std::string_view name, std::string_view reason) {
    if (auto path = pathOf(name, dataRoot_)) setFileAside(*path, reason);
}

// The name "settings" opens settings.json under the config root. The store gets its own copies of
// the hooks.
KeyValueStore Storage::openStore(std::string_view name) {
    auto path = pathOf(name, configRoot_);
    // A refused name still gives a store; it just never reaches the disk.
    KeyValueStore store(std::string(name), path ? fs::path(*path) += ".json" : fs::path(), faultHook_,
                        readFaultHook_);
    if (path) store.load();
    return store;
}

fs::path corruptCopyOf(const fs::path& file) {
    fs::path aside = file;
    aside += ".corrupt";
    return aside;
}

// Moving the file away also protects its backup: the next write finds no target to keep, so a
// sound ".bak" is not replaced by the damaged content.
void setFileAside(const fs::path& file, std::string_view reason) {
    const fs::path aside = corruptCopyOf(file);
    std::error_code ec;
    fs::rename(file, aside, ec);
    if (ec)
        logError("storage: " + file.string() + " is damaged (" + std::string(reason) +
                 ") and could not be set aside: " + ec.message());
    else
        logWarn("storage: " + file.string() + " is damaged (" + std::string(reason) + "); kept as " +
                aside.string());
}

// Copies instead of moving, so the file stays in place for its reader. There is one ".corrupt"
// name per file, and a newer copy replaces the older.
bool copyFileAside(const fs::path& file, std::string_view reason) {
    const fs::path aside = corruptCopyOf(file);
    std::error_code ec;
    fs::copy_file(file, aside, fs::copy_options::overwrite_existing, ec);
    if (ec) {
        logError("storage: " + file.string() + " holds damage (" + std::string(reason) +
                 ") and could not be copied aside: " + ec.message());
        return false;
    }
    logWarn("storage: " + file.string() + " holds damage (" + std::string(reason) + "); a copy is kept as " +
            aside.string());
    return true;
}

} // namespace platform
