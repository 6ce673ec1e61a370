#include "com/game/tomes/quests/MissionTexts.h"

#include "com/game/tomes/tomeOfQuests.h"

const MissionText* MissionTexts::of(int cNum, int mNum) {
    (void)cNum;
    (void)mNum;
    return nullptr;
}
