// One frame of particle simulation at the effect layer's cap of 100 live
// particles, and at ten systems of that size running at once.
#include "platform/particles/ParticleSystem.h"

#include <benchmark/benchmark.h>
#include <random>

using namespace platform;

namespace {

ParticleDefinition busy() {
    ParticleDefinition d;
    d.maxParticles = 200;
    d.lifespan = 2;
    d.lifespanVariance = 0.5;
    d.speed = 120;
    d.speedVariance = 40;
    d.angleVariance = 180;
    d.gravityY = 200;
    d.radialAcceleration = 20;
    d.tangentialAcceleration = 15;
    d.startSize = 20;
    d.finishSize = 5;
    return d;
}

void BM_ParticleFrame(benchmark::State& state) {
    std::mt19937 engine(1);
    auto random = [&] { return std::uniform_real_distribution<double>(0, 1)(engine); };
    std::vector<ParticleSystem> systems;
    for (int i = 0; i < state.range(0); ++i) {
        systems.emplace_back(busy(), random);
        systems.back().setCapacity(100);
        systems.back().start(0);
        for (int f = 0; f < 180; ++f)
            systems.back().advanceTime(1.0 / 60); // reach the cap
    }
    for (auto _ : state) {
        for (ParticleSystem& ps : systems)
            ps.advanceTime(1.0 / 60);
        benchmark::ClobberMemory();
    }
    state.counters["particles"] = static_cast<double>(systems.front().numParticles() * systems.size());
}
BENCHMARK(BM_ParticleFrame)->Arg(1)->Arg(10);

} // namespace
