#include "com/game/menu/WorldMenu.h"
#include "com/game/GlobalVars.h"
#include "com/game/misc/GamePhases.h"
#include "com/game/seaPhases/LandBattle.h"
#include "platform/runtime/App.h"

#include <gtest/gtest.h>

namespace {
TEST(WorldMenu, LoadingAPhaseRecordsItAndTearsTheBattleDown) {
    GlobalVars::resetForNewRun();
    platform::App app;
    auto world = std::make_shared<WorldMenu>();
    app.stage().addChild(world);
    EXPECT_EQ(world->gamePhase, "");

    world->loadNextPhase(GamePhases::LAND_BATTLE);
    EXPECT_EQ(world->gamePhase, "landBattle");
    EXPECT_EQ(GlobalVars::gamePhase, "landBattle");

    auto battle = std::make_shared<LandBattle>();
    battle->isSiegeBattle = true;
    world->addChild(battle);
    world->landBattle = battle;
    world->loadNextPhase(GamePhases::SAIL);
    EXPECT_EQ(world->landBattle, nullptr);
    EXPECT_TRUE(battle->isDisposed());
    EXPECT_FALSE(battle->onStage());
    EXPECT_EQ(GlobalVars::gamePhase, "sail");
    GlobalVars::resetForNewRun();
}
} // namespace
