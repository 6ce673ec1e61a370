// The catapults and the wear of the walls in their least form: the walls
// take the blows of the ram and the colossus, the volleys take their time
// and end their stage. The full artillery replaces this file.
#include "com/game/misc/CatapultTargets.h"
#include "com/game/seaPhases/LandBattle.h"

#include <algorithm>

namespace {
constexpr double VOLLEY_MS = 3500, HIT_AFTER_MS = 200;
} // namespace

void LandBattle::moveCatapult(bool atCastle, bool heroTurn) {
    (void)atCastle;
    (void)heroTurn;
    siegeTurnDoneAfter(VOLLEY_MS);
}

void LandBattle::fireCastleCatapults() {
    if (castleFiredCatapults) {
        doSiegeTurnDone();
        return;
    }
    castleFiredCatapults = true;
    siegeTurnDoneAfter(VOLLEY_MS);
}

void LandBattle::doBoulderLanded(bool hitTheTarget, int xpos, int ypos, int damageAmt, bool atCastle,
                                 const std::string& boulderTarget) {
    (void)xpos;
    (void)ypos;
    if (!hitTheTarget || !atCastle) return;
    later(HIT_AFTER_MS, [this, damageAmt, boulderTarget] { boulderDamageWall(damageAmt, boulderTarget); });
}

void LandBattle::boulderDamageWall(int damageAmt, const std::string& cTarget) {
    if (!cTarget.empty() && cTarget != "wall") catapultTarget = cTarget;
    auto wear = [damageAmt](int& strength, int most) {
        strength = std::clamp(strength - damageAmt, 0, most);
    };
    if (catapultTarget == CatapultTargets::LEFT)
        wear(leftWallStrength, leftWallStrengthMax);
    else if (catapultTarget == CatapultTargets::RIGHT)
        wear(rightWallStrength, rightWallStrengthMax);
    else if (catapultTarget == CatapultTargets::MIDDLE)
        wear(middleWallStrength, middleWallStrengthMax);
    updateCastleSiegeBars();
    addCastle();
}
