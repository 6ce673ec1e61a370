// The panel host's parley and the next step of its outcome.
#include "com/game/GlobalVars.h"
#include "com/game/menu/BaseMenu.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/GamePhases.h"
#include "com/game/misc/ParleyResult.h"
#include "com/game/panels/ColossusQuestOverlay.h"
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
    hideOverlay();
    // An older parley goes before the pause: its tear-down lets the game go on.
    if (parleyPanel) {
        auto old = parleyPanel;
        parleyPanel = nullptr;
        old->killMe();
    }
    GlobalVars::gamePaused = true;
    if (BaseMenu* menu = RunningGame::currentMenu()) menu->showFilter();
    setAllPanelsVisible(false);
    // Held before it is added: a parley settled within its build hands its
    // code back while it is being added.
    auto panel = std::make_shared<ParleyPanel>();
    parleyPanel = panel;
    addChild(panel);
}

void OverlayPanel::hideParleyPanel(int parleyResult) {
    auto keep = weak_from_this().lock(); // the next step may rebuild the panels
    if (GameDataObject* game = RunningGame::game()) game->parleyInProgress = false;
    if (colossusQuestOverlay) {
        auto card = colossusQuestOverlay;
        colossusQuestOverlay = nullptr;
        card->endOverlayPanel();
    }
    if (parleyPanel) parleyPanel->killMe();
    if (BaseMenu* menu = RunningGame::currentMenu()) menu->killFilter();
    showOverlay();
    parleyPanel = nullptr;
    setAllPanelsVisible(true);
    takeNextParleyStep(parleyResult);
}

void OverlayPanel::takeNextParleyStep(int parleyResult) {
    GameDataObject* game = RunningGame::game();
    WorldMenu* hub = GlobalVars::worldMenu.get();
    switch (parleyResult) {
    case ParleyResult::PARLEY_LAND_BATTLE:
        if (hub) hub->endCurrentPhase(GamePhases::LAND_BATTLE);
        break;
    case ParleyResult::PARLEY_OPEN_BORDERS:
        if (game) game->doOpenBorders();
        break;
    case ParleyResult::PARLEY_WITHDRAW:
        if (hub) hub->unpauseGame();
        if (game) game->withdrawToLastProvince();
        break;
    case ParleyResult::PARLEY_AUTO_BATTLE:
        if (game) game->doAutoBattle();
        break;
    case ParleyResult::PARLEY_DUEL:
        if (game && game->myCaptainObject) game->myCaptainObject->visitingArena = true;
        if (hub) hub->endCurrentPhase(GamePhases::CAPTAIN_BATTLE);
        break;
    default:
        break; // the parley only closes
    }
}
