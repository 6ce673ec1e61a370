/*
 * Replaces a file through a temporary one, and the order of steps carries the guarantee: write,
 * sync, close, keep the backup, rename, sync the folder. A failure at any step up to the rename
 * removes the temporary file and reports through one path that fills the error text and logs it.
 */
#include "platform/storage/AtomicFileWriter.h"

#include "platform/runtime/Log.h"
#include "platform/storage/LeftoverTemporaries.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace fs = std::filesystem;

namespace {

// Reads errno, so it has to run before a close or unlink can change it; the failure branches below
// build their text first for that reason.
std::string errnoText(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

bool writeAll(int fd, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        // A write may take fewer bytes than asked, so the loop goes on from where it stopped.
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Keeps the current content as "<name>.bak". A hard link costs nothing and
// leaves the target in place until the rename; a copy is the fallback.
void keepBackup(const fs::path& target) {
    struct stat st {};
    if (::stat(target.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return;
    // link() does not replace an existing name, so the old backup is unlinked first. After the
    // rename the link still holds the old content.
    const fs::path bak = backupOf(target);
    ::unlink(bak.c_str());
    if (::link(target.c_str(), bak.c_str()) == 0) return;
    std::error_code ec;
    fs::copy_file(target, bak, fs::copy_options::overwrite_existing, ec);
    if (ec) logWarn("storage: could not keep " + bak.string() + ": " + ec.message());
}

// The rename is a change to the folder, which needs its own sync to outlast a power cut. Failure
// is ignored, as the new file is already in place.
void syncFolder(const fs::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

fs::path backupOf(const fs::path& file) {
    fs::path bak = file;
    bak += ".bak";
    return bak;
}

bool writeFileAtomically(const fs::path& target, std::span<const std::uint8_t> bytes,
                         const WriteFaultHook& faultHook, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        logError("storage: writing " + target.string() + " failed: " + why);
        return false;
    };

    fs::path folder = target.parent_path();
    if (folder.empty()) folder = ".";
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) return fail("cannot create folder " + folder.string() + ": " + ec.message());

    std::string tempName = temporaryTemplateFor(target);
    // mkstemp writes the chosen characters into tempName, which discard and the rename then use.
    int fd = ::mkstemp(tempName.data());
    if (fd < 0) return fail(errnoText("cannot create temporary file"));
    ::fchmod(fd, 0644);

    auto discard = [&](const std::string& why) {
        ::unlink(tempName.c_str());
        return fail(why);
    };
    if (!writeAll(fd, bytes)) {
        std::string why = errnoText("cannot write temporary file");
        ::close(fd);
        return discard(why);
    }
    // Syncing after the rename instead could leave the target's name on content that never reached
    // the disk.
    if (::fsync(fd) != 0) {
        std::string why = errnoText("cannot sync temporary file");
        ::close(fd);
        return discard(why);
    }
    if (::close(fd) != 0) return discard(errnoText("cannot close temporary file"));

    if (faultHook && faultHook(target)) return discard("interrupted after the temporary file was written");

    keepBackup(target);
    if (::rename(tempName.c_str(), target.c_str()) != 0)
        return discard(errnoText("cannot rename into place"));
    syncFolder(folder);
    return true;
}

} // namespace platform
