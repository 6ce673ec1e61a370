#include "com/game/menu/PublisherMenu.h"

#include "com/game/GlobalVars.h"
#include "com/game/menu/GamePortal.h"
#include "com/game/misc/MenuName.h"

void PublisherMenu::setupScreen() {
    if (GlobalVars::gamePortal) GlobalVars::gamePortal->killPreloaderMovie();
    fadeIn();
    // Never inside the root's own building step.
    handOver_ = platform::Timer::once(0, lifeToken(), [this] { endScreen(); });
}

void PublisherMenu::endScreen() {
    navMenuTo(MenuName::MAIN_MENU, MenuName::PUBLISHER_MENU);
}
