// The in-process start-up probe: the game's code as a new user starts it,
// on the virtual clock, drawn every frame on the software renderer at
// 1280×720, the main thread's CPU only. The game's own timed waits cost
// nothing here, so what the window's clock would show beyond them at the
// interactive title is the main thread's own work (the real process, every
// thread and its window, is ProcessProbe's to measure). It also
// times every frame of the splash, the title and a loading screen over it.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <time.h>
#include <vector>

#include "com/game/GlobalVars.h"
#include "com/game/menu/BaseMenu.h"
#include "com/game/menu/GamePortal.h"
#include "com/game/misc/MenuName.h"
#include "platform/display/TextField.h"
#include "platform/runtime/Log.h"
#include "support/GameHarness.h"
#include "support/SoftwareScreen.h"

namespace {

// Our own work is counted in CPU time, so other programs on a busy machine
// do not count: the main thread's for the frames, the process's (from
// process start, the loader's included) for what comes before them.
double cpuMs(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}
double threadMs() {
    return cpuMs(CLOCK_THREAD_CPUTIME_ID);
}

constexpr int WIDTH = 1280, HEIGHT = 720;
constexpr double FRAME_MS = 1000.0 / 60;
constexpr double START_TARGET_MS = 100, FRAME_TARGET_MS = 16.7;

double msSince(double t) {
    return threadMs() - t;
}

struct FrameTimes {
    std::vector<double> ms;
    double worst() const { return ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end()); }
    double p95() const {
        if (ms.empty()) return 0;
        std::vector<double> s = ms;
        std::sort(s.begin(), s.end());
        return s[std::min(s.size() - 1, s.size() * 95 / 100)];
    }
};

bool titleIsUp() {
    return GlobalVars::currentMenuName == MenuName::MAIN_MENU && GlobalVars::currentMenu &&
           GlobalVars::currentMenu->name() == MenuName::MAIN_MENU && GlobalVars::currentMenu->onStage();
}

std::string screenNow(testsupport::GameHarness& h) {
    if (h.find("LoadingScreen")) return "loading screen";
    if (GlobalVars::currentMenuName == MenuName::MAIN_MENU) return "title";
    return "splash";
}

// With `--shots DIR`: frame by frame on the virtual clock, a picture of the
// stage every quarter second through the splash to the title, then news
// popups and a loading screen over it, to compare before and after a change.
int takeShots(testsupport::GameHarness& h, const std::string& dir) {
    int taken = 0;
    auto shot = [&](const std::string& what) {
        char name[64];
        std::snprintf(name, sizeof name, "/%03d-%06.0f-", taken++, h.app().now());
        h.screenshot(dir + name + what + ".png");
    };
    double askedAt = -1;
    while (!titleIsUp() && h.app().now() < 30000) {
        if (askedAt < 0 && h.find("decisionBox")) askedAt = h.app().now();
        if (askedAt >= 0 && h.app().now() - askedAt >= 700) {
            h.clickButton("yes");
            askedAt = 1e12;
        }
        h.advanceFrames(1);
        if (h.app().frameCount() % 15 == 0) shot(screenNow(h));
    }
    h.advanceFrames(30);
    shot("title");
    // Both bitmap fonts, outlined, over the title.
    for (int i = 0; i < 2; ++i) {
        auto line = std::make_shared<platform::TextField>(
            1000, 120, "Onward! \u00C9cu, na\u00EFve \u2018tithe\u2019 \u2014 1,234 gold?",
            i ? "albertus20" : "albertus50", i ? 20 : 50, i ? 0xFFFF99 : 0xC81E1E);
        line->setOutline(0x000000, 2);
        line->setPosition(12, 560 + 90 * i);
        h.stage().addChild(line);
    }
    h.advanceFrames(1);
    shot("bitmap-fonts");
    GlobalVars::currentMenu->addPopupText("You gained 40 gold.", 2);
    GlobalVars::currentMenu->addPopupText("The Colossus of the North has fallen in battle!", 13);
    GlobalVars::currentMenu->addPopupText("");
    for (int i = 0; i < 8; ++i) {
        h.advanceFrames(15);
        shot("popups");
    }
    GlobalVars::gamePortal->doLoadingScreen("sail");
    for (int i = 0; i < 8; ++i) {
        h.advanceFrames(15);
        shot("loading");
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    platform::setLogSink([](platform::LogLevel, const std::string&) {});

    testsupport::GameHarness::Options options;
    options.startGame = true;
    options.windowWidth = WIDTH;
    options.windowHeight = HEIGHT;
    testsupport::GameHarness h(options);
    if (argc == 3 && std::string(argv[1]) == "--shots") return takeShots(h, argv[2]);
    testsupport::SoftwareScreen screen(WIDTH, HEIGHT);
    std::map<std::string, FrameTimes> frames;
    std::vector<std::pair<double, std::string>> stalls; // the worst frames, for a look
    // The window's loop (App::run) with its sleeps made instant: the clock it
    // follows is the time spent working plus the time slept, a run of frames
    // catches up after a short stall and a long stall loses time. So the
    // virtual clock stands where a window's would, and what that clock shows
    // beyond it is our own work.
    const double frameMs = 1000.0 / h.app().frameRate();
    const double beforeLoopMs = cpuMs(CLOCK_PROCESS_CPUTIME_ID);
    const double loopStart = threadMs();
    double slept = 0, virtualStart = h.app().now();
    auto simulatedNow = [&] { return msSince(loopStart) + slept; };
    auto step = [&] {
        double target = virtualStart + simulatedNow();
        if (target - h.app().now() > 5 * frameMs) {
            const double skip = target - h.app().now() - frameMs;
            virtualStart -= skip;
            target -= skip;
        }
        // Whole frames only, so the clock stays on the frames' grid.
        const double due = std::floor((target - h.app().now()) / frameMs + 1e-9) * frameMs;
        if (due <= 0) {
            slept += h.app().now() + frameMs - target; // sleeps until the next frame
            return;
        }
        const std::string where = screenNow(h);
        const double t = threadMs();
        h.advance(due);
        screen.draw(h.app());
        screen.sweep();
        const double cost = msSince(t);
        frames[where].ms.push_back(cost);
        if (cost > FRAME_TARGET_MS)
            stalls.emplace_back(cost, where + " at " + std::to_string(int(h.app().now())) + " ms");
    };

    // The first start asks full screen or windowed; a new user answers after
    // reading it for a moment.
    double askedAt = -1;
    while (!titleIsUp() && h.app().now() < 30000) {
        if (askedAt < 0 && h.find("decisionBox") && GlobalVars::currentMenuName == MenuName::PUBLISHER_MENU)
            askedAt = h.app().now();
        if (askedAt >= 0 && h.app().now() - askedAt >= 700) {
            h.clickButton("yes");
            askedAt = 1e12;
        }
        step();
    }
    // Real time at the title, counted from process start, less the virtual.
    const double ownWorkMs = beforeLoopMs + simulatedNow() - h.app().now();
    const double waitedMs = h.app().now();
    if (!titleIsUp()) {
        std::printf("StartupProbe: the title never came (%.0f ms, %s)\n", h.app().now(),
                    GlobalVars::currentMenuName.c_str());
        return 1;
    }
    const double titleAt = h.app().now();
    while (h.app().now() < titleAt + 2000)
        step();
    GlobalVars::gamePortal->doLoadingScreen("sail");
    while (h.app().now() < titleAt + 5000)
        step();

    std::printf(
        "StartupProbe (in-process: the main thread on the virtual clock, 1280x720, software renderer, "
        "drawn every frame; the real process's figures are ProcessProbe's)\n");
    std::printf(
        "  start-up to the interactive title: %.1f ms of the main thread's own work (target < %.0f ms); "
        "%.0f ms of timed waits on the virtual clock\n",
        ownWorkMs, START_TARGET_MS, waitedMs);
    std::printf("  of which before the first frame: %.1f ms\n", beforeLoopMs);
    for (const auto& [where, times] : frames)
        std::printf("  %-15s worst frame %6.2f ms, p95 %6.2f ms over %zu frames (target < %.1f ms)\n",
                    where.c_str(), times.worst(), times.p95(), times.ms.size(), FRAME_TARGET_MS);
    std::sort(stalls.rbegin(), stalls.rend());
    for (std::size_t i = 0; i < std::min<std::size_t>(stalls.size(), 5); ++i)
        std::printf("  frame over target: %.2f ms, %s\n", stalls[i].first, stalls[i].second.c_str());
    return 0;
}
