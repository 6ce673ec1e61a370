#include "com/game/GlobalVars.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/MenuName.h"
#include "com/game/panels/OverlayPanel.h"
#include "com/game/seaPhases/SailingWorld.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/RunningGame.h"

void WorldMenu::returnToGameWorld() {
    if (!sailingWorld) sailingWorld = std::make_shared<SailingWorld>();
    GameDataObject* game = RunningGame::game();
    if (!game) return;
    game->playerActed = true;
    game->beginFirstRound();
}

void WorldMenu::resumeGame(bool forceEndRound) {
    GlobalVars::gamePaused = false;
    if (!forceEndRound) return;
    GameDataObject* game = RunningGame::game();
    if (!game) return;
    game->playerActed = true;
    game->roundHasEnded = false;
    game->cpuThinking = false;
    game->endCurrentRound();
}

void WorldMenu::doCrystalBall(const std::shared_ptr<SailorObject>& leader) {
    GlobalVars::gamePaused = true;
    if (overlayPanel) overlayPanel->setVisible(false);
    crystalBallLeader = leader;
}

void WorldMenu::endCrystalBallPanel(bool forcePirateCouncil) {
    crystalBallLeader = nullptr;
    GlobalVars::gamePaused = false;
    if (overlayPanel) overlayPanel->setVisible(true);
    GameDataObject* game = RunningGame::game();
    if (!game) return;
    if (forcePirateCouncil) {
        if (game->destroyAllEnemies)
            game->destroyAllEnemiesComplete(true);
        else if (sailingWorld)
            sailingWorld->forceDoPirateCouncil();
        return;
    }
    game->roundHasEnded = false;
    game->checkVanquishedLeadersThisRound();
}

void WorldMenu::endCampaignPhase() {
    sailingWorld = nullptr;
    navMenuTo(MenuName::GATEWAY_MENU, MenuName::WORLD_MENU);
}

void WorldMenu::endCurrentPhase(const std::string& nextPhase) {
    GlobalVars::gamePaused = true;
    loadNextPhase(nextPhase);
}
