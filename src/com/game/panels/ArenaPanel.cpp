#include "com/game/panels/ArenaPanel.h"

#include "com/game/world/GameDataObject.h"
#include "com/game/world/RunningGame.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/TournamentRecord.h"

void ArenaPanel::open() {
    GameDataObject* game = RunningGame::game();
    if (!game) return;
    if (game->myCaptainObject) game->myCaptainObject->visitingArena = true;
    if (!game->tournamentObject || !game->tournamentObject->tournamentInProgress)
        game->setupTournamentObject();
    ++game->tournamentObject->arenaPhase;
    game->tournamentObject->tournamentInProgress = true;
}
