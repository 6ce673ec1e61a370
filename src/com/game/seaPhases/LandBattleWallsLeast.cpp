// The walls take a power's blow: the section named loses that much strength.
#include <algorithm>

#include "com/game/seaPhases/LandBattle.h"

void LandBattle::boulderDamageWall(int damage, const std::string& area) {
    auto hit = [damage](int& strength, int max) { strength = std::clamp(strength - damage, 0, max); };
    if (area == "left")
        hit(leftWallStrength, leftWallStrengthMax);
    else if (area == "middle")
        hit(middleWallStrength, middleWallStrengthMax);
    else if (area == "right")
        hit(rightWallStrength, rightWallStrengthMax);
}
