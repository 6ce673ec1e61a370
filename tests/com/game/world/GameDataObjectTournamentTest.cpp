/*
 * Drives the tournament setup with scripted random draws and checks who enters, how often the
 * leaders are asked and how the prizes follow. setupTournamentObject asks the leaders in the order
 * 1, 2, 3, 4, 7, 8, 9, 10, one draw each. While fewer than four have accepted, it asks the rest
 * again, for at most 200 passes. The scripts depend on this order and count, so a change in how
 * draws are used shifts the answers.
 */
#include <gtest/gtest.h>

#include <vector>

#include "com/game/tomes/tomeOfSpecialEvents.h"
#include "com/game/world/CampaignFixture.h"
#include "com/game/world/TournamentRecord.h"

namespace {

constexpr double YES = 0.05; // accepts at 0.75 and at 0.1
constexpr double NO = 0.95;

class TournamentSetupTest : public CampaignFixture {
protected:
    // The record keeps all eight leaders, whether they come or not; this picks out the numbers of
    // those who accepted.
    std::vector<int> accepting() const {
        std::vector<int> n;
        for (const auto& c : game->tournamentObject->captains)
            if (c->tournamentAccepted) n.push_back(c->characterNum);
        return n;
    }
};

TEST_F(TournamentSetupTest, EightFreshEntrantsInOrderWithTheStartValues) {
    game->myCaptainNum = 1;
    // Four acceptances are enough to avoid a second round of asking.
    script({YES, YES, YES, YES, NO, NO, NO, NO});
    game->setupTournamentObject();
    const TournamentRecord& t = *game->tournamentObject;
    std::vector<int> numbers;
    for (const auto& c : t.captains)
        numbers.push_back(c->characterNum);
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 4, 7, 8, 9, 10}));
    EXPECT_EQ(t.arenaPhase, 0);
    EXPECT_FALSE(t.tournamentInProgress);
    EXPECT_FALSE(t.competingFor.has_value());
    EXPECT_EQ(t.goldEntryCost, 250);
    EXPECT_TRUE(t.landPrizePool.empty());
    EXPECT_TRUE(t.landPrizePoolNames.empty());
    EXPECT_FALSE(t.lastEventVictory);
    EXPECT_EQ(t.lastEventPoints, -1);
    EXPECT_EQ(t.lastEventEnemyPoints, -1);
    EXPECT_EQ(t.tournamentWinner, "Winner!");
    EXPECT_EQ(t.tournamentRunnerUp, "Runner Up!");
    EXPECT_EQ(t.finalRank, 0);
    EXPECT_FALSE(t.antaresHere);
}

TEST_F(TournamentSetupTest, PrizesFollowTheEntrantCount) {
    struct Case {
        std::vector<double> draws; // 1, 2, 3, 4, 7, 8, 9, then 10
        int entrants;
        int pool;
        int first;
        int second;
    };
    // The pool is 250 per entrant, the first prize 66 percent of it and the second half of the
    // first. With 5 entrants that is 1250, 825 and 412.5, rounded up to 413.
    const std::vector<Case> cases{
        {{YES, YES, YES, YES, NO, NO, NO, NO}, 4, 1000, 660, 330},
        {{YES, YES, YES, YES, YES, NO, NO, NO}, 5, 1250, 825, 413},
        {{YES, YES, YES, YES, YES, YES, NO, NO}, 6, 1500, 990, 495},
        {{YES, YES, YES, YES, YES, YES, YES, YES}, 8, 2000, 1320, 660},
    };
    game->myCaptainNum = 1;
    for (const auto& c : cases) {
        auto source = script({});
        for (double d : c.draws)
            source->push(d);
        game->setupTournamentObject();
        const TournamentRecord& t = *game->tournamentObject;
        EXPECT_EQ(t.totalCaptains, c.entrants);
        EXPECT_EQ(static_cast<int>(accepting().size()), c.entrants);
        EXPECT_EQ(t.goldPrizePool, c.pool);
        EXPECT_EQ(t.goldFirstPrize, c.first);
        EXPECT_EQ(t.goldSecondPrize, c.second);
        // No draw is left over or missing: with four or more entrants, one round of eight draws is
        // all that is used.
        EXPECT_EQ(source->remaining(), 0u);
    }
}

TEST_F(TournamentSetupTest, ThePlayerAlwaysEntersAndFewEntrantsAreAskedAgainPassByPass) {
    game->myCaptainNum = 8;
    // First round: only leader 2 and the player (his own draw says no). One
    // more pass: 1, 3, 4, 7, 9 and 10 all accept, so the count ends above 4.
    script({NO, YES, NO, NO, NO, NO, NO, NO, YES, YES, YES, YES, YES, YES});
    game->setupTournamentObject();
    EXPECT_EQ(accepting(), (std::vector<int>{1, 2, 3, 4, 7, 8, 9, 10}));
    EXPECT_EQ(game->tournamentObject->totalCaptains, 8);
    EXPECT_TRUE(game->tournamentObject->antaresHere);
}

TEST_F(TournamentSetupTest, TwoHundredFailedPassesLeaveThePlayerAlone) {
    game->myCaptainNum = 3;
    auto source = script({});
    // Eight draws for the first round and seven in each pass, where the player is no longer asked:
    // 1408 in all.
    for (int i = 0; i < 8 + 200 * 7; ++i)
        source->push(NO);
    game->setupTournamentObject();
    EXPECT_EQ(accepting(), std::vector<int>{3});
    EXPECT_EQ(game->tournamentObject->totalCaptains, 1);
    EXPECT_EQ(source->remaining(), 0u) << "each of the 200 passes asks all seven others";
}

TEST_F(TournamentSetupTest, LeaderTenComesSeldomUnlessThePlayerIsHim) {
    // A draw of 0.2 is a yes for the others and a no for leader 10.
    game->myCaptainNum = 1;
    script({0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2});
    game->setupTournamentObject();
    EXPECT_EQ(accepting(), (std::vector<int>{1, 2, 3, 4, 7, 8, 9}));
    EXPECT_FALSE(game->tournamentObject->antaresHere);

    game->myCaptainNum = 10;
    // Leader 10 uses up no draw when he is the player, unlike the player's leader 8 above, so
    // seven draws are enough. With three acceptances he makes the fourth entrant.
    auto source = script({YES, YES, YES, NO, NO, NO, NO}); // no draw for the player's leader 10
    game->setupTournamentObject();
    EXPECT_EQ(accepting(), (std::vector<int>{1, 2, 3, 10}));
    EXPECT_TRUE(game->tournamentObject->antaresHere);
    EXPECT_EQ(source->remaining(), 0u);
}

TEST_F(TournamentSetupTest, UnderChivalryEveryoneAccepts) {
    game->myCaptainNum = 2;
    game->specialEventObject = std::make_shared<SpecialEventRecord>();
    game->specialEventObject->eventNumber = tomeOfSpecialEvents::SPECIAL_EVENT_CHIVALRY;
    // Refusals all round would leave the player alone, so the eight entrants can only come from
    // the event. The pool is then 8 times 250.
    script({NO, NO, NO, NO, NO, NO, NO, NO});
    game->setupTournamentObject();
    EXPECT_EQ(game->tournamentObject->totalCaptains, 8);
    EXPECT_TRUE(game->tournamentObject->antaresHere);
    EXPECT_EQ(game->tournamentObject->goldPrizePool, 2000);
}

} // namespace
