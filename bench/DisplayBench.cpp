/*
 * Times two costs of a running frame: moving and drawing many pictures, and firing many timers.
 * Both benchmarks fill an App before the timed loop, then step its clock by a sixtieth of a second
 * a pass, which runs the listeners or timer callbacks. Only the first also draws the stage.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/runtime/App.h"
#include "platform/runtime/Timer.h"
#include "support/SoftwareScreen.h"

using namespace platform;

// 2,000 moving pictures: one frame of the loop plus drawing them on the
// software renderer.
static void BM_UpdateAndDraw2000Sprites(benchmark::State& state) {
    const bool turning = state.range(0) != 0;
    App app;
    auto tex = Texture::solid(32, 32, 0xFFCC8844u);
    for (int i = 0; i < 2000; ++i) {
        auto holder = app.stage().addChild(std::make_shared<Sprite>());
        auto img = holder->addChild(std::make_shared<Image>(tex));
        // Spreads the pictures over the stage without randomness: number 1500 lands at x 500 and y
        // 10500 % 740 = 140.
        img->setPosition(i % 1000, (i * 7) % 740);
        // The listener holds a raw pointer because a shared one, kept by the picture's own
        // listener, would keep the picture alive for good.
        img->addEventListener(Event::ENTER_FRAME, [raw = img.get(), turning](Event&) {
            if (turning) {
                raw->setRotation(raw->rotation() + 0.01);
            } else {
                raw->setX(raw->x() + 0.5);
            }
        });
    }
    testsupport::SoftwareScreen screen(1024, 768);
    for (auto _ : state) {
        app.advance(1000.0 / 60);
        screen.draw(app);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 2000);
}
// Arg 0: sliding (upright) pictures; arg 1: turning ones (drawn as triangles).
BENCHMARK(BM_UpdateAndDraw2000Sprites)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// 1,000 repeating timers, each due every frame.
static void BM_Frame1000RunningTimers(benchmark::State& state) {
    App app;
    long fired = 0;
    std::vector<Timer> timers;
    for (int i = 0; i < 1000; ++i)
        timers.push_back(Timer::repeat(16, 0, [&] { ++fired; }));
    for (auto _ : state)
        app.advance(1000.0 / 60);
    benchmark::DoNotOptimize(fired);
    // Counts the callbacks that really ran, not passes times 1000, so the rate stays true however
    // often a timer fires in a frame.
    state.SetItemsProcessed(fired);
}
BENCHMARK(BM_Frame1000RunningTimers)->Unit(benchmark::kMicrosecond);
