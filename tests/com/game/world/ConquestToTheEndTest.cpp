#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <memory>

#include "com/game/GlobalVars.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/GameModes.h"
#include "com/game/misc/GamePhases.h"
#include "com/game/panels/EventsPanel.h"
#include "com/game/panels/OverlayPanel.h"
#include "com/game/seaItems/Island.h"
#include "com/game/seaPhases/SailingWorld.h"
#include "com/game/tomes/QuestObject.h"
#include "com/game/tomes/tomeOfKnowledge.h"
#include "com/game/tomes/tomeOfOceans.h"
#include "com/game/tomes/tomeOfQuests.h"
#include "com/game/tomes/tomeOfTime.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SaveGameObject.h"
#include "com/game/world/SeaObject.h"
#include "com/twsTools/utils/RandomStreams.h"
#include "support/FramelessLeaders.h"
#include "support/GameHarness.h"
#include "support/UnattendedMenu.h"
#include "support/WorldBuilder.h"

namespace {

// The game's battles as they are applied.
class BattlingGame : public GameDataObject {
public:
    void doBattleOver(const std::shared_ptr<SailorObject>& winner,
                      const std::shared_ptr<SailorObject>& loser) override {
        ++battles;
        if (battleResultObj) {
            // Every side's dead are within what it brought.
            for (const BattleSideRecord* side :
                 {&battleResultObj->currentCaptainObject, &battleResultObj->enemyCaptainObject}) {
                const int dead = side->deadTroopsLight + side->deadTroopsRanged + side->deadTroopsHeavy +
                                 side->deadTroopsCavalry + side->deadTroopsColossus;
                if (dead > side->startingTroopsTotal) ++overCounted;
            }
        }
        if (winner && winner->isPlayer) ++wonByPlayer;
        if (loser && loser->isPlayer) ++lostByPlayer;
        GameDataObject::doBattleOver(winner, loser);
    }
    int battles = 0;
    int overCounted = 0;
    int wonByPlayer = 0;
    int lostByPlayer = 0;
};

} // namespace

// Eight leaders play a destroy-all conquest on the real map, on a fixed seed,
// until it is decided. The player's leader holds his home and ends every turn
// at once; every battle is left to the dice, and every card is closed as it
// shows.
TEST(ConquestToTheEnd, eightLeadersFightTheirBattlesUntilTheConquestIsDecided) {
    testsupport::GameHarness harness;
    harness.app().setFrameRate(100); // the frame clock keeps time with the timers, 10 ms a frame
    GlobalVars::resetForNewRun();
    tomeOfTime::resetForNewRun();
    tomeOfKnowledge::setupTome();
    RandomStreams::seed(20240612);
    GlobalVars::turnSpeed = 1;
    GlobalVars::voiceOn = false;

    auto saved = testsupport::WorldBuilder::conquestProgress();
    saved->autoBattleSetting = 3;
    saved->tournamentInviteSetting = 2; // nobody to answer the invitation
    auto conductor = std::make_shared<testsupport::UnattendedMenu>();
    auto map = std::make_shared<SailingWorld>();
    auto panels = std::make_shared<OverlayPanel>();
    testsupport::WorldBuilder::seat(conductor, map, panels);
    conductor->gamePhase = GamePhases::SAIL; // the map's panels
    panels->setupPanels();
    testsupport::useFramelessLeaders(*panels); // battles left to the dice run long

    auto game = std::make_shared<BattlingGame>();
    GlobalVars::gameDataObject = game;
    game->currentQuestObject = tomeOfQuests::getQuestObject(0, 0);
    game->monstersExist = false; // the player would meet the monster on the battlefield
    testsupport::WorldBuilder(*game, *map).realm();
    tomeOfTime::beginNewDay();

    int cards = 0;
    game->beginFirstRound();
    const double limitMs = 2000 * 8 * 10000.0; // two thousand days at a crawl of ten seconds a turn
    while (!game->questIsOver && harness.app().now() < limitMs) {
        harness.advance(10);
        if (panels->eventsPanel) {
            ++cards;
            panels->eventsPanel->endEventsPanel();
        }
        if (game->actingIsPlayer() && game->playerTurn && !game->roundHasEnded) {
            game->playerActed = true;
            game->endCurrentRound();
        }
    }

    ASSERT_TRUE(game->questIsOver) << "undecided on day " << game->currentDay;
    EXPECT_TRUE(saved->gameComplete) << "the conquest ends for the leader epilogue";
    const auto& player = game->myCaptainObject;
    const bool enemyStands =
        std::any_of(game->captainsArray.begin(), game->captainsArray.end(), [&](const auto& l) {
            return l != player && !l->eliminated && player->checkEnemies(l->characterNum);
        });
    EXPECT_TRUE(player->eliminated || !enemyStands) << "decided by a fall: the player's or his last enemy's";
    EXPECT_EQ(game->myFinalRank == 1, !player->eliminated);
    EXPECT_GT(game->battles, 20);
    EXPECT_EQ(game->overCounted, 0);
    int fallen = 0;
    for (const auto& l : game->captainsArray)
        fallen += l->eliminated;
    EXPECT_GT(fallen, 0);
    std::cerr << "decided on day " << game->currentDay << " after " << game->battles << " battles ("
              << game->wonByPlayer << " won and " << game->lostByPlayer << " lost by the player), " << cards
              << " cards, " << fallen << " leaders fallen, final rank " << game->myFinalRank << ", virtual "
              << harness.app().now() / 1000 << " s\n";

    game->handOffs.cancelAll();
    GlobalVars::resetForNewRun();
    tomeOfTime::resetForNewRun();
}
