#include <benchmark/benchmark.h>

#include <memory>

#include "com/game/GlobalVars.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/GameModes.h"
#include "com/game/panels/OverlayPanel.h"
#include "com/game/seaItems/Island.h"
#include "com/game/seaItems/Ship.h"
#include "com/game/seaPhases/SailingWorld.h"
#include "com/game/tomes/CharacterTypes.h"
#include "com/game/tomes/tomeOfIslands.h"
#include "com/game/tomes/tomeOfKnowledge.h"
#include "com/game/tomes/tomeOfOceans.h"
#include "com/game/tomes/tomeOfQuests.h"
#include "com/game/tomes/tomeOfTime.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SaveGameObject.h"
#include "com/game/world/SeaObject.h"
#include "com/twsTools/utils/RandomStreams.h"
#include "platform/runtime/Log.h"
#include "support/GameHarness.h"
#include "support/UnattendedMenu.h"

namespace {

using testsupport::UnattendedMenu;

// Eight computer leaders in a conquest of the real map, their news popups
// going on the stage through the world menu as in play.
struct ConquestOfEight {
    testsupport::GameHarness harness;
    std::shared_ptr<GameDataObject> game;

    ConquestOfEight() {
        GlobalVars::resetForNewRun();
        tomeOfTime::resetForNewRun();
        tomeOfKnowledge::setupTome();
        RandomStreams::seed(20240607);
        GlobalVars::turnSpeed = 1;
        GlobalVars::voiceOn = false;
        auto saved = std::make_shared<SaveGameObject>();
        saved->gameMode = GameModes::CONQUER_THE_REALM;
        saved->startingAreasLarge = false;
        auto menu = std::make_shared<UnattendedMenu>();
        auto map = std::make_shared<SailingWorld>();
        menu->sailingWorld = map;
        menu->overlayPanel = std::make_shared<OverlayPanel>();
        GlobalVars::saveGameObject = saved;
        GlobalVars::currentMenu = menu;
        GlobalVars::worldMenu = menu;

        game = std::make_shared<GameDataObject>();
        GlobalVars::gameDataObject = game;
        game->currentQuestObject = tomeOfQuests::getQuestObject(0, 0);
        game->oceanMap = std::make_shared<tomeOfOceans>();
        map->islandsArray.assign(1, nullptr);
        for (int id = 0; id <= 33; ++id) {
            auto province = std::make_shared<SeaObject>(id, "island");
            tomeOfIslands::defineIsland(*province);
            tomeOfOceans::setStartPos(*province, id, true);
            game->oceanMap->islands.push_back(province);
            if (id > 0) map->islandsArray.push_back(std::make_shared<Island>(province));
        }
        for (int number : {1, 2, 3, 4, 7, 8, 9, 10}) {
            auto leader = std::make_shared<SailorObject>(number, CharacterTypes::CAPTAIN);
            leader->gold = 200;
            leader->troopsLight = 10;
            leader->troopsRanged = 5;
            leader->countCrew(true);
            auto marker = std::make_shared<SeaObject>(static_cast<int>(game->captainsArray.size()), "ship");
            leader->myShip = marker;
            leader->ship = std::make_shared<Ship>(marker);
            map->shipsArray.push_back(leader->ship);
            game->captainsArray.push_back(leader);
            auto home = game->getIsland(leader->startingIsland);
            game->allCaptainsCheckOwnIsland(home, home->idNum, true);
        }
        game->maxCaptains = game->totalCaptains = 8;
        tomeOfTime::beginNewDay();
        game->beginFirstRound();
    }
    ~ConquestOfEight() {
        game->handOffs.cancelAll();
        GlobalVars::resetForNewRun();
        tomeOfTime::resetForNewRun();
    }

    // Runs the clock, a virtual second at a time, until the next day begins.
    void playADay() {
        const int day = game->currentDay;
        while (game->currentDay == day && harness.app().now() < 1e8)
            harness.advance(1000);
    }
};

} // namespace

// One day of eight computer leaders: their turns, marches, battles and the
// news popups put on the stage (not drawn: the screen draws them when it
// shows them). CPU time per day; the first sixty days of one seeded game.
static void BM_ComputerLeadersDay(benchmark::State& state) {
    auto quiet = platform::setLogSink([](platform::LogLevel, const std::string&) {});
    ConquestOfEight conquest;
    for (auto _ : state)
        conquest.playADay();
    state.SetLabel("target < 1 ms CPU a day");
    platform::setLogSink(quiet);
}
BENCHMARK(BM_ComputerLeadersDay)->Iterations(60)->Unit(benchmark::kMillisecond);
