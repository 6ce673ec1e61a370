// The command bar's move check: the march to the selected province, or the
// reason it is refused, and the repair of a computer turn that has stuck.

#include "com/game/GlobalVars.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/PopupTypes.h"
#include "com/game/panels/CrystalBallPanel.h"
#include "com/game/panels/LeadersOverlay.h"
#include "com/game/panels/OverlayPanel.h"
#include "com/game/panels/OverworldButtonsPanel.h"
#include "com/game/seaPhases/SailingWorld.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/RunningGame.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SeaObject.h"
#include "com/twsTools/utils/SoundManager.h"

namespace {

void refuse(const std::string& text) {
    if (GlobalVars::gameSounds) GlobalVars::gameSounds->playSound(OverworldButtonsPanel::REFUSAL_SOUND);
    RunningGame::popup(text, PopupTypes::NORMAL);
}

bool crystalBallShowing() {
    const auto& hub = GlobalVars::worldMenu;
    return hub && hub->crystalBallPanel && hub->crystalBallPanel->visible();
}

} // namespace

void OverworldButtonsPanel::doPreMoveCheck() {
    GameDataObject* game = RunningGame::game();
    if (!game) return;
    OverlayPanel* panels = GlobalVars::worldMenu ? GlobalVars::worldMenu->overlayPanel.get() : nullptr;
    SailingWorld* map = RunningGame::map();

    if (game->cpuThinking && !game->playerTurn) {
        // A computer turn that stuck: a display showing nobody hands the turn
        // to the player; one showing the player's own leader opens his turn.
        const int shown = panels && panels->leadersOverlay ? panels->leadersOverlay->leaderNum : 0;
        if (shown == 0) {
            if (map) map->doReallyForceTurn();
        } else if (shown == game->myCaptainNum) {
            game->playerTurn = true;
        }
        return;
    }

    if (!map) return;
    if (game->parleyInProgress || (panels && panels->parleyPanelShowing())) return;
    if (crystalBallShowing() || game->playerActed || map->captainMoving() || game->battleInProgress) return;
    const auto leader = game->currentCaptainObject;
    if (!leader || !leader->currentIsland) return;
    const auto selected = map->selectedProvinceObject;
    if (!selected) return;
    const bool colossus = game->isColossusQuest;
    if (!colossus && selected->idNum == leader->currentIsland->idNum) return;

    const bool borders = game->checkProvinceBordersMe(*selected);
    if (!colossus && !borders && game->checkProvinceOwnedByEnemy(*selected)) {
        if (!game->playerTurn) {
            game->cpuThinking = true;
            return;
        }
        refuse(selected->itemName + ENEMY_FACTION_TEXT);
        return;
    }
    if (!borders) {
        if (game->playerTurn) refuse(selected->itemName + BEYOND_BORDERS_TEXT);
        return;
    }
    game->playerActed = true;
    game->moveToProvince(true, selected->idNum);
}
