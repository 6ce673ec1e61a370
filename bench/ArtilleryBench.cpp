// The siege artillery's costs: a volley's boulders in flight over their
// shadows, the smoke of a struck wall, and the chest a fallen tower draws
// afresh with its amount.
#include "com/game/GlobalVars.h"
#include "com/game/misc/CatapultArcs.h"
#include "com/game/seaItems/Boulder.h"
#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/animation/particles/FXParticleLayer.h"
#include "com/twsTools/animation/particles/PEXParticles.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/runtime/App.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr double FRAME_MS = 1000.0 / 60;

// A volley of n stones (three field catapults, or the castle's three and
// the field's together) from launch to the last landing, frame by frame.
void BM_BouldersInFlight(benchmark::State& state) {
    platform::App app;
    GlobalVars::resetForNewRun();
    auto field = std::make_shared<platform::Sprite>();
    app.stage().addChild(field);
    const int stones = int(state.range(0));
    for (auto _ : state) {
        std::vector<std::shared_ptr<Boulder>> volley;
        for (int i = 0; i < stones; ++i) {
            auto boulder = std::make_shared<Boulder>(200, 400 + 40 * i, 700, 300 + 30 * i, 3, true, 25);
            field->addChild(boulder);
            boulder->launchBoulder(i % 2 ? CatapultArcs::HIGH : CatapultArcs::LOW, "wall");
            volley.push_back(boulder);
        }
        for (int frame = 0; frame < 62; ++frame)
            app.advance(FRAME_MS);
        benchmark::DoNotOptimize(volley.back()->landed());
    }
    TexturePack::deleteAllTexturePacks();
}
BENCHMARK(BM_BouldersInFlight)->Arg(3)->Arg(6)->Unit(benchmark::kMillisecond);

// A wall struck three times in a row: three smoke plumes of 4 s, a frame of them.
void BM_WallSmokeFrame(benchmark::State& state) {
    platform::App app;
    GlobalVars::resetForNewRun();
    auto layer = std::make_shared<FXParticleLayer>();
    app.stage().addChild(layer);
    for (int i = 0; i < 3; ++i)
        layer->addParticle(13, 600 + 90 * i, 360, PEXParticles::CAMPFIRE_SMOKE, 4);
    int frames = 0;
    for (auto _ : state) {
        app.advance(FRAME_MS);
        // A fresh plume as the oldest fades, as a wall under a long siege keeps smoking.
        if (++frames % 240 == 0) layer->addParticle(13, 690, 360, PEXParticles::CAMPFIRE_SMOKE, 4);
    }
    TexturePack::deleteAllTexturePacks();
}
BENCHMARK(BM_WallSmokeFrame);

// A fallen tower's chest: the clip with its amount, rasterised afresh, then freed.
void BM_TowerGoldChest(benchmark::State& state) {
    platform::App app;
    auto clip = platform::AssetLibrary::create("GoldChestSiegeMC");
    int amount = 11;
    for (auto _ : state) {
        clip->gotoAndStop(2);
        clip->setText("goldText", "+" + std::to_string(amount));
        amount = amount % 500 + 7;
        benchmark::DoNotOptimize(GameAssets::convertToImage(*clip, "artilleryBench", "goldChest"));
        TexturePack::deleteTexturePack("artilleryBench", "goldChest");
    }
}
BENCHMARK(BM_TowerGoldChest)->Unit(benchmark::kMillisecond);

} // namespace
