#include <benchmark/benchmark.h>

#include <cairo.h>

#include <string>

#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "platform/assets/AssetLibrary.h"

using namespace platform;

namespace {
// A full-screen backdrop: a gradient sky and a few hills.
class BackdropPainter : public ClipPainter {
public:
    Rect bounds(const Clip&) const override { return {0, 0, 1024, 768}; }
    void draw(const Clip&, cairo_t* cr) const override {
        cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, 768);
        cairo_pattern_add_color_stop_rgb(sky, 0, 0.86, 0.58, 0.24);
        cairo_pattern_add_color_stop_rgb(sky, 1, 0.86, 0.67, 0.34);
        cairo_set_source(cr, sky);
        cairo_rectangle(cr, 0, 0, 1024, 768);
        cairo_fill(cr);
        cairo_pattern_destroy(sky);
        cairo_set_source_rgba(cr, 0.35, 0.2, 0.08, 0.8);
        for (int i = 0; i < 6; ++i) {
            cairo_arc(cr, 90 + i * 170, 760, 160, 3.1416, 6.2832);
            cairo_fill(cr);
        }
    }
};

struct Library {
    Library() {
        AssetLibrary::registerPainter("BenchBackdrop", [] { return std::make_unique<BackdropPainter>(); });
    }
    ~Library() { AssetLibrary::unregisterPainter("BenchBackdrop"); }
};
} // namespace

// A request whose key is filed: one walk of a registry of 200 packs (the key
// filed last) and a new image on the stored frames.
static void BM_CacheHit(benchmark::State& state) {
    Library lib;
    auto clip = AssetLibrary::create("BenchBackdrop");
    clip->setScale(0.01);
    for (int i = 0; i < 200; ++i)
        GameAssets::convertToImage(*clip, "pool" + std::to_string(i % 10), "seq" + std::to_string(i));
    for (auto _ : state)
        benchmark::DoNotOptimize(GameAssets::convertToImage(*clip, "pool9", "seq199"));
    TexturePack::deleteAllTexturePacks();
}
BENCHMARK(BM_CacheHit);

// Rasterising a 1024 x 768 clip into its pack (cell, sheet and texture), then
// freeing it so the next request draws again.
static void BM_Rasterise1024x768(benchmark::State& state) {
    Library lib;
    auto clip = AssetLibrary::create("BenchBackdrop");
    for (auto _ : state) {
        benchmark::DoNotOptimize(GameAssets::convertToImage(*clip, "menu", "backdrop"));
        TexturePack::deleteTexturePack("menu", "backdrop");
    }
}
BENCHMARK(BM_Rasterise1024x768)->Unit(benchmark::kMillisecond);
