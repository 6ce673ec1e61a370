#include "com/game/menu/QuickBattleMenu.h"

void QuickBattleMenu::setupScreen() {
    fadeIn();
}
