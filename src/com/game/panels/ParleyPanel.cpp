#include "com/game/panels/ParleyPanel.h"

#include "com/game/GlobalVars.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/panels/OverlayPanel.h"

void ParleyPanel::killMe() {
    auto keep = weak_from_this().lock();
    const auto& hub = GlobalVars::worldMenu;
    if (hub && hub->overlayPanel) hub->overlayPanel->setAllPanelsVisible(true);
    GlobalVars::gamePaused = false;
    removeEventListeners();
    removeChildren(0, -1, true);
    removeFromParent(true);
}
