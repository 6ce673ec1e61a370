/*
 * Opens and closes the adventure panel and opens the tournament panel on a host built for the
 * sailing phase. Two tests close an adventure with the turn flag set each way, which separates the
 * end of the round from the player's own action. Results are read from shared state: the pause
 * flag and music timer in GlobalVars, the hub's dimming quad and the game record's counters.
 */
#include "com/game/panels/OverlayPanel.h"

#include "com/game/panels/AdventurePanel.h"
#include "com/game/panels/ArenaPanel.h"
#include "com/game/panels/CaptainOverlay.h"
#include "com/game/panels/LeadersOverlay.h"
#include "com/game/panels/PanelHostFixture.h"
#include "com/twsTools/animation/twsBtn.h"
#include "com/twsTools/utils/MusicManager.h"
#include "platform/display/Quad.h"

using panelhost::PanelHostFixture;

namespace {
class OverlayPanelAdventuresTest : public PanelHostFixture {
protected:
    void SetUp() override {
        PanelHostFixture::SetUp();
        // The first test reads currentTheme through this global after the close, so a manager has
        // to be in place before any panel is shut.
        GlobalVars::musicManager = std::make_shared<MusicManager>();
        rebuild(GamePhases::SAIL);
    }
    void TearDown() override {
        // Closing an adventure leaves this timer active, and it lives in GlobalVars rather than in
        // the fixture, so it is cancelled before the base class takes the rest down.
        GlobalVars::battleMusicTimeout.cancel();
        PanelHostFixture::TearDown();
    }
};
} // namespace

TEST_F(OverlayPanelAdventuresTest, TheAdventurePausesDimsAndItsCloseEndsTheRoundWithTheMapMusic) {
    panels->showAdventurePanel(150);
    ASSERT_TRUE(panels->adventurePanel);
    EXPECT_EQ(panels->adventurePanel->forceAdvNum, 150);
    EXPECT_TRUE(GlobalVars::gamePaused);
    EXPECT_NE(hub->BGGradientQuad, nullptr);
    EXPECT_FALSE(panels->captainOverlay->visible());

    // The flag is set before the close because playerActed depends on it: true here, false in the
    // next test, while roundEnds reaches 1 in both.
    game->playerTurn = true;
    panels->hideAdventurePanel();
    EXPECT_FALSE(panels->adventurePanel);
    EXPECT_FALSE(GlobalVars::gamePaused);
    EXPECT_TRUE(game->playerActed);
    EXPECT_EQ(game->roundEnds, 1);
    EXPECT_TRUE(panels->captainOverlay->visible());
    EXPECT_TRUE(panels->buttonShip) << "the HUD is back";
    EXPECT_TRUE(GlobalVars::musicManager->currentTheme.has_value()) << "a map theme plays";
    EXPECT_TRUE(GlobalVars::battleMusicTimeout.active()) << "and the next pick waits";
    play(1000);
    EXPECT_EQ(hub->BGGradientQuad, nullptr);
}

TEST_F(OverlayPanelAdventuresTest, AnAdventureClosedOnAComputerTurnLeavesThePlayersActionAlone) {
    panels->showAdventurePanel(120);
    game->playerTurn = false;
    panels->hideAdventurePanel();
    EXPECT_FALSE(game->playerActed);
    EXPECT_EQ(game->roundEnds, 1);
}

TEST_F(OverlayPanelAdventuresTest, TheTournamentPanelOpensAtTheStagesTopLeftOverHiddenCards) {
    panels->addArenaPanel();
    ASSERT_TRUE(panels->arenaPanel);
    EXPECT_EQ(panels->arenaPanel->localToGlobal({0, 0}), (platform::Point{0, 0}));
    EXPECT_FALSE(panels->captainOverlay->visible());
    EXPECT_FALSE(panels->leadersOverlay->visible());
    EXPECT_TRUE(player->visitingArena);
}
