#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "com/game/GlobalVars.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/GamePhases.h"
#include "com/game/misc/SiegeOrders.h"
#include "com/game/seaPhases/LandBattle.h"
#include "com/game/tomes/CharacterTypes.h"
#include "com/game/tomes/tomeOfKnowledge.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/Sailor.h"
#include "com/game/world/SailorObject.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "com/twsTools/utils/RandomStreams.h"
#include "support/GameHarness.h"
#include "support/SoftwareScreen.h"

namespace {

// A siege whose stages go nowhere: the orders' moves run, the turn stands.
class BenchSiege : public LandBattle {
public:
    void doSiegeTurnDone() override {}
    void stormTheCastle() override {}
};

// The player's army at an enemy castle: light troops for the ladders,
// heavy troops for the ram, a few of them already at the wall for the oil.
struct SiegeScene {
    testsupport::GameHarness harness;
    std::shared_ptr<GameDataObject> game = std::make_shared<GameDataObject>();
    std::shared_ptr<WorldMenu> hub;
    std::shared_ptr<BenchSiege> siege = std::make_shared<BenchSiege>();
    std::shared_ptr<SailorObject> player, computer;

    explicit SiegeScene(int perKind) {
        GlobalVars::resetForNewRun();
        tomeOfKnowledge::setupTome();
        RandomStreams::seed(RandomStreams::DEFAULT_SEED);
        GlobalVars::gameDataObject = game;
        GlobalVars::gamePhase = GamePhases::LAND_BATTLE;
        hub = std::make_shared<WorldMenu>();
        GlobalVars::worldMenu = hub;
        GlobalVars::currentMenu = hub;
        hub->landBattle = siege;
        player = std::make_shared<SailorObject>(1, CharacterTypes::CAPTAIN);
        player->isPlayer = true;
        computer = std::make_shared<SailorObject>(4, CharacterTypes::CAPTAIN);
        game->myCaptainObject = game->playerCaptainObject = game->currentCaptainObject = player;
        game->computerCaptainObject = computer;
        siege->isSiegeBattle = true;
        for (int type : {CharacterTypes::LIGHT_TROOP, CharacterTypes::HEAVY_TROOP})
            for (int i = 0; i < perKind; ++i)
                addSoldier(type, i);
        harness.advanceFrames(2); // the figures build their poses
        for (int i = 0; i < perKind / 4; ++i)
            siege->mySailorsArray[i]->closeToWall = true;
    }
    ~SiegeScene() {
        for (auto& s : siege->mySailorsArray)
            s->killMe();
        siege->mySailorsArray.clear();
        TexturePack::deleteAllTexturePacks();
        GlobalVars::resetForNewRun();
    }
    void addSoldier(int type, int i) {
        auto record = std::make_shared<SailorObject>(1, type, player.get());
        record->isPlayer = true;
        record->maxHealth = record->currentHealth = 10;
        auto s = std::make_shared<Sailor>(record);
        s->cType = type;
        s->isPlayer = true;
        s->dogTag = i;
        s->setPosition(150 + 4 * i, 600 + (i % 8) * 6);
        s->startX = int(s->x());
        s->startY = int(s->y());
        harness.stage().addChild(s);
        siege->mySailorsArray.push_back(s);
    }
};

} // namespace

// A smaller case than any battle a player meets: the player's soldiers
// alone at the wall (no enemy army, field, castle, sky, catapults, blood,
// particles or panels), the ladders climbing, the ram swinging and the oil
// pouring: the figures' tweens and steps, then the stage drawn at 1280×720
// on the software renderer. The heaviest battle a player can set up is
// timed in HeaviestBattleBench.
static void BM_SmallerCase_SiegeOrdersWithThePlayersSoldiersAlone(benchmark::State& state) {
    SiegeScene scene(int(state.range(0)));
    testsupport::SoftwareScreen screen(1280, 720);
    int frame = 0;
    for (auto _ : state) {
        // Every two seconds the orders come again, as a turn's stages would.
        if (frame++ % 120 == 0) {
            scene.siege->ladderPhase = 1;
            scene.siege->oilPoured = false;
            scene.siege->doRunToWall();
            scene.siege->doBatteringRam();
            scene.siege->doBoilingOil();
        }
        scene.harness.advanceFrames(1);
        screen.draw(scene.harness.app());
        benchmark::ClobberMemory();
    }
    state.SetLabel("smaller case: the orders' figures alone; target < 16.7 ms a frame");
}
BENCHMARK(BM_SmallerCase_SiegeOrdersWithThePlayersSoldiersAlone)
    ->Arg(10)
    ->Arg(40)
    ->Unit(benchmark::kMillisecond);
