/*
 * Names the temporary files of atomic writes and recognises them again to clear them away. The
 * template and the name check describe one pattern and have to change together. A file is removed
 * only if its name fits, it is a regular file and it was last changed before this process started.
 */
#include "platform/storage/LeftoverTemporaries.h"

#include "platform/runtime/Log.h"

#include <cctype>
#include <ctime>
#include <sys/stat.h>
#include <vector>

namespace platform {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view TEMP_MARK = ".tmp-";
// Has to equal the count of X in the template below.
constexpr std::size_t TEMP_SUFFIX = 6; // the characters mkstemp fills in

timespec wallClockNow() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return now;
}

// Taken while the program starts, before anything is written.
const timespec processStart = wallClockNow();

// Nanoseconds decide only between equal seconds: 5 s 900 ns is earlier than 6 s 100 ns.
bool earlier(const timespec& a, const timespec& b) {
    return a.tv_sec != b.tv_sec ? a.tv_sec < b.tv_sec : a.tv_nsec < b.tv_nsec;
}

} // namespace

std::string temporaryTemplateFor(const fs::path& target) {
    fs::path folder = target.parent_path();
    if (folder.empty()) folder = ".";
    return (folder / ("." + target.filename().string() + std::string(TEMP_MARK) + "XXXXXX")).string();
}

bool isTemporaryName(std::string_view name) {
    // "." + at least one character of the file's name + ".tmp-" + six characters.
    if (name.size() < 1 + 1 + TEMP_MARK.size() + TEMP_SUFFIX || name.front() != '.') return false;
    // The length check keeps this from wrapping below zero. The shortest name, ".a.tmp-Ab12Cd",
    // has 13 characters, which puts the mark at 13 - 6 - 5 = 2.
    const std::size_t mark = name.size() - TEMP_SUFFIX - TEMP_MARK.size();
    if (name.substr(mark, TEMP_MARK.size()) != TEMP_MARK) return false;
    for (char c : name.substr(name.size() - TEMP_SUFFIX))
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
}

int removeLeftoverTemporaries(const fs::path& folder) {
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec) return 0; // no folder yet, nothing left in it
    std::vector<std::string> removed;
    for (const fs::directory_entry& entry : it) {
        const std::string name = entry.path().filename().string();
        if (!isTemporaryName(name)) continue;
        struct stat st {};
        // lstat looks at the entry itself, so a symbolic link with a fitting name is skipped, not
        // followed.
        if (::lstat(entry.path().c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        if (!earlier(st.st_mtim, processStart)) continue;
        // False without an error means the file was already gone; it is neither counted nor warned
        // about.
        if (fs::remove(entry.path(), ec))
            removed.push_back(name);
        else if (ec)
            logWarn("storage: could not remove the left-over temporary file " + entry.path().string() + ": " +
                    ec.message());
    }
    if (removed.empty()) return 0;
    std::string names;
    for (const auto& n : removed)
        names += (names.empty() ? "" : ", ") + n;
    logInfo("storage: removed " + std::to_string(removed.size()) + " temporary file" +
            (removed.size() == 1 ? "" : "s") + " that interrupted writes left in " + folder.string() + ": " +
            names);
    return static_cast<int>(removed.size());
}

} // namespace platform
