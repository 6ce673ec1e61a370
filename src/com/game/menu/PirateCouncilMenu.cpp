#include "com/game/menu/PirateCouncilMenu.h"

void PirateCouncilMenu::setupScreen() {
    fadeIn();
}
