#include "platform/storage/FileRead.h"

#include "platform/runtime/Log.h"

#include <cerrno>
#include <fstream>
#include <sys/stat.h>

namespace platform {

namespace {

FileRead refused(const std::filesystem::path& file, std::string why) {
    logError("storage: cannot read " + file.string() + " (" + why + "); it is left as it is");
    return {FileRead::Outcome::Unreadable, {}, std::move(why)};
}

} // namespace

FileRead readWholeFile(const std::filesystem::path& file, const ReadFaultHook& faultHook) {
    if (file.empty()) return {};
    if (faultHook)
        if (const std::error_code fault = faultHook(file)) return refused(file, fault.message());

    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) {
        // Only a file that is not there is missing; a folder the game may not
        // search hides whether it is, and must not pass for "no file".
        if (errno == ENOENT || errno == ENOTDIR) return {};
        return refused(file, std::generic_category().message(errno));
    }
    if (!S_ISREG(st.st_mode)) return refused(file, "not a file");

    std::ifstream in(file, std::ios::binary);
    if (!in.is_open()) return refused(file, std::generic_category().message(errno));
    FileBytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return refused(file, "the read broke off");
    return {FileRead::Outcome::Read, std::move(bytes), {}};
}

} // namespace platform
