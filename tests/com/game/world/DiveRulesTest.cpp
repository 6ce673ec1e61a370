/*
 * Checks the scoring of a dive as pure arithmetic: the dive's type gives its highest score, the
 * entry angle scales that down, and a somersault adds a point. The flat-entry test and the splash
 * size are checked beside it, at their limits.
 */
#include "com/game/world/DiveRules.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct ScoreCase {
    int diveType;
    double angle;
    bool somersault;
    int score;
};

// The cap is nine and not the dive's own worth: a forward roll at 180 with a somersault scores 5 +
// 1 = 6. A backward roll at -145 gives 7 x 0.8 = 5.6, cut to 5, plus 1 = 6.
TEST(DiveRulesTest, AnEntryScoresTheDivesWorthByItsAngleBandPlusTheSomersaultCappedAtNine) {
    EXPECT_EQ(DiveRules::maxScoreFor(DiveRules::FORWARD_ROLL), 5);
    EXPECT_EQ(DiveRules::maxScoreFor(DiveRules::BACKWARD_ROLL), 7);
    EXPECT_EQ(DiveRules::maxScoreFor(DiveRules::CANNONBALL), 9);
    const int F = DiveRules::FORWARD_ROLL, B = DiveRules::BACKWARD_ROLL, C = DiveRules::CANNONBALL;
    const std::vector<ScoreCase> cases{
        {C, 170, false, 9},   {C, 170, true, 9},                       // capped
        {C, 150, false, 7},   {C, 150, true, 8},   {B, 150, false, 5}, // 0.8 x 7 = 5.6 is cut
        {B, 115, false, 2},   {C, 160, false, 7},                      // exactly 160 is in the 0.8 band
        {C, 160.5, false, 9},                                          // 19.5 short of vertical is cut to 19
        {C, 90, false, 1},    {C, 90, true, 2},    {F, 10, false, 1},  // never below 1
        {F, 180, false, 5},   {F, 180, true, 6},   {F, 130, false, 3}, {B, 130, false, 4},
        {C, 130, false, 5},   {F, 110, false, 2},  {B, 110, false, 2}, {C, 110, false, 3},
        {C, 100, false, 1},   {C, -170, false, 9}, // either sign
        {B, -145, true, 6},
    };
    for (const ScoreCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "dive " << c.diveType << " at " << c.angle);
        EXPECT_EQ(DiveRules::diveScore(DiveRules::maxScoreFor(c.diveType), c.angle, c.somersault), c.score);
    }
}

// The angle's sign does not matter, so -90 is flat and -100 is not. Both splash values fit 1 -
// score / 10.
TEST(DiveRulesTest, OnlyAnEntryStrictlyBetween80And100IsFlatAndTheSplashShrinksWithTheScore) {
    for (double a : {80.5, 90.0, 99.5, -90.0})
        EXPECT_TRUE(DiveRules::flatEntry(a)) << a;
    for (double a : {80.0, 100.0, 0.0, 180.0, -100.0})
        EXPECT_FALSE(DiveRules::flatEntry(a)) << a;
    EXPECT_NEAR(DiveRules::splashScale(1), 0.9, 1e-12);
    EXPECT_NEAR(DiveRules::splashScale(9), 0.1, 1e-12);
}

} // namespace
