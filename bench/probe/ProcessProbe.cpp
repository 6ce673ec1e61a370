// The start-up probe of the real process: the `brassmoor` binary itself,
// started as a new user starts it (a fresh home, a real window; a virtual
// display when there is none), watched from outside through /proc and its
// log. It measures
//   - wall and CPU time (every thread) from exec to the first frame on which
//     the title's buttons answer a click, with a cold and a warm sound cache;
//   - CPU share and RSS at rest: the first-start question and the idle title;
//   - RSS at the title.
// and prints them beside their targets. The first start's question is
// answered "windowed" by a click where the game's log says the answer is.
//
// Usage: ProcessProbe [path/to/brassmoor]   (default: ../brassmoor beside it)

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ProcStat.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// The timed waits of a start whose first-start question is answered, as the
// screens set them: the entry's 500 ms, the preloader's fade (500 + 1000),
// the portal's 100 + 100 to the splash, the splash's fade-in 250, its first
// picture 1500 + 500 + 250 and second 1500 + 250, 100 to the title, the
// title's logo at 2000 and its buttons 500 after: 9050 ms, which is what the
// game's own clock reads at the moment when no stall has stopped it.
constexpr double TIMED_WAITS_MS = 9050;
constexpr double COLD_TARGET_MS = 1000, WARM_TARGET_MS = 300;
constexpr double REST_TARGET_PERCENT = 5, RSS_TARGET_MB = 200;
constexpr double STARTUP_TIMEOUT_S = 90;

double msSince(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

using probe::ProcSample;
ProcSample sample(pid_t pid) {
    return probe::sampleProcess(std::to_string(pid));
}

// The game as a child process, its log read line by line as it comes.
class Game {
public:
    Game(const std::string& binary, const fs::path& home, const fs::path& cache) {
        int pipeFds[2];
        if (pipe(pipeFds) != 0) return;
        started_ = Clock::now();
        pid_ = fork();
        if (pid_ == 0) {
            dup2(pipeFds[1], STDERR_FILENO);
            dup2(pipeFds[1], STDOUT_FILENO);
            ::close(pipeFds[0]);
            ::close(pipeFds[1]);
            setenv("HOME", home.c_str(), 1);
            setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
            setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
            setenv("XDG_CACHE_HOME", cache.c_str(), 1);
            unsetenv("SDL_VIDEODRIVER");
            unsetenv("SDL_RENDER_DRIVER");
            execl(binary.c_str(), binary.c_str(), static_cast<char*>(nullptr));
            std::perror("exec");
            _exit(127);
        }
        ::close(pipeFds[1]);
        reader_ = std::thread([this, fd = pipeFds[0]] { readLog(fd); });
    }
    ~Game() {
        stop();
        if (reader_.joinable()) reader_.join();
    }
    pid_t pid() const { return pid_; }
    Clock::time_point started() const { return started_; }

    // Waits for a log line holding `text`; the line, or nothing at the timeout.
    std::optional<std::string> waitFor(const std::string& text, double timeoutS) {
        std::unique_lock lock(mutex_);
        const auto until = Clock::now() + std::chrono::milliseconds(long(timeoutS * 1000));
        for (;;) {
            for (; seen_ < lines_.size(); ++seen_)
                if (lines_[seen_].find(text) != std::string::npos) return lines_[seen_++];
            if (ended_ || cv_.wait_until(lock, until) == std::cv_status::timeout) {
                for (; seen_ < lines_.size(); ++seen_)
                    if (lines_[seen_].find(text) != std::string::npos) return lines_[seen_++];
                return std::nullopt;
            }
        }
    }
    // The log lines holding `text` (all of them for "").
    std::string logLines(const std::string& text) {
        std::lock_guard lock(mutex_);
        std::string out;
        for (const auto& l : lines_)
            if (l.find(text) != std::string::npos) out += "    " + l + "\n";
        return out;
    }
    void stop() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        for (int i = 0; i < 50 && waitpid(pid_, nullptr, WNOHANG) == 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (waitpid(pid_, nullptr, WNOHANG) == 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    Clock::time_point started_;
    std::thread reader_;
    std::mutex mutex_;
    std::condition_variable cv_;
    std::vector<std::string> lines_;
    std::size_t seen_ = 0;
    bool ended_ = false;

    void readLog(int fd) {
        std::string pending;
        char buf[4096];
        for (ssize_t n; (n = read(fd, buf, sizeof buf)) > 0;) {
            pending.append(buf, std::size_t(n));
            std::lock_guard lock(mutex_);
            for (std::size_t nl; (nl = pending.find('\n')) != std::string::npos; pending.erase(0, nl + 1))
                lines_.push_back(pending.substr(0, nl));
            cv_.notify_all();
        }
        ::close(fd);
        std::lock_guard lock(mutex_);
        ended_ = true;
        cv_.notify_all();
    }
};

// The CPU share of a process at rest over `seconds`, as a % of one core.
struct Rest {
    double percent = 0, rssMb = 0;
};
Rest restFor(pid_t pid, double seconds) {
    const ProcSample a = sample(pid);
    const auto t = Clock::now();
    std::this_thread::sleep_for(std::chrono::milliseconds(long(seconds * 1000)));
    const ProcSample b = sample(pid);
    return {100 * (b.cpuMs - a.cpuMs) / msSince(t), b.rssMb};
}

// A click of the left button at a point of the game's window.
bool clickInWindow(pid_t pid, int x, int y) {
    const std::string find =
        "xdotool search --sync --onlyvisible --pid " + std::to_string(pid) + " 2>/dev/null";
    FILE* p = popen(find.c_str(), "r");
    if (!p) return false;
    char id[64] = {};
    const bool found = std::fgets(id, sizeof id, p) != nullptr;
    pclose(p);
    if (!found) return false;
    const std::string window = std::to_string(std::strtoul(id, nullptr, 10));
    const std::string click = "xdotool mousemove --window " + window + " " + std::to_string(x) + " " +
                              std::to_string(y) + " sleep 0.1 mousedown 1 sleep 0.1 mouseup 1";
    return std::system(click.c_str()) == 0;
}

// The `count` numbers (separated by commas) after `marker` in a log line;
// none when the line does not hold them.
std::vector<double> numbersAfter(const std::string& line, const std::string& marker, std::size_t count) {
    std::vector<double> out;
    std::size_t at = line.find(marker);
    if (at == std::string::npos) return out;
    const char* p = line.c_str() + at + marker.size();
    while (out.size() < count) {
        char* end = nullptr;
        const double v = std::strtod(p, &end);
        if (end == p) return {};
        out.push_back(v);
        p = *end == ',' ? end + 1 : end;
    }
    return out;
}

struct StartUp {
    double wallMs = 0, cpuMs = 0, rssMb = 0, gameClockMs = -1;
    bool ok = false;
};

constexpr const char* TITLE_READY = "the title's buttons answer clicks";

StartUp timeStartUp(const std::string& binary, const fs::path& home, const fs::path& cache, Rest* idleTitle,
                    std::string* renderer) {
    Game game(binary, home, cache);
    StartUp s;
    const auto ready = game.waitFor(TITLE_READY, STARTUP_TIMEOUT_S);
    if (!ready) {
        std::printf("  the title never answered; the game's log:\n%s", game.logLines("").c_str());
        return s;
    }
    s.wallMs = msSince(game.started());
    if (const auto at = numbersAfter(*ready, ", at ", 1); !at.empty()) s.gameClockMs = at[0];
    const ProcSample at = sample(game.pid());
    s.cpuMs = at.cpuMs;
    s.rssMb = at.rssMb;
    s.ok = at.ok;
    if (renderer) *renderer = game.logLines("the window draws");
    if (idleTitle) {
        // Once the title's music and sounds are rendered and cached.
        std::this_thread::sleep_for(std::chrono::seconds(6));
        *idleTitle = restFor(game.pid(), 10);
    }
    return s;
}

const char* verdict(bool met) {
    return met ? "met" : "NOT met";
}

} // namespace

int main(int argc, char** argv) {
    std::signal(SIGPIPE, SIG_IGN);
    const fs::path self = fs::canonical("/proc/self/exe");
    const std::string binary = argc > 1 ? argv[1] : (self.parent_path().parent_path() / "brassmoor").string();
    if (!fs::exists(binary)) {
        std::printf("ProcessProbe: no game binary at %s\n", binary.c_str());
        return 1;
    }
    pid_t xvfb = -1;
    if (!std::getenv("DISPLAY")) {
        // A virtual display of its own, numbered by the server.
        int fds[2];
        if (pipe(fds) != 0) return 1;
        xvfb = fork();
        if (xvfb == 0) {
            const std::string fd = std::to_string(fds[1]);
            ::close(fds[0]);
            int devnull = open("/dev/null", O_WRONLY);
            dup2(devnull, STDERR_FILENO);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x800x24", "-nolisten",
                   "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        ::close(fds[1]);
        char number[16] = {};
        const ssize_t n = read(fds[0], number, sizeof number - 1);
        ::close(fds[0]);
        if (n <= 0) {
            std::printf("ProcessProbe: Xvfb did not start (is it installed?)\n");
            return 1;
        }
        setenv("DISPLAY", (":" + std::string(number, std::strcspn(number, "\n"))).c_str(), 1);
    }
    const fs::path root = fs::temp_directory_path() / ("brassmoor-probe-" + std::to_string(getpid()));
    const fs::path home = root / "home";
    fs::create_directories(home);

    // Wall times count the machine's other work too: its load is printed beside them.
    auto load = [] {
        std::ifstream f("/proc/loadavg");
        std::string one;
        f >> one;
        return one;
    };
    std::printf("ProcessProbe: %s in a real window on %s, a fresh home; load average %s on %ld cores\n",
                binary.c_str(), std::getenv("DISPLAY"), load().c_str(), sysconf(_SC_NPROCESSORS_ONLN));
    int status = 0;

    // The first start: the question, answered "windowed"; then the title.
    Rest question, firstTitle;
    double firstRss = 0;
    {
        Game game(binary, home, root / "cache-first");
        auto asked = game.waitFor("takes answers:", STARTUP_TIMEOUT_S);
        const std::vector<double> no = asked ? numbersAfter(*asked, " no at ", 2) : std::vector<double>{};
        if (no.size() != 2) {
            std::printf("  the first-start question never came; the game's log:\n%s",
                        game.logLines("").c_str());
            status = 1;
        } else {
            // The splash's sounds and the title's music render meanwhile.
            std::this_thread::sleep_for(std::chrono::seconds(6));
            question = restFor(game.pid(), 10);
            if (!clickInWindow(game.pid(), int(no[0]), int(no[1])))
                std::printf("  could not click the answer (is xdotool installed?)\n");
            if (game.waitFor(TITLE_READY, STARTUP_TIMEOUT_S)) {
                std::this_thread::sleep_for(std::chrono::seconds(6));
                firstTitle = restFor(game.pid(), 10);
                firstRss = firstTitle.rssMb;
            } else {
                std::printf("  the title never answered after the question\n");
                status = 1;
            }
        }
    }

    // Later starts: the answer is kept; the sound cache is new, then kept.
    std::string renderer;
    Rest idleTitle;
    const StartUp cold = timeStartUp(binary, home, root / "cache", nullptr, &renderer);
    const StartUp warm = timeStartUp(binary, home, root / "cache", &idleTitle, nullptr);
    const StartUp cold2 = timeStartUp(binary, home, root / "cache-2", nullptr, nullptr);
    const StartUp warm2 = timeStartUp(binary, home, root / "cache-2", nullptr, nullptr);
    if (!cold.ok || !warm.ok) status = 1;

    std::printf("%s", renderer.c_str());
    std::printf("  load average now %s\n", load().c_str());
    std::printf("  start-up, exec to the title's buttons answering (timed waits %.0f ms):\n", TIMED_WAITS_MS);
    auto line = [](const char* what, const StartUp& s, double target) {
        if (!s.ok) {
            std::printf("    %-11s failed\n", what);
            return;
        }
        const double own = s.wallMs - TIMED_WAITS_MS;
        std::printf("    %-11s wall %6.0f ms, own work beyond the waits %6.0f ms (target < %.0f ms: %s); "
                    "CPU all threads %6.0f ms; RSS %5.1f MB\n",
                    what, s.wallMs, own, target, verdict(own < target), s.cpuMs, s.rssMb);
        // The game's clock stops for a stall; the rest of the gap is before its first frame.
        if (s.gameClockMs >= 0)
            std::printf("                the game's clock then %6.0f ms: %.0f ms of wall time outside it\n",
                        s.gameClockMs, s.wallMs - s.gameClockMs);
    };
    line("cold cache", cold, COLD_TARGET_MS);
    line("warm cache", warm, WARM_TARGET_MS);
    line("cold again", cold2, COLD_TARGET_MS);
    line("warm again", warm2, WARM_TARGET_MS);
    std::printf("  at rest, CPU of every thread over 10 s (%% of a core) and RSS:\n");
    auto rest = [](const char* what, const Rest& r, double target) {
        std::printf("    %-28s %6.1f %% (target < %.0f %%: %s)   RSS %5.1f MB (target < %.0f MB: %s)\n", what,
                    r.percent, target, verdict(r.percent < target), r.rssMb, RSS_TARGET_MB,
                    verdict(r.rssMb < RSS_TARGET_MB));
    };
    rest("first-start question", question, REST_TARGET_PERCENT);
    rest("idle title, first start", firstTitle, REST_TARGET_PERCENT);
    rest("idle title, warm start", idleTitle, REST_TARGET_PERCENT);
    std::fflush(stdout);
    // The map and a battle, which only play reaches: the game in-process.
    const fs::path restProbe = self.parent_path() / "helpers" / "RestProbe";
    // Its settings and saves go to a folder of the harness's own; its sound
    // cache is the one the starts above filled, and each place runs twice
    // so that the second finds its own sounds cached too.
    const fs::path restHome = root / "rest-home";
    fs::create_directories(restHome);
    setenv("HOME", restHome.c_str(), 1);
    setenv("XDG_CACHE_HOME", (root / "cache").c_str(), 1);
    for (const char* place : {"map", "map", "battle", "battle"}) {
        const std::string command = restProbe.string() + " " + place;
        if (std::system(command.c_str()) != 0) {
            std::printf("    %s: RestProbe failed\n", place);
            status = 1;
        }
    }
    (void)firstRss;

    std::error_code ec;
    fs::remove_all(root, ec);
    if (xvfb > 0) {
        kill(xvfb, SIGTERM);
        waitpid(xvfb, nullptr, 0);
    }
    return status;
}
