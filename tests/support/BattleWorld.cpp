/*
 * Builds a small game state in memory and publishes it through GlobalVars, so code that reads the
 * globals works on the same objects the caller receives. The reset has to stay first, because it
 * would otherwise act on the state just set up. The returned struct shares ownership with the
 * globals instead of holding copies, so a change made through one is seen through the other.
 */
#include "support/BattleWorld.h"

#include "com/game/GlobalVars.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/GamePhases.h"
#include "com/game/tomes/CharacterTypes.h"
#include "com/game/tomes/QuestObject.h"
#include "com/game/tomes/tomeOfKnowledge.h"
#include "com/game/tomes/tomeOfOceans.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SaveGameObject.h"
#include "com/game/world/SeaObject.h"
#include "com/twsTools/utils/RandomStreams.h"

namespace testsupport {

namespace {
constexpr int PROVINCES = 33;
constexpr int PLAYER_LEADER = 1, COMPUTER_LEADER = 4;
} // namespace

BattleWorld setUpBattleWorld(int gameMode) {
    GlobalVars::resetForNewRun();
    tomeOfKnowledge::setupTome();
    RandomStreams::seed(RandomStreams::DEFAULT_SEED);
    // The last two are half the first two, 1024 / 2 = 512 and 768 / 2 = 384, so a new stage size
    // means changing all four.
    GlobalVars::stageW = 1024;
    GlobalVars::stageH = 768;
    GlobalVars::stageWC = 512;
    GlobalVars::stageHC = 384;
    BattleWorld world;
    world.game = std::make_shared<GameDataObject>();
    world.saved = std::make_shared<SaveGameObject>();
    world.saved->gameMode = gameMode;
    GameDataObject& game = *world.game;
    game.oceanMap = std::make_shared<tomeOfOceans>();
    // The bound is inclusive: ids run from 0 to 33, which adds 34 provinces in id order.
    for (int id = 0; id <= PROVINCES; ++id)
        game.oceanMap->islands.push_back(std::make_shared<SeaObject>(id, "island"));
    game.currentQuestObject = std::make_shared<QuestObject>();
    GlobalVars::gameDataObject = world.game;
    GlobalVars::saveGameObject = world.saved;
    GlobalVars::currentSection = "WorldMenu";
    GlobalVars::gamePhase = GamePhases::LAND_BATTLE;
    world.hub = std::make_shared<WorldMenu>();
    GlobalVars::worldMenu = world.hub;
    GlobalVars::currentMenu = world.hub;
    world.player = std::make_shared<SailorObject>(PLAYER_LEADER, CharacterTypes::CAPTAIN);
    world.player->isPlayer = true;
    world.computer = std::make_shared<SailorObject>(COMPUTER_LEADER, CharacterTypes::CAPTAIN);
    game.myCaptainNum = PLAYER_LEADER;
    game.myCaptainObject = world.player;
    game.computerCaptainObject = world.computer;
    game.currentCaptainObject = world.player;
    return world;
}

} // namespace testsupport
