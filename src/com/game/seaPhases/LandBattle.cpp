#include "com/game/seaPhases/LandBattle.h"

void LandBattle::initSpecials() {
    createBackground(false, true);
    // Without armies to load, the field is ready at once.
    gameReady();
}

void LandBattle::attemptFleeingComplete(bool success) {
    if (success) playerFled = true;
}

void LandBattle::unlockCastleGate(bool success) {
    if (success) gateOpen = true;
}
