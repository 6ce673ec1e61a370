// A survival run from the title: a leader picked, round after round fought
// by orders on the command bar with an upgrade taken between them, until
// a battle is lost and the game-over screen hands back to the title.
#include "ScenarioFixture.h"
#include "com/game/menu/GatewayMenu.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/seaPhases/DeathPhase.h"
#include "com/game/seaPhases/LandBattle.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/SailorObject.h"
#include "platform/assets/Clip.h"
#include "support/ObjectIdentity.h"

#include <algorithm>

namespace {

using SurvivalScenario = ScenarioFixture;

TEST_F(SurvivalScenario, RoundsAreFoughtUntilOneIsLostAndTheGameOverScreenLeadsToTheTitle) {
    ASSERT_TRUE(pressAll({"buttonNewGame", "buttonMode1"}));
    shotWhenUp("leaders", "portrait3");
    ASSERT_TRUE(pressAll({"portrait3", "buttonContinue"}));
    auto gameOver = [] {
        auto gateway = GlobalVars::gatewayMenu;
        return gateway && gateway->deathPhase && gateway->deathPhase->buttonQuit ? gateway->deathPhase.get()
                                                                                 : nullptr;
    };
    int battles = 0;
    std::weak_ptr<LandBattle> lastBattle;
    // The orders, the round card's button, and the first upgrade not yet taken.
    auto answers = [] {
        std::vector<std::string> names = BATTLE_ORDERS;
        names.push_back("buttonReady");
        const auto& taken = GlobalVars::gameDataObject->survivalUpgradesArray;
        for (int upgrade = 1; upgrade <= 9; ++upgrade)
            if (std::find(taken.begin(), taken.end(), upgrade) == taken.end())
                names.push_back(std::to_string(upgrade));
        return names;
    };
    // From the second round on the leader stands alone with one spearman, so
    // the run ends there whatever the battles of the first round came to.
    auto doomed = [] {
        auto gateway = GlobalVars::gatewayMenu;
        auto game = GlobalVars::gameDataObject;
        if (!gateway || !gateway->missionAnim || !game || game->survivalCurrentRound < 1) return;
        SailorObject& me = *game->myCaptainObject;
        me.troopsLight = 1;
        me.troopsRanged = me.troopsHeavy = me.troopsCavalry = me.troopsColossus = 0;
    };
    const bool over = stepUntil(
        [&] {
            if (gameOver()) return true;
            doomed();
            auto world = GlobalVars::worldMenu;
            LandBattle* battle = world && world->landBattle ? world->landBattle.get() : nullptr;
            if (isAnotherObject(lastBattle, battle)) ++battles;
            if (battle) lastBattle = world->landBattle;
            pressFirstUp(answers());
            return false;
        },
        3600000, 100);
    ASSERT_TRUE(over) << "no battle was lost in " << battles << " rounds; up were: " << buttonsUp();
    EXPECT_GE(battles, 1);
    const int reached = GlobalVars::gameDataObject->survivalCurrentRound;
    EXPECT_EQ(reached + 1, battles) << "every round won but the last";
    EXPECT_LE(reached, 1);
    EXPECT_NE(gameOver()->deathHeadingMC->textOf("gameOverText").find("Survival Round"), std::string::npos);
    shotWhenUp("game-over", "buttonQuit");
    ASSERT_TRUE(press("buttonQuit"));
    ASSERT_TRUE(runUntil([&] { return titleIsUp(); }, 2000));
    shotWhen("title-again", titleReady);
}

} // namespace
