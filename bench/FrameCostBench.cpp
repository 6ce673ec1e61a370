#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/animation/PicturesAhead.h"
#include "com/twsTools/textureAtlas/SequenceRaster.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/BitmapFont.h"
#include "platform/assets/Clip.h"
#include "platform/assets/Fonts.h"
#include "platform/display/Image.h"
#include "platform/runtime/App.h"
#include "support/SoftwareScreen.h"

using namespace platform;

// An empty stage drawn at 1280×720 on the software renderer, as the window
// draws it every frame.
static void BM_EmptyStageFrame(benchmark::State& state) {
    App::Options options;
    options.windowWidth = 1280;
    options.windowHeight = 720;
    App app(options);
    app.stage().setColor(0x203040);
    testsupport::SoftwareScreen screen(1280, 720);
    for (auto _ : state) {
        screen.draw(app);
        benchmark::ClobberMemory();
    }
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

// The splash's first logo drawn at once at the size a 1280×720 window
// shows it: more than a frame, so it is made ahead, a band a frame.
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
    state.SetLabel("drawn ahead over 22 frames, see the band");
}
BENCHMARK(BM_SplashPicture)->Unit(benchmark::kMillisecond);

// One band of that logo, as a frame before the splash draws it.
static void BM_SplashPictureBand(benchmark::State& state) {
    App::Options options;
    options.windowWidth = 1280;
    options.windowHeight = 720;
    App app(options);
    auto clip = AssetLibrary::create("PublisherMC");
    clip->gotoAndStop(1);
    clip->setScale(app.viewport().screenWidthInStage() * 1.02 / clip->width());
    std::unique_ptr<SequenceRaster> raster;
    for (auto _ : state) {
        state.PauseTiming();
        if (!raster || raster->done())
            raster =
                std::make_unique<SequenceRaster>(*clip, 1, 1, GameAssets::MARGIN, PicturesAhead::BAND_PIXELS);
        state.ResumeTiming();
        raster->drawBand();
    }
    state.SetLabel("a frame's share, within 16.7 ms with the frame's drawing");
}
BENCHMARK(BM_SplashPictureBand)->Unit(benchmark::kMillisecond);

namespace {
// A 1280×720 window's software renderer, with the splash's first logo on
// the stage as the splash shows it while it fades in: centred, at 1.1 of
// its size, nearly transparent.
struct SplashStage {
    App app{[] {
        App::Options options;
        options.windowWidth = 1280;
        options.windowHeight = 720;
        return options;
    }()};
    testsupport::SoftwareScreen screen{1280, 720};
    std::shared_ptr<Image> logo;

    SplashStage() {
        auto clip = AssetLibrary::create("PublisherMC");
        clip->gotoAndStop(1);
        clip->setScale(app.viewport().screenWidthInStage() * 1.02 / clip->width());
        logo = GameAssets::convertToImage(*clip, "bench", "logo", 1, 1);
        const Rect b = logo->localBounds();
        logo->setPivotX(b.x + b.width / 2);
        logo->setPivotY(b.y + b.height / 2);
        logo->setPosition(512, 384);
        logo->setScale(1.1);
        logo->setAlpha(0.05);
        app.stage().addChild(logo);
    }
    ~SplashStage() { TexturePack::deleteTexturePack("bench"); }
    void draw() {
        screen.draw(app);
        screen.sweep();
    }
};
} // namespace

// A frame of the splash's fade: the logo, uploaded on an earlier frame
// (the software renderer scales the whole picture, then blends what shows).
static void BM_SplashFadeFrame(benchmark::State& state) {
    SplashStage splash;
    splash.draw();
    for (auto _ : state) {
        splash.draw();
        benchmark::ClobberMemory();
    }
    state.SetLabel("target < 16.7 ms a frame");
}
BENCHMARK(BM_SplashFadeFrame)->Unit(benchmark::kMillisecond);

// The splash's first frame as it was: the logo's texture goes to the
// renderer in the frame that first shows it (now on a frame before).
static void BM_SplashFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto splash = std::make_unique<SplashStage>();
        state.ResumeTiming();
        splash->draw();
        state.PauseTiming();
        splash.reset();
        state.ResumeTiming();
    }
    state.SetLabel("target < 16.7 ms a frame");
}
BENCHMARK(BM_SplashFirstFrame)->Unit(benchmark::kMillisecond);
