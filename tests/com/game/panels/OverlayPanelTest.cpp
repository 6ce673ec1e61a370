/*
 * Checks the panel host's bookkeeping: which panels stand on the stage in each phase, which of
 * them show and hide together, and what is left after a teardown. Most tests drive it through
 * rebuild(), which gives the hub a phase and calls setupPanels() on the same host, as a resume
 * does. onStage() then searches the whole stage tree, so a panel left over from an earlier phase
 * raises a count even when the host no longer points to it. Visibility is read from the host's own
 * members, which are null for panels the phase does not have.
 */
#include "com/game/panels/OverlayPanel.h"

#include "com/game/panels/CaptainOverlay.h"
#include "com/game/panels/DuelButtonsPanel.h"
#include "com/game/panels/EventsPanel.h"
#include "com/game/panels/LandButtonsPanel.h"
#include "com/game/panels/LeadersOverlay.h"
#include "com/game/panels/OverworldButtonsPanel.h"
#include "com/game/panels/PanelHostFixture.h"
#include "com/game/panels/ProvincesOverlay.h"
#include "com/game/panels/ScrollBattle.h"
#include "com/game/panels/ShipScreen.h"
#include "com/game/world/EventRecord.h"
#include "com/twsTools/animation/twsBtn.h"

using panelhost::PanelHostFixture;

namespace {
class OverlayPanelTest : public PanelHostFixture {};
} // namespace

TEST_F(OverlayPanelTest, EveryMapResumeLeavesExactlyOneHiddenCommandBarOnTheStage) {
    // Repeating the same phase is the point: a rebuild that added panels without removing the old
    // ones would pass at resume 0 and count 2 at resume 1.
    for (int resume = 0; resume < 4; ++resume) {
        rebuild(GamePhases::SAIL);
        EXPECT_EQ(onStage<OverworldButtonsPanel>(), 1) << "after resume " << resume;
        EXPECT_EQ(onStage<LeadersOverlay>(), 1);
        EXPECT_EQ(onStage<CaptainOverlay>(), 1);
        EXPECT_EQ(onStage<ProvincesOverlay>(), 1);
    }
    ASSERT_TRUE(panels->overworldButtonsPanel);
    EXPECT_FALSE(panels->overworldButtonsPanel->visible());
    EXPECT_EQ(panels->overworldButtonsPanel->parent(), &harness->stage());
    EXPECT_DOUBLE_EQ(panels->overworldButtonsPanel->x(), 456);
    EXPECT_DOUBLE_EQ(panels->overworldButtonsPanel->y(), 734);
    EXPECT_EQ(panels->gamePhase, GamePhases::SAIL);
}

TEST_F(OverlayPanelTest, EachPhaseGetsItsOwnPanelsAndNothingOfTheLastOne) {
    // After the phase come the numbers of objects expected on the stage. LAND_BATTLE, for example,
    // reads 0 command bars, 2 scrolls, 1 land panel, 0 duel panels and 0 map cards.
    struct Case {
        std::string phase;
        int commandBars, scrolls, landPanels, duelPanels, mapCards;
    };
    const std::vector<Case> cases{
        {GamePhases::SAIL, 1, 0, 0, 0, 1},           {GamePhases::LAND_BATTLE, 0, 2, 1, 0, 0},
        {GamePhases::CAPTAIN_BATTLE, 0, 2, 0, 1, 0}, {GamePhases::JOUST, 0, 0, 0, 0, 0},
        {GamePhases::CLIFF_DIVING, 0, 0, 0, 0, 0},   {"", 0, 0, 0, 0, 0},
    };
    // All 36 ordered pairs of the six phases run, a phase followed by itself included. If
    // LAND_BATTLE left its scrolls behind, the step to CAPTAIN_BATTLE would find 4 of them instead
    // of 2.
    for (const auto& from : cases)
        for (const auto& c : cases) {
            rebuild(from.phase);
            // The ship screen is opened between the two rebuilds, in whatever phase is current, so
            // the second rebuild has to close it as well as replace the phase's own panels.
            panels->showShipScreen(OverlayPanel::PHASE_SHIP);
            rebuild(c.phase);
            const std::string why = from.phase + " -> " + c.phase;
            EXPECT_EQ(onStage<OverworldButtonsPanel>(), c.commandBars) << why;
            EXPECT_EQ(onStage<ScrollBattle>(), c.scrolls) << why;
            EXPECT_EQ(onStage<LandButtonsPanel>(), c.landPanels) << why;
            EXPECT_EQ(onStage<DuelButtonsPanel>(), c.duelPanels) << why;
            EXPECT_EQ(onStage<LeadersOverlay>(), c.mapCards) << why;
            EXPECT_EQ(onStage<ShipScreen>(), 0) << why;
            EXPECT_FALSE(panels->shipScreen) << why;
        }
}

TEST_F(OverlayPanelTest, ShowingTheOverlayOutsideTheMapHidesItInstead) {
    rebuild(GamePhases::SAIL);
    panels->hideOverlay();
    EXPECT_FALSE(panels->captainOverlay->visible());
    EXPECT_FALSE(panels->leadersOverlay->visible());
    // The ship button is not just made invisible: hideOverlay() leaves the pointer null and
    // showOverlay() has to make the button again.
    EXPECT_FALSE(panels->buttonShip);
    panels->showOverlay();
    EXPECT_TRUE(panels->captainOverlay->visible());
    EXPECT_TRUE(panels->leadersOverlay->visible());
    EXPECT_TRUE(panels->provincesOverlay->visible());
    EXPECT_TRUE(panels->buttonShip);

    rebuild(GamePhases::LAND_BATTLE);
    panels->showOverlay(); // the panels this phase never made are skipped
    EXPECT_FALSE(panels->buttonShip);
    EXPECT_FALSE(panels->leadersOverlay);
}

TEST_F(OverlayPanelTest, TheProvinceCardStaysHiddenInAColossusQuestOnEveryPath) {
    game->isColossusQuest = true;
    rebuild(GamePhases::SAIL);
    panels->showPanel();
    EXPECT_FALSE(panels->provincesOverlay->visible()) << "showPanel";
    panels->setAllPanelsVisible(true);
    EXPECT_FALSE(panels->provincesOverlay->visible()) << "setAllPanelsVisible";
    panels->showOverlay();
    EXPECT_FALSE(panels->provincesOverlay->visible()) << "showOverlay";
    // This card was never shown, so the call tests only what closing does to the panels around it.
    panels->hideEventsPanel(std::make_shared<EventRecord>());
    EXPECT_FALSE(panels->provincesOverlay->visible()) << "an event card's close";
    // The quest holds back the province card alone. These two checks rule out that the calls above
    // simply showed nothing.
    EXPECT_TRUE(panels->captainOverlay->visible());
    EXPECT_TRUE(panels->leadersOverlay->visible());

    game->isColossusQuest = false;
    // No rebuild comes between clearing the flag and this call, so the flag must be read at each
    // showing and not once at set-up.
    panels->setAllPanelsVisible(true);
    EXPECT_TRUE(panels->provincesOverlay->visible());
}

TEST_F(OverlayPanelTest, HidingEveryPanelHidesTheCommandBarAndShowingBringsItBack) {
    rebuild(GamePhases::SAIL);
    // A rebuild leaves the bar hidden, so it is shown first; otherwise the check after
    // setAllPanelsVisible(false) would pass without any hiding.
    panels->overworldButtonsPanel->setVisible(true);
    panels->setAllPanelsVisible(false);
    EXPECT_FALSE(panels->overworldButtonsPanel->visible());
    EXPECT_FALSE(panels->captainOverlay->visible());
    EXPECT_FALSE(panels->leadersOverlay->visible());
    EXPECT_FALSE(panels->provincesOverlay->visible());
    panels->setAllPanelsVisible(true);
    EXPECT_TRUE(panels->overworldButtonsPanel->visible());
    EXPECT_TRUE(panels->captainOverlay->visible());
}

TEST_F(OverlayPanelTest, TakingTheHostOffTheStageTearsItDownWithItsPanelsAndWaits) {
    rebuild(GamePhases::SAIL);
    bool continued = false;
    auto card = std::make_shared<EventRecord>();
    // The lambda holds a reference to a local variable, so it must not run after this test has
    // returned.
    card->nextFunction = [&] { continued = true; };
    panels->showEventsPanel(card);
    // Closing the card does not run its nextFunction at once. The function is queued, which the
    // count of 1 shows, and a teardown can still cancel it.
    panels->hideEventsPanel(card);
    EXPECT_EQ(panels->continuationsPending(), 1u);

    // Leaving the stage is enough to tear the host down. The fixture's shared pointer keeps the
    // object itself alive, so its state can be read afterwards.
    harness->stage().removeChild(panels.get());
    EXPECT_TRUE(panels->isDisposed());
    EXPECT_EQ(onStage<OverworldButtonsPanel>(), 0);
    EXPECT_EQ(panels->numChildren(), 0);
    EXPECT_EQ(panels->continuationsPending(), 0u);
    play(1000);
    EXPECT_FALSE(continued) << "a host gone drops the continuation";
    // The fixture's TearDown() calls killMe() once more, so repeated calls have to be harmless.
    panels->killMe(); // again: nothing left to do
}

TEST_F(OverlayPanelTest, TheBattleScrollsAreTickedOnlyInABattleAndNeverWhilePaused) {
    class CountingScroll : public ScrollBattle {
    public:
        using ScrollBattle::ScrollBattle;
        int ticks = 0;
        // The base update() is deliberately not called, so a tick changes nothing but the counter.
        void update() override { ++ticks; }
    };
    struct Case {
        std::string phase;
        bool paused;
        int ticks;
    };
    for (const Case& c : std::vector<Case>{{GamePhases::LAND_BATTLE, false, 1},
                                           {GamePhases::CAPTAIN_BATTLE, false, 1},
                                           {GamePhases::LAND_BATTLE, true, 0},
                                           {GamePhases::SAIL, false, 0}}) {
        rebuild(c.phase);
        auto hero = std::make_shared<CountingScroll>(player, 1, c.phase);
        auto villain = std::make_shared<CountingScroll>(enemy, 2, c.phase);
        // The counting scrolls take the place of the host's own in every case, SAIL included. With
        // the pointers set there too, a count of 0 proves that the phase is tested and not merely
        // whether scrolls exist.
        panels->heroScrollBattle = hero;
        panels->enemyScrollBattle = villain;
        // Written in each pass, so the pause of the third case does not carry over into the
        // fourth.
        GlobalVars::gamePaused = c.paused;
        // No frames are played here, so this direct call is the only source of ticks and the
        // counts are exact.
        panels->update();
        EXPECT_EQ(hero->ticks, c.ticks) << c.phase << (c.paused ? " paused" : "");
        EXPECT_EQ(villain->ticks, c.ticks) << c.phase;
        // Cleared so that the next rebuild, or the teardown after the last case, does not meet the
        // counting scrolls.
        panels->heroScrollBattle = panels->enemyScrollBattle = nullptr;
    }
}
