// The world map built on a bare runtime from a hand-made game record: its
// layers and positions, the position lock and the scroll, the opening and
// the final battle's shortcut, the icon animations and the tear-down.
#include "SailingWorldFixture.h"

#include "com/game/misc/GamePhases.h"
#include "com/game/seaItems/Cloud.h"
#include "com/game/seaItems/Island.h"
#include "com/game/seaItems/IslandHighlight.h"
#include "com/game/seaItems/Ship.h"
#include "com/twsTools/animation/Line.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "com/twsTools/utils/ScrollControl.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"

namespace maptest {

// The layers, places and bindings are all there as soon as build() returns, so this test moves no
// clock. What the build only starts, the fades and the timers, is left to the tests below.
TEST_F(MapTest, TheBuildPutsProvincesAndTokensAtTheirConvertedPlacesInTheirLayers) {
    build();
    EXPECT_EQ(map->x(), 512) << "the screen's centre";
    EXPECT_EQ(map->y(), 0) << "the screen's top";
    EXPECT_EQ(GlobalVars::mapLockX, 512);
    EXPECT_DOUBLE_EQ(map->scaleX(), 0.5);
    ASSERT_TRUE(map->overworldMap);
    EXPECT_EQ(map->getChildIndex(map->overworldMap.get()), 0);
    EXPECT_EQ(map->getChildIndex(map->oceanParticleLayer.get()), 1);
    EXPECT_DOUBLE_EQ(map->overworldMap->x(), 512 + 512 + 400);
    EXPECT_DOUBLE_EQ(map->overworldMap->y(), -60);

    // Map-local = table - (map x - 398, map y + 117), written back to the record.
    ASSERT_EQ(map->islandsArray.size(), 34u);
    // Entry 0 stays null so that a province's id is also its index: 33 provinces with ids 1 to 33
    // fill 34 entries. A loop over the array has to step past the null.
    EXPECT_EQ(map->islandsArray[0], nullptr);
    for (int id : {1, 15, 33}) {
        const auto& table = tomeOfOceans::islandClassicLocationsArray[static_cast<std::size_t>(id)];
        const auto island = map->island(id);
        // The offsets follow from the place of the overworld picture checked above: 1424 - 398 =
        // 1026 across and -60 + 117 = 57 down. If the picture is moved, both numbers here move
        // with it.
        EXPECT_EQ(island->x(), UNumber::toInt(UNumber::toInt(table.x) - 1026)) << id;
        EXPECT_EQ(island->y(), UNumber::toInt(table.y) - 57) << id;
        // The record holds the map-local place after the build, no longer the table's, and it
        // points back at the item on the map.
        EXPECT_EQ(island->seaObject->xpos, island->x()) << id;
        EXPECT_EQ(island->seaObject->ypos, island->y()) << id;
        EXPECT_EQ(island->seaObject->mySeaItem, island.get());
        ASSERT_TRUE(island->islandHighlight);
        EXPECT_EQ(map->getChildIndex(island->islandHighlight.get()) + 1, map->getChildIndex(island.get()))
            << "each highlight directly under its province";
    }
    // Provinces lie above the anchor, the names above them, the tokens above the names, the clouds on top.
    const int names = map->getChildIndex(map->provinceNames.get());
    EXPECT_GT(names, map->getChildIndex(map->island(1).get()));
    ASSERT_EQ(map->shipsArray.size(), 4u);
    for (const auto& token : map->shipsArray)
        EXPECT_GT(map->getChildIndex(token.get()), names);
    EXPECT_EQ(map->cloudsArray.size(), 3u);
    // The clouds top the fixed order; only the hidden marching line lies above them.
    EXPECT_EQ(map->getChildIndex(map->cloudsArray.back().get()) + 1,
              map->getChildIndex(map->marchingLine.get()));
    EXPECT_EQ(map->getChildIndex(map->marchingLine.get()), map->numChildren() - 1);
    EXPECT_FALSE(map->marchingLine->visible());
    EXPECT_EQ(map->sA, 4);
    EXPECT_EQ(map->cA, 3);
    EXPECT_TRUE(map->readyToGo);
    EXPECT_FALSE(GlobalVars::gamePaused);

    // One token per slot, on its leader's province, bound both ways.
    for (std::size_t slot = 0; slot < 4; ++slot) {
        // The slot is the shared index: entry n of the leaders and entry n of the tokens belong
        // together.
        const auto& leader = game->captainsArray[slot];
        const auto& token = map->shipsArray[slot];
        EXPECT_EQ(leader->ship, token);
        EXPECT_EQ(token->captainNum, leader->characterNum);
        EXPECT_EQ(token->currentProvinceNum, leader->startingIsland);
        EXPECT_EQ(leader->currentIsland, game->getIsland(leader->startingIsland));
        const auto home = map->island(leader->startingIsland);
        // The fan keeps tokens on one province apart: slots 0 to 3 stand at -20, -10, 0 and +10
        // from the province's x.
        EXPECT_EQ(token->x(), home->x() - 20 + 10 * static_cast<double>(slot))
            << "put down at once, fanned out";
    }
    EXPECT_EQ(map->playerShip, map->shipsArray[0]);
    // A leader holds two different things here: ship is the token on the map, myShip is the entry
    // in the ocean map's own list.
    EXPECT_EQ(game->myCaptainObject->myShip, game->oceanMap->ships[0]);
    EXPECT_TRUE(game->oceanMap->ships[0]->isPlayer);
}

TEST_F(MapTest, TheTokensPopInOneAfterAnother) {
    build();
    // Slot s waits 0.25 s + 0.05 s each, invisible, then grows in over 0.5 s.
    for (const auto& token : map->shipsArray)
        EXPECT_DOUBLE_EQ(token->alpha(), 0);
    // Slot 0 starts at 250 ms and slot 3 at 400 ms. The steps stop just before and just after a
    // start: 249, then 260, then 310, where slot 1 has begun and slot 3 has not.
    advanceMs(249);
    EXPECT_DOUBLE_EQ(map->shipsArray[0]->alpha(), 0);
    advanceMs(11);
    EXPECT_GT(map->shipsArray[0]->alpha(), 0);
    EXPECT_DOUBLE_EQ(map->shipsArray[1]->alpha(), 0);
    // Early in the tween the scale is above 1, so a token comes in larger than its final size and
    // settles to 1 at the end.
    EXPECT_GT(map->shipsArray[0]->scaleX(), 1);
    advanceMs(50);
    EXPECT_GT(map->shipsArray[1]->alpha(), 0);
    EXPECT_DOUBLE_EQ(map->shipsArray[3]->alpha(), 0);
    // The clock stands at 310 ms, so this lands on 905 ms, 5 ms after the last slot's end at 400 +
    // 500.
    advanceMs(400 + 500 - 310 + 5);
    for (const auto& token : map->shipsArray) {
        EXPECT_DOUBLE_EQ(token->alpha(), 1);
        EXPECT_DOUBLE_EQ(token->scaleX(), 1);
    }
}

// The slot is filled even for a leader who is out, because tokens are found by their leader's
// index; dropping it would shift slot 3 down to 2.
TEST_F(MapTest, AnEliminatedLeaderHasAHiddenTokenInHisSlot) {
    game->captainsArray[2]->eliminated = true;
    build();
    ASSERT_EQ(map->shipsArray.size(), 4u);
    EXPECT_FALSE(map->shipsArray[2]->visible());
    EXPECT_EQ(map->shipsArray[2]->currentProvinceNum, -1) << "never placed";
    // Showing all the ships must not bring back the token of an eliminated leader, while the
    // living leader in slot 3 is shown.
    map->setShipsVisible(true);
    EXPECT_FALSE(map->shipsArray[2]->visible());
    EXPECT_TRUE(map->shipsArray[3]->visible());
}

TEST_F(MapTest, AConquestCutsItsLeaderListBeforeTheTokensAreBuilt) {
    saved->gameMode = GameModes::CONQUER_THE_REALM;
    // The record starts with four leaders, so a total of 3 drops one. The cut has to come before
    // the tokens are made, or a fourth token would be left without a leader.
    game->totalCaptains = 3;
    build();
    EXPECT_EQ(game->captainsArray.size(), 3u);
    EXPECT_EQ(map->shipsArray.size(), 3u);
}

TEST_F(MapTest, TheOpeningPlaysTheWindAndShowsTheWorldAndDiesWithThePhase) {
    build();
    // The wind is due at 1500 ms: silent at 1490, heard at 1510.
    advanceMs(1490);
    EXPECT_FALSE(sounds->sounds->wasPlayed("StartingWind"));
    advanceMs(20);
    EXPECT_TRUE(sounds->sounds->wasPlayed("StartingWind"));
    // The map is hidden and the picture dimmed by hand, so that the 5000 ms timer has something to
    // undo. The clock then stops at 4980 and at 5020 ms, on either side of it.
    map->setVisible(false);
    map->overworldMap->setAlpha(0.2);
    advanceMs(5000 - 1510 - 20);
    EXPECT_FALSE(map->visible());
    advanceMs(40);
    EXPECT_TRUE(map->visible()) << "5000 ms after the build";
    EXPECT_DOUBLE_EQ(map->overworldMap->alpha(), 1);

    // A second map torn down early never hears its timers.
    rebuild();
    // The first map has already played the wind, so the list is emptied; otherwise the last check
    // would find that old entry. The 6000 ms below run past both timers, at 1500 and 5000.
    sounds->sounds->played.clear();
    map->killMe();
    EXPECT_FALSE(map->startingWindPending());
    EXPECT_FALSE(map->worldVisiblePending());
    advanceMs(6000);
    EXPECT_FALSE(sounds->sounds->wasPlayed("StartingWind"));
}

TEST_F(MapTest, AColossusMissionHasNoOpening) {
    game->isColossusQuest = true;
    build();
    EXPECT_FALSE(map->startingWindPending());
    EXPECT_FALSE(map->worldVisiblePending());
    EXPECT_FALSE(map->finalBattlePending());
    // currentFrame counts from 0, so the timeline's frame 13 is index 12.
    for (const auto& token : map->shipsArray)
        EXPECT_EQ(token->movieClip()->currentFrame() + 1, 13);
}

TEST_F(MapTest, TheFinalBattleSkipsTheMapForLeaderTen) {
    game->currentQuestObject->finalBattle = true;
    build();
    EXPECT_FALSE(map->visible());
    EXPECT_FALSE(map->startingWindPending());
    // Leader 10 is the last of the four leaders, slot 3. The build makes him the enemy and puts
    // his token on province 15 at once; the battle phase itself waits for a timer at 500 ms.
    EXPECT_EQ(game->enemyCaptainObject, game->captainsArray[3]);
    EXPECT_EQ(map->shipsArray[3]->currentProvinceNum, 15);
    advanceMs(490);
    EXPECT_TRUE(hub->phases.empty());
    advanceMs(20);
    EXPECT_EQ(hub->phases, (std::vector<std::string>{GamePhases::LAND_BATTLE}));
    // This mark is what sends the next build down the ordinary path. Without it, each return to
    // the map would start the final battle again.
    EXPECT_TRUE(game->finalBattleFought);
    EXPECT_TRUE(game->playerBeingInvaded);
    EXPECT_FALSE(game->isSiegeBattle);
    // The two sides are named from the player's view even though he is the one invaded.
    EXPECT_EQ(game->playerCaptainObject, game->myCaptainObject);
    EXPECT_EQ(game->computerCaptainObject, game->captainsArray[3]);
    ASSERT_TRUE(game->battleResultObj);

    // Fought already: the opening instead, the phase hidden until it is shown.
    rebuild();
    EXPECT_FALSE(map->visible());
    EXPECT_FALSE(map->finalBattlePending());
    advanceMs(5010);
    EXPECT_TRUE(map->visible());
    // Still the one entry from the first build: the second build asks for no battle, even after
    // its opening has run.
    EXPECT_EQ(hub->phases.size(), 1u);
}

TEST_F(MapTest, AFinalBattleWithoutLeaderTenOpensTheMapInstead) {
    game->currentQuestObject->finalBattle = true;
    // Taking off the last entry removes leader 10, so the shortcut has no opponent. The build logs
    // this and falls back to the opening, instead of leaving the player with a hidden map.
    game->captainsArray.pop_back();
    LogCapture log;
    build();
    EXPECT_FALSE(map->finalBattlePending());
    EXPECT_TRUE(map->startingWindPending());
    EXPECT_TRUE(log.contains("no leader 10"));
    advanceMs(5010);
    EXPECT_TRUE(hub->phases.empty());
    EXPECT_TRUE(map->visible());
}

TEST_F(MapTest, TheMapIsHeldAcrossAndALostHeightIsPutBack) {
    build();
    map->scrollControl->kill(); // the scroller's own band would hide the check
    map->setX(300);
    advanceFrames(1);
    EXPECT_EQ(map->x(), 512) << "every frame";
    map->setY(-3000);
    advanceFrames(59);
    EXPECT_EQ(map->y(), -3000) << "the height is checked every 60 frames";
    advanceFrames(1);
    EXPECT_EQ(map->y(), 0);
    map->setY(-2400);
    // With a check every 60 frames, 61 frames must contain one, so the height has been looked at
    // and left alone.
    advanceFrames(61);
    EXPECT_EQ(map->y(), -2400) << "within 2500 units it stays";

    // The lock is computed on the first build only.
    GlobalVars::mapLockX = 500;
    rebuild();
    EXPECT_EQ(map->x(), 500);
}

TEST_F(MapTest, DragAndWheelScrollTheMapWithinItsBand) {
    build();
    ASSERT_TRUE(map->scrollControl);
    EXPECT_EQ(map->scrollControl->pixel_sensitivity, 100);
    EXPECT_TRUE(map->scrollControl->isMap);
    app().queueWheel(-40, 600, 400);
    // The scroller needs frames to use up the movement, so the limit is checked only after the map
    // has come to rest. The drag below goes the other way, 460 units down, to reach the opposite
    // limit.
    advanceFrames(200);
    EXPECT_DOUBLE_EQ(map->y(), ScrollControl::MAP_TOP_LIMIT);
    app().queueTouch(platform::TouchPhase::Began, 600, 300);
    advanceFrames(1);
    app().queueTouch(platform::TouchPhase::Moved, 600, 760);
    advanceFrames(120);
    app().queueTouch(platform::TouchPhase::Ended, 600, 760);
    advanceFrames(200);
    EXPECT_DOUBLE_EQ(map->y(), ScrollControl::MAP_BOTTOM_LIMIT);
    EXPECT_EQ(map->x(), 512);
}

TEST_F(MapTest, AnIconAnimationPlaysOnceRestartsElsewhereAndRestsOnItsLastFrame) {
    build();
    auto* war = map->iconAnim("war");
    ASSERT_TRUE(war);
    EXPECT_FALSE(war->visible());
    EXPECT_DOUBLE_EQ(war->fps(), 12);
    EXPECT_DOUBLE_EQ(map->iconAnim("rebel")->fps(), 2);
    map->playIconAnim("war", 100, 200);
    EXPECT_TRUE(war->visible());
    EXPECT_EQ(war->currentFrame(), 0);
    EXPECT_EQ(map->getChildIndex(war), map->numChildren() - 1) << "brought to the top";
    // Two and a half frame times put the clock in the middle of index 2, so a small rounding error
    // cannot tip the check to a neighbouring frame.
    advanceSeconds(2.5 / 12);
    EXPECT_EQ(war->currentFrame(), 2);
    map->playIconAnim("war", 300, 50);
    EXPECT_EQ(war->currentFrame(), 0) << "one instance: started again";
    EXPECT_DOUBLE_EQ(war->x(), 300);
    // This runs a full second past the end. The clip neither loops nor hides itself; it stays
    // visible on its last frame until stopAllAnimations.
    advanceSeconds(war->numFrames() / 12.0 + 1);
    EXPECT_EQ(war->currentFrame(), war->numFrames() - 1);
    EXPECT_TRUE(war->visible());
    map->stopAllAnimations();
    EXPECT_FALSE(war->visible());
}

TEST_F(MapTest, TheNamesLayerFollowsItsSetting) {
    build();
    EXPECT_TRUE(map->provinceNames->visible());
    // The setting is changed first and the call then brings the layer to it. Changing the global
    // alone is not what this test relies on.
    GlobalVars::showProvinceNames = false;
    map->toggleProvinceNames();
    EXPECT_FALSE(map->provinceNames->visible());
    EXPECT_LT(map->getChildIndex(map->provinceNames.get()), map->getChildIndex(map->shipsArray[0].get()));
}

TEST_F(MapTest, TearingDownTwiceLeavesTheRecordsAndFreesEverything) {
    // The final battle gives the map a pending timer, so the tear-down has one to cancel.
    game->currentQuestObject->finalBattle = true;
    build();
    const int provinceX = game->getIsland(15)->xpos;
    map->killMe();
    // The second call meets empty arrays and a map without children and must change nothing.
    map->killMe();
    EXPECT_FALSE(map->finalBattlePending());
    EXPECT_EQ(map->numChildren(), 0);
    EXPECT_TRUE(map->islandsArray.empty());
    EXPECT_TRUE(map->shipsArray.empty());
    EXPECT_EQ(game->getIsland(15)->xpos, provinceX) << "the records keep their positions";
    // The leader's record still holds the token after the map has let go of it, so the object
    // lives on. It is marked destroyMe and is off the stage, which tells a holder not to use it as
    // a live token.
    EXPECT_TRUE(game->captainsArray[0]->ship->destroyMe);
    EXPECT_FALSE(game->captainsArray[0]->ship->onStage());
    for (const std::string& pool : SailingWorld::TEXTURE_POOLS)
        EXPECT_EQ(TexturePack::getTexturePack(pool), nullptr) << pool;
    EXPECT_FALSE(app().juggler().contains(map->warAnim.get()));
    advanceMs(1000);
    EXPECT_TRUE(hub->phases.empty()) << "the final battle's timer died with the map";
    EXPECT_EQ(GlobalVars::worldMenu, hub) << "the campaign goes on";

    rebuild();
    // Only the completed campaign clears the world menu: the same killMe above, without this flag,
    // left it in place.
    saved->gameComplete = true;
    map->killMe();
    EXPECT_EQ(GlobalVars::worldMenu, nullptr) << "a complete campaign lets the world menu go";
}

} // namespace maptest
