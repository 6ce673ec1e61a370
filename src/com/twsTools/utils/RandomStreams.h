#pragma once
#include "com/twsTools/utils/RandomSource.h"

#include <cstdint>
#include <memory>

// The game's two random streams.
//  - game(): every draw that can change the course of play (rules, the
//    computer leaders, events). Seeded once; the same seed replays a game.
//  - cosmetic(): draws that only change looks (blood, particles, shakes, sky
//    details), so that visual settings never shift the game stream.
// Both start from fixed seeds; the executable reseeds them from the clock.
class RandomStreams {
public:
    static RandomSource& game();
    static RandomSource& cosmetic();

    // Fresh seeded engines for both streams (the cosmetic one from a seed
    // derived from the given one).
    static void seed(std::uint64_t seed);
    // Seeds from the wall clock; returns the seed used so a run can be replayed.
    static std::uint64_t seedFromClock();

    // Replace one stream, e.g. with a ScriptedRandomSource. Null restores a
    // seeded engine with the default seed.
    static void setGame(std::shared_ptr<RandomSource> source);
    static void setCosmetic(std::shared_ptr<RandomSource> source);

    static constexpr std::uint64_t DEFAULT_SEED = 20240601;

    // Installs sources for the lifetime of the guard and puts the previous
    // ones back afterwards (tests).
    class Override {
    public:
        explicit Override(std::shared_ptr<RandomSource> game,
                          std::shared_ptr<RandomSource> cosmetic = nullptr);
        ~Override();
        Override(const Override&) = delete;
        Override& operator=(const Override&) = delete;

    private:
        std::shared_ptr<RandomSource> savedGame_;
        std::shared_ptr<RandomSource> savedCosmetic_;
    };

private:
    static std::shared_ptr<RandomSource>& gameSlot();
    static std::shared_ptr<RandomSource>& cosmeticSlot();
};
