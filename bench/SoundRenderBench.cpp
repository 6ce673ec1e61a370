#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "com/game/GlobalVars.h"
#include "com/twsTools/utils/SoundManager.h"
#include "platform/sound/AudioOutput.h"
#include "platform/sound/RenderJob.h"
#include "platform/sound/RenderQueue.h"
#include "platform/sound/ScoreRenderer.h"
#include "platform/sound/Sound.h"
#include "platform/sound/SoundCache.h"
#include "platform/sound/SoundSources.h"
#include "platform/sound/SoundSynth.h"

using namespace platform;

namespace {

// A render of the score or line alone: no cache read or write.
RenderJob jobFor(const std::string& key) {
    setSoundRendering(SoundRendering::OnPlay);
    auto source = renderSourceFor(key);
    if (!source) return {};
    source->job.cacheFile.clear();
    return source->job;
}

// Render time of a theme, soundfont already loaded; the counter is seconds of
// music made per second of rendering.
void BM_RenderTheme(benchmark::State& state, const char* key) {
    RenderJob job = jobFor(key);
    if (job.midi.empty()) state.SkipWithError("no score or no soundfont");
    ScoreRenderer scores;
    double made = 0;
    for (auto _ : state) {
        RenderResult r = runRenderJob(job, nullptr, &scores);
        if (!r.audio) state.SkipWithError(r.error.c_str());
        made += job.lengthSeconds;
        benchmark::DoNotOptimize(r);
    }
    state.counters["x realtime"] = benchmark::Counter(made, benchmark::Counter::kIsRate);
}
BENCHMARK_CAPTURE(BM_RenderTheme, LandBattleTheme5_27s, "LandBattleTheme5")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RenderTheme, TitleTheme_73s, "TitleTheme")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RenderTheme, ColossusTheme_84s, "ColossusTheme")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RenderTheme, Orchestral1_150s, "Orchestral1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RenderTheme, Victory1_jingle, "Victory1")->Unit(benchmark::kMillisecond);

// Loading the soundfont, paid once per renderer.
void BM_LoadSoundfont(benchmark::State& state) {
    RenderJob job = jobFor("LaurelsTrombone");
    for (auto _ : state) {
        ScoreRenderer fresh;
        benchmark::DoNotOptimize(runRenderJob(job, nullptr, &fresh));
    }
}
BENCHMARK(BM_LoadSoundfont)->Unit(benchmark::kMillisecond);

void BM_SpeakLine(benchmark::State& state, const char* key) {
    RenderJob job = jobFor(key);
    for (auto _ : state)
        benchmark::DoNotOptimize(runRenderJob(job));
}
BENCHMARK_CAPTURE(BM_SpeakLine, narrator_WelcomeCrusadersToTheWarCouncil, "WelcomeCrusadersToTheWarCouncil")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SpeakLine, leader_KingLionelAndTheKingdomOfPhaetor, "KingLionelAndTheKingdomOfPhaetor")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SpeakLine, leader_HeChaos_kal16, "HeChaosAndTheLegionOfH")
    ->Unit(benchmark::kMillisecond);

// A made-up effect synthesised, as the render thread does for every key
// without a score or a line; one of each design.
void BM_MadeUpEffect(benchmark::State& state, const char* key) {
    double ms = 0;
    for (auto _ : state) {
        SynthesisedSound s = synthesiseEffect(key);
        ms = s.lengthMs();
        benchmark::DoNotOptimize(s);
    }
    state.counters["sound ms"] = ms;
}
#define MADE_UP(key) BENCHMARK_CAPTURE(BM_MadeUpEffect, key, #key)->Unit(benchmark::kMillisecond)
MADE_UP(buttonClick1);
MADE_UP(hitSword_1);
MADE_UP(hurtA_3);
MADE_UP(deathB_water);
MADE_UP(melee_scream4);
MADE_UP(undead_scream2);
MADE_UP(squadYell3);
MADE_UP(rebellion);
MADE_UP(dogBark1);
MADE_UP(horseWhinny);
MADE_UP(snarl2);
MADE_UP(great_kong);
MADE_UP(footSteps);
MADE_UP(march_large_army1);
MADE_UP(colossusArrive);
MADE_UP(goldcoins);
MADE_UP(splashHard);
MADE_UP(shipSinking);
#undef MADE_UP

// A theme's second play of a run: read back from the cache.
void BM_ReadThemeFromCache(benchmark::State& state) {
    RenderJob job = jobFor("TitleTheme");
    auto dir = std::filesystem::temp_directory_path() / "brassmoor-bench-cache";
    job.cacheFile = SoundCache::fileFor(dir, "TitleTheme", 1);
    runRenderJob(job);
    for (auto _ : state)
        benchmark::DoNotOptimize(runRenderJob(job));
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ReadThemeFromCache)->Unit(benchmark::kMillisecond);

// The start-up registration of the 458 keys on the main thread, with the
// renders queued for the background (as the game does) and with every key
// made up (as before scores and voices).
void BM_InitSoundsRendering(benchmark::State& state, SoundRendering when) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (!AudioOutput::open()) state.SkipWithError("no sound output");
    setSoundRendering(when);
    for (auto _ : state) {
        GlobalVars::initSounds();
        benchmark::DoNotOptimize(GlobalVars::gameSounds->registeredCount());
        // One start-up's renders done before the next, as in one run.
        state.PauseTiming();
        RenderQueue::waitUntilIdle();
        Sound::deliverRenders();
        state.ResumeTiming();
    }
    setSoundRendering(SoundRendering::OnPlay);
}
BENCHMARK_CAPTURE(BM_InitSoundsRendering, ahead, SoundRendering::Ahead)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_InitSoundsRendering, made_up, SoundRendering::Off)->Unit(benchmark::kMillisecond);

} // namespace
