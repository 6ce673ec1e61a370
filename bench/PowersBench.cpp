#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "com/game/GlobalVars.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/BattleOrders.h"
#include "com/game/misc/GameModes.h"
#include "com/game/misc/Special.h"
#include "com/game/seaPhases/LandBattle.h"
#include "com/game/tomes/tomeOfSpells.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/SailorObject.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "platform/display/Sprite.h"
#include "support/BattleWorld.h"
#include "support/GameHarness.h"
#include "support/SoftwareScreen.h"

namespace {

constexpr int W = 1024, H = 768;
constexpr double FRAME_MS = 1000.0 / 60;

// A field battle of two full armies on the virtual clock, its powers known
// to both leaders, with the world menu as its host.
struct PowersField {
    testsupport::GameHarness harness;
    std::shared_ptr<GameDataObject> game;
    std::shared_ptr<WorldMenu> hub;
    std::shared_ptr<LandBattle> battle;

    PowersField() {
        auto world = testsupport::setUpBattleWorld(GameModes::CAMPAIGN);
        game = world.game;
        hub = world.hub;
        GlobalVars::fancyEffectsOn = GlobalVars::particlesOn = true;
        auto& player = world.player;
        auto& computer = world.computer;
        player->troopsLight = player->troopsHeavy = 12;
        computer->troopsLight = computer->troopsHeavy = 12;
        for (auto* leader : {player.get(), computer.get()})
            for (int power : {tomeOfSpells::AIRSTRIKE, tomeOfSpells::SUMMON_CRITTERS})
                for (int level = 0; level < 4; ++level)
                    leader->addSpell(power);
        game->playerCaptainObject = player;
        battle = std::make_shared<LandBattle>();
        hub->landBattle = battle;
        harness.stage().addChild(battle);
        harness.advance(3000); // both armies stand
        GlobalVars::gamePaused = false;
    }
    ~PowersField() {
        battle->killMe();
        TexturePack::deleteAllTexturePacks();
        GlobalVars::resetForNewRun();
    }
    int inFlight() const {
        int n = 0;
        for (int i = 0; i < battle->specialsLayer->numChildren(); ++i)
            if (auto s = std::dynamic_pointer_cast<Special>(battle->specialsLayer->childAt(i)))
                if (!s->killed() && s->visible()) ++n;
        return n;
    }
    // Dragons and meteors from the player, critters from the computer, all
    // past their hidden second.
    void castBoth() {
        battle->heroSpecialUsedThisTurn = battle->enemySpecialUsedThisTurn = false;
        game->playerCaptainObject->currentEssence = game->computerCaptainObject->currentEssence = 5;
        battle->heroOrders = BattleOrders::AIRSTRIKE;
        battle->enemyOrders = BattleOrders::SUMMON_CRITTERS;
        battle->battleStage = 0;
        battle->doSpecial(true);
        battle->doSpecial(false);
        harness.advance(1100);
    }
};

} // namespace

// One frame of the field with an airstrike (level 4: eight dragons and
// eight meteors) and a swarm of critters in flight: the figures' and the
// effects' update, then the stage drawn at 1024x768 on the software renderer.
static void BM_PowersInFlightFrame(benchmark::State& state) {
    PowersField field;
    testsupport::SoftwareScreen screen(W, H);
    field.castBoth();
    int shown = 0;
    for (auto _ : state) {
        if (field.inFlight() == 0) {
            state.PauseTiming();
            field.harness.advance(8000); // the powers' effects and stages run out
            field.castBoth();
            state.ResumeTiming();
        }
        shown = field.inFlight();
        field.harness.advance(FRAME_MS);
        screen.draw(field.harness.app());
        benchmark::ClobberMemory();
    }
    state.counters["effects"] = shown;
    state.SetLabel("budget: a tenth of a 16.7 ms frame");
}
BENCHMARK(BM_PowersInFlightFrame)->Unit(benchmark::kMillisecond);
