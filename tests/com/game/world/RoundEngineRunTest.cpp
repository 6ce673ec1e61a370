#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "com/game/world/RoundFixture.h"

namespace {

using namespace roundtest;

using RoundRun = roundtest::RoundFixture;

// Twenty days of eight leaders on the fast pace, then the game is dropped in
// the middle of a computer leader's turn.
TEST_F(RoundRun, everyLeaderActsOnceADayInTurnOrderAndNothingFiresOnceTheGameIsGone) {
    GlobalVars::turnSpeed = 1;
    addLeaders({2, 1, 3, 4, 7, 8, 9, 10});
    onPlayerTurn = [&] { log.add("playerTurn", game->myCaptainObject->characterNum); };
    game->beginFirstRound();
    while (game->currentDay <= 20)
        play(100);

    // Who acted, day by day, in the order they acted.
    std::map<int, std::vector<int>> actedByDay;
    int day = 1;
    for (const RoundStep& step : log.steps) {
        if (step.what == "newDay") day = step.value + 1;
        if (step.what == "playerTurn" || step.what == "doCPUBrain") actedByDay[day].push_back(step.value);
    }
    EXPECT_EQ(log.only("newDay").size(), 20u);
    const std::vector<int> order{2, 1, 3, 4, 7, 8, 9, 10};
    for (int d = 1; d <= 20; ++d)
        EXPECT_EQ(actedByDay[d], order) << "day " << d;

    // The 21st day is under way: drop the game in a computer leader's turn.
    while (game->currentCaptainObject != leaderAt(3))
        play(1);
    ASSERT_GT(game->handOffs.pending(), 0u);
    const std::size_t steps = log.steps.size();
    game.reset();
    GlobalVars::gameDataObject.reset();
    play(30000);
    EXPECT_EQ(log.steps.size(), steps);
}

} // namespace
