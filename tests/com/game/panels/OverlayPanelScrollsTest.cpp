/*
 * Exercises the two battle scrolls that the panel host makes when it is set up for a battle phase:
 * whose captain each one carries, where it waits, how it slides, and how it is dropped. A test
 * calls rebuild() to make the scrolls, starts the slides with animateBattleScrolls() and moves the
 * clock with play(). A frame lasts 1 ms, so the waits can be checked almost to the millisecond.
 */
#include "com/game/panels/OverlayPanel.h"

#include <cmath>

#include "com/game/panels/PanelHostFixture.h"
#include "com/game/panels/ScrollBattle.h"

using panelhost::PanelHostFixture;

namespace {
class OverlayPanelScrollsTest : public PanelHostFixture {};
} // namespace

TEST_F(OverlayPanelScrollsTest, TheScrollsStartParkedAboveTheScreenAtItsTwoSides) {
    rebuild(GamePhases::LAND_BATTLE);
    ASSERT_TRUE(panels->heroScrollBattle);
    ASSERT_TRUE(panels->enemyScrollBattle);
    EXPECT_EQ(panels->heroScrollBattle->myCaptainObject, player);
    EXPECT_EQ(panels->enemyScrollBattle->myCaptainObject, enemy);
    EXPECT_EQ(panels->heroScrollBattle->side, 1);
    EXPECT_EQ(panels->enemyScrollBattle->side, 2);
    EXPECT_EQ(panels->heroScrollBattle->gamePhase, GamePhases::LAND_BATTLE);
    EXPECT_DOUBLE_EQ(panels->heroScrollBattle->x(), 10);
    EXPECT_DOUBLE_EQ(panels->enemyScrollBattle->x(), 1014);
    // The scrolls are children of the stage and not of the host, so removing them is a separate
    // duty of the host.
    EXPECT_EQ(panels->heroScrollBattle->parent(), &harness->stage());
}

TEST_F(OverlayPanelScrollsTest, AColossusQuestShowsTheTwoGladiators) {
    // The ids 3 and 4 make captains distinct from the fixture's player and enemy, so a scroll that
    // ignored the quest flag would fail the comparison.
    game->isColossusQuest = true;
    game->arenaHeroGladiator = std::make_shared<SailorObject>(3, CharacterTypes::CAPTAIN);
    game->arenaVillainGladiator = std::make_shared<SailorObject>(4, CharacterTypes::CAPTAIN);
    rebuild(GamePhases::CAPTAIN_BATTLE);
    EXPECT_EQ(panels->heroScrollBattle->myCaptainObject, game->arenaHeroGladiator);
    EXPECT_EQ(panels->enemyScrollBattle->myCaptainObject, game->arenaVillainGladiator);
}

// The land battle slides them in as it begins (and its command bar after its intro).
TEST_F(OverlayPanelScrollsTest, ThePlayersScrollSlidesInAFifthOfASecondAheadOfTheEnemys) {
    rebuild(GamePhases::LAND_BATTLE);
    panels->animateBattleScrolls(true);
    auto hero = panels->heroScrollBattle;
    auto villain = panels->enemyScrollBattle;
    play(99);
    EXPECT_NEAR(hero->y(), -300, 1e-6) << "the player's waits 0.1 s";
    play(2);
    // At an even speed 310 px in 750 ms is about 0.4 px per ms, so being past -299 this early
    // needs a slide that starts fast.
    EXPECT_GT(hero->y(), -299);
    play(199); // 300 ms
    EXPECT_NEAR(villain->y(), -300, 1e-6) << "the enemy's waits 0.3 s";
    play(550); // 850 ms: the player's slide of 0.75 s is over
    EXPECT_DOUBLE_EQ(hero->y(), 10);
    EXPECT_GT(std::abs(villain->y() - 10), 1) << "the enemy's is still under way";
    play(200); // 1050 ms
    EXPECT_DOUBLE_EQ(villain->y(), 10);

    panels->animateBattleScrolls(false);
    play(1100);
    EXPECT_DOUBLE_EQ(hero->y(), -300);
    EXPECT_DOUBLE_EQ(villain->y(), -300);
}

TEST_F(OverlayPanelScrollsTest, ARebuildDropsTheSlidesOfTheScrollsItReplaces) {
    rebuild(GamePhases::LAND_BATTLE);
    panels->animateBattleScrolls(true);
    // This copy keeps the replaced scroll alive after the rebuild, so its state can still be read.
    auto first = panels->heroScrollBattle;
    play(200);
    rebuild(GamePhases::LAND_BATTLE);
    panels->animateBattleScrolls(true);
    EXPECT_TRUE(first->tornDown);
    EXPECT_EQ(first->parent(), nullptr);
    const double parked = first->y();
    // Two seconds outlast the 1050 ms the slides need, so a slide still tied to the old scroll
    // would have moved it.
    play(2000);
    EXPECT_DOUBLE_EQ(first->y(), parked) << "the old scroll's slide went with it";
    EXPECT_DOUBLE_EQ(panels->heroScrollBattle->y(), 10);
}

TEST_F(OverlayPanelScrollsTest, KillingTheScrollsTakesBothAwayAndMayBeRepeated) {
    rebuild(GamePhases::CAPTAIN_BATTLE);
    auto hero = panels->heroScrollBattle;
    panels->killBattleScrolls();
    panels->killBattleScrolls();
    EXPECT_TRUE(hero->tornDown);
    EXPECT_EQ(onStage<ScrollBattle>(), 0);
}
