// The heaviest battle a player can set up, reached as a player reaches it:
// a quick battle from the title with Huge armies (100 against 100), a siege
// the player attacks (three catapults a side), every effect on (fancy
// effects, particles, weather, as a new player's settings have them), both
// armies whole. The battle is fought by orders on the command bar while
// every frame is timed: the game's update, then the stage drawn on the
// software screen, as the window draws it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "com/game/GlobalVars.h"
#include "support/PlayedScreens.h"
#include "support/SoftwareScreen.h"

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Spread {
    double median = 0, p99 = 0, worst = 0;
};

Spread spreadOf(std::vector<double> ms) {
    if (ms.empty()) return {};
    std::sort(ms.begin(), ms.end());
    auto at = [&](double q) {
        return ms[std::min(ms.size() - 1, std::size_t(q * double(ms.size() - 1) + 0.5))];
    };
    return {at(0.5), at(0.99), ms.back()};
}

// The processor time this thread has had: on a shared machine the wall
// clock also counts the time other processes took the core.
double threadMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

struct FrameTimes {
    std::vector<double> update, draw, whole, cpu;
    void add(double u, double d, double c) {
        update.push_back(u);
        draw.push_back(d);
        whole.push_back(u + d);
        cpu.push_back(c);
    }
};

constexpr double FRAME_BUDGET_MS = 1000.0 / 60;

void report(benchmark::State& state, const std::string& what, const FrameTimes& times, double medianTarget,
            double p99Target) {
    const Spread whole = spreadOf(times.whole), update = spreadOf(times.update), draw = spreadOf(times.draw),
                 cpu = spreadOf(times.cpu);
    const long over =
        std::count_if(times.whole.begin(), times.whole.end(), [](double ms) { return ms > FRAME_BUDGET_MS; });
    state.counters["frames"] = double(times.whole.size());
    state.counters["median_ms"] = whole.median;
    state.counters["p99_ms"] = whole.p99;
    state.counters["worst_ms"] = whole.worst;
    state.counters["over_16.7ms"] = double(over);
    char label[80];
    std::snprintf(label, sizeof label, "target median < %.1f ms, p99 < %.1f ms", medianTarget, p99Target);
    state.SetLabel(label);
    std::printf("\n%s, %zu frames\n", what.c_str(), times.whole.size());
    std::printf("  %-8s median %7.2f ms  p99 %7.2f ms  worst %7.2f ms\n", "update", update.median, update.p99,
                update.worst);
    std::printf("  %-8s median %7.2f ms  p99 %7.2f ms  worst %7.2f ms\n", "drawing", draw.median, draw.p99,
                draw.worst);
    std::printf("  %-8s median %7.2f ms  p99 %7.2f ms  worst %7.2f ms   (targets: median < %.1f ms, "
                "p99 < %.1f ms)\n",
                "frame", whole.median, whole.p99, whole.worst, medianTarget, p99Target);
    std::printf("  %-8s median %7.2f ms  p99 %7.2f ms  worst %7.2f ms   (the thread's processor time)\n",
                "frame", cpu.median, cpu.p99, cpu.worst);
    std::printf("  frames over 16.7 ms: %ld of %zu\n", over, times.whole.size());
    // The slowest frames by number, to find what the battle was doing then.
    std::vector<std::size_t> order(times.whole.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    const std::size_t shown = std::min<std::size_t>(8, order.size());
    std::partial_sort(order.begin(), order.begin() + long(shown), order.end(),
                      [&](std::size_t a, std::size_t b) { return times.cpu[a] > times.cpu[b]; });
    std::printf("  slowest frames (processor time): ");
    for (std::size_t i = 0; i < shown; ++i)
        std::printf("#%zu %.1f ms (%.1f+%.1f)  ", order[i], times.cpu[order[i]], times.update[order[i]],
                    times.draw[order[i]]);
    std::printf("\n\n");
}

// Times one frame: the game's step, then the stage drawn.
void timeFrame(testsupport::PlayedScreens& game, FrameTimes& times) {
    const double cpuStart = threadMs();
    const auto start = Clock::now();
    game.harness().advanceFrames(1);
    const double update = msSince(start);
    const auto drawStart = Clock::now();
    game.screen().draw(game.harness().app());
    game.screen().sweep();
    times.add(update, msSince(drawStart), threadMs() - cpuStart);
}

constexpr int BATTLE_FRAMES = 1200; // twenty seconds of battle

void heaviestBattle(benchmark::State& state, int width, int height) {
    FrameTimes times;
    for (auto _ : state) {
        testsupport::PlayedScreens game(width, height);
        GlobalVars::fancyEffectsOn = GlobalVars::particlesOn = GlobalVars::weatherFXOn = true;
        if (!game.toTitle() || !game.toQuickBattle(1, 1)) {
            state.SkipWithError("the quick-battle siege never came up");
            return;
        }
        for (int frame = 0; frame < BATTLE_FRAMES && testsupport::PlayedScreens::battleUp(); ++frame) {
            // Orders as a player gives them, once a half second.
            if (frame % 30 == 0) game.giveBattleOrder();
            timeFrame(game, times);
        }
    }
    report(state,
           "Huge siege (100 against 100, three catapults a side, every effect) at " + std::to_string(width) +
               "x" + std::to_string(height),
           times, 8, FRAME_BUDGET_MS);
}

void idleTitle(benchmark::State& state, int width, int height) {
    FrameTimes times;
    for (auto _ : state) {
        testsupport::PlayedScreens game(width, height);
        if (!game.toTitle()) {
            state.SkipWithError("the title never came up");
            return;
        }
        game.harness().advance(3000); // its buttons in and settled
        for (int frame = 0; frame < 300; ++frame)
            timeFrame(game, times);
    }
    report(state, "Idle title at " + std::to_string(width) + "x" + std::to_string(height), times, 3, 3);
}

} // namespace

static void BM_HeaviestBattle_HugeSiege_1280x720(benchmark::State& state) {
    heaviestBattle(state, 1280, 720);
}
BENCHMARK(BM_HeaviestBattle_HugeSiege_1280x720)->Iterations(1)->Unit(benchmark::kSecond);

static void BM_HeaviestBattle_HugeSiege_1920x1080(benchmark::State& state) {
    heaviestBattle(state, 1920, 1080);
}
BENCHMARK(BM_HeaviestBattle_HugeSiege_1920x1080)->Iterations(1)->Unit(benchmark::kSecond);

static void BM_IdleTitle_1280x720(benchmark::State& state) {
    idleTitle(state, 1280, 720);
}
BENCHMARK(BM_IdleTitle_1280x720)->Iterations(1)->Unit(benchmark::kSecond);
