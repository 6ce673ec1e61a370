#pragma once
#include "com/game/menu/BaseMenu.h"

// The leader introduction and the epilogues. For now it sets itself up and tears
// itself down; its screen and buttons grow from here.
class CaptainIntroMenu : public BaseMenu {
public:
    void setupScreen() override;
};
