/*
 * Holds one shared pointer per stream, created on first use with a default-seeded engine. The
 * draws go through whatever source is installed, while seeding, the setters and Override exchange
 * the pointers. A reference got from game or cosmetic must not be kept across an exchange, which
 * may destroy its source.
 */
#include "com/twsTools/utils/RandomStreams.h"
#include "com/twsTools/utils/SeededRandomSource.h"

#include <chrono>

namespace {
// Keeps the cosmetic stream apart from the game stream for the same seed.
constexpr std::uint64_t COSMETIC_SALT = 0x9E3779B97F4A7C15ull;
} // namespace

std::shared_ptr<RandomSource>& RandomStreams::gameSlot() {
    static std::shared_ptr<RandomSource> slot = std::make_shared<SeededRandomSource>(DEFAULT_SEED);
    return slot;
}

std::shared_ptr<RandomSource>& RandomStreams::cosmeticSlot() {
    static std::shared_ptr<RandomSource> slot =
        std::make_shared<SeededRandomSource>(DEFAULT_SEED ^ COSMETIC_SALT);
    return slot;
}

RandomSource& RandomStreams::game() {
    return *gameSlot();
}
RandomSource& RandomStreams::cosmetic() {
    return *cosmeticSlot();
}

void RandomStreams::seed(std::uint64_t seed) {
    gameSlot() = std::make_shared<SeededRandomSource>(seed);
    cosmeticSlot() = std::make_shared<SeededRandomSource>(seed ^ COSMETIC_SALT);
}

std::uint64_t RandomStreams::seedFromClock() {
    auto now = std::chrono::system_clock::now().time_since_epoch();
    auto s = static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(now).count());
    seed(s);
    return s;
}

void RandomStreams::setGame(std::shared_ptr<RandomSource> source) {
    gameSlot() = source ? std::move(source) : std::make_shared<SeededRandomSource>(DEFAULT_SEED);
}

void RandomStreams::setCosmetic(std::shared_ptr<RandomSource> source) {
    cosmeticSlot() =
        source ? std::move(source) : std::make_shared<SeededRandomSource>(DEFAULT_SEED ^ COSMETIC_SALT);
}

// The initialisers save both sources before the body replaces either. A null argument leaves that
// stream's source in place, unlike in setGame, where null installs a new default engine.
RandomStreams::Override::Override(std::shared_ptr<RandomSource> game, std::shared_ptr<RandomSource> cosmetic)
    : savedGame_(gameSlot()), savedCosmetic_(cosmeticSlot()) {
    if (game) gameSlot() = std::move(game);
    if (cosmetic) cosmeticSlot() = std::move(cosmetic);
}

// Puts the saved sources back even if the slots were changed meanwhile; they go on from where they
// stood. Nested guards must end in reverse order, or an inner guard's saved sources come back
// last.
RandomStreams::Override::~Override() {
    gameSlot() = std::move(savedGame_);
    cosmeticSlot() = std::move(savedCosmetic_);
}
