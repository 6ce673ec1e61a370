/*
 * Times the drawing of filtered objects, the stepping of light rays and the stamping and fading of
 * decals. The stage cases share one helper that puts an object on a fresh stage, gives it its
 * filter and renders the whole stage to pixels each pass. The rays are only advanced, and the
 * decals are drawn straight into a render texture without drawing the stage.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/backend/StageDrawing.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/RenderTexture.h"
#include "platform/display/filters/GlowFilter.h"
#include "platform/display/filters/LightRays.h"
#include "platform/display/filters/WaveFilter.h"
#include "platform/runtime/App.h"

using namespace platform;

namespace {

// A whole stage drawn with one filtered object on it, on the software
// renderer (the stage's own drawing included).
void drawWith(benchmark::State& state, std::shared_ptr<DisplayObject> object,
              std::shared_ptr<Filter> filter) {
    App app;
    app.stage().addChild(object);
    object->setFilter(std::move(filter));
    for (auto _ : state)
        benchmark::DoNotOptimize(renderStageToPixels(app.stage(), app.viewport()));
}

// The baseline for the glow below: the same quad with a null filter, so the difference between the
// two times is what the glow adds.
void BM_StageWithoutFilters(benchmark::State& state) {
    auto q = std::make_shared<Quad>(100, 100, 0x3366CC);
    drawWith(state, q, nullptr);
}
BENCHMARK(BM_StageWithoutFilters)->Unit(benchmark::kMillisecond);

void BM_GlowOnAToken(benchmark::State& state) {
    auto q = std::make_shared<Quad>(100, 100, 0x3366CC);
    drawWith(state, q, std::make_shared<GlowFilter>(0xFFFFFF, 30, 1));
}
BENCHMARK(BM_GlowOnAToken)->Unit(benchmark::kMillisecond);

void BM_WaveOnAPortrait(benchmark::State& state) {
    // At 1.5 times its size the picture covers 450 by 600 on the stage.
    auto portrait = std::make_shared<Image>(Texture::solid(300, 400, 0xFF806040u));
    portrait->setScale(1.5);
    auto wave = std::make_shared<WaveFilter>(
        std::vector{WaveFilter::linear(0.01, 0.5, 50, 30), WaveFilter::radial(0.02, 0.5, 30, 5, {0.5, 0.2})});
    drawWith(state, portrait, wave);
}
BENCHMARK(BM_WaveOnAPortrait)->Unit(benchmark::kMillisecond);

void BM_LightRaysStep(benchmark::State& state) {
    LightRays rays(1024, 300, {0xFFFFCC, 0.2, 0.2, 0, 0, 1, 3});
    for (auto _ : state)
        rays.advanceTime(1.0 / 60);
}
BENCHMARK(BM_LightRaysStep)->Unit(benchmark::kMicrosecond);

// Decals: one stamp, and the erasing quad over a screen-sized picture.
void BM_DecalStamp(benchmark::State& state) {
    App app;
    RenderTexture decals(1024, 768);
    Quad blood(20, 12, 0x880000);
    // No turn or scaling, only a shift to 300, 400. Each pass stamps the same spot, over the
    // stamps before it.
    Matrix at{1, 0, 0, 1, 300, 400};
    for (auto _ : state)
        decals.draw(blood, &at, 0.8, BlendMode::Normal);
}
BENCHMARK(BM_DecalStamp)->Unit(benchmark::kMicrosecond);

void BM_DecalFade(benchmark::State& state) {
    App app;
    RenderTexture decals(1024, 768);
    // A battlefield with a fifth of it stained.
    Quad stain(1024, 150, 0x880000);
    // The stain fills the rows from 500 to 650, and 150 of 768 rows is the fifth meant above.
    Matrix at{1, 0, 0, 1, 0, 500};
    decals.draw(stain, &at);
    Quad eraser(1024, 768, 0x000000);
    // Erasing goes by the quad's alpha, not its colour: each pass takes about a hundredth of what
    // is left, so the stain thins gradually. The quad covers the whole picture, stained or not.
    eraser.setAlpha(0.01);
    for (auto _ : state)
        decals.draw(eraser, nullptr, 1, BlendMode::Erase);
}
BENCHMARK(BM_DecalFade)->Unit(benchmark::kMillisecond);

} // namespace
