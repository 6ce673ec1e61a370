// The rankings page: categories cycled both ways, row frames, a fallen
// leader, fewer than eight leaders, the spoken place asked for once.
#include "com/game/panels/LeadersPanel.h"
#include "com/game/panels/InfoScreenFixture.h"

using namespace infoscreen;

namespace {
// The page is reached by the same phase change the ship screen uses in play, and its rows are then
// read as the parts leader1 to leader8.
class LeadersPanelTest : public InfoScreenFixture {
protected:
    // The reference points into the screen's own leadersPanel, so it is good only while the screen
    // keeps that page.
    LeadersPanel& open() {
        ShipScreen& screen = openFromMap();
        screen.changePhase(ShipScreen::PHASE_LEADERS);
        return *screen.leadersPanel;
    }
    static platform::Clip& row(LeadersPanel& page, int n) {
        return *page.leadersImageMC->part("leader" + std::to_string(n));
    }
};
} // namespace

TEST_F(LeadersPanelTest, CategoriesCycleBothWaysWithWrapAndNameTheHeading) {
    LeadersPanel& page = open();
    EXPECT_EQ(page.SEARCH_TYPE, "overall");
    EXPECT_EQ(page.leadersImageMC->currentFrameLabel(), "overall");
    EXPECT_EQ(page.leadersImageMC->textOf("headingText"), "Current leaders ranked by [ Overall ]");
    // Stepping back from "overall" lands on "army", which makes it the last of six categories. The
    // first forward step then wraps to "overall" again, and the loop goes on through the other
    // four.
    ASSERT_TRUE(press("buttonPrev"));
    EXPECT_EQ(page.SEARCH_TYPE, "army") << "before the first comes the last";
    EXPECT_EQ(page.leadersImageMC->currentFrameLabel(), "army");
    const std::vector<std::string> forward = {"overall", "provinces", "gold", "victories", "characterLevel"};
    for (const std::string& expected : forward) {
        play(150);
        ASSERT_TRUE(press("buttonNext"));
        EXPECT_EQ(page.SEARCH_TYPE, expected);
    }
    EXPECT_EQ(page.leadersImageMC->textOf("headingText"), "Current leaders ranked by [ CharacterLevel ]");
    // The label on the page and the statistic ranked by can have different names, so statisticOf
    // translates between them.
    EXPECT_EQ(LeadersPanel::statisticOf("provinces"), "islands");
    EXPECT_EQ(LeadersPanel::statisticOf("victories"), "totalBattlesWon");
}

TEST_F(LeadersPanelTest, RowsFollowTheStatisticAndCarryEverySixFiguresWithCommas) {
    own(*enemy, 1);
    own(*enemy, 2);
    own(*third, 3);
    player->landBattlesWon = 5;
    enemy->gold = 12345;
    LeadersPanel& page = open();
    // The argument is a step from the present category, not an index: 1 goes from "overall" to
    // "provinces", and the later 2 passes over "gold" to "victories".
    page.changeSearch(1); // provinces
    EXPECT_EQ(row(page, 1).textOf("nameText"), enemy->characterTitle);
    EXPECT_EQ(row(page, 1).textOf("islandsText"), "2");
    EXPECT_EQ(row(page, 1).textOf("goldText"), "12,345");
    EXPECT_EQ(row(page, 1).textOf("rankText"), "1st");
    EXPECT_EQ(row(page, 3).textOf("rankText"), "3rd");
    page.changeSearch(2); // victories
    EXPECT_EQ(row(page, 1).textOf("nameText"), player->characterTitle);
    EXPECT_EQ(row(page, 1).textOf("victoriesText"), "5");
    // Crest frames run one ahead of the character number, while portrait frames match it.
    EXPECT_EQ(row(page, 1).part("crest")->currentFrame(), player->characterNum + 1);
    EXPECT_EQ(row(page, 1).part("portrait")->currentFrame(), player->characterNum);
}

TEST_F(LeadersPanelTest, ThePlayersRowIsHighlightedOthersAlternateAndMissingRowsHide) {
    player->landBattlesWon = 1;
    enemy->landBattlesWon = 3;
    third->landBattlesWon = 2;
    LeadersPanel& page = open();
    // Wins of 3, 2 and 1 put the player third. An odd position would be shaded with frame 2, so
    // frame 3 shows that the player's highlight takes precedence. With three leaders, rows 4 to 8
    // have nobody to show and are hidden.
    page.changeSearch(3); // victories: enemy, third, player
    EXPECT_EQ(row(page, 1).currentFrame(), 2) << "odd positions shaded";
    EXPECT_EQ(row(page, 2).currentFrame(), 1) << "even positions plain";
    EXPECT_EQ(row(page, 3).currentFrame(), 3) << "the player's row";
    for (int n = 4; n <= 8; ++n)
        EXPECT_FALSE(row(page, n).visible()) << n;
    EXPECT_TRUE(row(page, 3).visible());
}

TEST_F(LeadersPanelTest, AFallenLeaderIsMarkedOutAndNeverAtWarWhileALiveEnemyIs) {
    // Both others are made enemies, so the eliminated flag alone keeps the war icon off the fallen
    // one.
    player->addToEnemies(enemy->characterNum);
    player->addToEnemies(third->characterNum);
    third->eliminated = true;
    LeadersPanel& page = open();
    page.changeSearch(3);
    // Rows are recognised by name, not by position, so the test does not depend on the ranking.
    // The fallen leader needs a substring search because of the prefix on his name.
    for (int n = 1; n <= 3; ++n) {
        const platform::Clip& r = row(page, n);
        const std::string name = r.textOf("nameText");
        if (name.find(third->characterTitle) != std::string::npos) {
            EXPECT_EQ(name, "-OUT- " + third->characterTitle);
            EXPECT_TRUE(r.part("eliminatedGlass")->visible());
            EXPECT_FALSE(r.part("iconAtWar")->visible());
        } else if (name == enemy->characterTitle) {
            EXPECT_TRUE(r.part("iconAtWar")->visible());
            EXPECT_FALSE(r.part("eliminatedGlass")->visible());
        } else {
            EXPECT_FALSE(r.part("iconAtWar")->visible()) << "not at war with oneself";
        }
    }
}

TEST_F(LeadersPanelTest, MakingThePageAsksOnceForTheSpokenPlaceAndCyclingAsksNothing) {
    ShipScreen& screen = openFromMap();
    // Clearing here discards requests made while the screen was opening, so what follows counts
    // the page's own.
    game->rankNarrations.clear();
    screen.changePhase(ShipScreen::PHASE_LEADERS);
    EXPECT_EQ(game->rankNarrations, std::vector<bool>{true});
    screen.leadersPanel->changeSearch(1);
    // One step on and one back redraws the page twice without adding a request.
    screen.leadersPanel->changeSearch(-1);
    EXPECT_EQ(game->rankNarrations.size(), 1u);
}
