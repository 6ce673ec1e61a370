#include "com/game/seaPhases/CaptainBattle.h"

#include "com/game/world/GameDataObject.h"
#include "com/game/world/RunningGame.h"
#include "com/game/world/SailorObject.h"

void CaptainBattle::initSpecials() {
    const GameDataObject* game = RunningGame::game();
    const bool inArena = game && game->myCaptainObject && game->myCaptainObject->visitingArena;
    createBackground(!inArena, true);
    gameReady();
}
