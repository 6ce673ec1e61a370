#pragma once
#include "com/game/menu/BaseMenu.h"

// The quick-battle set-up. For now it sets itself up and tears
// itself down; its screen and buttons grow from here.
class QuickBattleMenu : public BaseMenu {
public:
    void setupScreen() override;
};
