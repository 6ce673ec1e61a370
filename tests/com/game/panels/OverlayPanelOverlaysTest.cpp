/*
 * Covers the overlays that lie on the map without pausing the game, and the Colossus card. One
 * table drives the four map overlays through the same steps: open twice, check the dimming, press
 * the closing button and find the map's panels back. A second fixture resizes the window to
 * several shapes and checks that the host stays centred and the dimming covers the screen.
 */
#include "com/game/panels/OverlayPanel.h"

#include <functional>

#include "com/game/panels/BuyTroopsOverlay.h"
#include "com/game/panels/CaptainOverlay.h"
#include "com/game/panels/ColossusQuestOverlay.h"
#include "com/game/panels/GarrisonOverlay.h"
#include "com/game/panels/LeadersOverlay.h"
#include "com/game/panels/OverworldButtonsPanel.h"
#include "com/game/panels/PanelHostFixture.h"
#include "com/game/panels/TacticsOverlay.h"
#include "com/game/panels/ViewLandOverlay.h"
#include "com/twsTools/animation/twsBtn.h"
#include "platform/display/Quad.h"
#include "support/ScreenLayout.h"

using panelhost::PanelHostFixture;

namespace {
class OverlayPanelOverlaysTest : public PanelHostFixture {
protected:
    void SetUp() override {
        PanelHostFixture::SetUp();
        rebuild(GamePhases::SAIL);
    }
};
} // namespace

// The command bar hides the map's panels, asks for the overlay, and the
// overlay's "Done" brings them back; the game goes on meanwhile.
TEST_F(OverlayPanelOverlaysTest, EachMapOverlayReplacesAnOlderOneAndItsDoneBringsThePanelsBack) {
    struct Case {
        std::string kind;
        std::function<void()> open;
        // Returning the common base type lets one loop check four kinds of overlay, and the
        // returned pointer keeps a replaced overlay alive for the disposed check.
        std::function<std::shared_ptr<MapOverlay>()> held;
        std::string doneName;
    };
    const std::vector<Case> cases{
        {"troop market", [&] { panels->doBuyTroopsOverlay(); }, [&] { return panels->buyTroopsOverlay; },
         "buttonCancel"},
        {"land view", [&] { panels->doViewLandOverlay(); }, [&] { return panels->viewLandOverlay; },
         "buttonNext"},
        {"garrison", [&] { panels->doGarrisonOverlay(); }, [&] { return panels->garrisonOverlay; },
         "buttonCancel"},
        {"war council", [&] { panels->doTacticsOverlay(); }, [&] { return panels->tacticsOverlay; },
         "buttonCancel"},
    };
    for (const Case& c : cases) {
        // Hides the panels as the command bar would, so the visible checks after the closing press
        // have something to prove.
        panels->setAllPanelsVisible(false);
        c.open();
        auto first = c.held();
        // Opening again without closing must dispose the first overlay and leave the host holding
        // the new one.
        c.open();
        auto overlay = c.held();
        ASSERT_TRUE(overlay) << c.kind;
        EXPECT_TRUE(first->isDisposed()) << c.kind;
        EXPECT_EQ(overlay->parent(), panels.get()) << c.kind;
        EXPECT_DOUBLE_EQ(overlay->x(), 0) << c.kind;
        EXPECT_FALSE(GlobalVars::gamePaused) << c.kind;
        ASSERT_TRUE(overlay->blueQuad) << c.kind;
        EXPECT_TRUE(overlay->blueQuad->touchable());
        // The quad is a tenth wider than the stage, 1126.4 against 1024.
        EXPECT_NEAR(overlay->blueQuad->width(), 1024 * 1.1, 0.01) << c.kind;
        // The dimming is checked at its full 0.6 once 300 ms have passed.
        play(300);
        EXPECT_NEAR(overlay->blueQuad->alpha(), 0.6, 1e-9) << c.kind;
        // The click is expected to fail because the touchable quad lies over the map button.
        EXPECT_FALSE(harness->clickButton("buttonShip")) << c.kind << " keeps the map from being touched";

        ASSERT_TRUE(harness->clickButton(c.doneName)) << c.kind;
        EXPECT_TRUE(overlay->isDisposed()) << c.kind;
        EXPECT_TRUE(panels->captainOverlay->visible()) << c.kind;
        EXPECT_TRUE(panels->leadersOverlay->visible()) << c.kind;
        EXPECT_TRUE(panels->overworldButtonsPanel->visible()) << c.kind;
        // Waits out the pressed button's lock before the next kind is opened.
        play(150);
    }
}

TEST_F(OverlayPanelOverlaysTest, TheColossusCardHidesTheLeaderDisplaysAndReplacesAnOlderCard) {
    // The mission has to be in place first, since the card is opened for it.
    colossusMissionAgainstEnemy();
    panels->doColossusQuestOverlay();
    auto first = panels->colossusQuestOverlay;
    panels->doColossusQuestOverlay();
    EXPECT_TRUE(first->isDisposed());
    ASSERT_TRUE(panels->colossusQuestOverlay);
    EXPECT_EQ(panels->colossusQuestOverlay->parent(), panels.get());
    EXPECT_FALSE(panels->leadersOverlay->visible());
    EXPECT_FALSE(panels->captainOverlay->visible());
    ASSERT_TRUE(panels->colossusQuestOverlay->buttonNext);
    EXPECT_DOUBLE_EQ(panels->colossusQuestOverlay->buttonNext->x(), 270);
    EXPECT_DOUBLE_EQ(panels->colossusQuestOverlay->buttonNext->y(), 152);
}

namespace {
// Windows of other shapes than the stage's: the host on the screen's centre.
class OverlayPanelOnWideAndTallWindowsTest : public OverlayPanelOverlaysTest {
protected:
    testsupport::GameHarness::Options harnessOptions() const override {
        testsupport::GameHarness::Options o;
        o.windowWidth = 1280;
        o.windowHeight = 800;
        return o;
    }
};
} // namespace

TEST_F(OverlayPanelOnWideAndTallWindowsTest, TheHostStandsOnTheScreensCentreAndEachOverlayDimsAllOfIt) {
    // Only the first entry names std::pair; it fixes the list's element type, and the bare braces
    // after it take that type. The sizes include a tall window as well as wide ones.
    for (auto [w, h] : {std::pair{1280.0, 800.0}, {1920.0, 1080.0}, {800.0, 1280.0}, {1024.0, 768.0}}) {
        SCOPED_TRACE(std::to_string(int(w)) + "x" + std::to_string(int(h)));
        harness->resizeWindow(w, h);
        harness->advance(20);
        // The harness resize does not send this event here, so the test broadcasts it; it comes
        // after the resize and a short advance, so the host lays itself out from the new size.
        platform::Event changed(GlobalVars::SCREEN_METRICS_CHANGED); // as the game passes a resize on
        harness->stage().broadcastEvent(changed);
        const platform::Viewport v = harness->app().viewport();
        // Half the width is added to the left edge because that edge can be negative: a screen
        // from -100 to 1124 has its centre at -100 + 612 = 512.
        EXPECT_NEAR(panels->x(), v.screenLeft() + v.screenWidthInStage() / 2, 0.01);
        EXPECT_NEAR(panels->y(), v.screenTop() + v.screenHeightInStage() / 2, 0.01);
        // The four methods share one signature, so their pointers fit in one list and are called
        // on the same host.
        for (auto open : {&OverlayPanel::doBuyTroopsOverlay, &OverlayPanel::doViewLandOverlay,
                          &OverlayPanel::doGarrisonOverlay, &OverlayPanel::doTacticsOverlay}) {
            (panels.get()->*open)();
            // Well past the 300 ms after which the dimming is at full strength, so no half-faded
            // quad is judged.
            harness->advance(1000);
            std::vector<std::string> faults;
            testsupport::ScreenLayout::dimmingFaults(harness->app(), faults);
            for (const std::string& fault : faults)
                ADD_FAILURE() << fault;
        }
        // A new host for the next window, so that no overlay from this size is carried over.
        rebuild(GamePhases::SAIL);
    }
}
