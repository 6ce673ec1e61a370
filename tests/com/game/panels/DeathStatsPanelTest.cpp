// The casualty counter: which frame and texts a showing draws, its 3 s
// timeline on the virtual clock, a second showing that starts it again, and
// the two sides' counters side by side.
#include "com/game/panels/DeathStatsPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "com/game/GlobalVars.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "platform/display/Image.h"
#include "support/GameHarness.h"

namespace {

// Puts one counter for each side on a real stage, so that a test can show either of them and
// follow its pictures in the texture pool.
class DeathStatsPanelTest : public ::testing::Test {
protected:
    // Declared before the panels, so it is destroyed after them and its stage outlives the
    // fixture's hold on both.
    testsupport::GameHarness harness;
    std::shared_ptr<DeathStatsPanel> player, computer;
    void SetUp() override {
        GlobalVars::resetForNewRun();
        // The section under which the pictures are filed and where filed() looks for them.
        GlobalVars::currentSection = "LandBattle";
        player = std::make_shared<DeathStatsPanel>(nullptr, DeathStatsPanel::PLAYER);
        computer = std::make_shared<DeathStatsPanel>(nullptr, DeathStatsPanel::COMPUTER);
        harness.stage().addChild(player);
        harness.stage().addChild(computer);
    }
    void TearDown() override {
        // The panels let go of their pictures before the pool under them is emptied.
        player->killMe();
        computer->killMe();
        TexturePack::deleteAllTexturePacks();
        GlobalVars::resetForNewRun();
    }
    bool filed(const DeathStatsPanel& p) const {
        return bool(TexturePack::getTexturePack("LandBattle", p.sequence()));
    }
};

TEST_F(DeathStatsPanelTest, TheFrameAndTextsFollowTheCounts) {
    struct Case {
        int dead, injured;
        int frame;
        std::string deadText, injuredText;
        bool drop;
    };
    // Any dead select frame 1, otherwise frame 2 is used. The injured line is left out only when
    // there are dead and no injured, so 0/0 still reads "0 INJURED", and the drop needs both
    // counts.
    const std::vector<Case> cases{
        {3, 0, 1, "3", "", false},
        {0, 2, 2, "", "2 INJURED", false},
        {2, 5, 1, "2", "5 INJURED", true},
        {0, 0, 2, "", "0 INJURED", false},
    };
    for (const Case& c : cases) {
        // The same panel is shown again with no time in between, so each row also checks that the
        // last row's texts and drop are replaced.
        player->showPanel(c.dead, "Troops", c.injured);
        EXPECT_EQ(player->shownFrame, c.frame) << c.dead << "/" << c.injured;
        EXPECT_EQ(player->deadText, c.deadText);
        EXPECT_EQ(player->injuredText, c.injuredText);
        EXPECT_EQ(player->dropShown, c.drop);
        ASSERT_TRUE(player->bloodSplatImage);
        EXPECT_EQ(player->bloodSplatImage->parent(), player.get());
        EXPECT_TRUE(filed(*player)) << "under bloodSplatplayer";
    }
    EXPECT_FALSE(player->touchable());
}

TEST_F(DeathStatsPanelTest, AShowingPopsInHoldsAndShrinksAwayOverThreeSeconds) {
    const double start = harness.app().now();
    // Takes a time counted from the start and advances by the difference: at(350) after at(150)
    // moves 200 ms. It can only go forward.
    auto at = [&](double ms) { harness.advance(start + ms - harness.app().now()); };
    player->showPanel(4, "Troops", 1);
    at(150);
    EXPECT_DOUBLE_EQ(player->alpha(), 0) << "unseen for 0.2 s";
    EXPECT_DOUBLE_EQ(player->scaleX(), 2);
    at(350);
    EXPECT_GT(player->alpha(), 0);
    EXPECT_LT(player->alpha(), 1);
    at(1000);
    EXPECT_DOUBLE_EQ(player->alpha(), 1);
    EXPECT_DOUBLE_EQ(player->scaleX(), 1);
    at(1950);
    EXPECT_DOUBLE_EQ(player->alpha(), 1) << "held until 2 s";
    at(2500);
    EXPECT_LT(player->alpha(), 1);
    EXPECT_LT(player->scaleX(), 1);
    EXPECT_GE(player->scaleX(), 0.75);
    ASSERT_TRUE(player->bloodSplatImage);
    at(3050);
    EXPECT_FALSE(player->bloodSplatImage) << "removed at 3 s";
    EXPECT_FALSE(filed(*player)) << "and its picture freed";
    player->removePanel(); // nothing shown: nothing to do
}

TEST_F(DeathStatsPanelTest, ASecondShowingRestartsTheTimelineAndTheSidesKeepApart) {
    const double start = harness.app().now();
    auto at = [&](double ms) { harness.advance(start + ms - harness.app().now()); };
    player->showPanel(1, "Troops", 0);
    computer->showPanel(0, "Troops", 3);
    at(1000);
    // Restarts the player's timeline at 1 s, so 2950 is 1.95 s into it and still held. A timer
    // left from the first showing would remove the splat at 3 s, together with the computer's.
    player->showPanel(2, "Troops", 2);
    EXPECT_EQ(player->deadText, "2");
    at(1100);
    EXPECT_DOUBLE_EQ(player->alpha(), 0) << "the new showing waits its 0.2 s";
    at(2950);
    EXPECT_DOUBLE_EQ(player->alpha(), 1) << "held: its fade starts 2 s after the second call";
    at(3050);
    EXPECT_FALSE(computer->bloodSplatImage) << "the computer's went at 3 s";
    ASSERT_TRUE(player->bloodSplatImage) << "the player's runs from its second showing";
    EXPECT_TRUE(filed(*player));
    // 3.05 s after the second showing, so its own removal has just run.
    at(4050);
    EXPECT_FALSE(player->bloodSplatImage);

    // Disposal at any point stops everything.
    player->showPanel(5, "Troops", 5);
    at(4300);
    player->killMe();
    EXPECT_FALSE(player->bloodSplatImage);
    EXPECT_EQ(player->parent(), nullptr);
    // Runs beyond the 3 s the last showing would have taken, giving any surviving timer the chance
    // to fire on the dead panel. TearDown then calls killMe a second time, which must do no harm.
    at(8000);
}

} // namespace
