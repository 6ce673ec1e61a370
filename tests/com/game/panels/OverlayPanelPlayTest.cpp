// The panel host in the running game: the real map, its turns and the
// information screen opened from the map button.
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/GameModes.h"
#include "com/game/misc/GamePhases.h"
#include "com/game/panels/CaptainOverlay.h"
#include "com/game/panels/LandButtonsPanel.h"
#include "com/game/panels/OverlayPanel.h"
#include "com/game/panels/OverworldButtonsPanel.h"
#include "com/game/panels/ScrollBattle.h"
#include "com/game/panels/ShipScreen.h"
#include "com/game/seaPhases/LandBattle.h"
#include "com/game/world/GameDataObject.h"
#include "com/twsTools/animation/twsBtn.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "support/PlayerTurn.h"

namespace {

// Runs on the full game and not on the isolated panel host, so the hub, the map and the turns are
// the real ones. Both tests first play to the player's turn, then leave the map, one through the
// map button and one through a land battle.
class OverlayPanelPlayTest : public PlayerTurnFixture {
protected:
    // A campaign mission played until the player's own turn opens.
    void toThePlayersTurn() { playToThePlayersTurn(GameModes::CAMPAIGN, 1, 2); }
    // Looks only at the stage's direct children, where the command bar stands outside the host. A
    // resume that left the old bar behind would therefore count 2.
    int commandBarsOnStage() {
        int n = 0;
        for (const auto& child : h->stage().children())
            if (dynamic_cast<OverworldButtonsPanel*>(child.get())) ++n;
        return n;
    }
};

} // namespace

TEST_F(OverlayPanelPlayTest, FromTheMapTheMapButtonOpensTheArmyPageAndCloseComesBackToTheTurn) {
    toThePlayersTurn();
    // A fatal assertion inside the helper returns from the helper alone, so the test has to ask
    // for it and stop here.
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(commandBarsOnStage(), 1);
    ASSERT_TRUE(h->clickButton("buttonShip"));
    ASSERT_TRUE(panels().shipScreen);
    EXPECT_EQ(panels().shipScreen->shipPhase, ShipScreen::PHASE_DECK);
    EXPECT_EQ(panels().getChildIndex(panels().roundHighlight.get()) + 1,
              panels().getChildIndex(panels().buttonArmy.get()))
        << "the highlight behind Army";
    EXPECT_TRUE(GlobalVars::gamePaused);
    EXPECT_TRUE(hub->BGGradientQuad) << "dimmed";

    const auto screen = panels().shipScreen;
    // Ends on Army, the tab highlighted at the start, so the first three presses lead away from it
    // and the last one comes back.
    for (const std::string tab : {"buttonLeaders", "buttonIslands", "buttonCaptain", "buttonArmy"}) {
        h->advance(150);
        ASSERT_TRUE(h->clickButton(tab)) << tab;
        EXPECT_EQ(panels().shipScreen, screen) << tab;
    }
    EXPECT_EQ(screen->shipPhase, ShipScreen::PHASE_CREW);
    // Three seconds of game time with the pause on: the turn must still be the player's, or the
    // world ran on behind the screen.
    h->advance(3000);
    EXPECT_TRUE(game->playerTurn) << "nothing moves while the screen is open";

    ASSERT_TRUE(h->clickButton("buttonExit"));
    EXPECT_FALSE(panels().shipScreen);
    EXPECT_FALSE(GlobalVars::gamePaused);
    EXPECT_TRUE(panels().overworldButtonsPanel->visible()) << "the bar on the player's turn";
    // The dimming may outlast the close, so it is looked for again a second later.
    h->advance(1000);
    EXPECT_FALSE(hub->BGGradientQuad);
    EXPECT_TRUE(panels().captainOverlay->visible());
    ASSERT_TRUE(panels().buttonShip);
    EXPECT_TRUE(h->isShown(panels().buttonShip.get()));
    EXPECT_EQ(commandBarsOnStage(), 1);

    hub->restartSailingWorld(); // the settings screen's map-style change: a resume on a new map
    h->advance(1000);
    EXPECT_EQ(commandBarsOnStage(), 1) << "every resume leaves one bar";
}

TEST_F(OverlayPanelPlayTest, ALandBattleFromTheMapBeginsOnce3000msAfterItsPanelsAreBuiltAgain) {
    toThePlayersTurn();
    ASSERT_FALSE(HasFatalFailure());
    // The argument names the phase to enter next, not the one being ended.
    hub->endCurrentPhase(GamePhases::LAND_BATTLE);
    // The helper gives the elapsed milliseconds, and a negative value stands for a condition not
    // met within the limit.
    ASSERT_GE(until([&] { return hub->landBattle != nullptr; }, 1000), 0);
    // Kept so that the condition below watches this same battle.
    auto battle = hub->landBattle;
    EXPECT_EQ(commandBarsOnStage(), 0) << "the map's bar went with the map's panels";
    EXPECT_TRUE(panels().landButtonsPanel);
    EXPECT_TRUE(panels().heroScrollBattle && panels().enemyScrollBattle);
    // Counting starts when the battle was first seen, with no time advanced in between, so the
    // result can be compared exactly with the delay. The 5000 ms limit leaves room beyond the
    // expected 3000.
    const double begun = until([&] { return battle->battleBegun; }, 5000);
    EXPECT_EQ(begun, LandButtonsPanel::BEGIN_BATTLE_DELAY_MS);
    // The two steps take 100 + 750 = 850 ms, so 900 leaves 50 ms to spare before the scroll's
    // resting place is read.
    h->advance(900); // the battle's start slides the scrolls in: 0.1 s, then 0.75 s
    EXPECT_DOUBLE_EQ(panels().heroScrollBattle->y(), h->app().viewport().screenTop() + 10) << "slid in";
}
