#include "com/game/menu/MainMenu.h"

#include "com/game/GlobalVars.h"
#include "com/game/misc/Buttons.h"
#include "com/game/misc/MenuName.h"
#include "com/game/misc/PopupTypes.h"
#include "com/twsTools/animation/twsBtn.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "com/twsTools/utils/BackEnd.h"
#include "platform/display/TextField.h"

void MainMenu::setupScreen() {
    // The title starts from a clean slate of pictures.
    TexturePack::deleteAllTexturePacks();
    // The desktop keys work again from here on.
    GlobalVars::introPlaying = false;
    GlobalVars::gamePaused = false;
    GlobalVars::worldMenu = nullptr;
    if (GlobalVars::backEnd) GlobalVars::backEnd->saveSettings();
    fadeIn();
    drawScreen();
    activateButtons();
    tellStorageNotices();
}

void MainMenu::tellStorageNotices() {
    if (!GlobalVars::backEnd) return;
    for (const std::string& notice : GlobalVars::backEnd->takeTitleNotices())
        addPopupText(notice, PopupTypes::NORMAL);
}

void MainMenu::drawScreen() {
    auto title =
        std::make_shared<platform::TextField>(GlobalVars::stageW, 80, TITLE_TEXT, "albertus50", 50, 0xE8D7A8);
    title->setName("titleText");
    title->setY(80);
    title->setTouchable(false);
    addChild(title);
}

void MainMenu::activateButtons() {
    deactivateButtons();
    titleButton = std::make_shared<twsBtn>(
        Buttons::BUTTON_BLANK, "Title", [this](const platform::Touch& touch) { clickHandler(touch); },
        Buttons::TYPE_RECTANGLE);
    titleButton->setName(BUTTON_TITLE);
    titleButton->setPosition(GlobalVars::stageWC, GlobalVars::stageHC + 120);
    addChild(titleButton);
}

void MainMenu::deactivateButtons() {
    if (!titleButton) return;
    titleButton->removeFromParent(true);
    titleButton = nullptr;
}

void MainMenu::clickHandler(const platform::Touch& touch) {
    auto target = touch.target.lock();
    if (!target) return;
    if (target->name() == BUTTON_TITLE) navMenuTo(MenuName::MAIN_MENU, MenuName::MAIN_MENU);
}

void MainMenu::removeAssets() {}
