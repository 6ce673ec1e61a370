/*
 * Drives the title screen's credits sheet on the virtual clock: the fade, the slow upward creep,
 * wheel and drag, and leaving by Back. The panel tests start from openCredits(), which keeps its
 * own shared pointer to the panel, so the panel's state can still be read after the title has let
 * go of it. The scroll control appears some time after opening, so movement is measured after
 * waiting for it. The version test needs no screen and works on the global profile alone.
 */
#include "PortalFixture.h"

#include "com/game/menu/CreditsPanel.h"
#include "com/game/menu/MainMenu.h"
#include "com/game/misc/GameProfile.h"
#include "com/twsTools/utils/ScrollControl.h"
#include "platform/display/Image.h"

namespace {

class CreditsPanelTest : public PortalFixture {
protected:
    std::shared_ptr<CreditsPanel> credits;

    MainMenu& title() { return dynamic_cast<MainMenu&>(current()); }
    void openCredits() {
        toTitle();
        h->advance(5200); // the round buttons are in
        ASSERT_TRUE(h->clickButton("buttonCredits"));
        credits = title().creditsPanel;
        ASSERT_NE(credits, nullptr);
    }
    platform::Image& sheet() { return *credits->creditsImage; }
    // Measured in stage space, so it can be compared with 768, where the sheet's end comes to
    // rest.
    double bottom() { return sheet().getBounds(&h->stage()).bottom(); }
};

TEST_F(CreditsPanelTest, TheSheetFadesInThenCreepsUpAndStopsAtItsEnd) {
    openCredits();
    EXPECT_LT(sheet().alpha(), 0.2);
    EXPECT_EQ(sheet().x(), 0);
    EXPECT_EQ(sheet().y(), 0);
    EXPECT_NE(h->find("buttonBack"), nullptr) << "Back is live during the fade";
    ASSERT_TRUE(runUntil([&] { return credits->scrollControl != nullptr; }, 600));
    h->advanceFrames(2);
    const double y0 = sheet().y();
    h->advanceFrames(60);
    // y falls as the sheet rises, so the earlier value comes first: 60 frames at 0.2 give 12.
    EXPECT_NEAR(y0 - sheet().y(), 12, 1e-6) << "0.2 units a frame";

    // Wheel most of the way; the creep then meets the end and holds there.
    h->app().queueWheel(-60, 500, 400);
    h->advanceFrames(1);
    ASSERT_TRUE(runUntil([&] { return std::abs(bottom() - 768) < 1e-6; }, 60000));
    // Without the clamp these 120 frames would creep a further 24 units past the end.
    h->advanceFrames(120);
    EXPECT_NEAR(bottom(), 768, 1e-6) << "the clamp holds the sheet's end";

    // A drag down shows earlier lines, never past the sheet's top.
    h->app().queueTouch(platform::TouchPhase::Began, 500, 100);
    h->advanceFrames(1);
    // One move a frame, from y 200 to 3100, pulls far beyond the sheet's top.
    for (int i = 1; i <= 30; ++i) {
        h->app().queueTouch(platform::TouchPhase::Moved, 500, 100 + 100 * i);
        h->advanceFrames(1);
    }
    h->advanceFrames(60);
    h->app().queueTouch(platform::TouchPhase::Ended, 500, 3100);
    h->advanceFrames(1);
    EXPECT_LE(sheet().getBounds(&h->stage()).top(), 1e-6) << "never past the sheet's top";
    EXPECT_GT(bottom(), 768 + 100);
    const double afterDrag = sheet().y();
    h->advanceFrames(200);
    EXPECT_LT(sheet().y(), afterDrag) << "the creep goes on after the coast";
}

TEST_F(CreditsPanelTest, BackDuringTheFadeReturnsToTheTitleAndLeavesNoScrolling) {
    openCredits();
    h->advance(200);
    ASSERT_TRUE(h->clickButton("buttonBack"));
    EXPECT_EQ(title().creditsPanel, nullptr);
    EXPECT_TRUE(credits->killed());
    EXPECT_EQ(credits->scrollControl, nullptr);
    EXPECT_EQ(h->find(CreditsPanel::SEQUENCE), nullptr);
    EXPECT_TRUE(title().logoImage->visible());
    EXPECT_NE(title().buttonNewGame, nullptr);
    // One second outlasts the fade, so a scroller still waiting for its end would show up here.
    h->advance(1000);
    EXPECT_EQ(credits->scrollControl, nullptr) << "no scroller starts after the panel has gone";
    EXPECT_FALSE(h->stage().hasEventListener(platform::Event::MOUSE_WHEEL));
}

TEST(CreditsVersionLine, MatchesTheTitlesOnEachProfile) {
    const std::string kept = GlobalVars::gameProfile;
    for (const auto& [profile, text] :
         std::vector<std::pair<std::string, std::string>>{{GameProfile::DESKTOP, "Version 1.0.11A"},
                                                          {GameProfile::ANDROID, "Version 1.0.8A"},
                                                          {GameProfile::IOS, "Version 1.0.8A"}}) {
        GlobalVars::gameProfile = profile;
        EXPECT_EQ(MainMenu::versionText(), text) << profile;
    }
    // The profile is global, so it is put back for later tests; EXPECT rather than ASSERT above
    // lets a mismatch still reach this line.
    GlobalVars::gameProfile = kept;
}

} // namespace
