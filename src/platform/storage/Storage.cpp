#include "platform/storage/Storage.h"

#include "platform/runtime/Log.h"

#include <cstdlib>
#include <fstream>
#include <pwd.h>
#include <unistd.h>

namespace platform {

namespace fs = std::filesystem;

namespace {

fs::path homeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && *pw->pw_dir) return pw->pw_dir;
    logWarn("storage: no home folder known; storing under the current folder");
    return fs::current_path();
}

// XDG says a relative or empty value is to be ignored.
fs::path xdgRoot(const char* variable, const char* fallbackUnderHome) {
    const char* value = std::getenv(variable);
    fs::path base = (value && *value && fs::path(value).is_absolute()) ? fs::path(value)
                                                                       : homeFolder() / fallbackUnderHome;
    return base / Storage::folderName;
}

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

bool Storage::fileExists(std::string_view name) const {
    auto path = pathOf(name, dataRoot_);
    std::error_code ec;
    return path && fs::is_regular_file(*path, ec);
}

std::optional<FileBytes> Storage::readFile(std::string_view name) const {
    auto path = pathOf(name, dataRoot_);
    if (!path) return std::nullopt;
    return readWholeFile(*path);
}

bool Storage::writeFile(std::string_view name, std::span<const std::uint8_t> bytes) {
    auto path = pathOf(name, dataRoot_);
    return path && writeFileAtomically(*path, bytes, faultHook_);
}

void Storage::setAsideCorrupt(std::string_view name, std::string_view reason) {
    if (auto path = pathOf(name, dataRoot_)) setFileAside(*path, reason);
}

KeyValueStore Storage::openStore(std::string_view name) {
    auto path = pathOf(name, configRoot_);
    // A refused name still gives a store; it just never reaches the disk.
    KeyValueStore store(std::string(name), path ? fs::path(*path) += ".json" : fs::path(), faultHook_);
    if (path) store.load();
    return store;
}

std::optional<FileBytes> readWholeFile(const fs::path& file) {
    std::error_code ec;
    if (file.empty() || !fs::exists(file, ec)) return std::nullopt;
    if (!fs::is_regular_file(file, ec)) {
        logWarn("storage: " + file.string() + " is not a file; it reads as absent");
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in.is_open()) {
        logWarn("storage: cannot open " + file.string() + "; it reads as absent");
        return std::nullopt;
    }
    FileBytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        logWarn("storage: cannot read " + file.string() + "; it reads as absent");
        return std::nullopt;
    }
    return bytes;
}

void setFileAside(const fs::path& file, std::string_view reason) {
    fs::path aside = file;
    aside += ".corrupt";
    std::error_code ec;
    fs::rename(file, aside, ec);
    if (ec)
        logError("storage: " + file.string() + " is damaged (" + std::string(reason) +
                 ") and could not be set aside: " + ec.message());
    else
        logWarn("storage: " + file.string() + " is damaged (" + std::string(reason) + "); kept as " +
                aside.string() + ", starting from defaults");
}

} // namespace platform
