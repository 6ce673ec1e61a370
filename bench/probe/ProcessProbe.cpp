// The start-up probe of the real process: the `brassmoor` binary itself,
// started as a new user starts it (a fresh home, a real window; a virtual
// display when there is none), watched from outside through /proc and its
// log. It measures
//   - wall and CPU time (every thread) from exec to the first frame on which
//     the title's buttons answer a click, with a cold and a warm sound cache;
//   - the frames over 16.7 ms on each screen on the way (the game logs them
//     when BRASSMOOR_LONG_FRAMES is set);
//   - CPU share and RSS at rest: the first-start question and the idle title;
//   - RSS at the title, on the map and in the heaviest battle (a Huge siege
//     set up on the quick-battle screen), both reached by the game pressing
//     the buttons a player would (BRASSMOOR_PRESS), with the frames over
//     16.7 ms of their loading screens.
// and prints them beside their targets, start-up as the median of several
// starts. The first start's question is answered "windowed" by a click where
// the game's log says the answer is.
//
// Usage: ProcessProbe [--rest] [--full-screen] [path/to/brassmoor]
//        ProcessProbe --rss RUNS [--full-screen] [path/to/brassmoor]
//   (default: ../brassmoor beside it)
//   --rest         only the CPU and RSS at rest, in the real process: the
//                  first-start question, the idle title, the map between
//                  turns and a paused battle (Escape's quit prompt in the
//                  heaviest battle); no start-up timings
//   --rss RUNS     only the resident memory: the idle title, the map, the
//                  heaviest battle with and without sound and the in-process
//                  places, each RUNS times, printed as medians with where the
//                  memory lies
//   --full-screen  the first-start question is answered "full screen", so
//                  every start fills the display

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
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
constexpr double REST_TARGET_PERCENT = 5, MAP_REST_TARGET_PERCENT = 10, RSS_TARGET_MB = 200;
constexpr double STARTUP_TIMEOUT_S = 90;
constexpr int STARTS = 5; // of each kind, cold and warm: their median is the figure
constexpr double FRAME_BUDGET_MS = 1000.0 / 60;

// The buttons a player presses from the title to the heaviest battle (Huge
// armies, a siege the player attacks, the assault ordered) and to a new
// conquest's map of two leaders, through the leader's card and the mission's.
constexpr const char* TO_HEAVIEST_BATTLE =
    "buttonNewGame buttonMode3 buttonRight4 buttonRight5 buttonReady buttonRunToWall buttonBatteringRam";
constexpr const char* TO_MAP =
    "buttonNewGame buttonMode2 buttonSettings1 buttonSettings1 buttonSettings1 "
    "buttonSettings1 buttonSettings1 buttonSettings7 buttonSettings7 buttonSettings7 "
    "buttonContinue portrait2 buttonContinue buttonReady buttonReady";
constexpr double SETTLE_IN_PLACE_S = 20;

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
    Game(const std::string& binary, const fs::path& home, const fs::path& cache,
         const std::string& presses = "", bool withSound = false) {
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
            setenv("BRASSMOOR_LONG_FRAMES", "on", 1);
            if (!presses.empty()) setenv("BRASSMOOR_PRESS", presses.c_str(), 1);
            // A machine without sound plays none and holds none: SDL's
            // device that plays to nowhere stands for a player's.
            if (withSound) setenv("SDL_AUDIODRIVER", "dummy", 1);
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
    // Every line so far, up to the first holding `until` (all when none does).
    std::vector<std::string> linesUntil(const std::string& until) {
        std::lock_guard lock(mutex_);
        std::vector<std::string> out;
        for (const auto& l : lines_) {
            out.push_back(l);
            if (!until.empty() && l.find(until) != std::string::npos) break;
        }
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

// The X window of a process, or "" when it has none shown.
std::string windowOf(pid_t pid) {
    const std::string find =
        "xdotool search --sync --onlyvisible --pid " + std::to_string(pid) + " 2>/dev/null";
    FILE* p = popen(find.c_str(), "r");
    if (!p) return {};
    char id[64] = {};
    const bool found = std::fgets(id, sizeof id, p) != nullptr;
    pclose(p);
    return found ? std::to_string(std::strtoul(id, nullptr, 10)) : std::string();
}

// A click of the left button at a point of the game's window.
bool clickInWindow(pid_t pid, int x, int y) {
    const std::string window = windowOf(pid);
    if (window.empty()) return false;
    const std::string click = "xdotool mousemove --window " + window + " " + std::to_string(x) + " " +
                              std::to_string(y) + " sleep 0.1 mousedown 1 sleep 0.1 mouseup 1";
    return std::system(click.c_str()) == 0;
}

// A key pressed in the game's window, given the focus first.
bool keyInWindow(pid_t pid, const char* key) {
    const std::string window = windowOf(pid);
    if (window.empty()) return false;
    const std::string press = "xdotool windowactivate --sync " + window +
                              " 2>/dev/null; xdotool key --window " + window + " " + key;
    return std::system(press.c_str()) == 0;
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

// The frames over 16.7 ms the game logged, by the screen they fell on.
struct LongFrames {
    struct OnScreen {
        int count = 0;
        double worstMs = 0;
    };
    std::map<std::string, OnScreen> byScreen;
    int runs = 0;

    // Lines "a long frame on <screen> #<frame>: <ms> ms (...)".
    void add(const std::vector<std::string>& lines) {
        ++runs;
        const std::string marker = "a long frame on ";
        for (const auto& l : lines) {
            const std::size_t at = l.find(marker);
            if (at == std::string::npos) continue;
            const std::size_t hash = l.find(" #", at);
            const std::size_t colon = l.find(": ", hash);
            if (hash == std::string::npos || colon == std::string::npos) continue;
            OnScreen& s = byScreen[l.substr(at + marker.size(), hash - at - marker.size())];
            ++s.count;
            s.worstMs = std::max(s.worstMs, std::strtod(l.c_str() + colon + 2, nullptr));
        }
    }
    void print(const char* what) const {
        std::printf("    %s, frames over %.1f ms by screen (%d runs):", what, FRAME_BUDGET_MS, runs);
        if (byScreen.empty()) std::printf(" none");
        std::printf("\n");
        for (const auto& [screen, s] : byScreen)
            std::printf("      %-22s %5.1f a run, worst %6.1f ms\n", screen.c_str(), double(s.count) / runs,
                        s.worstMs);
    }
};

struct StartUp {
    double wallMs = 0, cpuMs = 0, rssMb = 0, gameClockMs = -1;
    bool ok = false;
};

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

constexpr const char* TITLE_READY = "the title's buttons answer clicks";

StartUp timeStartUp(const std::string& binary, const fs::path& home, const fs::path& cache, Rest* idleTitle,
                    std::string* renderer, LongFrames* frames) {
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
    if (renderer) *renderer = game.logLines("the window draws") + game.logLines("no sound");
    if (frames) frames->add(game.linesUntil(TITLE_READY));
    if (idleTitle) {
        // Once the title's music and sounds are rendered and cached.
        std::this_thread::sleep_for(std::chrono::seconds(6));
        *idleTitle = restFor(game.pid(), 10);
    }
    return s;
}

// What a place in the real process held while it stood there.
struct InPlace {
    bool ok = false;
    double peakMb = 0, lastMb = 0;
    probe::MemoryMap atPeak;
    LongFrames frames;
};

const char* verdict(bool met) {
    return met ? "met" : "NOT met";
}

} // namespace

int main(int argc, char** argv) {
    std::signal(SIGPIPE, SIG_IGN);
    const fs::path self = fs::canonical("/proc/self/exe");
    bool restOnly = false, fullScreen = false;
    int rssRuns = 0; // above 0: only the memory, measured so many times
    std::string binary = (self.parent_path().parent_path() / "brassmoor").string();
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--rest") {
            restOnly = true;
        } else if (arg == "--full-screen") {
            fullScreen = true;
        } else if (arg == "--rss" && i + 1 < argc) {
            rssRuns = std::max(1, std::atoi(argv[++i]));
        } else {
            binary = arg;
        }
    }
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
        const char* answer = fullScreen ? " yes at " : " no at ";
        const std::vector<double> no = asked ? numbersAfter(*asked, answer, 2) : std::vector<double>{};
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

    // Later starts: the answer is kept; each sound cache is new, then kept.
    Rest idleTitle;
    auto rest = [](const char* what, const Rest& r, double target) {
        std::printf("    %-28s %6.1f %% (target < %.0f %%: %s)   RSS %5.1f MB (target < %.0f MB: %s)\n", what,
                    r.percent, target, verdict(r.percent < target), r.rssMb, RSS_TARGET_MB,
                    verdict(r.rssMb < RSS_TARGET_MB));
    };
    if (rssRuns > 0) {
        // The sound cache the places below find, filled as a first start fills it.
        timeStartUp(binary, home, root / "cache-0", nullptr, nullptr, nullptr);
    } else {
        std::string renderer;
        std::vector<StartUp> colds, warms;
        LongFrames coldFrames, warmFrames;
        for (int i = 0; i < (restOnly ? 1 : STARTS); ++i) {
            const fs::path cache = root / ("cache-" + std::to_string(i));
            colds.push_back(
                timeStartUp(binary, home, cache, nullptr, i == 0 ? &renderer : nullptr, &coldFrames));
            warms.push_back(
                timeStartUp(binary, home, cache, i == 0 ? &idleTitle : nullptr, nullptr, &warmFrames));
            if (!colds.back().ok || !warms.back().ok) status = 1;
        }

        std::printf("%s", renderer.c_str());
        std::printf("  load average now %s\n", load().c_str());
        if (!restOnly) {
            std::printf(
                "  start-up, exec to the title's buttons answering (timed waits %.0f ms), %d starts each:\n",
                TIMED_WAITS_MS, STARTS);
            auto line = [](const char* what, const std::vector<StartUp>& starts, double target) {
                std::vector<double> own, cpu, rss, outside;
                for (const StartUp& s : starts) {
                    if (!s.ok) continue;
                    own.push_back(s.wallMs - TIMED_WAITS_MS);
                    cpu.push_back(s.cpuMs);
                    rss.push_back(s.rssMb);
                    if (s.gameClockMs >= 0) outside.push_back(s.wallMs - s.gameClockMs);
                }
                if (own.empty()) {
                    std::printf("    %-11s failed\n", what);
                    return;
                }
                const double m = median(own);
                std::printf(
                    "    %-11s own work beyond the waits: median %5.0f ms (min %5.0f, max %5.0f; target < %.0f ms: "
                    "%s); CPU all threads median %5.0f ms; RSS median %5.1f MB\n",
                    what, m, *std::min_element(own.begin(), own.end()),
                    *std::max_element(own.begin(), own.end()), target, verdict(m < target), median(cpu),
                    median(rss));
                // The game's clock stops for a stall; the rest of the gap is before its first frame.
                if (!outside.empty())
                    std::printf("                wall time outside the game's clock: median %5.0f ms\n",
                                median(outside));
            };
            line("cold cache", colds, COLD_TARGET_MS);
            line("warm cache", warms, WARM_TARGET_MS);
            coldFrames.print("cold starts");
            warmFrames.print("warm starts");
        }
        std::printf("  at rest, CPU of every thread over 10 s (%% of a core) and RSS:\n");
        rest("first-start question", question, REST_TARGET_PERCENT);
        rest("idle title, first start", firstTitle, REST_TARGET_PERCENT);
        rest("idle title, warm start", idleTitle, REST_TARGET_PERCENT);
        std::fflush(stdout);
    }

    // The map between turns and a paused battle in the real process, reached
    // by the buttons a player presses; the battle paused by Escape.
    auto restInPlace = [&](const char* what, const char* presses, bool pause, double target) {
        Game game(binary, home, root / "cache-0", presses);
        if (!game.waitFor("the scripted presses are done", 3 * STARTUP_TIMEOUT_S)) {
            std::printf("    %-28s never reached; the last presses:\n%s", what,
                        game.logLines("pressed").c_str());
            status = 1;
            return;
        }
        // The computer's turns pass, the armies come on and stand.
        std::this_thread::sleep_for(std::chrono::seconds(12));
        // Escape asks whether to quit, which pauses the battle; pressed
        // again until the question is there (the press may come too soon).
        bool asked = !pause;
        for (int tries = 0; !asked && tries < 5; ++tries)
            asked = keyInWindow(game.pid(), "Escape") && game.waitFor("takes answers:", 4);
        if (!asked) std::printf("    Escape brought no question to quit\n");
        std::this_thread::sleep_for(std::chrono::seconds(6));
        const Rest r = restFor(game.pid(), 10);
        if (target >= 0) {
            rest(what, r, target);
        } else {
            std::printf("    %-28s %6.1f %% (no target)        RSS %5.1f MB\n", what, r.percent, r.rssMb);
        }
    };
    auto cleanUp = [&] {
        std::error_code ec;
        fs::remove_all(root, ec);
        if (xvfb > 0) {
            kill(xvfb, SIGTERM);
            waitpid(xvfb, nullptr, 0);
        }
    };
    if (restOnly) {
        restInPlace("map between turns", TO_MAP, false, MAP_REST_TARGET_PERCENT);
        restInPlace("paused battle (Huge siege)", TO_HEAVIEST_BATTLE, true, -1);
        cleanUp();
        return status;
    }

    // The map and the heaviest battle in the real process, reached by the
    // buttons a player presses; RSS sampled while it stands there.
    auto inPlace = [&](const char* what, const char* presses, const fs::path& cache, bool withSound) {
        InPlace p;
        Game game(binary, home, cache, presses, withSound);
        if (!game.waitFor("the scripted presses are done", 3 * STARTUP_TIMEOUT_S)) {
            std::printf("    %-34s never reached; the last presses:\n%s", what,
                        game.logLines("pressed").c_str());
            status = 1;
            return p;
        }
        for (double t = 0; t < SETTLE_IN_PLACE_S; t += 0.5) {
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            p.lastMb = sample(game.pid()).rssMb;
            if (p.lastMb > p.peakMb) {
                p.peakMb = p.lastMb;
                p.atPeak = probe::memoryMap(std::to_string(game.pid()));
            }
        }
        p.ok = true;
        p.frames.add(game.linesUntil("the scripted presses are done"));
        // Only the way there past the title: the title's own frames are counted above.
        std::erase_if(p.frames.byScreen, [](const auto& s) {
            return s.first == "start" || s.first == "PublisherMenu" || s.first == "MainMenu";
        });
        return p;
    };
    auto printInPlace = [](const char* what, const InPlace& p) {
        if (!p.ok) return;
        std::printf("    %-34s RSS peak %5.1f MB, after %.0f s %5.1f MB (target < %.0f MB: %s)\n", what,
                    p.peakMb, SETTLE_IN_PLACE_S, p.lastMb, RSS_TARGET_MB, verdict(p.peakMb < RSS_TARGET_MB));
        p.frames.print(what);
    };
    struct Place {
        const char* what;
        const char* presses;
        const char* cache; // under the probe's folder; "" a new one each run
        bool withSound;
    };
    const Place places[] = {
        {"map, a new conquest's first day", TO_MAP, "cache-0", false},
        {"heaviest battle: a Huge siege", TO_HEAVIEST_BATTLE, "cache-0", false},
        // The same with a sound device and a new sound cache, as on a player's first evening.
        {"the same battle with sound, new cache", TO_HEAVIEST_BATTLE, "", true},
    };
    if (rssRuns > 0) {
        std::printf("  RSS, median of %d runs each (peak over %.0f s in place; where it lies at the peak):\n",
                    rssRuns, SETTLE_IN_PLACE_S);
        std::vector<double> titles;
        for (int i = 0; i < rssRuns; ++i) {
            Rest r;
            timeStartUp(binary, home, root / "cache-0", &r, nullptr, nullptr);
            titles.push_back(r.rssMb);
        }
        std::printf("    %-38s RSS %5.1f MB (min %5.1f, max %5.1f; target < %.0f MB: %s)\n",
                    "idle title, warm start", median(titles), *std::min_element(titles.begin(), titles.end()),
                    *std::max_element(titles.begin(), titles.end()), RSS_TARGET_MB,
                    verdict(median(titles) < RSS_TARGET_MB));
        for (const Place& place : places) {
            std::vector<InPlace> runs;
            for (int i = 0; i < rssRuns; ++i) {
                const fs::path cache =
                    *place.cache ? root / place.cache : root / ("cache-new-" + std::to_string(i));
                runs.push_back(inPlace(place.what, place.presses, cache, place.withSound));
            }
            std::erase_if(runs, [](const InPlace& p) { return !p.ok; });
            if (runs.empty()) continue;
            std::sort(runs.begin(), runs.end(),
                      [](const InPlace& a, const InPlace& b) { return a.peakMb < b.peakMb; });
            const InPlace& mid = runs[runs.size() / 2];
            std::vector<double> lasts;
            for (const InPlace& p : runs)
                lasts.push_back(p.lastMb);
            std::printf("    %-38s RSS peak %5.1f MB (min %5.1f, max %5.1f), after %.0f s %5.1f MB "
                        "(target < %.0f MB: %s)\n",
                        place.what, mid.peakMb, runs.front().peakMb, runs.back().peakMb, SETTLE_IN_PLACE_S,
                        median(lasts), RSS_TARGET_MB, verdict(mid.peakMb < RSS_TARGET_MB));
            const probe::MemoryMap& m = mid.atPeak;
            std::printf(
                "      heap %5.1f MB, anonymous maps %5.1f MB (%d maps, %d over 1 MB), files %5.1f MB, "
                "other %4.1f MB\n",
                m.heapMb, m.anonMb, m.anonMaps, m.largeAnonMaps, m.filesMb, m.otherMb);
        }
    }
    if (rssRuns == 0) {
        std::printf("  RSS at the title, on the map and in the heaviest battle (the real process):\n");
        std::printf("    %-34s RSS        %5.1f MB (target < %.0f MB: %s)\n", "idle title, warm start",
                    idleTitle.rssMb, RSS_TARGET_MB, verdict(idleTitle.rssMb < RSS_TARGET_MB));
        for (const Place& place : places)
            printInPlace(place.what,
                         inPlace(place.what, place.presses,
                                 root / (*place.cache ? place.cache : "cache-sound"), place.withSound));
    }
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

    cleanUp();
    return status;
}
