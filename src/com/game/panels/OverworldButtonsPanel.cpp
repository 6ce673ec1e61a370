/*
 * Shows the command bar once the round is ready and it is the player's turn, and sends the acting
 * leader to the province selected on the map.
 */
#include "com/game/panels/OverworldButtonsPanel.h"

#include "com/game/seaPhases/SailingWorld.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/RunningGame.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SeaObject.h"

void OverworldButtonsPanel::showPanel(int id, const std::shared_ptr<SeaObject>& seaObject,
                                      platform::Point pt) {
    (void)id;
    (void)seaObject;
    (void)pt;
    const GameDataObject* game = RunningGame::game();
    if (game && game->roundReady && game->playerTurn) showButtons();
}

void OverworldButtonsPanel::doPreMoveCheck() {
    GameDataObject* game = RunningGame::game();
    const SailingWorld* map = RunningGame::map();
    if (!game || !map || !map->selectedProvinceObject || !game->playerTurn || game->playerActed) return;
    const std::shared_ptr<SailorObject>& leader = game->currentCaptainObject;
    if (!leader || !leader->currentIsland) return;
    const int target = map->selectedProvinceObject->idNum;
    // Selecting the province he already stands in is no move, and must not use up the turn's
    // action.
    if (target == leader->currentIsland->idNum) return;
    // Set before the march starts, so a second press that arrives during moveToProvince stops at
    // the check above.
    game->playerActed = true;
    game->moveToProvince(true, target);
}
