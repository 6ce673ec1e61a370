// What a move asks of the fights on the map: the parley.
#include "com/game/GlobalVars.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/panels/OverlayPanel.h"
#include "com/game/world/GameDataObject.h"

namespace {

OverlayPanel* panelHost() {
    return GlobalVars::worldMenu ? GlobalVars::worldMenu->overlayPanel.get() : nullptr;
}

} // namespace

void GameDataObject::prepareParleyPanel() {
    if (OverlayPanel* host = panelHost()) host->showParleyPanel();
}
