// Where a battle fought outside the map leads once it is over: a quick
// battle back to the title screen, a survival battle on to the next round's
// card or to the game-over phase.
#include "com/game/GlobalVars.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/GameModes.h"
#include "com/game/misc/GamePhases.h"
#include "com/game/misc/MenuName.h"
#include "com/game/seaPhases/LandBattle.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SaveGameObject.h"

namespace {

int savedMode() {
    return GlobalVars::saveGameObject ? GlobalVars::saveGameObject->gameMode : GameModes::CAMPAIGN;
}

WorldMenu* liveWorldMenu() {
    WorldMenu* world = GlobalVars::worldMenu.get();
    return world && !world->tornDown() ? world : nullptr;
}

} // namespace

void LandBattle::followBattleOver(bool victory) {
    GameDataObject* g = GlobalVars::gameDataObject.get();
    if (!g) return;
    const int mode = savedMode();
    if (mode == GameModes::QUICK_BATTLE) {
        // A siege about to go on inside the castle is not over yet.
        if (g->isSiegeBattle && g->siegeInCastlePhase) return;
        later(MODE_ENDING_DELAY_MS, [this] { doQuickBattleOver(); });
    } else if (mode == GameModes::SURVIVAL) {
        const bool leaderFell = g->myCaptainObject && !g->myCaptainObject->isAlive;
        if (victory)
            later(MODE_ENDING_DELAY_MS, [this] { doSurvivalVictory(); });
        else if (leaderFell)
            doDeath();
        else
            later(MODE_ENDING_DELAY_MS, [this] { doDeath(); });
    }
}

void LandBattle::doQuickBattleOver() {
    if (WorldMenu* world = liveWorldMenu()) world->navMenuTo(MenuName::MAIN_MENU, MenuName::WORLD_MENU);
}

void LandBattle::doDeath() {
    if (GameDataObject* g = GlobalVars::gameDataObject.get()) {
        g->isSiegeBattle = false;
        g->siegeBroken = false;
    }
    GlobalVars::loadingDeathPhase = true;
    if (WorldMenu* world = liveWorldMenu()) world->navMenuTo(MenuName::GATEWAY_MENU, MenuName::WORLD_MENU);
}

void LandBattle::doSurvivalVictory() {
    if (GameDataObject* g = GlobalVars::gameDataObject.get()) g->doNextSurvivalRound();
    if (WorldMenu* world = liveWorldMenu()) world->endCurrentPhase(GamePhases::SURVIVAL_PHASE);
}
