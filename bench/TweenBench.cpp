#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/runtime/App.h"
#include "platform/tween/Tween.h"

using namespace platform;

namespace {

constexpr double frameSeconds = 1.0 / 60;

// One frame's step of the juggler with `count` tweens running, each moving
// three values of its own object.
void BM_FrameWithRunningTweens(benchmark::State& state) {
    App app;
    const int count = int(state.range(0));
    std::vector<std::shared_ptr<Sprite>> objects;
    for (int i = 0; i < count; ++i) {
        auto o = std::make_shared<Sprite>();
        Tween::to(*o, 1 + i % 7 * 0.1, {{"x", 100.0 + i}, {"y", 50}, {"alpha", 0.5}}, "Sine.easeInOut")
            ->repeat(-1)
            .yoyo();
        objects.push_back(std::move(o));
    }
    app.juggler().advanceTime(frameSeconds); // every tween started
    for (auto _ : state)
        app.juggler().advanceTime(frameSeconds);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameWithRunningTweens)->Arg(5000)->Unit(benchmark::kMicrosecond);

// Starting `count` tweens on objects that already have one running each:
// every start takes a value over from the older tween.
void BM_StartTweensThatTakeOver(benchmark::State& state) {
    App app;
    const int count = int(state.range(0));
    std::vector<std::shared_ptr<Sprite>> objects;
    for (int i = 0; i < count; ++i)
        objects.push_back(std::make_shared<Sprite>());
    for (auto& o : objects)
        Tween::to(*o, 10, {{"x", 100}, {"y", 100}});
    app.juggler().advanceTime(frameSeconds);
    for (auto _ : state) {
        for (auto& o : objects)
            Tween::to(*o, 10, {{"x", 0}});
        app.juggler().advanceTime(frameSeconds);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_StartTweensThatTakeOver)->Arg(5000)->Unit(benchmark::kMicrosecond);

} // namespace
