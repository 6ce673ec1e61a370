/*
 * Follows an event card from its opening to the continuation that runs after it closes. Each card
 * carries a nextFunction that notes the harness clock, so one list tells both whether and when the
 * continuation ran. The tests cover replacing a card, the delay after the close, a defeat that
 * ends the mission instead, and what drops a waiting continuation.
 */
#include "com/game/panels/OverlayPanel.h"

#include "com/game/misc/EventTypes.h"
#include "com/game/panels/CaptainOverlay.h"
#include "com/game/panels/EventsPanel.h"
#include "com/game/panels/OverworldButtonsPanel.h"
#include "com/game/panels/PanelHostFixture.h"
#include "com/game/world/EventRecord.h"

using panelhost::PanelHostFixture;

namespace {
class OverlayPanelEventsTest : public PanelHostFixture {
protected:
    void SetUp() override {
        PanelHostFixture::SetUp();
        rebuild(GamePhases::SAIL);
    }
    // The callback captures the fixture, so a card's continuation must not run after the fixture
    // is gone; each entry it adds is the time of one run.
    std::shared_ptr<EventRecord> card(int kind) {
        auto r = std::make_shared<EventRecord>();
        r->eventType = kind;
        r->nextFunction = [this] { continuedAt.push_back(harness->app().now()); };
        return r;
    }
    std::vector<double> continuedAt;
};
} // namespace

TEST_F(OverlayPanelEventsTest, ACardOfTheKindShowingIsDroppedAndAnotherKindReplacesIt) {
    auto first = card(EventTypes::EVENT_DIG);
    panels->showEventsPanel(first);
    auto shown = panels->eventsPanel;
    ASSERT_TRUE(shown);
    EXPECT_TRUE(GlobalVars::gamePaused);
    EXPECT_FALSE(panels->captainOverlay->visible());
    EXPECT_FALSE(panels->overworldButtonsPanel->visible());
    EXPECT_EQ(hub->BGGradientQuad, nullptr) << "the event card does not dim";

    // A second card of the same kind is ignored: the panel stays and still holds the first record,
    // not the new one.
    panels->showEventsPanel(card(EventTypes::EVENT_DIG));
    EXPECT_EQ(panels->eventsPanel, shown);
    EXPECT_EQ(panels->eventsPanel->eventObject, first);

    auto other = card(EventTypes::EVENT_WIN_BATTLE);
    panels->showEventsPanel(other);
    EXPECT_NE(panels->eventsPanel, shown);
    EXPECT_TRUE(shown->isDisposed());
    EXPECT_EQ(panels->eventsPanel->eventObject, other);
    EXPECT_EQ(panels->numChildren() - panels->getChildIndex(panels->eventsPanel.get()), 1);
}

TEST_F(OverlayPanelEventsTest, TheContinuationFollowsTheClose250msLater) {
    auto r = card(EventTypes::EVENT_DIG);
    panels->showEventsPanel(r);
    const double closedAt = harness->app().now();
    panels->hideEventsPanel(r);
    EXPECT_FALSE(panels->eventsPanel);
    EXPECT_FALSE(GlobalVars::gamePaused);
    EXPECT_TRUE(panels->captainOverlay->visible());
    // Stops one millisecond short of the delay, so the next single step, 249 + 1 = 250, has to be
    // the one that fires.
    play(249);
    EXPECT_TRUE(continuedAt.empty());
    play(1);
    ASSERT_EQ(continuedAt.size(), 1u);
    EXPECT_DOUBLE_EQ(continuedAt[0] - closedAt, 250);
    // The extra second shows that the continuation runs once and does not repeat.
    play(1000);
    EXPECT_EQ(continuedAt.size(), 1u);
}

TEST_F(OverlayPanelEventsTest, AFallenHomeEndsTheMissionWithItsTextAndNoContinuation) {
    auto r = card(EventTypes::EVENT_LOSE_BATTLE);
    r->playerDefeated = true;
    panels->showEventsPanel(r);
    panels->hideEventsPanel(r);
    ASSERT_EQ(game->questEnds.size(), 1u);
    EXPECT_EQ(game->questEnds[0], "Your home stronghold has fallen!");
    play(1000);
    EXPECT_TRUE(continuedAt.empty());
    // An empty queue shows that the continuation was never left waiting, which is stronger than
    // its not having run within the second.
    EXPECT_EQ(panels->continuationsPending(), 0u);
}

TEST_F(OverlayPanelEventsTest, ARebuiltHostOrAnEndedGameDropsThePendingContinuation) {
    auto r = card(EventTypes::EVENT_DIG);
    panels->hideEventsPanel(r);
    // Leaves 150 of the 250 ms to go, so the continuation is still waiting when the host is
    // rebuilt.
    play(100);
    rebuild(GamePhases::SAIL);
    play(1000);
    EXPECT_TRUE(continuedAt.empty()) << "a rebuilt host drops it";

    panels->hideEventsPanel(r);
    // No card is open for these closes; a close queues the record's continuation all the same, and
    // the two entries do not merge.
    panels->hideEventsPanel(r); // two closes in a row keep both
    play(250);
    EXPECT_EQ(continuedAt.size(), 2u);

    panels->hideEventsPanel(r);
    GlobalVars::gameDataObject = nullptr; // the game record ends
    // The fixture holds the record as well as the global, so both are let go; a step that still
    // ran would make the count 3.
    game.reset();
    play(1000);
    EXPECT_EQ(continuedAt.size(), 2u) << "an ended record's step does nothing";
}
