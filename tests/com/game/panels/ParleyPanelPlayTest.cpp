// The parley from the real game: a conquest played to the player's first
// turn, his march on a rival's province, and what the parley's buttons lead to.
#include <gtest/gtest.h>

#include <filesystem>

#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/GameModes.h"
#include "com/game/misc/GamePhases.h"
#include "com/game/panels/CaptainOverlay.h"
#include "com/game/panels/OverlayPanel.h"
#include "com/game/panels/ParleyPanel.h"
#include "com/game/seaPhases/LandBattle.h"
#include "com/game/seaPhases/SailingWorld.h"
#include "com/game/world/BattleResultRecord.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SeaObject.h"
#include "platform/assets/Clip.h"
#include "platform/display/Image.h"
#include "support/PlayerTurn.h"

namespace {

// Plays the parley within the running game, not on a panel host set up by hand. Each test calls
// marchOnARival first and then presses one of the parley's buttons to see where the phases go.
class ParleyPanelPlayTest : public PlayerTurnFixture {
protected:
    std::shared_ptr<SailorObject> player, rival;
    std::shared_ptr<SeaObject> target;

    // A conquest played to the player's first turn; a rival at war then
    // stands in the province next door, and the player marches on it.
    void marchOnARival() {
        // A fatal assertion inside a helper leaves only that helper, so its failure must be asked
        // for here, and again by each test after this method; otherwise the lines below would run
        // on a game that never reached the player's turn.
        playToThePlayersTurn(GameModes::CONQUER_THE_REALM);
        if (HasFatalFailure()) return;
        player = game->myCaptainObject;
        rival = game->captainsArray.at(1);
        target = giveTheNextProvinceTo(*rival);
        ASSERT_TRUE(target);
        // With a castle the parley would be headed "Siege" and lead to a siege battle, while the
        // test of taking the field expects "Enemy Leader" and no siege.
        target->isStronghold = false;
        // Each leader keeps his own list of enemies, so the war is entered on both sides.
        player->addToEnemies(rival->characterNum);
        rival->addToEnemies(player->characterNum);

        game->moveToProvince(true, target->idNum);
        // The buttons come some time after the panel, so the wait is for both; the panel is tested
        // first because the pointer is null until the march ends.
        ASSERT_GE(until([&] { return panels().parleyPanel && panels().parleyPanel->buttonAttack; }, 20000), 0)
            << "the march ends in a parley with its buttons";
        h->advance(600); // the buttons and portraits have come in
    }
};

} // namespace

TEST_F(ParleyPanelPlayTest, TakingTheFieldOpensTheLandBattleWithTheRecordsSidesAndTheMapReturns) {
    marchOnARival();
    ASSERT_FALSE(HasFatalFailure());
    // This pointer of our own keeps the panel alive after the overlay lets it go, so that killed()
    // can still be asked below.
    auto parley = panels().parleyPanel;
    EXPECT_TRUE(h->isShown(h->find("parleyImage")));
    EXPECT_EQ(parley->parleyMC->textOf("headingText"), "Enemy Leader");
    EXPECT_TRUE(GlobalVars::gamePaused);
    std::filesystem::create_directories("screenshots");
    EXPECT_TRUE(h->screenshot("screenshots/parley-enemy-leader.png"));

    ASSERT_TRUE(h->clickButton("buttonAttack"));
    EXPECT_TRUE(parley->killed());
    EXPECT_FALSE(panels().parleyPanel);
    // The phase changes over several frames: the battle must exist, be on stage and have lifted
    // the pause before its sides are read.
    ASSERT_GE(
        until([&] { return hub->landBattle && hub->landBattle->onStage() && !GlobalVars::gamePaused; }, 3000),
        0)
        << "the battle's field is ready";
    EXPECT_EQ(GlobalVars::gamePhase, GamePhases::LAND_BATTLE);
    EXPECT_EQ(game->playerCaptainObject, player);
    EXPECT_EQ(game->computerCaptainObject, rival);
    ASSERT_TRUE(game->battleResultObj);
    EXPECT_EQ(game->battleResultObj->currentCaptainObject.characterNum, player->characterNum);
    EXPECT_EQ(game->battleResultObj->enemyCaptainObject.characterNum, rival->characterNum);
    EXPECT_FALSE(game->isSiegeBattle);

    // The battle hands back to the map, as its end does.
    hub->endCurrentPhase(GamePhases::SAIL);
    ASSERT_GE(
        until([&] { return hub->sailingWorld && hub->sailingWorld->onStage() && !GlobalVars::gamePaused; },
              5000),
        0)
        << "the map is back";
    EXPECT_FALSE(panels().parleyPanel);
    EXPECT_FALSE(h->find(ParleyPanel::NAME));
}

TEST_F(ParleyPanelPlayTest, WithdrawingClosesTheParleyAndTheMapGoesOn) {
    marchOnARival();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(h->clickButton("buttonLeave"));
    EXPECT_FALSE(panels().parleyPanel);
    EXPECT_FALSE(game->parleyInProgress);
    EXPECT_FALSE(GlobalVars::gamePaused);
    EXPECT_EQ(GlobalVars::gamePhase, GamePhases::SAIL);
    EXPECT_TRUE(panels().captainOverlay && panels().captainOverlay->visible());
    // The dimming is still fading when the panel is gone, so it is looked for only after a second
    // has been played.
    h->advance(1000);
    EXPECT_FALSE(hub->BGGradientQuad) << "the dimming has gone";
    EXPECT_NE(player->currentIsland, target) << "the army went back";
}
