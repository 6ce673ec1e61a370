// The panel host opens the parley between the acting leader and its opponent.
#include "com/game/GlobalVars.h"
#include "com/game/panels/OverlayPanel.h"
#include "com/game/panels/ParleyPanel.h"
#include "com/game/seaItems/Island.h"
#include "com/game/seaPhases/SailingWorld.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/RunningGame.h"
#include "com/game/world/SailorObject.h"

void OverlayPanel::showParleyPanel() {
    GameDataObject* game = RunningGame::game();
    if (game) game->parleyInProgress = true;
    SailingWorld* map = RunningGame::map();
    if (map && !map->selectedProvince && game && game->myCaptainObject)
        map->selectedProvince = map->island(game->myCaptainObject->startingIsland);
    setAllPanelsVisible(false);
    GlobalVars::gamePaused = true;
    if (parleyPanel) parleyPanel->removeFromParent(true);
    parleyPanel = addChild(std::make_shared<ParleyPanel>());
}
