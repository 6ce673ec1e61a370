#include "com/game/menu/CaptainIntroMenu.h"

void CaptainIntroMenu::setupScreen() {
    fadeIn();
}
