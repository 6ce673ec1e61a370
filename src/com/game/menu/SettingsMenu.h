#pragma once
#include "com/game/menu/BaseMenu.h"

// The settings overlay, opened over the current menu (it never becomes the
// current menu). For now it only marks itself open while it is on screen
// and closes by taking itself off the stage; its switches grow from here.
class SettingsMenu : public BaseMenu {
public:
    void setupScreen() override;
    // Takes the overlay off the stage without tearing it down.
    void closeSettings();
};
