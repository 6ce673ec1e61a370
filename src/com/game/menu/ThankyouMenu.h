#pragma once
#include "com/game/menu/BaseMenu.h"

// The thank-you pages. For now it sets itself up and tears
// itself down; its screen and buttons grow from here.
class ThankyouMenu : public BaseMenu {
public:
    void setupScreen() override;
};
