/*
 * Takes a parley between the player and the enemy from its opening to each way it can end. The
 * fixture gives the game record an opponent, a destination and a last province before a parley is
 * opened. Closing with a result code then shows up in different places: the phases asked of the
 * hub, the auto-battle count, the player's open borders or the leaders in the last province.
 */
#include "com/game/panels/OverlayPanel.h"

#include <algorithm>

#include "com/game/misc/ParleyResult.h"
#include "com/game/panels/CaptainOverlay.h"
#include "com/game/panels/ColossusQuestOverlay.h"
#include "com/game/panels/PanelHostFixture.h"
#include "com/game/panels/ParleyPanel.h"
#include "com/game/world/SeaObject.h"

using panelhost::PanelHostFixture;

namespace {
class OverlayPanelParleyTest : public PanelHostFixture {
protected:
    // Kept by the fixture as well as by the game record, so a test can look into the provinces
    // after the parley has closed.
    std::shared_ptr<SeaObject> destination, lastProvince;

    void SetUp() override {
        PanelHostFixture::SetUp();
        rebuild(GamePhases::SAIL);
        destination = std::make_shared<SeaObject>(5, "island");
        lastProvince = std::make_shared<SeaObject>(6, "island");
        game->otherCaptainObject = enemy;
        game->destProvinceObj = destination;
        game->lastProvinceObj = lastProvince;
    }
};
} // namespace

TEST_F(OverlayPanelParleyTest, TheParleyPausesDimsAndHidesTheMapsPanels) {
    panels->showParleyPanel();
    EXPECT_TRUE(game->parleyInProgress);
    EXPECT_TRUE(GlobalVars::gamePaused);
    EXPECT_NE(hub->BGGradientQuad, nullptr);
    ASSERT_TRUE(panels->parleyPanel);
    EXPECT_FALSE(panels->captainOverlay->visible());
    EXPECT_FALSE(panels->buttonShip) << "the HUD is off";

    auto first = panels->parleyPanel;
    panels->showParleyPanel();
    EXPECT_TRUE(first->isDisposed()) << "an older parley goes";
    // Tearing a parley down lifts the pause, as the last test shows, so an older one torn down
    // after the new pause would set the game running behind the new parley.
    EXPECT_TRUE(GlobalVars::gamePaused) << "and the game stays paused for the new one";
}

TEST_F(OverlayPanelParleyTest, EachOutcomeCodeTakesItsNextStep) {
    struct Case {
        int code;
        std::vector<std::string> phases; // asked of the conductor
        bool paused;                     // afterwards
        int autoBattles;
        bool bordersOpen, withdrawn, visiting;
    };
    // The two codes that ask for a battle phase leave the game paused; the others let it go on.
    // Code 9 takes none of the steps but must still close the parley and bring the panels back.
    const std::vector<Case> cases{
        {ParleyResult::PARLEY_LAND_BATTLE, {GamePhases::LAND_BATTLE}, true, 0, false, false, false},
        {ParleyResult::PARLEY_OPEN_BORDERS, {}, false, 0, true, false, false},
        {ParleyResult::PARLEY_WITHDRAW, {}, false, 0, false, true, false},
        {ParleyResult::PARLEY_AUTO_BATTLE, {}, false, 1, false, false, false},
        {ParleyResult::PARLEY_DUEL, {GamePhases::CAPTAIN_BATTLE}, true, 0, false, false, true},
        {9, {}, false, 0, false, false, false},
    };
    for (const Case& c : cases) {
        // The fixture is taken down and set up by hand for each code, so counts and lists start
        // afresh. The pairs stay balanced: GoogleTest's own SetUp ran before the loop and its
        // TearDown takes the last one.
        TearDown();
        SetUp();
        panels->showParleyPanel();
        panels->hideParleyPanel(c.code);
        const std::string why = "code " + std::to_string(c.code);
        EXPECT_EQ(hub->phasesAsked, c.phases) << why;
        EXPECT_EQ(GlobalVars::gamePaused, c.paused) << why;
        EXPECT_EQ(game->autoBattles, c.autoBattles) << why;
        EXPECT_EQ(!player->openBorders.empty(), c.bordersOpen) << why;
        const auto& back = lastProvince->leadersHere;
        // A withdrawal is recognised by the player's character number among the leaders of the
        // province he came from.
        EXPECT_EQ(std::find(back.begin(), back.end(), player->characterNum) != back.end(), c.withdrawn)
            << why;
        EXPECT_EQ(player->visitingArena, c.visiting) << why;
        // Whatever the code, the parley is over and the map's panels are back.
        EXPECT_FALSE(game->parleyInProgress) << why;
        EXPECT_FALSE(panels->parleyPanel) << why;
        EXPECT_TRUE(panels->captainOverlay->visible()) << why;
        EXPECT_TRUE(panels->buttonShip) << why;
        // The close may fade the dimming out, so it is checked after a second and not at once.
        play(1000);
        EXPECT_EQ(hub->BGGradientQuad, nullptr) << why;
    }
}

TEST_F(OverlayPanelParleyTest, TheColossusCardGoesWithTheParleyItEnds) {
    colossusMissionAgainstEnemy();
    panels->doColossusQuestOverlay();
    // Copied before the click, because the host drops its own pointer when the card closes.
    auto colossus = panels->colossusQuestOverlay;
    ASSERT_TRUE(colossus);
    ASSERT_TRUE(colossus->buttonNext);
    ASSERT_TRUE(harness->clickButton("buttonNext"));
    EXPECT_TRUE(colossus->isDisposed());
    EXPECT_FALSE(panels->colossusQuestOverlay);
    // The card's button has the same result as the duel code above: the captain battle is asked
    // for and the player is marked as visiting the arena.
    EXPECT_EQ(hub->phasesAsked, std::vector<std::string>{GamePhases::CAPTAIN_BATTLE});
    EXPECT_TRUE(player->visitingArena);
}

TEST_F(OverlayPanelParleyTest, TheParleysOwnTearDownLetsTheGameGoOn) {
    panels->showParleyPanel();
    EXPECT_TRUE(panels->parleyPanelShowing());
    // Called on the panel itself and not through hideParleyPanel, so the resumed game and the
    // returned panels must come from the tear-down alone.
    panels->parleyPanel->killMe();
    EXPECT_FALSE(GlobalVars::gamePaused) << "the parley's own tear-down lets the game go on";
    EXPECT_TRUE(panels->captainOverlay->visible());
}
