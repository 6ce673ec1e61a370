/*
 * Checks that the random streams replay from a seed, stay independent of each other and can be
 * replaced by a fixed script for a while. The streams are shared static state, so a test that
 * seeds them puts DEFAULT_SEED back at its end.
 */
#include "com/twsTools/utils/RandomStreams.h"
#include "com/twsTools/utils/ScriptedRandomSource.h"
#include "com/twsTools/utils/SeededRandomSource.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace {
std::vector<double> take(RandomSource& s, int n) {
    std::vector<double> v;
    for (int i = 0; i < n; ++i)
        v.push_back(s.next());
    return v;
}

TEST(RandomStreams, SameSeedReplaysBothStreamsAndTheyDiffer) {
    RandomStreams::seed(77);
    auto game1 = take(RandomStreams::game(), 50);
    auto looks1 = take(RandomStreams::cosmetic(), 50);
    RandomStreams::seed(77);
    // Drawing looks first must not shift the game stream.
    auto looks2 = take(RandomStreams::cosmetic(), 50);
    auto game2 = take(RandomStreams::game(), 50);
    EXPECT_EQ(game1, game2);
    EXPECT_EQ(looks1, looks2);
    EXPECT_NE(game1, looks1);
    RandomStreams::seed(78);
    EXPECT_NE(take(RandomStreams::game(), 50), game1);
    RandomStreams::seed(RandomStreams::DEFAULT_SEED);
}

TEST(RandomStreams, SeededDrawsStayInTheUnitIntervalAndSpreadEvenly) {
    SeededRandomSource s(5);
    int buckets[10] = {};
    for (int i = 0; i < 100000; ++i) {
        double r = s.next();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        // Because r is below 1 the index stays within 0 to 9; r = 0.37 lands in bucket 3. The
        // ASSERTs above leave the test before a value out of range could index past the array.
        ++buckets[static_cast<int>(r * 10)];
    }
    for (int b : buckets)
        EXPECT_NEAR(b, 10000, 500);
}

TEST(RandomStreams, OverrideInstallsAScriptAndRestoresTheEngine) {
    RandomStreams::seed(9);
    // A separate engine with the same seed supplies the value the game stream must return once the
    // script is gone, which shows that the scripted draws used up none of the engine's own.
    double expected = SeededRandomSource(9).next();
    {
        auto script = std::make_shared<ScriptedRandomSource>(ScriptedRandomSource{0.0, 0.5, 0.999});
        RandomStreams::Override use(script);
        EXPECT_EQ(take(RandomStreams::game(), 3), (std::vector<double>{0.0, 0.5, 0.999}));
        EXPECT_EQ(script->used(), 3u);
        // A fourth draw from a script of three values throws instead of starting over.
        EXPECT_THROW(RandomStreams::game().next(), std::logic_error);
    }
    EXPECT_EQ(RandomStreams::game().next(), expected);
    RandomStreams::seed(RandomStreams::DEFAULT_SEED);
}

TEST(RandomStreams, ScriptRefusesDrawsOutsideTheUnitInterval) {
    ScriptedRandomSource s;
    EXPECT_THROW(s.push(1.0), std::invalid_argument);
    EXPECT_THROW(s.push(-0.1), std::invalid_argument);
    s.push({0.25, 0.75});
    EXPECT_EQ(s.remaining(), 2u);
}
} // namespace
