#include "com/game/menu/SettingsMenu.h"

#include "com/game/GlobalVars.h"

void SettingsMenu::setupScreen() {
    GlobalVars::settingsMenu = std::static_pointer_cast<SettingsMenu>(shared_from_this());
    fadeIn();
}

void SettingsMenu::closeSettings() {
    if (GlobalVars::settingsMenu.get() == this) GlobalVars::settingsMenu = nullptr;
    removeFromParent();
}
