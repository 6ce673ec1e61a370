// The map's part in a colossus mission: each round opens the duel's card.
#include "com/game/GlobalVars.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/panels/OverlayPanel.h"
#include "com/game/panels/OverworldButtonsPanel.h"
#include "com/game/seaPhases/SailingWorld.h"

void SailingWorld::forceDoColossusQuest() {
    buttonsShowing = false; // the bar is built again when it is next shown
    OverlayPanel* panels = GlobalVars::worldMenu ? GlobalVars::worldMenu->overlayPanel.get() : nullptr;
    if (!panels) return;
    if (panels->overworldButtonsPanel) panels->overworldButtonsPanel->hidePanel(true);
    panels->setAllPanelsVisible(false);
    panels->doColossusQuestOverlay();
}
