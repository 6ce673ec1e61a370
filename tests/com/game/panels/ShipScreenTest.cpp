// The information screen: its page table, pages built afresh, their places,
// and the weather hidden while it is open.
#include "com/game/panels/CharacterPanel.h"
#include "com/game/panels/CrewPanel.h"
#include "com/game/panels/InfoScreenFixture.h"
#include "com/game/panels/IslandsInfoPanel.h"
#include "com/game/panels/LeadersPanel.h"

using namespace infoscreen;

namespace {
// Drives the information screen through changePhase and reads back what it built. The fixture's
// openFromMap gives the open screen. From there a phase name picks one page, which replaces the
// one before it, and the screen keeps that name in shipPhase. The weather belongs to the hub, not
// the screen, so the last test follows it through both ways the screen can go.
class ShipScreenTest : public InfoScreenFixture {
protected:
    // The one page on the screen, or null.
    platform::DisplayObject* page(ShipScreen& s) {
        // Two pages left on top of each other also give null here, so a page that was not removed
        // fails the checks as surely as a missing one.
        return s.numChildren() == 1 ? s.children()[0].get() : nullptr;
    }
};
} // namespace

TEST_F(ShipScreenTest, EveryPageNameBuildsItsPageAndOptionsBuildsNone) {
    ShipScreen& screen = openFromMap();
    struct Case {
        std::string phase;
        const char* pageName;
    };
    // Crew and deck share one page, and a name the table does not know falls back to it as well.
    const Case cases[] = {
        {ShipScreen::PHASE_CREW, "crewPanel"},           {ShipScreen::PHASE_DECK, "crewPanel"},
        {ShipScreen::PHASE_CAPTAIN, "characterPanel"},   {ShipScreen::PHASE_LEADERS, "leadersPanel"},
        {ShipScreen::PHASE_ISLANDS, "islandsInfoPanel"}, {"phaseNobodyKnows", "crewPanel"},
    };
    for (const Case& c : cases) {
        screen.changePhase(c.phase);
        ASSERT_NE(page(screen), nullptr) << c.phase;
        EXPECT_EQ(page(screen)->name(), c.pageName) << c.phase;
        // The phase is stored as asked, even for the unknown name that shows the crew page.
        EXPECT_EQ(screen.shipPhase, c.phase);
    }
    screen.changePhase(ShipScreen::PHASE_OPTIONS);
    EXPECT_EQ(screen.numChildren(), 0) << "the settings tab leaves the screen empty";
    screen.changePhase(ShipScreen::PHASE_LEADERS);
    EXPECT_NE(page(screen), nullptr) << "the next tab builds again";
}

TEST_F(ShipScreenTest, TheSamePageAskedAgainIsBuiltFreshAndRecountsTheArmy) {
    ShipScreen& screen = openFromMap();
    // This copy keeps the replaced page alive, so its missing parent can still be checked below.
    const auto first = screen.crewPanel;
    ASSERT_TRUE(first);
    player->troopsLight = 7; // changed behind the page's back
    screen.changePhase(ShipScreen::PHASE_CREW);
    EXPECT_NE(screen.crewPanel, first);
    EXPECT_FALSE(first->parent()) << "the old page is gone";
    EXPECT_EQ(player->currentCrew, 8) << "the fresh page counted again";
}

TEST_F(ShipScreenTest, ListPagesHangBelowTheStageTopAndTheOthersAtTheOrigin) {
    ShipScreen& screen = openFromMap();
    EXPECT_EQ(screen.crewPanel->y(), 0);
    screen.changePhase(ShipScreen::PHASE_LEADERS);
    // Measured from the middle of the stage, 150 - stageHC is 150 below the top edge.
    EXPECT_EQ(screen.leadersPanel->y(), 150 - GlobalVars::stageHC);
    screen.changePhase(ShipScreen::PHASE_ISLANDS);
    EXPECT_EQ(screen.islandsInfoPanel->y(), 150 - GlobalVars::stageHC);
    screen.changePhase(ShipScreen::PHASE_CAPTAIN);
    EXPECT_EQ(screen.characterPanel->x(), 0);
    EXPECT_EQ(screen.characterPanel->y(), 0);
}

TEST_F(ShipScreenTest, TheWeatherHidesWhileTheScreenIsOpenWhateverItShowsAndReturnsWhenItGoes) {
    ASSERT_TRUE(hub->weather->visible());
    ShipScreen& screen = openFromMap();
    // The settings tab is among these because it builds no page: the hiding must hang on the open
    // screen, not on a page.
    for (const std::string& p :
         {ShipScreen::PHASE_LEADERS, ShipScreen::PHASE_OPTIONS, ShipScreen::PHASE_ISLANDS}) {
        screen.changePhase(p);
        EXPECT_FALSE(hub->weather->visible()) << p;
    }
    panels->prepareExitOverlay();
    EXPECT_TRUE(hub->weather->visible()) << "closed";

    openFromMap();
    // This way out never calls prepareExitOverlay, so the weather has to come back by another
    // route.
    panels->setupPanels(); // the rebuild after a level-up discards the screen without its tear-down
    EXPECT_TRUE(hub->weather->visible()) << "discarded";
}
