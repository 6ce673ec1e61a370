/*
 * Tests how the sea map is built step by step on timers. GameDataObject::setupOceans creates a
 * tomeOfOceans, which adds provinces, then ships and clouds, ticks the loading bar, and finally
 * hands over to the world menu through oceansAreParsed. The fixture puts counting versions of the
 * menu and loading screen into GlobalVars, and runToHandOff drives a virtual clock frame by frame,
 * checking the state after each step. Further tests cover replacing the menu or dropping the map
 * during the build, token positions and the loading wheels.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numbers>
#include <vector>

#include "com/game/GlobalVars.h"
#include "com/game/menu/GamePortal.h"
#include "com/game/menu/LoadingScreen.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/Weather.h"
#include "com/game/tomes/CharacterTypes.h"
#include "com/game/tomes/QuestObject.h"
#include "com/game/tomes/tomeOfKnowledge.h"
#include "com/game/tomes/tomeOfOceans.h"
#include "com/game/tomes/tomeOfTime.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SaveGameObject.h"
#include "com/game/world/SeaObject.h"
#include "support/GameHarness.h"

namespace {

// Counts hand-offs, then lets the real menu carry on, so the work that follows the build is tested
// too. runToHandOff stops on this counter.
class HandOffMenu : public WorldMenu {
public:
    int handOffs = 0;
    void oceansAreParsed() override {
        ++handOffs;
        WorldMenu::oceansAreParsed();
    }
};

class CountingLoadingScreen : public LoadingScreen {
public:
    int ticks = 0;
    void updateLoadingBar() override {
        ++ticks;
        LoadingScreen::updateLoadingBar();
    }
};

// Holds one game whose collaborators are reached through GlobalVars. A test calls withLeaders
// before setupOceans, because the leaders decide which provinces become homes and how many ships
// are made.
class MapBuild : public ::testing::Test {
protected:
    testsupport::GameHarness h;
    std::shared_ptr<GameDataObject> game;
    std::shared_ptr<SaveGameObject> saved = std::make_shared<SaveGameObject>();
    std::shared_ptr<HandOffMenu> menu = std::make_shared<HandOffMenu>();
    std::shared_ptr<CountingLoadingScreen> screen = std::make_shared<CountingLoadingScreen>();

    void SetUp() override {
        // The resets come first so that they cannot clear the objects put into GlobalVars below.
        GlobalVars::resetForNewRun();
        tomeOfTime::resetForNewRun();
        tomeOfKnowledge::setupTome();
        game = std::make_shared<GameDataObject>();
        GlobalVars::gameDataObject = game;
        GlobalVars::saveGameObject = saved;
        GlobalVars::worldMenu = menu;
        GlobalVars::gamePortal = std::make_shared<GamePortal>();
        GlobalVars::gamePortal->loadingScreen = screen;
    }
    void TearDown() override { GlobalVars::resetForNewRun(); }

    // The order of the numbers is the order of captainsArray, and later of the ships. The first
    // leader becomes the player, so the list must not be empty.
    void withLeaders(const std::vector<int>& numbers) {
        for (int n : numbers)
            game->captainsArray.push_back(std::make_shared<SailorObject>(n, CharacterTypes::CAPTAIN));
        game->captainsArray.front()->setIsPlayer(true);
        game->maxCaptains = game->totalCaptains = static_cast<int>(numbers.size());
    }

    tomeOfOceans& map() { return *game->oceanMap; }
    int records() {
        return static_cast<int>(map().islands.size() + map().ships.size() + map().clouds.size());
    }

    // Runs the build one frame at a time (each timed step is 1 ms, so one
    // falls due per frame) and checks what must hold after every step.
    int runToHandOff() {
        int timedSteps = 0;
        // The limit of 200 steps ends the loop if the build stalls; the caller's expected count
        // then fails instead of the test hanging.
        while (menu->handOffs == 0 && timedSteps < 200) {
            EXPECT_EQ(h.app().timers().activeCount(), 1u); // one step waits at a time
            EXPECT_DOUBLE_EQ(h.app().timers().nextDueMs(), h.app().now() + 1);
            const int before = records();
            h.advanceFrames(1);
            ++timedSteps;
            EXPECT_GT(records(), before);
            // A home is owned and fortified in its own step, before the next province.
            const auto& last = map().islands.back();
            // A province whose owner number matches no captain is skipped. Once the ships begin,
            // the last island no longer changes, so the check simply repeats on it.
            if (const auto owner = game->getCaptain(last->itemOwner)) {
                EXPECT_EQ(owner->startingIsland, last->idNum);
                EXPECT_TRUE(last->isStronghold);
            }
            // No ship may exist before all 34 island records do, because a ship is placed at its
            // leader's home.
            if (!map().ships.empty()) {
                EXPECT_EQ(map().islands.size(), 34u);
            }
        }
        return timedSteps;
    }
};

// 34 islands, 8 ships and 3 clouds make 45 records. Slot 0 needs no timer, and the other 44 fit
// into 42 timed steps, so some records share a step. The loading bar ticks once per record, not
// once per timer.
TEST_F(MapBuild, eightLeadersTakeFortyFiveRecordsOnFortyTwoTimers) {
    withLeaders({2, 1, 3, 4, 7, 8, 9, 10});
    game->setupOceans();
    ASSERT_NE(game->oceanMap, nullptr);
    EXPECT_EQ(records(), 1); // slot 0 is made before the first timer
    EXPECT_EQ(map().islands.at(0)->idNum, 0);
    EXPECT_EQ(map().maxShips, 8);

    EXPECT_EQ(runToHandOff(), 42);
    EXPECT_EQ(records(), 45);
    EXPECT_EQ(screen->ticks, 45);
    EXPECT_EQ(map().islands.size(), 34u);
    EXPECT_EQ(map().ships.size(), 8u);
    EXPECT_EQ(map().clouds.size(), 3u);
    EXPECT_EQ(h.app().timers().activeCount(), 1u) << "only the world menu's creation of the map waits";
    // Runs on well past the build to show that the hand-off does not happen a second time.
    h.advance(1000);
    EXPECT_EQ(menu->handOffs, 1);

    // Ships and captains share an index: captain i sails ship i. The link must hold from both
    // sides, from leader to ship and home, and from those back to the leader's number.
    for (std::size_t i = 0; i < game->captainsArray.size(); ++i) {
        const auto& leader = game->captainsArray[i];
        SCOPED_TRACE(leader->characterNum);
        EXPECT_EQ(leader->myShip, map().ships[i]);
        EXPECT_EQ(map().ships[i]->itemOwner, leader->characterNum);
        EXPECT_EQ(map().ships[i]->idNum, static_cast<int>(i));
        const auto& home = map().islands.at(static_cast<std::size_t>(leader->startingIsland));
        EXPECT_EQ(home->itemOwner, leader->characterNum);
        EXPECT_TRUE(home->isStronghold);
        EXPECT_NE(std::find(leader->islandsOwnedArray.begin(), leader->islandsOwnedArray.end(), home->idNum),
                  leader->islandsOwnedArray.end());
    }
    for (const auto& p : map().islands) {
        EXPECT_EQ(p->seaItemType, "island");
        EXPECT_EQ(p->spriteLayer, tomeOfOceans::LAYER_SURFACE);
        EXPECT_TRUE(p->isSprite);
    }
    for (const auto& c : map().clouds) {
        EXPECT_EQ(c->seaItemType, "cloud");
        EXPECT_EQ(c->spriteLayer, tomeOfOceans::LAYER_AIRBORNE);
        EXPECT_FALSE(c->isSprite);
        EXPECT_EQ(c->itemFrame, 1);
    }
}

// With one leader the total is 34 + 1 + 3 = 38 records, again three more than the timers.
TEST_F(MapBuild, oneLeaderTakesThirtyEightRecordsOnThirtyFiveTimers) {
    withLeaders({7});
    saved->currentChapter = 5;
    saved->currentMission = 2;
    game->setupOceans();
    EXPECT_EQ(runToHandOff(), 35);
    EXPECT_EQ(records(), 38);
    EXPECT_EQ(screen->ticks, 38);

    // The marker stands at its home's point, cut, plus the offset, cut again
    // (until the map, built 300 ms later, makes it map-local).
    const auto& marker = *map().ships.at(0);
    EXPECT_EQ(marker.xpos, 1644);
    EXPECT_EQ(marker.ypos, 285);
    EXPECT_EQ(marker.seaItemType, "ship");
    h.advance(1000);
    EXPECT_EQ(menu->handOffs, 1);

    // Province 15 is leader 2's home, and leader 2 is not in this game.
    const auto& p15 = *map().islands.at(15);
    EXPECT_EQ(p15.itemOwner, 0);
    EXPECT_FALSE(p15.isStronghold);
    EXPECT_TRUE(p15.improved);
    EXPECT_EQ(p15.itemValue, 14);

    // The world menu rebuilt the mission record from the saved progress.
    ASSERT_NE(game->currentQuestObject, nullptr);
    // Both numbers come from the save object, which had to be filled before setupOceans.
    EXPECT_EQ(game->currentQuestObject->cNum, 5);
    EXPECT_EQ(game->currentQuestObject->mNum, 2);
    EXPECT_NE(menu->weather, nullptr);
}

// The menu is replaced after ten frames, in the middle of the build. The hand-off must look up
// GlobalVars::worldMenu when it happens; a pointer kept from the start would call the old menu.
TEST_F(MapBuild, theHandOffGoesToTheWorldMenuOfThatMoment) {
    withLeaders({3, 9});
    game->setupOceans();
    h.advanceFrames(10);
    auto later = std::make_shared<HandOffMenu>();
    GlobalVars::worldMenu = later;
    h.advance(2000);
    EXPECT_EQ(menu->handOffs, 0);
    EXPECT_EQ(later->handOffs, 1);
}

// The waiting step must end with the map that scheduled it, otherwise it would run on a destroyed
// object. The timer count is zero straight after the reset, before any time passes.
TEST_F(MapBuild, droppingTheMapStopsTheBuild) {
    withLeaders({3, 9});
    game->setupOceans();
    h.advanceFrames(5);
    game->oceanMap.reset();
    EXPECT_EQ(h.app().timers().activeCount(), 0u);
    h.advance(2000);
    EXPECT_EQ(menu->handOffs, 0);
}

TEST_F(MapBuild, provinceTokensArePlacedOnTheirPoints) {
    SeaObject token(1, "island");
    tomeOfOceans::setStartPos(token, 1, true);
    EXPECT_EQ(token.xpos, 832);
    EXPECT_EQ(token.ypos, 342);
    // Province 33 keeps the same point under both map styles.
    for (int style : {1, 2}) {
        GlobalVars::mapStyle = style;
        SeaObject t(33, "island");
        tomeOfOceans::setStartPos(t, 33, true);
        EXPECT_EQ(t.xpos, 1922);
        EXPECT_EQ(t.ypos, 1747);
    }
    SeaObject untouched(2, "island");
    untouched.xpos = 7;
    // Number 40 lies beyond the last province, 33, so the token must keep the position it already
    // had.
    tomeOfOceans::setStartPos(untouched, 40, true, "horse");
    EXPECT_EQ(untouched.xpos, 7);
}

// Each tick turns the wheels two degrees in opposite directions: 45 ticks make 90 degrees, or pi /
// 2 in radians. The tolerance absorbs the rounding of repeated additions.
TEST(LoadingScreen, eachTickTurnsTheWheelsTwoDegreesApart) {
    LoadingScreen s("sail");
    for (int i = 0; i < 45; ++i)
        s.updateLoadingBar();
    const double ninety = std::numbers::pi / 2;
    EXPECT_NEAR(s.loadingWheel->rotation(), ninety, 1e-9);
    EXPECT_NEAR(s.loadingWheel2->rotation(), -ninety, 1e-9);
}

} // namespace
