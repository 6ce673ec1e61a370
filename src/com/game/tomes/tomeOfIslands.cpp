#include "com/game/tomes/tomeOfIslands.h"

#include <algorithm>

#include "com/game/tomes/tomeOfOceans.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/RunningGame.h"
#include "com/game/world/SeaObject.h"

int tomeOfIslands::tallyIslandIncome(const std::vector<int>& islandsArray) {
    const GameDataObject* game = RunningGame::game();
    if (!game || !game->oceanMap) return 0;
    int income = 0;
    for (const auto& province : game->oceanMap->islands)
        if (province &&
            std::find(islandsArray.begin(), islandsArray.end(), province->idNum) != islandsArray.end())
            income += province->itemValue;
    return income;
}

bool tomeOfIslands::showSky(int bgFrame) {
    return bgFrame == BG_BEACH || bgFrame == BG_HILL || bgFrame == BG_CLIFF;
}
