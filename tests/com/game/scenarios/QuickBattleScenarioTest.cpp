// A quick battle from the title: the set-up by its rows, the battle fought
// by orders on the command bar until one side breaks, and the title again.
#include "ScenarioFixture.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/GameModes.h"
#include "com/game/seaPhases/LandBattle.h"
#include "com/game/world/BattleResultRecord.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/SaveGameObject.h"

namespace {

class QuickBattleScenario : public ScenarioOnDisplays {};

TEST_P(QuickBattleScenario, ATinyFieldBattleIsFoughtByOrdersAndEndsOnTheTitle) {
    ASSERT_TRUE(pressAll({"buttonNewGame", "buttonMode3"}));
    shotWhenUp("set-up", "buttonReady");
    // A tiny army each side: Large steps on to Huge, then wraps to Tiny.
    ASSERT_TRUE(pressAll({"buttonRight4", "buttonRight4", "buttonReady"}));
    EXPECT_EQ(GlobalVars::saveGameObject->gameMode, GameModes::QUICK_BATTLE);

    bool battleSeen = false, bannerSeen = false;
    std::shared_ptr<BattleResultRecord> record;
    const bool ended = stepUntil(
        [&] {
            if (titleIsUp()) return true;
            auto world = GlobalVars::worldMenu;
            if (world && world->landBattle && world->landBattle->onStage()) {
                battleSeen = true;
                bannerSeen = bannerSeen || world->landBattle->victoryBanner;
                if (GlobalVars::gameDataObject) record = GlobalVars::gameDataObject->battleResultObj;
                pressFirstUp({"buttonToBattle", "buttonAttackFurious", "buttonAttackNormal",
                              "buttonAggressiveStance", "buttonHeavy", "buttonLight", "buttonCavalry",
                              "buttonRanged"});
            }
            return false;
        },
        600000, 100);
    EXPECT_TRUE(battleSeen);
    ASSERT_TRUE(ended) << "the battle never ended; up were: " << buttonsUp();
    shotWhen("title-again", titleReady);
    EXPECT_TRUE(bannerSeen) << "the result banner came up";
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->battleComplete);
    EXPECT_FALSE(GlobalVars::gameInProgress);
}

SCENARIO_ON_EVERY_DISPLAY(QuickBattleScenario);

} // namespace
