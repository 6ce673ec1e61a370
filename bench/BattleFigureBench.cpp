#include <benchmark/benchmark.h>

#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "platform/assets/AssetLibrary.h"

using namespace platform;

// Reading one figure family's art file (eleven poses) the first time a battle asks for it.
static void BM_ReadFigureArt(benchmark::State& state) {
    for (auto _ : state) {
        AssetLibrary::clearCache();
        benchmark::DoNotOptimize(AssetLibrary::create("Heavy1MC"));
    }
}
BENCHMARK(BM_ReadFigureArt)->Unit(benchmark::kMillisecond);

// The first soldier of a side, kind and leader: its eleven poses rasterised at
// the troops' scale into their pack, then freed so the next round draws again.
static void BM_RasteriseFigurePoses(benchmark::State& state) {
    auto clip = AssetLibrary::create(state.range(0) ? "Cavalry1MCUpgrade" : "Heavy1MC");
    clip->setScale(0.7);
    for (auto _ : state) {
        benchmark::DoNotOptimize(GameAssets::convertToMovieClip(*clip, "characters", "characters31", 1, 11));
        TexturePack::deleteTexturePack("characters", "characters31");
    }
}
BENCHMARK(BM_RasteriseFigurePoses)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Every later soldier of that key: a new pose clip over the filed frames.
static void BM_LaterFigureOfAKey(benchmark::State& state) {
    auto clip = AssetLibrary::create("Heavy1MC");
    clip->setScale(0.7);
    GameAssets::convertToMovieClip(*clip, "characters", "characters31", 1, 11);
    for (auto _ : state)
        benchmark::DoNotOptimize(GameAssets::convertToMovieClip(*clip, "characters", "characters31", 1, 11));
    TexturePack::deleteAllTexturePacks();
}
BENCHMARK(BM_LaterFigureOfAKey);

// The battlefield picture at 1.1 times the stage, rasterised once per battle.
static void BM_RasteriseBattlefield(benchmark::State& state) {
    auto clip = AssetLibrary::create("LandBattleBackgroundMC");
    clip->gotoAndStop(12);
    clip->setWidth(1024 * 1.1);
    clip->setHeight(768 * 1.1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(GameAssets::convertToImage(*clip, "LandBattle", "landBattleBG", 12, 12));
        TexturePack::deleteTexturePack("LandBattle", "landBattleBG");
    }
}
BENCHMARK(BM_RasteriseBattlefield)->Unit(benchmark::kMillisecond);
