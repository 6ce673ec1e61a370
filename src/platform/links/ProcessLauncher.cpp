/*
 * Starts a program as a grandchild process and learns whether it really started. The program is
 * looked up and its arguments laid out first; then two forks detach it, and a pipe carries back
 * the errno of a failed exec. The caller waits only for the short-lived middle process and for the
 * pipe to close.
 */
#include "platform/links/ProcessLauncher.h"

#include "platform/runtime/Log.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform {

namespace {

std::string findProgram(const std::string& name) {
    if (name.find('/') != std::string::npos) return ::access(name.c_str(), X_OK) == 0 ? name : std::string();
    const char* path = std::getenv("PATH");
    std::string dirs = path && *path ? path : "/usr/local/bin:/usr/bin:/bin";
    std::size_t start = 0;
    // The <= lets a trailing colon count as one more empty entry, which stands for the current
    // directory: "/bin:" tries "./" plus the name last.
    while (start <= dirs.size()) {
        std::size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        std::string dir = dirs.substr(start, end - start);
        std::string candidate = (dir.empty() ? std::string(".") : dir) + "/" + name;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
        start = end + 1;
    }
    return {};
}

bool readAll(int fd, void* buf, std::size_t n) {
    auto* p = static_cast<char*>(buf);
    std::size_t done = 0;
    while (done < n) {
        ssize_t r = ::read(fd, p + done, n - done);
        if (r < 0 && errno == EINTR) continue;
        // End of file before n bytes counts as failure here, yet launchDetached() takes it as the
        // sign that exec worked.
        if (r <= 0) return false;
        done += static_cast<std::size_t>(r);
    }
    return true;
}

} // namespace

bool launchDetached(const std::vector<std::string>& argv) {
    if (argv.empty() || argv[0].empty()) {
        logWarn("launch: nothing to start");
        return false;
    }
    std::string program = findProgram(argv[0]);
    if (program.empty()) {
        logWarn("launch: " + argv[0] + " not found");
        return false;
    }
    // Everything the children need is made here: between fork and exec only
    // async-signal-safe calls are allowed (the game has other threads).
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    int report[2];
    // Close-on-exec is what shuts the write end when the program takes over; without it the read
    // below would wait as long as the program held the pipe.
    if (::pipe2(report, O_CLOEXEC) != 0) {
        logWarn(std::string("launch: no pipe: ") + std::strerror(errno));
        return false;
    }

    pid_t child = ::fork();
    if (child < 0) {
        // Saved first, as close() may change errno.
        int e = errno;
        ::close(report[0]);
        ::close(report[1]);
        logWarn(std::string("launch: cannot fork: ") + std::strerror(e));
        return false;
    }
    if (child == 0) {
        // The middle process exits at once, so the program is adopted by init.
        ::close(report[0]);
        pid_t grandchild = ::fork();
        if (grandchild != 0) ::_exit(grandchild < 0 ? 1 : 0);
        ::setsid();
        int devNull = ::open("/dev/null", O_RDONLY);
        if (devNull >= 0) {
            ::dup2(devNull, 0);
            ::close(devNull);
        }
        ::execv(program.c_str(), args.data());
        int e = errno;
        ssize_t ignored = ::write(report[1], &e, sizeof e);
        (void)ignored;
        ::_exit(127);
    }

    ::close(report[1]);
    int status = 0;
    // Reaps the middle process, so it leaves no zombie; an interrupting signal only restarts the
    // wait.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // The pipe closes on a successful exec; an errno arrives when it failed.
    int execError = 0;
    bool failed = readAll(report[0], &execError, sizeof execError);
    ::close(report[0]);
    // Checked first: a failed second fork also closes the pipe with no errno, which by itself
    // would look like success.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        logWarn("launch: could not start " + program);
        return false;
    }
    if (failed) {
        logWarn("launch: could not start " + program + ": " + std::strerror(execError));
        return false;
    }
    return true;
}

} // namespace platform
