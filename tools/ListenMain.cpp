// Writes every music theme, every jingle, a sample of the voice lines and one
// made-up effect of each design as WAVE files into a folder, for a person to
// listen to: `make listen`.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "platform/assets/AssetPaths.h"
#include "platform/sound/RenderJob.h"
#include "platform/sound/ScoreRenderer.h"
#include "platform/sound/SoundSources.h"

namespace fs = std::filesystem;
using namespace platform;

namespace {
std::vector<std::string> keysIn(const fs::path& folder, const char* ext) {
    std::vector<std::string> keys;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec))
        if (e.path().extension() == ext) keys.push_back(e.path().stem().string());
    std::sort(keys.begin(), keys.end());
    return keys;
}

void write(const fs::path& folder, const std::string& key, const RenderedAudio& audio) {
    auto bytes = encodeStereoWav(audio);
    std::ofstream(folder / (key + ".wav"), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}
} // namespace

int main(int argc, char** argv) {
    const fs::path out = argc > 1 ? argv[1] : "listen";
    fs::create_directories(out);
    setSoundRendering(SoundRendering::OnPlay);
    std::vector<std::string> keys = keysIn(assetRoot() / "music", ".mid");
    std::vector<std::string> madeUp;
    for (const auto& k : keysIn(assetRoot() / "sounds", ".mid"))
        keys.push_back(k);
    // A sample of the lines: the narrator's calls and every leader's.
    for (const char* k :
         {"WelcomeToBrassmoorCrusader1", "ChooseYourLeader", "TheCastleHasFallen", "CongratulationsCrusader",
          "WelcomeCrusadersToTheWarCouncil", "YouHaveWonTheBattle", "AntaresAndTheDeathImperium",
          "ArglaxxAndTheBeastForce", "BaronWolfgangAndTheFreeStatesOfBraxis", "HeChaosAndTheLegionOfH",
          "CelenHelmguardAndTheIronRepublic", "SirBelgraveAndTheTemplarChurch",
          "BorsTheMightyAndTheSonsOfFrost", "KingLionelAndTheKingdomOfPhaetor", "EvilLaugh2"})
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
    ScoreRenderer scores;
    int failed = 0;
    for (const auto& key : madeUp) {
        RenderJob job;
        job.key = key;
        job.kind = RenderJob::Kind::MadeUp;
        write(out, key, *runRenderJob(job).audio);
        std::printf("%-40s made up\n", key.c_str());
    }
    for (const auto& key : keys) {
        auto source = renderSourceFor(key);
        if (!source) {
            std::fprintf(stderr, "%s: no score or line to render\n", key.c_str());
            ++failed;
            continue;
        }
        RenderResult r = runRenderJob(source->job, nullptr, &scores);
        if (!r.audio) {
            std::fprintf(stderr, "%s: %s\n", key.c_str(), r.error.c_str());
            ++failed;
            continue;
        }
        write(out, key, *r.audio);
        std::printf("%-40s %7.1f s%s %s\n", key.c_str(), r.audio->lengthMs() / 1000,
                    source->passes > 1 ? (" (of " + std::to_string(source->passes) + " passes)").c_str() : "",
                    r.fromCache ? "from the cache" : "rendered");
    }
    std::printf("%zu sounds in %s\n", madeUp.size() + keys.size() - std::size_t(failed), out.c_str());
    return failed ? 1 : 0;
}
