#pragma once

// The rules of the cliff dive as plain functions of a dive's numbers: what
// each dive is worth at most, how much of it an entry angle keeps, the
// somersault bonus, the flat entry that slaps the water, and the splash
// a score makes.
struct DiveRules {
    static constexpr int FORWARD_ROLL = 1, BACKWARD_ROLL = 2, CANNONBALL = 3;
    static constexpr int SOMERSAULT_BONUS = 1, TOP_SCORE = 9;
    // Entries between these (exclusive) land flat on the water.
    static constexpr double FLAT_LOW = 80, FLAT_HIGH = 100;

    // The most a dive type can score before the bonus: 5, 7 or 9; 0 for no dive.
    static int maxScoreFor(int diveType);
    // The share of the maximum kept at an entry angle (degrees, either sign):
    // 1 within 20 of head first, then 0.8, 0.6, 0.4 and 0.2 by 20-degree bands.
    static double angleFactor(double entryAngle);
    // The maximum times the factor, cut to a whole number; never below 1.
    static int baseScore(int maxScore, double entryAngle);
    // The base score plus the somersault bonus, capped at the top score.
    static int diveScore(int maxScore, double entryAngle, bool somersault);
    static bool flatEntry(double entryAngle);
    // A clean entry makes a small splash: 0.1 for a base score of 9, 0.9 for 1.
    static double splashScale(int baseScore);
};
