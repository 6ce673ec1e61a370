// The rewarded advert's ten soldiers.

#include "com/game/GlobalVars.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/GameModes.h"
#include "com/game/panels/OverlayPanel.h"
#include "com/game/panels/OverworldButtonsPanel.h"
#include "com/game/tomes/QuestObject.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/RunningGame.h"
#include "com/game/world/SailorObject.h"
#include "com/twsTools/utils/SoundManager.h"

namespace {
constexpr int REWARD_COOL_DOWN_TURNS = 6;
constexpr int REWARD_SOLDIERS = 10;
} // namespace

void GameDataObject::addRewardTroops(bool freeGold) {
    freeGoldCoolDown = REWARD_COOL_DOWN_TURNS;
    if (!freeGold) {
        if (GlobalVars::worldMenu && GlobalVars::worldMenu->overlayPanel &&
            GlobalVars::worldMenu->overlayPanel->overworldButtonsPanel)
            GlobalVars::worldMenu->overlayPanel->overworldButtonsPanel->showButtons();
        return;
    }
    if (GlobalVars::gameSounds && GlobalVars::soundOn) GlobalVars::gameSounds->playSound("squadCheer", 1);
    // Where the reward's event can never come (day 1, survival, colossus and
    // special-battle missions), the soldiers are given at once rather than lost.
    const bool eventBarred = currentDay <= 1 || RunningGame::gameMode() == GameModes::SURVIVAL ||
                             isColossusQuest || (currentQuestObject && currentQuestObject->specialBattle);
    if (eventBarred) {
        if (myCaptainObject) myCaptainObject->changeCrew(REWARD_SOLDIERS, 0, true);
        return;
    }
    giveTroopsReward = true;
    createSpecialEvent();
}
