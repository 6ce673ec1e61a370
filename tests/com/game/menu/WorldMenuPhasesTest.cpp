// The world menu in the running game: from the gateway's navigation to the
// map, and every phase change on its timeline.
#include "com/game/menu/BaseMenu.h"
#include "com/game/menu/JoustMenu.h"
#include "com/game/menu/LoadingScreen.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/GameModes.h"
#include "com/game/misc/GamePhases.h"
#include "com/game/misc/Weather.h"
#include "com/game/panels/OverlayPanel.h"
#include "com/game/seaPhases/CaptainBattle.h"
#include "com/game/seaPhases/LandBattle.h"
#include "com/game/seaPhases/SailingWorld.h"
#include "com/game/tomes/tomeOfOceans.h"
#include "com/game/tomes/tomeOfTime.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/SoundRecorder.h"
#include "platform/display/Quad.h"
#include "support/PlayerTurn.h"

#include <algorithm>

namespace {

// Runs the world menu in the whole game on a test clock and checks which phase stands on the stage
// at which millisecond. startGame goes through the title to the map; until then advances the clock
// until a condition holds and gives the time that took, which the tests take as failed when
// negative. Edges in time are caught by a check just before and another at or just after the
// moment. The hub, the portal's loading screen and GlobalVars are read side by side, since a phase
// change must move them together.
class WorldMenuPlay : public PlayerTurnFixture {
protected:
    // A new game of that mode handed to the world menu, with the voice on.
    void startGame(int mode, int chapter = 1, int mission = 2) {
        toTitleOnTheTestClock();
        GlobalVars::voiceOn = true;
        openTheMap(mode, chapter, mission);
    }
    // A loading screen still held by the portal but off the stage counts as gone.
    bool loadingScreenUp() { return portal().loadingScreen && portal().loadingScreen->onStage(); }
    // Counts over the whole recording, so a later call with the same result proves that no second
    // welcome came in between.
    int welcomes() const {
        const auto& played = sounds->sounds->played;
        return static_cast<int>(std::count(played.begin(), played.end(), "WelcomeCrusaders"));
    }
};

// The waits of the battle's loading chain, side by side and kind by kind.
constexpr double LAND_BATTLE_LOADING_MS = 1100;

TEST_F(WorldMenuPlay, ACampaignMissionOpensOnTheMapAndBeginsItsRoundsOnce) {
    startGame(GameModes::CAMPAIGN);
    // The overlay panel marks the moment between the two builds: the ocean map exists and the
    // phase is already SAIL, but sailingWorld is still null.
    ASSERT_GE(until([&] { return hub->overlayPanel != nullptr; }), 0) << "the map data are built";
    EXPECT_TRUE(game->oceanMap);
    EXPECT_EQ(game->oceanMap->islands.size(), 34u);
    EXPECT_EQ(hub->gamePhase, GamePhases::SAIL);
    EXPECT_EQ(hub->sailingWorld, nullptr);
    EXPECT_TRUE(loadingScreenUp());

    // The wait is counted from the step at which the overlay panel appeared, and must match
    // exactly, neither sooner nor later.
    EXPECT_EQ(until([&] { return hub->sailingWorld != nullptr; }), WorldMenu::PHASE_CREATION_DELAY_MS)
        << "the map comes 300 ms after the map data";
    auto map = hub->sailingWorld;
    EXPECT_TRUE(map->onStage());
    EXPECT_TRUE(map->readyToGo);
    EXPECT_FALSE(loadingScreenUp()) << "the map's scene is ready";
    EXPECT_FALSE(tomeOfTime::forceNewDay) << "the day has begun";
    EXPECT_TRUE(tomeOfTime::dayBegun);
    EXPECT_FALSE(GlobalVars::gamePaused);
    EXPECT_TRUE(hub->phaseChanged);
    EXPECT_EQ(map->x(), WorldMenu::MAP_X);
    EXPECT_EQ(map->y(), WorldMenu::MAP_Y);
    EXPECT_EQ(welcomes(), 1) << "the round sequence began";

    // The black quad waits a second, then fades in half a second.
    ASSERT_TRUE(hub->whiteQuad);
    // Kept apart from the hub's own field, which becomes null once the fade is over.
    auto quad = hub->whiteQuad;
    // Checked at 990 ms (still full), 1020 ms (fading) and 1520 ms (gone), on either side of the
    // edges at 1000 and 1500.
    h->advance(990);
    EXPECT_DOUBLE_EQ(quad->alpha(), 1);
    h->advance(30);
    EXPECT_LT(quad->alpha(), 1);
    h->advance(500);
    EXPECT_EQ(hub->whiteQuad, nullptr);

    h->advance(4000);
    EXPECT_EQ(welcomes(), 1) << "exactly once";
    EXPECT_TRUE(game->gameStarted) << "the rounds go on";
}

TEST_F(WorldMenuPlay, TheFinalBattleHoldsTheBlackFiveSeconds) {
    // Chapter 9, mission 1 is the case with the long hold; the mission above, chapter 1, mission
    // 2, holds for one second.
    startGame(GameModes::CAMPAIGN, 9, 1);
    ASSERT_GE(until([&] { return hub->sailingWorld != nullptr; }), 0);
    ASSERT_TRUE(hub->whiteQuad);
    auto quad = hub->whiteQuad;
    h->advance(4990);
    EXPECT_DOUBLE_EQ(quad->alpha(), 1);
    h->advance(30);
    EXPECT_LT(quad->alpha(), 1);
    EXPECT_EQ(welcomes(), 0) << "no welcome before the final battle";
}

TEST_F(WorldMenuPlay, EveryPhaseChangeKeepsItsTimeline) {
    startGame(GameModes::CAMPAIGN);
    ASSERT_GE(until([&] { return hub->sailingWorld != nullptr; }), 0);
    h->advance(50);

    struct Step {
        std::string phase;
        std::function<bool()> created;
    };
    // The hub goes on holding a map it has disposed, so the SAIL conditions also ask that it is
    // not torn down; a null check alone would pass too early. The second LAND_BATTLE shows that
    // the first was let go, because its condition must be false again before the new one is
    // created.
    const std::vector<Step> steps{
        {GamePhases::LAND_BATTLE, [&] { return hub->landBattle != nullptr; }},
        {GamePhases::CAPTAIN_BATTLE, [&] { return hub->captainBattle != nullptr; }},
        {GamePhases::JOUST, [&] { return hub->joustMenu != nullptr; }},
        {GamePhases::CLIFF_DIVING, [&] { return hub->cliffDivingMenu != nullptr; }},
        {GamePhases::SAIL, [&] { return hub->sailingWorld && !hub->sailingWorld->tornDown(); }},
        {GamePhases::LAND_BATTLE, [&] { return hub->landBattle != nullptr; }},
        {GamePhases::SAIL, [&] { return hub->sailingWorld && !hub->sailingWorld->tornDown(); }},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.phase);
        const std::string before = hub->gamePhase;
        // Taken before the change to compare with afterwards. Between two phases without a map,
        // this is the old one, torn down earlier and still held.
        const auto map = hub->sailingWorld;
        hub->endCurrentPhase(s.phase);
        EXPECT_TRUE(loadingScreenUp());
        EXPECT_TRUE(GlobalVars::gamePaused);
        EXPECT_FALSE(hub->phaseChanged);
        EXPECT_FALSE(hub->frameUpdateRegistered()) << "the hub's listeners are dropped";
        EXPECT_FALSE(hub->overlayPanel->visible());

        // The phase is still the old one at 99 ms and the new one at 100 ms.
        h->advance(GamePortal::PHASE_RELAY_MS - 1);
        EXPECT_EQ(hub->gamePhase, before);
        h->advance(1);
        EXPECT_EQ(hub->gamePhase, s.phase) << "recorded 100 ms later";
        EXPECT_EQ(GlobalVars::gamePhase, s.phase);
        if (map) {
            EXPECT_TRUE(map->tornDown()) << "the map is disposed at every change";
        }
        EXPECT_EQ(hub->sailingWorld, map) << "and still held";
        EXPECT_FALSE(hub->weather->activated);

        // Counted from the disposal: nothing at 299 ms, created at 300 ms, which is 400 ms after
        // endCurrentPhase was called.
        h->advance(WorldMenu::PHASE_CREATION_DELAY_MS - 1);
        EXPECT_FALSE(s.created());
        h->advance(1);
        EXPECT_TRUE(s.created()) << "created 300 ms after the disposal";
        // Only the land battle keeps the loading screen up after its creation, so the checks below
        // must wait out its loading chain first.
        if (s.phase == GamePhases::LAND_BATTLE) {
            EXPECT_TRUE(loadingScreenUp()) << "until both armies stand on the field";
            h->advance(LAND_BATTLE_LOADING_MS);
        }
        EXPECT_FALSE(loadingScreenUp()) << "the new phase removed the loading screen";
        EXPECT_TRUE(hub->phaseChanged);
        EXPECT_FALSE(GlobalVars::gamePaused);
        EXPECT_TRUE(hub->weather->activated);
        if (s.phase == GamePhases::JOUST) {
            EXPECT_EQ(GlobalVars::currentMenu, hub->joustMenu) << "the joust screen is a menu of its own";
        }
        h->advance(100);
    }
    // The last step went back to the map. Unlike the map, the other phases' screens are not held
    // after they end.
    EXPECT_EQ(hub->landBattle, nullptr);
    EXPECT_EQ(hub->captainBattle, nullptr);
    EXPECT_EQ(hub->joustMenu, nullptr);
    EXPECT_EQ(hub->cliffDivingMenu, nullptr);

    // A survival round won: the gateway menu shows the round card.
    hub->endCurrentPhase(GamePhases::SURVIVAL_PHASE);
    // Both waits in one go, 100 + 300 = 400 ms; the gateway menu then has up to 200 ms more to
    // take over, and the hub is torn down.
    h->advance(GamePortal::PHASE_RELAY_MS + WorldMenu::PHASE_CREATION_DELAY_MS);
    EXPECT_FALSE(loadingScreenUp());
    EXPECT_GE(until([] { return GlobalVars::currentMenuName == MenuName::GATEWAY_MENU; }, 200), 0);
    EXPECT_TRUE(hub->tornDown());
}

TEST_F(WorldMenuPlay, AQuickBattleNeverBuildsTheMap) {
    startGame(GameModes::QUICK_BATTLE);
    bool mapSeen = false;
    const double took = until(
        [&] {
            // Noted at every check and never cleared, so a map that came and went before the
            // battle opened would still be caught.
            mapSeen = mapSeen || hub->sailingWorld != nullptr;
            return hub->landBattle != nullptr;
        },
        3000);
    ASSERT_GE(took, 0) << "the land battle opens";
    EXPECT_FALSE(mapSeen);
    EXPECT_EQ(hub->gamePhase, GamePhases::LAND_BATTLE);
    EXPECT_TRUE(hub->landBattle->onStage());
    h->advance(LAND_BATTLE_LOADING_MS);
    EXPECT_FALSE(loadingScreenUp()) << "once both armies stand";
    EXPECT_EQ(hub->sailingWorld, nullptr);
}

TEST_F(WorldMenuPlay, ASurvivalRunGoesToTheRoundCardFirst) {
    startGame(GameModes::SURVIVAL);
    bool mapSeen = false;
    EXPECT_GE(until(
                  [&] {
                      // A land battle counts here too: neither scene may appear before the round
                      // card.
                      mapSeen = mapSeen || hub->sailingWorld != nullptr || hub->landBattle != nullptr;
                      return GlobalVars::currentMenuName == MenuName::GATEWAY_MENU;
                  },
                  3000),
              0);
    EXPECT_FALSE(mapSeen);
    // In the campaign test this flag is false once the day has begun; here it must still be set
    // when the gateway menu comes up.
    EXPECT_TRUE(tomeOfTime::forceNewDay) << "no day starts in survival";
}

} // namespace
