// What a move asks of the fights and the finds on the map: the parley, and
// the checks of the wandering monster and the collectable, which are the
// least the moves rely on until those rules are written: a find ends the turn.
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

void GameDataObject::checkWanderingMonsterAtProvince() {
    endCurrentRound();
}

void GameDataObject::checkCollectableAtProvince() {
    endCurrentRound();
}
