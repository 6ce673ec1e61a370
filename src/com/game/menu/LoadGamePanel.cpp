#include "com/game/menu/LoadGamePanel.h"

#include "com/game/GlobalVars.h"
#include "com/game/menu/MainMenu.h"
#include "platform/display/Event.h"

LoadGamePanel::LoadGamePanel() : TitlePanel("loadGame") {
    addEventListener(platform::Event::ADDED_TO_STAGE, [this](platform::Event&) { activateButtons(); });
}

void LoadGamePanel::goBack() {
    if (MainMenu* menu = title()) menu->returnFromCredits();
    GlobalVars::loadingFromSavedGame = false;
}
