// The goal test and the end of a mission or game: the outcome is shown and
// saved once, then play leaves for the epilogue, the council or the mission card.

#include <algorithm>
#include <string>
#include <utility>

#include "com/game/GlobalVars.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/GameModes.h"
#include "com/game/misc/MenuName.h"
#include "com/game/misc/PopupTypes.h"
#include "com/game/misc/QuestGoalTypes.h"
#include "com/game/seaPhases/SailingWorld.h"
#include "com/game/tomes/QuestObject.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/RunningGame.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SaveGameObject.h"
#include "com/twsTools/utils/BackEnd.h"

namespace {

constexpr double TO_NEXT_SCREEN = 2000;

bool playerAlive(const GameDataObject& game) {
    return game.myCaptainObject && game.myCaptainObject->isAlive;
}

// Some leader of the game still alive and at war with the player.
bool enemyStillAlive(const GameDataObject& game) {
    const auto& player = game.myCaptainObject;
    if (!player) return false;
    return std::any_of(game.captainsArray.begin(), game.captainsArray.end(), [&](const auto& l) {
        return l && l != player && l->isAlive && player->checkEnemies(l->characterNum);
    });
}

} // namespace

bool GameDataObject::doPreCheckQuestComplete() {
    if (battleInProgress) return false;
    const auto [message, success] = checkQuestComplete();
    if (message.empty()) return false;
    doQuestComplete(message, success);
    return true;
}

std::pair<std::string, bool> GameDataObject::checkQuestComplete() {
    for (int goal = QuestGoalTypes::FIRST_GOAL; goal <= QuestGoalTypes::LAST_GOAL; ++goal)
        if (auto decision = checkQuestGoal(goal)) return *decision;
    return {"", false};
}

void GameDataObject::doQuestComplete(const std::string& questString, bool success) {
    if (questIsOver) return;
    questIsOver = true;
    // No further turn is played once the end has begun.
    ft1.cancel();
    handOffs.cancelAll();
    hideOverlayPanels();

    const bool conquest = RunningGame::gameMode() == GameModes::CONQUER_THE_REALM;
    // A destroy-all conquest is won only by the last leader standing: a day
    // limit or the council reached with enemies alive is no victory.
    if (conquest && destroyAllEnemies && (!playerAlive(*this) || enemyStillAlive(*this))) success = false;

    playRoundSound(success ? "ButtonSpecial4" : "ButtonSpecial2");
    RunningGame::popup(std::string(success ? "MISSION COMPLETE : " : "MISSION FAIL : ") + " " + questString,
                       PopupTypes::NORMAL);

    if (conquest && destroyAllEnemies) {
        destroyAllEnemiesComplete(success);
    } else if (conquest) {
        handOffs.after(TO_NEXT_SCREEN, [this] { doPirateCouncil(); });
    } else {
        handOffs.after(TO_NEXT_SCREEN, [this, success] { doEndMissionPanel(success); });
    }
}

void GameDataObject::destroyAllEnemiesComplete(bool success) {
    questIsOver = true; // a later goal test or panel cannot end this game again
    if (!playerAlive(*this)) success = false;
    if (success) {
        myFinalRank = 1;
    } else {
        const int place = getLeaderRank(myCaptainObject);
        myFinalRank = place == 1 ? 2 : place; // the epilogue reads 1 as a won game
    }
    if (GlobalVars::saveGameObject) GlobalVars::saveGameObject->gameComplete = true;
    handOffs.after(TO_NEXT_SCREEN, [this] { continueDestroyAllEnemiesComplete(); });
}

void GameDataObject::continueDestroyAllEnemiesComplete() {
    if (GlobalVars::worldMenu)
        GlobalVars::worldMenu->navMenuTo(MenuName::CAPTAIN_INTRO_MENU, MenuName::WORLD_MENU);
}

void GameDataObject::doPirateCouncil() {
    if (SailingWorld* map = RunningGame::map()) map->forceDoPirateCouncil();
}

void GameDataObject::doEndMissionPanel(bool success) {
    if (GlobalVars::saveGameObject) {
        GlobalVars::saveGameObject->missionSucceeded = success;
        GlobalVars::saveGameObject->missionIsOver = true;
    }
    // A won mission is kept at once, its result card and all: otherwise only
    // the next brief saves, and a player who quits before it plays the
    // mission again. (Only a campaign is saved.)
    if (success && GlobalVars::backEnd) GlobalVars::backEnd->doSaveGameDataObject();
    if (GlobalVars::worldMenu) GlobalVars::worldMenu->endCampaignPhase();
}

void GameDataObject::doContinueCampaign() {
    if (GlobalVars::saveGameObject) {
        GlobalVars::saveGameObject->missionSucceeded = false;
        GlobalVars::saveGameObject->missionIsOver = false;
    }
    const SaveGameObject& saved = RunningGame::saved();
    currentChapter = saved.currentChapter;
    currentMission = saved.currentMission;
    initGameObject();
    if (currentQuestObject) setMyCaptain(currentQuestObject->playerLeader);
}
