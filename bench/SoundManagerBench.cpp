#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "com/game/GlobalVars.h"
#include "com/twsTools/utils/SoundManager.h"
#include "platform/sound/AudioOutput.h"

namespace {

struct FreshSoundManager : SoundManager {};

// The mixer's dummy output when the machine has no other, so plays get channels.
bool openOutput() {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return platform::AudioOutput::open();
}

// The start-up registration of every sound key (made-up sounds are made on
// their first play, so this is the finding and loading of the table).
void BM_InitSounds(benchmark::State& state) {
    if (!openOutput()) state.SkipWithError("no sound output");
    for (auto _ : state) {
        GlobalVars::initSounds();
        benchmark::DoNotOptimize(GlobalVars::gameSounds->registeredCount());
    }
}
BENCHMARK(BM_InitSounds)->Unit(benchmark::kMillisecond);

// One click: a play by key and its stop, the button's pattern.
void BM_PlayAndStopAKey(benchmark::State& state) {
    if (!openOutput()) state.SkipWithError("no sound output");
    auto sounds = std::make_shared<FreshSoundManager>();
    sounds->addSound("buttonClick1");
    sounds->playSound("buttonClick1"); // made on its first play
    for (auto _ : state) {
        sounds->stopSound("buttonClick1");
        sounds->playSound("buttonClick1", 1);
    }
    platform::AudioOutput::stopAll();
}
BENCHMARK(BM_PlayAndStopAKey)->Unit(benchmark::kMicrosecond);

} // namespace
