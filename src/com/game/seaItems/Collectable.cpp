#include "com/game/seaItems/Collectable.h"

#include "com/game/world/GameDataObject.h"
#include "com/game/world/RunningGame.h"

void Collectable::killMe() {
    removeFromParent(true);
    if (GameDataObject* game = RunningGame::game()) game->clearCollectable();
}
