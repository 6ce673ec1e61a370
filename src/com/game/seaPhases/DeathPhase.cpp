#include "com/game/seaPhases/DeathPhase.h"

#include "com/game/GlobalVars.h"
#include "com/game/menu/GatewayMenu.h"
#include "com/game/misc/ButtonTransitions.h"
#include "com/game/misc/Buttons.h"
#include "com/game/misc/MenuName.h"
#include "com/twsTools/animation/twsBtn.h"
#include "com/twsTools/utils/SoundManager.h"
#include "platform/runtime/App.h"

void DeathPhase::initSpecials() {
    if (GlobalVars::gameSounds) GlobalVars::gameSounds->stopAllSounds();
    activateButtons();
}

void DeathPhase::activateButtons() {
    deactivateButtons();
    buttonQuit = std::make_shared<twsBtn>(
        Buttons::BUTTON_BLANK, "End Game", [this](const platform::Touch& t) { clickHandler(t); },
        Buttons::TYPE_RECTANGLE, ButtonTransitions::BOUNCE_IN);
    buttonQuit->setName("buttonQuit");
    const double bottom = platform::App::current()->viewport().screenBottom();
    buttonQuit->setPosition(GlobalVars::stageWC, bottom - BUTTON_FROM_BOTTOM);
    addChild(buttonQuit);
}

void DeathPhase::deactivateButtons() {
    if (!buttonQuit) return;
    buttonQuit->removeFromParent(true);
    buttonQuit = nullptr;
}

void DeathPhase::clickHandler(const platform::Touch& touch) {
    (void)touch;
    if (!buttonQuit) return;
    deactivateButtons();
    if (auto gateway = GlobalVars::gatewayMenu)
        gateway->navMenuTo(MenuName::MAIN_MENU, MenuName::GATEWAY_MENU);
}

void DeathPhase::removeAssets() {
    deactivateButtons();
}
