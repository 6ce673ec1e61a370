#include "com/game/seaPhases/MissionAnim.h"

#include <algorithm>
#include <vector>

#include "com/game/GlobalVars.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SaveGameObject.h"

MissionAnim::MissionAnim() {
    setName("missionAnim");
}

void MissionAnim::addCaptains() {
    const GameDataObject* game = GlobalVars::gameDataObject.get();
    SaveGameObject* saved = GlobalVars::saveGameObject.get();
    if (!game || !saved) return;
    if (!saved->cArray) saved->cArray = std::vector<int>{};
    const int shown = std::min(game->totalCaptains, static_cast<int>(game->captainsArray.size()));
    for (int i = 0; i < shown; ++i)
        saved->cArray->push_back(game->captainsArray[static_cast<std::size_t>(i)]->characterNum);
}
