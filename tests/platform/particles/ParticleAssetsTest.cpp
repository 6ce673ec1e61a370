/*
 * Loads each listed effect's definition from the source tree and plays it through 40 simulated
 * seconds, checking that it emits, stays within its capacity and completes exactly once, or never
 * when its duration is 0.
 */
#include "platform/particles/ParticleSystem.h"
#include "support/TestPaths.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <random>

using platform::ParticleDefinition;
using platform::ParticleSystem;

namespace {

// Every particle effect the game asks for, with the longest time it passes.
struct Effect {
    const char* name;
    double duration;
};
const Effect effects[] = {
    {"particleBigExplosion", 1},  {"particleBloodSplat", 1},     {"particleCampFireSmoke", 4},
    {"particleConfettiFall", 20}, {"particleHealingBubbles", 2}, {"particleHeavySnowStorm", 0},
    {"particleJellyfish", 2},     {"particleLuckyClovers", 1},   {"particleRedFlame", 1},
    {"particleXPBlast", 1},
};

std::filesystem::path definitionFile(const char* name) {
    return testsupport::sourceDir() / "assets/particles" / (std::string(name) + ".pex");
}

} // namespace

TEST(ParticleAssets, EveryEffectHasADefinitionThatEmitsAndEnds) {
    // The fixed seed repeats the same sequence on each run, but the effects share one engine, so
    // reordering the table changes the numbers each one draws.
    std::mt19937 engine(99);
    auto random = [&] { return std::uniform_real_distribution<double>(0, 1)(engine); };
    for (const Effect& e : effects) {
        auto def = ParticleDefinition::fromFile(definitionFile(e.name));
        ASSERT_TRUE(def.has_value()) << e.name;
        EXPECT_GT(def->maxParticles, 0) << e.name;
        // Keeps the shortest life, lifespan minus its variance, above zero.
        EXPECT_GT(def->lifespan, def->lifespanVariance) << e.name;

        ParticleSystem ps(*def, random);
        ps.setCapacity(100); // as the effect layer does
        ps.setEmitterPosition(512, 384);
        int completions = 0;
        ps.onComplete = [&] { ++completions; };
        ps.start(e.duration);
        std::size_t most = 0;
        // 2400 steps of 1/60 s: the longest timed effect, 20 s, takes 1200 of them, which leaves
        // as many again for its completion to arrive and for a second one to show up.
        for (int frame = 0; frame < 60 * 40; ++frame) {
            ps.advanceTime(1.0 / 60);
            most = std::max(most, ps.numParticles());
        }
        EXPECT_GT(most, 5u) << e.name;
        EXPECT_LE(most, 100u) << e.name;
        if (e.duration > 0)
            EXPECT_EQ(completions, 1) << e.name;
        else
            EXPECT_EQ(completions, 0) << e.name; // the snow falls until it is stopped
    }
}
