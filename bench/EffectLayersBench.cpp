// Frames of the light rain's pool (1000 drops, about 100 falling at a time,
// each life ten frames) and the start of a special effect whose frames the
// effects pool already holds.
#include "com/game/GlobalVars.h"
#include "com/twsTools/animation/particles/GameParticleLayer.h"
#include "com/twsTools/animation/particles/RainParticle.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "platform/runtime/App.h"

#include <benchmark/benchmark.h>

#include <deque>
#include <memory>
#include <vector>

namespace {

void BM_RainFrame(benchmark::State& state) {
    platform::App app;
    auto layer = std::make_shared<platform::Sprite>();
    app.stage().addChild(layer);
    // These are plain pointers to drops at rest, first in, first out. The vector below owns the
    // drops, so one taken off the layer stays alive until its next turn.
    std::deque<RainParticle*> waiting;
    std::vector<std::shared_ptr<RainParticle>> drops;
    for (int i = 0; i < 1000; ++i) {
        auto drop = std::make_shared<RainParticle>(0, 0, [&](RainParticle& d) {
            d.removeFromParent();
            waiting.push_back(&d);
        });
        // Lays the drops out in rows of 40, using whole-number division for the row: drop 85 is
        // column 5, row 2, so it gets 130 and 62.
        drop->initRain(double(i % 40) * 26, double(i / 40) * 31);
        drops.push_back(drop);
        waiting.push_back(drop.get());
    }
    for (auto _ : state) {
        // At most ten drops start in a frame, and with lives of ten frames that holds about 100 in
        // the air.
        for (int i = 0; i < 10 && !waiting.empty(); ++i) {
            RainParticle* d = waiting.front();
            waiting.pop_front();
            layer->addChild(d->shared_from_this());
            d->startRain();
        }
        app.advance(1000.0 / 60);
    }
    state.counters["falling"] = double(layer->numChildren());
}
BENCHMARK(BM_RainFrame);

void BM_SpecialEffectFromThePool(benchmark::State& state) {
    platform::App app;
    GlobalVars::resetForNewRun();
    auto layer = std::make_shared<GameParticleLayer>();
    app.stage().addChild(layer);
    auto keep = layer->addSpecialFX(6, 100, 100); // draws the frames once
    for (auto _ : state) {
        // The clock is not advanced in this loop, so a pass measures only the start of an effect,
        // not its playing.
        auto clip = layer->addSpecialFX(6, 300, 200);
        benchmark::DoNotOptimize(clip.get());
    }
    // The clips leave the layer before the packs with their frames are deleted.
    layer->sfxContainer->removeChildren(0, -1, true);
    TexturePack::deleteAllTexturePacks();
}
BENCHMARK(BM_SpecialEffectFromThePool)->Iterations(2000);

} // namespace
