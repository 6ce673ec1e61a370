#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

namespace platform {

using FileBytes = std::vector<std::uint8_t>;

// Called before a stored file is looked at. A non-zero error makes every look at
// that path fail with it, as a folder or file the game may not read would; tests
// use it where permission bits do not stop the reader (as root).
using ReadFaultHook = std::function<std::error_code(const std::filesystem::path& file)>;

// How reading a whole file went. "Missing" is only ever a file that is not
// there; anything the system refused is "Unreadable", with the reason.
struct FileRead {
    enum class Outcome { Read, Missing, Unreadable };

    Outcome outcome = Outcome::Missing;
    FileBytes bytes;
    std::string error;

    bool read() const { return outcome == Outcome::Read; }
    bool missing() const { return outcome == Outcome::Missing; }
    bool unreadable() const { return outcome == Outcome::Unreadable; }
};

// Whole-file read; an unreadable file is logged.
FileRead readWholeFile(const std::filesystem::path& file, const ReadFaultHook& faultHook = {});

} // namespace platform
