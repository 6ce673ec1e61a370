#include "com/game/menu/NewGamePanel.h"

#include "com/game/menu/MainMenu.h"
#include "platform/display/Event.h"

NewGamePanel::NewGamePanel() : TitlePanel("newGame") {
    addEventListener(platform::Event::ADDED_TO_STAGE, [this](platform::Event&) { activateButtons(); });
}

void NewGamePanel::goBack() {
    if (MainMenu* menu = title()) menu->returnFromNewGame();
}
