#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <string>

#include "com/game/GlobalVars.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/GameModes.h"
#include "com/game/misc/GamePhases.h"
#include "com/game/panels/AdventurePanel.h"
#include "com/game/panels/EventsPanel.h"
#include "com/game/panels/OverlayPanel.h"
#include "com/game/panels/ParleyPanel.h"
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

// The conductor of an unattended game: the crystal ball's notices close by
// themselves, and the end of the game is noted instead of leaving the menu.
class UnattendedConductor : public testsupport::UnattendedMenu {
public:
    void addPopupText(const std::string& text, int kind = 1, int yOffset = 14,
                      bool permanent = false) override {
        (void)kind;
        (void)yOffset;
        (void)permanent;
        if (text.rfind("MISSION ", 0) == 0) endings.push_back(text);
    }
    std::vector<std::string> endings;
};

class JudgedGame : public GameDataObject {
public:
    void continueDestroyAllEnemiesComplete() override { ++epilogues; }
    int epilogues = 0;
};

// The player's leader keeps to his lands: he ends every turn at once, lets
// every parley go to the automatic battle, declines the invitation and closes
// every card.
void playerPolicy(GameDataObject& game, OverlayPanel& panels) {
    if (panels.eventsPanel) panels.eventsPanel->endEventsPanel();
    if (panels.adventurePanel) panels.hideAdventurePanel();
    if (panels.parleyPanel) {
        panels.parleyPanel->removeFromParent(true);
        panels.parleyPanel = nullptr;
        game.parleyInProgress = false;
        GlobalVars::gamePaused = false;
        game.doAutoBattle();
    }
    if (game.actingIsPlayer() && game.playerTurn && !game.roundHasEnded && !game.questIsOver) {
        game.playerActed = true;
        game.endCurrentRound();
    }
}

} // namespace

// A destroy-all conquest of eight leaders on the real map, the player's
// leader among them under a passive policy, played on a fixed seed until the
// goal test ends it, and judged.
TEST(ConquestToTheEnd, eightLeadersPlayUntilTheGameIsJudged) {
    testsupport::GameHarness harness;
    GlobalVars::resetForNewRun();
    tomeOfTime::resetForNewRun();
    tomeOfKnowledge::setupTome();
    RandomStreams::seed(777);
    GlobalVars::turnSpeed = 1;
    GlobalVars::voiceOn = false;

    auto saved = testsupport::WorldBuilder::conquestProgress();
    saved->autoBattleSetting = 3; // the war council leaves every battle to the automatic battle
    auto menu = std::make_shared<UnattendedConductor>();
    auto map = std::make_shared<SailingWorld>();
    auto panels = std::make_shared<OverlayPanel>();
    testsupport::WorldBuilder::seat(menu, map, panels);
    menu->gamePhase = GamePhases::SAIL; // the map's panels
    panels->setupPanels();
    testsupport::useFramelessLeaders(*panels); // battles left to the dice run long

    auto game = std::make_shared<JudgedGame>();
    GlobalVars::gameDataObject = game;
    game->destroyAllEnemies = true;
    game->monstersExist = false; // no monster to meet in a land battle nobody plays
    game->currentQuestObject = tomeOfQuests::getQuestObject(0, 0);
    testsupport::WorldBuilder(*game, *map).realm({.playerArmed = false});
    tomeOfTime::beginNewDay();

    game->beginFirstRound();
    const int lastDay = 400;
    const double limitMs = lastDay * 8 * 10000.0; // a stalled game ends the run too
    while (!game->questIsOver && game->currentDay <= lastDay && harness.app().now() < limitMs) {
        harness.advance(50);
        playerPolicy(*game, *panels);
    }
    harness.advance(2000);

    int alive = 0;
    for (const auto& l : game->captainsArray)
        alive += l->isAlive ? 1 : 0;
    ASSERT_TRUE(game->questIsOver) << "no end by day " << game->currentDay << " at " << harness.app().now()
                                   << " ms, " << alive << " leaders alive; phase " << menu->gamePhase
                                   << ", slot " << game->currentRound << ", acting "
                                   << (game->currentCaptainObject ? game->currentCaptainObject->characterNum
                                                                  : 0)
                                   << ", battle " << game->battleInProgress << ", parley "
                                   << game->parleyInProgress << ", ended " << game->roundHasEnded
                                   << ", playerTurn " << game->playerTurn << ", paused "
                                   << GlobalVars::gamePaused << ", pending " << game->handOffs.pending()
                                   << ", monster battle " << game->landMonsterBattle;
    ASSERT_EQ(menu->endings.size(), 1u) << "the game ends once";
    // Whichever rule ended it (the goal test, or the card of the fallen home),
    // the goal test now gives the same verdict.
    bool enemyAlive = false;
    for (const auto& l : game->captainsArray)
        if (l != game->myCaptainObject && l->isAlive && game->myCaptainObject->checkEnemies(l->characterNum))
            enemyAlive = true;
    const bool won = game->myCaptainObject->isAlive && !enemyAlive;
    const auto [message, success] = game->checkQuestComplete();
    EXPECT_FALSE(message.empty());
    EXPECT_EQ(success, won);
    EXPECT_EQ(menu->endings[0].rfind(won ? "MISSION COMPLETE :  " : "MISSION FAIL :  ", 0), 0u)
        << menu->endings[0];
    EXPECT_EQ(game->myFinalRank == 1, won);
    EXPECT_TRUE(saved->gameComplete);
    EXPECT_EQ(game->epilogues, 1);
    std::cerr << "ended on day " << game->currentDay << ": " << menu->endings[0] << ", final rank "
              << game->myFinalRank << "\n";

    game->handOffs.cancelAll();
    GlobalVars::resetForNewRun();
    tomeOfTime::resetForNewRun();
}
