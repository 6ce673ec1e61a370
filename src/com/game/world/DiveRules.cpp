/*
 * Scores a dive in steps without keeping any state: the type's maximum is cut by the entry angle
 * to a base score, and the somersault bonus is added last.
 */
#include "com/game/world/DiveRules.h"

#include <algorithm>
#include <cmath>

int DiveRules::maxScoreFor(int diveType) {
    switch (diveType) {
    case FORWARD_ROLL:
        return 5;
    case BACKWARD_ROLL:
        return 7;
    case CANNONBALL:
        return 9;
    default:
        return 0;
    }
}

double DiveRules::angleFactor(double entryAngle) {
    // Degrees short of a vertical head-first entry, cut to a whole number.
    const int shortOfVertical = int(180 - std::abs(entryAngle));
    // At 180 degrees either way the dive is vertical: -150 is 30 short and keeps 0.8, while 160.5
    // is cut to 19 and keeps all.
    if (shortOfVertical < 20) return 1;
    if (shortOfVertical < 40) return 0.8;
    if (shortOfVertical < 60) return 0.6;
    if (shortOfVertical < 80) return 0.4;
    return 0.2;
}

int DiveRules::baseScore(int maxScore, double entryAngle) {
    // The factors are not exact in binary: 0.6 x 5 must stay 3.
    const int score = int(std::floor(maxScore * angleFactor(entryAngle) + 1e-9));
    return std::max(score, 1);
}

int DiveRules::diveScore(int maxScore, double entryAngle, bool somersault) {
    // A perfect cannonball stays at 9 even with the bonus; a perfect backward roll goes from 7 to
    // 8.
    const int score = baseScore(maxScore, entryAngle) + (somersault ? SOMERSAULT_BONUS : 0);
    return std::min(score, TOP_SCORE);
}

bool DiveRules::flatEntry(double entryAngle) {
    const double a = std::abs(entryAngle);
    return a > FLAT_LOW && a < FLAT_HIGH;
}

double DiveRules::splashScale(int baseScore) {
    return (10 - baseScore) * 0.1;
}
