#include "com/game/menu/MainMenu.h"

#include "com/game/GlobalVars.h"
#include "com/game/misc/MenuName.h"
#include "platform/display/TextField.h"

void MainMenu::setupScreen() {
    // The desktop keys work again from here on.
    GlobalVars::introPlaying = false;
    GlobalVars::gamePaused = false;
    GlobalVars::worldMenu = nullptr;
    fadeIn();
    drawScreen();
    activateButtons();
}

void MainMenu::drawScreen() {
    auto title = std::make_shared<platform::TextField>(GlobalVars::stageW, 80, TITLE_TEXT, "serif", 48, 0xE8D7A8);
    title->setName("titleText");
    title->setY(GlobalVars::stageHC - 160);
    title->setTouchable(false);
    addChild(title);
}

void MainMenu::activateButtons() {
    deactivateButtons();
}

void MainMenu::deactivateButtons() {}

void MainMenu::clickHandler(const platform::Touch& touch) {
    auto target = touch.target.lock();
    if (!target) return;
    if (target->name() == BUTTON_TITLE) navMenuTo(MenuName::MAIN_MENU, MenuName::MAIN_MENU);
}

void MainMenu::removeAssets() {}
