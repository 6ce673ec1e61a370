#include "com/game/seaPhases/SailingWorld.h"

#include "com/game/GlobalVars.h"
#include "com/game/menu/WorldMenu.h"

#include "com/game/misc/MonsterTypes.h"
#include "com/game/seaItems/Collectable.h"
#include "com/game/seaItems/Island.h"
#include "com/game/seaItems/Ship.h"
#include "com/game/seaItems/WanderingMonster.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/RunningGame.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SeaObject.h"

namespace {
constexpr int FIRST_MONSTER = MonsterTypes::GORILLA;
constexpr int LAST_MONSTER = MonsterTypes::YETI_PROJECT;
} // namespace

SailingWorld::SailingWorld() {
    setName("SailingWorld");
}

void SailingWorld::initSpecials() {
    if (readyToGo) return;
    overworldMap = addChild(std::make_shared<platform::Sprite>());
    overworldMap->setName("overworldMap");
    readyToGo = true;
    gameReady();
}

void SailingWorld::setShipsVisible(bool isVisible) {
    const GameDataObject* game = RunningGame::game();
    for (std::size_t i = 0; i < shipsArray.size(); ++i) {
        if (!shipsArray[i]) continue;
        const bool eliminated = game && i < game->captainsArray.size() && game->captainsArray[i] &&
                                game->captainsArray[i]->eliminated;
        shipsArray[i]->setVisible(isVisible && !eliminated);
    }
}

void SailingWorld::doReallyForceTurn() {
    GameDataObject* game = RunningGame::game();
    if (!game) return;
    game->playRoundSound("CannotBuyNew");
    game->cpuThinking = false;
    game->playerTurn = true;
    game->playerActed = true;
    game->currentRound = game->playerRoundNum - 1;
    game->endCurrentRound();
}

void SailingWorld::removeLeader(int leaderNum) {
    const GameDataObject* game = RunningGame::game();
    if (game)
        for (std::size_t i = 0; i < shipsArray.size() && i < game->captainsArray.size(); ++i)
            if (shipsArray[i] && game->captainsArray[i] && game->captainsArray[i]->characterNum == leaderNum)
                shipsArray[i]->setVisible(false);
    for (const auto& token : islandsArray)
        if (token && token->seaObject && token->seaObject->itemOwner == leaderNum) token->clearIsland();
}

void SailingWorld::createWanderingMonster(int kind, int provinceId) {
    const GameDataObject* game = RunningGame::game();
    if (game && !game->monstersExist) return;
    wanderingMonster = std::make_shared<WanderingMonster>(kind, provinceId);
    if (const auto token = island(provinceId)) wanderingMonster->setPosition(token->x(), token->y());
    if (kind < FIRST_MONSTER || kind > LAST_MONSTER) {
        if (GameDataObject* running = RunningGame::game()) running->destroyWanderingMonster();
    }
}

void SailingWorld::createCollectable(int kind, int provinceId) {
    collectable = std::make_shared<Collectable>(kind, provinceId);
    if (const auto token = island(provinceId)) collectable->setPosition(token->x(), token->y());
    if (GameDataObject* running = RunningGame::game()) running->playRoundSound("collectableAppears");
}

void SailingWorld::updateSelectedProvince(const std::shared_ptr<Island>& token,
                                          const std::shared_ptr<SeaObject>& province) {
    (void)province; // the province display and the command bar come with the map's screens
    const GameDataObject* game = RunningGame::game();
    if (game && game->questIsOver) return;
    selectedProvince = token;
}

std::shared_ptr<Island> SailingWorld::island(int provinceId) const {
    if (provinceId <= 0 || provinceId >= static_cast<int>(islandsArray.size())) return nullptr;
    return islandsArray[static_cast<std::size_t>(provinceId)];
}

void SailingWorld::removeAssets() {
    wanderingMonster = nullptr;
    collectable = nullptr;
    selectedProvince = nullptr;
    overworldMap = nullptr;
}
