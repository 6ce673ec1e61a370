#include "com/game/GlobalVars.h"
#include "com/game/world/GameDataObject.h"
#include "com/twsTools/utils/SoundManager.h"

namespace {
constexpr int REWARD_COOL_DOWN_TURNS = 6;
}

void GameDataObject::addRewardTroops(bool freeGold) {
    freeGoldCoolDown = REWARD_COOL_DOWN_TURNS;
    if (!freeGold) return; // the command bar shows its buttons again on its own turn
    if (GlobalVars::gameSounds && GlobalVars::soundOn)
        GlobalVars::gameSounds->playSound("squadCheer", GlobalVars::soundVolume);
    giveTroopsReward = true;
}
