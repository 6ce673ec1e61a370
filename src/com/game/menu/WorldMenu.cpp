#include "com/game/menu/WorldMenu.h"

#include "com/game/GlobalVars.h"
#include "com/game/misc/Weather.h"
#include "com/game/seaPhases/LandBattle.h"
#include "com/game/tomes/tomeOfQuests.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/RunningGame.h"
#include "com/game/world/SaveGameObject.h"

WorldMenu::WorldMenu() {
    setName("WorldMenu");
}

void WorldMenu::setupScreen() {
    GlobalVars::worldMenu = std::static_pointer_cast<WorldMenu>(shared_from_this());
    fadeIn();
}

void WorldMenu::loadNextPhase(const std::string& nextPhase) {
    if (landBattle) {
        landBattle->removeFromParent(true);
        landBattle = nullptr;
    }
    gamePhase = nextPhase;
    GlobalVars::gamePhase = nextPhase;
}

void WorldMenu::oceansAreParsed() {
    const SaveGameObject& saved = RunningGame::saved();
    if (GameDataObject* game = RunningGame::game())
        game->currentQuestObject = tomeOfQuests::getQuestObject(saved.currentChapter, saved.currentMission);
    if (weather) weather->removeFromParent(true);
    weather = std::make_shared<Weather>();
}
