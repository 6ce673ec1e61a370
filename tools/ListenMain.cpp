// Writes every music theme, every jingle, every voice line and one made-up
// effect of each design as WAVE files into a folder, for a person to listen
// to: `make listen`. The rendered ones are written as the game plays them
// back from its sound cache, and each is compared with its render: length,
// level and loudest sample, and the size it takes in the cache against its
// uncompressed samples. The memory of the process is shown before, while and
// after the soundfont is loaded.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "platform/assets/AssetPaths.h"
#include "platform/sound/RenderJob.h"
#include "platform/sound/ScoreRenderer.h"
#include "platform/sound/SoundCache.h"
#include "platform/sound/SoundSources.h"
#include "platform/sound/VoiceLines.h"

namespace fs = std::filesystem;
using namespace platform;

namespace {
// Returns the file names without their extension, so "a.mid" gives the key "a". The search does
// not go into subfolders.
std::vector<std::string> keysIn(const fs::path& folder, const char* ext) {
    std::vector<std::string> keys;
    std::error_code ec;
    // With the error code, a folder that can't be opened gives an empty list instead of an
    // exception.
    for (const auto& e : fs::directory_iterator(folder, ec))
        if (e.path().extension() == ext) keys.push_back(e.path().stem().string());
    // Directory order is unspecified; sorting keeps the rows of the report in the same order from
    // run to run.
    std::sort(keys.begin(), keys.end());
    return keys;
}

// The stream is a temporary, so the file is flushed and closed when the statement ends. An earlier
// file of the same key is overwritten.
void write(const fs::path& folder, const std::string& key, const RenderedAudio& audio) {
    auto bytes = encodeStereoWav(audio);
    std::ofstream(folder / (key + ".wav"), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}
// The resident memory of this process, in MB.
double residentMb() {
    // This path exists on Linux; where it can't be opened the loop doesn't run and the result is
    // 0.
    std::ifstream in("/proc/self/status");
    std::string line;
    // The value is in kB after padding, which stod skips before stopping at the unit: "VmRSS:
    // 204800 kB" gives 204800 / 1024 = 200.
    while (std::getline(in, line))
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
    return 0;
}

// Amplitude to decibels: 1.0 gives 0 and 0.5 about -6. The floor of -999 stands in for the minus
// infinity of silence, so that two silent sounds differ by 0 and not by NaN.
double decibels(double level) {
    return level > 0 ? 20 * std::log10(level) : -999;
}

// Running totals over the sounds compared. The worst changes are signed, cached minus rendered, so
// a negative one means the cached sound is quieter. They start at 0, and their keys stay empty as
// long as no sound changes at all.
struct Comparison {
    int compared = 0, lengthsDiffer = 0;
    double uncompressedBytes = 0, cacheBytes = 0;
    double worstRmsDb = 0, worstPeakDb = 0;
    std::string worstRmsKey, worstPeakKey;

    // The render against what the cache gives back for it.
    void add(const std::string& key, const RenderedAudio& rendered, const RenderedAudio& cached,
             std::uintmax_t cacheFileBytes) {
        ++compared;
        // The size is computed, not measured: a 44-byte WAVE header and two bytes a sample, so
        // 88200 samples make 176444 bytes.
        const double wavBytes = 44.0 + double(rendered.samples.size()) * 2;
        uncompressedBytes += wavBytes;
        cacheBytes += double(cacheFileBytes);
        // Lengths are compared by exact frame count, so a difference of a single frame is counted
        // even where the printed seconds look equal.
        if (cached.frames() != rendered.frames()) ++lengthsDiffer;
        const double rmsDb = decibels(cached.rms()) - decibels(rendered.rms());
        const double peakDb = decibels(cached.peak()) - decibels(rendered.peak());
        // Magnitudes are compared but the signed value is kept: -0.8 dB replaces +0.5 dB. On a tie
        // the earlier key stays. The comma joins both assignments under the one condition.
        if (std::abs(rmsDb) > std::abs(worstRmsDb)) worstRmsDb = rmsDb, worstRmsKey = key;
        if (std::abs(peakDb) > std::abs(worstPeakDb)) worstPeakDb = peakDb, worstPeakKey = key;
        std::printf("%-40s %7.2f s %7.2f s  rms %6.2f %6.2f dB  peak %6.2f %6.2f dB  %7.0f KB → %5.0f KB\n",
                    key.c_str(), rendered.lengthMs() / 1000, cached.lengthMs() / 1000,
                    decibels(rendered.rms()), decibels(cached.rms()), decibels(rendered.peak()),
                    decibels(cached.peak()), wavBytes / 1024, double(cacheFileBytes) / 1024);
    }
    void summary() const {
        std::printf("\n%d rendered sounds: %d of other length after the cache\n", compared, lengthsDiffer);
        std::printf("largest level change  %+.2f dB (%s)\n", worstRmsDb, worstRmsKey.c_str());
        std::printf("largest peak change   %+.2f dB (%s)\n", worstPeakDb, worstPeakKey.c_str());
        // Megabytes here are millions of bytes, while the rows above count a KB as 1024 bytes, so
        // the rows don't add up exactly to these totals.
        std::printf("cache: %.1f MB as Ogg Vorbis, %.1f MB as WAVE\n", cacheBytes / 1e6,
                    uncompressedBytes / 1e6);
    }
};
} // namespace

int main(int argc, char** argv) {
    const fs::path out = argc > 1 ? argv[1] : "listen";
    fs::create_directories(out);
    setSoundRendering(SoundRendering::OnPlay);
    // Music comes first, then the scores among the sounds, then the voice lines; all three go
    // through the same cache comparison below.
    std::vector<std::string> keys = keysIn(assetRoot() / "music", ".mid");
    std::vector<std::string> madeUp;
    for (const auto& k : keysIn(assetRoot() / "sounds", ".mid"))
        keys.push_back(k);
    for (const auto& k : VoiceLines::keys())
        keys.push_back(k);
    // The effects made up from their keys: one of each design.
    for (const char* k : {"hurtA_3",
                          "hurtB_7",
                          "hurtCat_1",
                          "deathA_2",
                          "deathB_water",
                          "armourDeath",
                          "lastGasp",
                          "melee_scream4",
                          "arrow_scream2",
                          "undead_scream2",
                          "monkey_scream3",
                          "squadYell3",
                          "rebellion",
                          "taunt",
                          "jestA_1",
                          "restA_1",
                          "restB_1",
                          "eating",
                          "dogBark1",
                          "dogBark2",
                          "dogWhine1",
                          "horseWhinny",
                          "wooauw1",
                          "snarl2",
                          "great_kong",
                          "prime_ape",
                          "iron_giant",
                          "shitzurantula",
                          "shadow_guardian",
                          "zeerzabahl",
                          "gaiax",
                          "platos",
                          "spheracles",
                          "footSteps",
                          "march_small_army1",
                          "march_large_army2",
                          "colossusArrive",
                          "monster_step",
                          "jumpLand",
                          "fall1",
                          "goldcoin",
                          "goldcoins",
                          "CoinsBuyNew",
                          "CoinsSellNew",
                          "gotCoinNew",
                          "splashSoft",
                          "splashHard",
                          "boilingOilPrepare",
                          "boilingOilPour",
                          "shipSinking",
                          "digging",
                          "climbLadder",
                          "hitSword_1",
                          "defendSword_2",
                          "hitClub_1",
                          "buttonClick1"})
        madeUp.push_back(k);
    int failed = 0;
    // These go straight from the render to the output folder, without the cache, and take no part
    // in the comparison.
    for (const auto& key : madeUp) {
        RenderJob job;
        job.key = key;
        job.kind = RenderJob::Kind::MadeUp;
        write(out, key, *runRenderJob(job).audio);
        std::printf("%-40s made up\n", key.c_str());
    }
    // Measured after the made-up effects, so whatever memory they left in use belongs to the
    // baseline and not to the soundfont.
    const double before = residentMb();
    double withSoundfont = 0;
    // One renderer is passed to every job of the loop, so a soundfont it holds can serve the
    // following scores too. It is let go only after the last key.
    ScoreRenderer scores;
    Comparison compare;
    std::printf("\n%-40s %9s %9s  %-22s %-23s %s\n", "key", "rendered", "cached", "rms rendered, cached",
                "peak rendered, cached", "WAVE → cache");
    for (const auto& key : keys) {
        auto source = renderSourceFor(key);
        // A key without a source counts as failed, but the run goes on with the others.
        if (!source) {
            std::fprintf(stderr, "%s: no score or line to render\n", key.c_str());
            ++failed;
            continue;
        }
        // Rendered afresh every time, then kept in the cache and read back
        // from it as the game does.
        RenderJob fresh = source->job;
        // Only the copy loses its cache path; source->job keeps it for the write, the read and the
        // file size below.
        fresh.cacheFile.clear();
        RenderResult r = runRenderJob(fresh, nullptr, &scores);
        // Keeps the highest reading taken while the soundfont is held. It stays 0 if no job loads
        // one.
        if (scores.holdsSoundfont()) withSoundfont = std::max(withSoundfont, residentMb());
        std::optional<RenderedAudio> cached;
        if (r.audio && SoundCache::write(source->job.cacheFile, key, *r.audio))
            cached = SoundCache::read(source->job.cacheFile, key);
        // Covers three cases: no render, a failed cache write, and a cache entry that can't be
        // read back. Only the first has an error text from the job.
        if (!r.audio || !cached) {
            std::fprintf(stderr, "%s: %s\n", key.c_str(),
                         r.audio ? "not kept in the cache" : r.error.c_str());
            ++failed;
            continue;
        }
        std::error_code ec;
        compare.add(key, *r.audio, *cached, std::filesystem::file_size(source->job.cacheFile, ec));
        write(out, key, *cached);
    }
    // The renderer lives until main returns, so without this release the last reading would still
    // include a soundfont it holds.
    scores.release();
    const double after = residentMb();
    compare.summary();
    std::printf(
        "memory: %.0f MB before the scores, %.0f MB with the soundfont, %.0f MB once it is released\n",
        before, withSoundfont, after);
    // Failures are counted only among the rendered keys: 50 made-up effects and 100 keys with 2
    // failures give 148.
    std::printf("%zu sounds in %s; the cache is %s\n", madeUp.size() + keys.size() - std::size_t(failed),
                out.c_str(), SoundCache::folder().c_str());
    // A single failed key makes the exit status 1, which also makes a calling make target fail.
    return failed ? 1 : 0;
}
