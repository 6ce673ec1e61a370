// Writes every music theme, every jingle and a sample of the voice lines as
// WAVE files into a folder, for a person to listen to: `make listen`.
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
} // namespace

int main(int argc, char** argv) {
    const fs::path out = argc > 1 ? argv[1] : "listen";
    fs::create_directories(out);
    setSoundRendering(SoundRendering::OnPlay);
    std::vector<std::string> keys = keysIn(assetRoot() / "music", ".mid");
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
    ScoreRenderer scores;
    int failed = 0;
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
        auto bytes = encodeStereoWav(*r.audio);
        std::ofstream(out / (key + ".wav"), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        std::printf("%-40s %7.1f s%s %s\n", key.c_str(), r.audio->lengthMs() / 1000,
                    source->passes > 1 ? (" (of " + std::to_string(source->passes) + " passes)").c_str() : "",
                    r.fromCache ? "from the cache" : "rendered");
    }
    std::printf("%zu sounds in %s\n", keys.size() - std::size_t(failed), out.c_str());
    return failed ? 1 : 0;
}
