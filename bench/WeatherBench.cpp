// The light rain's pool: making its 1000 drops when the rain starts, and one
// frame of the stage while it rains (about ten streaks live).
#include "com/game/misc/RainFX.h"
#include "platform/runtime/App.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void BM_RainPoolBuild(benchmark::State& state) {
    platform::App app;
    for (auto _ : state) {
        auto rain = std::make_shared<RainFX>();
        benchmark::DoNotOptimize(rain.get());
    }
}
BENCHMARK(BM_RainPoolBuild)->Unit(benchmark::kMillisecond);

void BM_RainFrame(benchmark::State& state) {
    platform::App app;
    auto rain = std::make_shared<RainFX>();
    app.stage().addChild(rain);
    for (int f = 0; f < 60; ++f)
        app.advance(1000.0 / 60); // the first streaks are running
    for (auto _ : state)
        app.advance(1000.0 / 60);
    rain->removeFromParent(true);
}
BENCHMARK(BM_RainFrame)->Unit(benchmark::kMicrosecond);

} // namespace
