#include "com/game/menu/ThankyouMenu.h"

void ThankyouMenu::setupScreen() {
    fadeIn();
}
