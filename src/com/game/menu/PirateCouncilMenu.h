#pragma once
#include "com/game/menu/BaseMenu.h"

// The council of lords that ends a conquest. For now it sets itself up and tears
// itself down; its screen and buttons grow from here.
class PirateCouncilMenu : public BaseMenu {
public:
    void setupScreen() override;
};
