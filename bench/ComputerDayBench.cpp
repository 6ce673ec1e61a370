#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

#include "com/game/GlobalVars.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/GameModes.h"
#include "com/game/misc/GamePhases.h"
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
#include "com/game/world/RoundDelays.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SaveGameObject.h"
#include "com/game/world/SeaObject.h"
#include "com/twsTools/utils/RandomStreams.h"
#include "platform/runtime/Log.h"
#include "support/GameHarness.h"
#include "support/UnattendedMenu.h"

namespace {

constexpr double FRAME_MS = 1000.0 / 60;

double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The world menu of the run, counting the fallen-leader notices it opens.
class CountingMenu : public testsupport::UnattendedMenu {
public:
    int notices = 0;
    void doCrystalBall(const std::shared_ptr<SailorObject>& leader) override {
        ++notices;
        UnattendedMenu::doCrystalBall(leader);
    }
};

// The game of the run, counting its battles.
class CountingGame : public GameDataObject {
public:
    int battles = 0;
    void doAutoBattle() override {
        ++battles;
        GameDataObject::doAutoBattle();
    }
};

// Eight computer leaders in a conquest of the real map, as the player meets
// it: the map's panels (the leader display, the leader card, the province
// card, the command bar) set up and on the stage, the news popups going up
// through the world menu.
struct ConquestOfEight {
    testsupport::GameHarness harness;
    std::shared_ptr<CountingGame> game;
    std::shared_ptr<CountingMenu> menu;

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
        menu = std::make_shared<CountingMenu>();
        auto map = std::make_shared<SailingWorld>();
        menu->sailingWorld = map;
        menu->overlayPanel = std::make_shared<OverlayPanel>();
        menu->gamePhase = GamePhases::SAIL;
        GlobalVars::saveGameObject = saved;
        GlobalVars::currentMenu = menu;
        GlobalVars::worldMenu = menu;

        game = std::make_shared<CountingGame>();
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
        menu->overlayPanel->setupPanels();
        harness.stage().addChild(menu->overlayPanel);
        tomeOfTime::beginNewDay();
        game->beginFirstRound();
    }
    ~ConquestOfEight() {
        game->handOffs.cancelAll();
        GlobalVars::resetForNewRun();
        tomeOfTime::resetForNewRun();
    }

    // The map's entry, frame by frame: the wait before the first turn, in
    // which the panels' art for the day is made ahead. Stops a few frames
    // short of the first turn, which belongs to the first day. Gives the
    // CPU of the costliest frame.
    double enterTheMap() {
        double worst = 0;
        const double end = harness.app().now() + RoundDelays::MAP_ENTRY_FIRST_DAY - 3 * FRAME_MS;
        while (harness.app().now() < end && !game->roundReady) {
            const double start = cpuMs();
            harness.advanceFrames(1);
            worst = std::max(worst, cpuMs() - start);
        }
        return worst;
    }
    // Runs the clock, a virtual second at a time, until the next day begins.
    void playADay() {
        const int day = game->currentDay;
        while (game->currentDay == day && harness.app().now() < 1e8)
            harness.advance(1000);
    }
    // A battle fought or a fallen leader's notice since the counts were taken.
    bool eventful(int battles, int notices) const {
        return game->battles != battles || menu->notices != notices;
    }
};

struct DayFigures {
    std::vector<double> ordinary, eventful;
    static double median(std::vector<double> v) {
        if (v.empty()) return 0;
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    }
    static double worst(const std::vector<double>& v) {
        return v.empty() ? 0 : *std::max_element(v.begin(), v.end());
    }
    static int over(const std::vector<double>& v, double ms) {
        return int(std::count_if(v.begin(), v.end(), [ms](double d) { return d > ms; }));
    }
};

} // namespace

// One day of eight computer leaders with the map's panels up: their turns,
// marches, battles and the news popups, the panels filled in for every turn
// (not drawn to a screen: the renderer's work is not the day's). CPU time
// per day over the first sixty days of one seeded game, after the map's
// entry (whose costliest frame is given apart); days with a battle or a
// fallen leader's notice are counted apart.
static void BM_ComputerLeadersDay(benchmark::State& state) {
    auto quiet = platform::setLogSink([](platform::LogLevel, const std::string&) {});
    ConquestOfEight conquest;
    const double entryWorst = conquest.enterTheMap();
    std::printf("the map's entry before the first day: worst frame %.2f ms (target < 16.7 ms)\n", entryWorst);
    state.counters["entry_worst_frame_ms"] = entryWorst;
    DayFigures days;
    for (auto _ : state) {
        const int battles = conquest.game->battles, notices = conquest.menu->notices;
        const double start = cpuMs();
        conquest.playADay();
        const double spent = cpuMs() - start;
        (conquest.eventful(battles, notices) ? days.eventful : days.ordinary).push_back(spent);
    }
    std::vector<double> all = days.ordinary;
    all.insert(all.end(), days.eventful.begin(), days.eventful.end());
    state.counters["median_ms"] = DayFigures::median(all);
    state.counters["worst_ms"] = DayFigures::worst(all);
    state.counters["ordinary_worst_ms"] = DayFigures::worst(days.ordinary);
    state.counters["eventful_worst_ms"] = DayFigures::worst(days.eventful);
    state.counters["days_over_16.7ms"] = DayFigures::over(all, FRAME_MS);
    std::printf("a day of eight computer leaders, panels up: median %.3f ms (target < 1 ms), worst %.2f ms; "
                "%zu ordinary days, worst %.2f ms, %d over 16.7 ms (target 0); %zu battle or notice days, "
                "worst %.2f ms (target < 16.7 ms)\n",
                DayFigures::median(all), DayFigures::worst(all), days.ordinary.size(),
                DayFigures::worst(days.ordinary), DayFigures::over(days.ordinary, FRAME_MS),
                days.eventful.size(), DayFigures::worst(days.eventful));
    state.SetLabel("target: median < 1 ms CPU, no ordinary day over 16.7 ms");
    platform::setLogSink(quiet);
}
BENCHMARK(BM_ComputerLeadersDay)->Iterations(60)->Unit(benchmark::kMillisecond);

// A hundred days of the same conquest with the panels up, headless: the CPU
// of the whole run, the map's entry included.
static void BM_HundredDayConquestWithPanels(benchmark::State& state) {
    auto quiet = platform::setLogSink([](platform::LogLevel, const std::string&) {});
    double spent = 0;
    for (auto _ : state) {
        ConquestOfEight conquest;
        const double start = cpuMs();
        conquest.enterTheMap();
        for (int day = 0; day < 100; ++day)
            conquest.playADay();
        spent = cpuMs() - start;
    }
    state.counters["run_cpu_s"] = spent / 1000;
    std::printf("a 100-day conquest of eight computer leaders, panels up: %.3f s CPU (target < 1 s)\n",
                spent / 1000);
    state.SetLabel("target < 1 s CPU for the run");
    platform::setLogSink(quiet);
}
BENCHMARK(BM_HundredDayConquestWithPanels)->Iterations(1)->Unit(benchmark::kMillisecond);
