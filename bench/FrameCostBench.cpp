#include <benchmark/benchmark.h>

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/BitmapFont.h"
#include "platform/assets/Clip.h"
#include "platform/assets/Fonts.h"
#include "platform/backend/StageDrawing.h"
#include "platform/display/Image.h"
#include "platform/display/Painter.h"
#include "platform/runtime/App.h"

using namespace platform;

// An empty stage drawn at 1280×720 on the software renderer, as the window
// draws it every frame.
static void BM_EmptyStageFrame(benchmark::State& state) {
    App::Options options;
    options.windowWidth = 1280;
    options.windowHeight = 720;
    App app(options);
    app.stage().setColor(0x203040);
    std::vector<std::uint32_t> pixels(1280 * 720);
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), 1280, 720, 32, 1280 * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
        Painter painter(renderer);
        for (auto _ : state) {
            drawStage(painter, app.stage(), app.viewport());
            SDL_RenderFlush(renderer);
            benchmark::ClobberMemory();
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    state.SetLabel("target < 1 ms a frame");
}
BENCHMARK(BM_EmptyStageFrame)->Unit(benchmark::kMillisecond);

namespace {
std::shared_ptr<BitmapFont> freshFont(const std::string& name) {
    const Fonts::GameFont* f = Fonts::find(name);
    return std::make_shared<BitmapFont>(f->name, f->family, f->nativeSize, f->bold);
}
} // namespace

// What start-up pays for the game's two bitmap fonts (the face is loaded
// once before timing, as earlier text of the start-up loads it anyway).
static void BM_GameFontsAtStartUp(benchmark::State& state) {
    Fonts::registerGameFonts();
    freshFont("albertus20");
    for (auto _ : state) {
        auto large = freshFont("albertus50");
        auto small = freshFont("albertus20");
        benchmark::DoNotOptimize(large->lineHeight() + small->lineHeight());
    }
    state.SetLabel("share of the start-up target of 100 ms");
}
BENCHMARK(BM_GameFontsAtStartUp)->Unit(benchmark::kMillisecond);

// A title line in the large font, every one of its glyphs asked for the
// first time: what the first screen to show it pays.
static void BM_FirstTitleLineInTheLargeFont(benchmark::State& state) {
    Fonts::registerGameFonts();
    const std::u32string line = decodeUtf8("Conquer the Realm, 100 days!");
    for (auto _ : state) {
        state.PauseTiming();
        auto large = freshFont("albertus50");
        state.ResumeTiming();
        for (char32_t c : line)
            benchmark::DoNotOptimize(large->glyph(c).fill.get());
    }
    state.SetLabel("within a 16.7 ms frame");
}
BENCHMARK(BM_FirstTitleLineInTheLargeFont)->Unit(benchmark::kMillisecond);

// The splash's first logo drawn at the size a 1280×720 window shows it.
static void BM_SplashPicture(benchmark::State& state) {
    App::Options options;
    options.windowWidth = 1280;
    options.windowHeight = 720;
    App app(options);
    for (auto _ : state) {
        auto clip = AssetLibrary::create("PublisherMC");
        clip->gotoAndStop(1);
        clip->setScale(app.viewport().screenWidthInStage() * 1.02 / clip->width());
        benchmark::DoNotOptimize(GameAssets::convertToImage(*clip, "bench", "logo", 1, 1));
        TexturePack::deleteTexturePack("bench");
    }
    state.SetLabel("within a 16.7 ms frame");
}
BENCHMARK(BM_SplashPicture)->Unit(benchmark::kMillisecond);
