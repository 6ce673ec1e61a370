// A new campaign reaching the world map in the real game, at 4:3 and in a
// wide window; and the final battle's mission, which goes straight to the
// land battle. Pictures of the map go to <build>/map-screenshots/.
#include "com/game/menu/PortalFixture.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/GameModes.h"
#include "com/game/misc/GamePhases.h"
#include "com/game/panels/OverlayPanel.h"
#include "com/game/panels/OverworldButtonsPanel.h"
#include "com/game/seaItems/Island.h"
#include "com/game/seaItems/Ship.h"
#include "com/game/seaPhases/LandBattle.h"
#include "com/game/seaPhases/SailingWorld.h"
#include "com/game/tomes/CharacterTypes.h"
#include "com/game/tomes/tomeOfOceans.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SeaObject.h"
#include "com/twsTools/animation/Line.h"
#include "com/twsTools/animation/twsBtn.h"
#include "com/twsTools/utils/UNumber.h"
#include "platform/display/Image.h"
#include "platform/tween/Tween.h"
#include "support/PlayerTurn.h"

#include <algorithm>
#include <filesystem>

namespace {

// Each test starts its own game through startCampaign, which fills game and hub;
// expectTheMapCoversTheScreen reads hub and the harness h, so it works only after that. Both
// members share ownership of what they point to, which is why they are released by hand at the
// end.
class NewCampaignOnTheMap : public PortalFixture {
protected:
    std::shared_ptr<GameDataObject> game;
    std::shared_ptr<WorldMenu> hub;

    // A new campaign mission handed to the world menu as the gateway hands it.
    void startCampaign(double width, double height, int chapter = 1, int mission = 2,
                       const std::function<void()>& beforeTheMap = {}) {
        testsupport::GameHarness::Options options{};
        options.profile = std::nullopt;
        options.windowWidth = width;
        options.windowHeight = height;
        toTitle(std::move(options));
        game = testsupport::newGameRecord(GameModes::CAMPAIGN, chapter, mission);
        // The hook runs when the record exists but the map has not yet been handed it, so a change
        // to the line-up is in place before the map appears.
        if (beforeTheMap) beforeTheMap();
        testsupport::handOverToTheMap();
        // This waits only for the menu to be on the stage. Its sailingWorld may still be missing
        // or not ready, so the tests go on to wait for readyToGo.
        ASSERT_TRUE(runUntil([] { return GlobalVars::worldMenu && GlobalVars::worldMenu->onStage(); }));
        hub = GlobalVars::worldMenu;
    }
    void TearDown() override {
        // The fixture's own references go first, so that they do not keep the menu and the record
        // alive while the base class cleans up.
        hub.reset();
        game.reset();
        PortalFixture::TearDown();
    }
    static std::filesystem::path shots() {
        auto dir = std::filesystem::current_path() / "map-screenshots";
        // A directory that already exists is no error, so repeated runs write to the same place
        // under the working directory.
        std::filesystem::create_directories(dir);
        return dir;
    }
    // The map picture covers the whole window at both ends of the scroll.
    void expectTheMapCoversTheScreen() {
        const auto& v = h->app().viewport();
        auto& map = *hub->sailingWorld;
        // y grows downwards: at 5 the map hangs lowest and could bare the top edge, at -210 it
        // sits highest and could bare the bottom one.
        for (double y : {-210.0, 5.0}) {
            map.setY(y);
            const auto bounds = map.overworldMap->getBounds(nullptr);
            EXPECT_LE(bounds.x, v.screenLeft()) << y;
            EXPECT_GE(bounds.x + bounds.width, v.screenRight()) << y;
            EXPECT_LE(bounds.y, v.screenTop()) << y;
            EXPECT_GE(bounds.y + bounds.height, v.screenBottom()) << y;
        }
        map.setY(5);
    }
};

// Both window shapes share one test body, so each pass builds a whole game and must clear it away
// before the next.
TEST_F(NewCampaignOnTheMap, TheMapShowsEveryProvinceAndEveryLeaderAt4By3AndWide) {
    for (const auto& [width, height, file] :
         {std::tuple{1024.0, 768.0, "campaign-4x3.png"}, std::tuple{1366.0, 768.0, "campaign-wide.png"}}) {
        startCampaign(width, height);
        ASSERT_TRUE(runUntil([&] { return hub->sailingWorld && hub->sailingWorld->readyToGo; })) << file;
        auto map = hub->sailingWorld;
        // 512 is half of 1024 and is expected in the 1366 window too, where half the width would
        // be 683. The map keeps its place in the layout and is not centred anew for a wider
        // window.
        EXPECT_EQ(GlobalVars::mapLockX, 512) << file;
        EXPECT_EQ(map->x(), 512) << file;

        // Provinces at their converted places, their records too.
        ASSERT_EQ(map->islandsArray.size(), 34u);
        // The array has 34 entries but the ids run from 1 to 33, so index 0 is left out.
        for (int id = 1; id <= 33; ++id) {
            const auto& table = tomeOfOceans::islandClassicLocationsArray[static_cast<std::size_t>(id)];
            const auto island = map->island(id);
            // The table's values become whole numbers before the shift: a table place of (1100,
            // 300) is expected on the map at (74, 243).
            EXPECT_EQ(island->x(), UNumber::toInt(table.x) - 1026) << id;
            EXPECT_EQ(island->y(), UNumber::toInt(table.y) - 57) << id;
            EXPECT_EQ(game->getIsland(id)->xpos, island->x()) << id;
        }
        // One token per slot; the player's is his, on his home.
        ASSERT_EQ(map->shipsArray.size(), game->captainsArray.size()) << file;
        ASSERT_TRUE(map->playerShip);
        // The link is checked from both ends: the token carries the slot's number, and the
        // leader's record points to that same token.
        EXPECT_EQ(map->playerShip->captainNum, game->myCaptainNum);
        EXPECT_EQ(game->myCaptainObject->ship, map->playerShip);
        EXPECT_EQ(map->playerShip->currentProvinceNum, game->myCaptainObject->currentIsland->idNum);
        h->advance(1500);
        for (const auto& token : map->shipsArray)
            EXPECT_DOUBLE_EQ(token->alpha(), 1) << "popped in";
        expectTheMapCoversTheScreen();
        h->advance(4000);
        EXPECT_TRUE(h->screenshot(shots() / file)) << file;

        // A fallen leader keeps his slot with a hidden token when the map is rebuilt.
        const auto fallen = game->captainsArray.back();
        // The flag is set on the record alone; the rebuild has to turn it into a hidden token.
        // Tokens stand in the order of the slots, so the last leader's token is the last in
        // shipsArray.
        fallen->eliminated = true;
        hub->restartSailingWorld();
        // Read again from the hub, because the earlier pointer would go on holding the map from
        // before the rebuild. No wait follows: the new map has to be ready as soon as the call
        // returns.
        map = hub->sailingWorld;
        ASSERT_TRUE(map->readyToGo);
        EXPECT_EQ(map->shipsArray.size(), game->captainsArray.size());
        EXPECT_FALSE(map->shipsArray.back()->visible());
        EXPECT_EQ(fallen->ship, map->shipsArray.back());
        hub.reset();
        game.reset();
        h.reset();
    }
}

// The first tap only selects; the second on the same province gives the order. The selection, the
// marching line, the command bar and playerActed are followed through both.
TEST_F(NewCampaignOnTheMap, ThePlayerSelectsAProvinceAndMarchesThereWithASecondTap) {
    startCampaign(1024, 768);
    ASSERT_TRUE(runUntil([&] { return hub->sailingWorld && hub->sailingWorld->readyToGo; }));
    ASSERT_TRUE(
        runUntil([&] { return game->playerTurn && game->roundReady && !GlobalVars::gamePaused; }, 90000));
    h->advance(1000);
    auto map = hub->sailingWorld;
    const auto home = game->myCaptainObject->currentIsland;
    ASSERT_TRUE(home);
    // His turn begins on his own province: the sword marks it, no line.
    EXPECT_EQ(map->selectedProvinceObject, home);
    EXPECT_TRUE(map->swordIcon->visible());
    EXPECT_FALSE(map->marchingLine->visible());

    // A neighbour on the screen, tapped where its shape lies.
    int target = 0;
    // A neighbour will do if its origin lies well inside the 1024 by 768 window, for example (500,
    // 300) but not (500, 700), and if a hit test there finds its own shape. An origin alone could
    // lie outside an irregular shape or under something else. The first match ends the loop, and
    // its point serves both taps.
    platform::Point at;
    for (int id : home->neighboursArray) {
        at = map->island(id)->localToGlobal({0, 0});
        if (at.x > 20 && at.x < 1004 && at.y > 60 && at.y < 640 &&
            h->stage().hitTest(at) == map->island(id)->itemDisplayObject.get()) {
            target = id;
            break;
        }
    }
    // Ids start at 1, so 0 can mean no match. Without this stop the tap would go to the last
    // neighbour tried.
    ASSERT_NE(target, 0) << "a neighbour within reach of the pointer";
    h->tap(at.x, at.y);
    EXPECT_EQ(map->selectedProvinceNumber, target);
    EXPECT_TRUE(map->buttonsShowing);
    EXPECT_TRUE(map->marchingLine->visible());
    // The pulse runs on the province's display object, not on the Island, so that is the pointer
    // to ask about.
    EXPECT_TRUE(platform::Tween::isTweening(map->island(target)->itemDisplayObject.get())) << "it pulses";
    const OverworldButtonsPanel& bar = *hub->overlayPanel->overworldButtonsPanel;
    EXPECT_TRUE(bar.visible()) << "the command bar is up for it";
    const auto shown = bar.shownButtons();
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [](const auto& b) {
        return b->name() == "buttonMove";
    })) << "and offers the march";
    // Selecting must not use up the turn.
    EXPECT_FALSE(game->playerActed);
    h->advance(400);
    // The point was worked out before the first tap, so this relies on the province still lying
    // under it.
    h->tap(at.x, at.y);
    EXPECT_TRUE(game->playerActed) << "the second tap marched";
    EXPECT_FALSE(map->marchingLine->visible());
    // Either sign is enough: the leader has left home, or his turn is over. He is not required to
    // stand in the target province.
    ASSERT_TRUE(
        runUntil([&] { return !game->playerTurn || game->myCaptainObject->currentIsland != home; }, 20000));
}

// No tap is made here: once the map is ready, the phase must change by itself within 3 seconds.
TEST_F(NewCampaignOnTheMap, TheFinalBattleGoesStraightToTheLandBattle) {
    // The last chapter's line-up comes with the missions; until then the
    // final foe joins the game record here.
    startCampaign(1024, 768, 9, 1, [this] {
        // Looking for character 10 first keeps him from being added twice when the record already
        // has him.
        const bool hasFoe = std::any_of(game->captainsArray.begin(), game->captainsArray.end(),
                                        [](const auto& l) { return l->characterNum == 10; });
        if (hasFoe) return;
        auto foe = std::make_shared<SailorObject>(10, CharacterTypes::CAPTAIN);
        foe->startingIsland = 30;
        game->captainsArray.push_back(foe);
        // The counts are kept apart from the array and must grow with it: seven leaders and this
        // foe make both 8.
        game->maxCaptains = game->totalCaptains = static_cast<int>(game->captainsArray.size());
    });
    ASSERT_TRUE(runUntil([&] { return hub->sailingWorld && hub->sailingWorld->readyToGo; }));
    ASSERT_TRUE(runUntil([&] { return hub->gamePhase == GamePhases::LAND_BATTLE && hub->landBattle; }, 3000));
    EXPECT_TRUE(game->finalBattleFought);
    EXPECT_TRUE(game->playerBeingInvaded);
    // The player is the one invaded and character 10 leads the other side; the pointer is checked
    // before it is read.
    ASSERT_TRUE(game->computerCaptainObject);
    EXPECT_EQ(game->computerCaptainObject->characterNum, 10);
}

} // namespace
