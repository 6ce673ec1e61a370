// The tournament's arithmetic: bookings by event kind, the standings and
// their ties, the opponent draw and the land prizes.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "com/game/tomes/CharacterTypes.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/TournamentRecord.h"
#include "com/game/world/TournamentScoring.h"
#include "com/twsTools/utils/RandomStreams.h"
#include "com/twsTools/utils/ScriptedRandomSource.h"

namespace {

// Leaders 5 and 6 are absent, so a leader's number is not its place in the record: leader 7 sits
// at index 4 and leader 10 at index 7.
constexpr std::array<int, 8> LEADERS{1, 2, 3, 4, 7, 8, 9, 10};

// Eight entrants named after their number; those in `declined` stay away.
TournamentRecord makeRecord(const std::set<int>& declined = {}) {
    TournamentRecord t;
    for (int n : LEADERS) {
        auto e = std::make_shared<SailorObject>(n, CharacterTypes::CAPTAIN);
        e->characterName = "Lord " + std::to_string(n);
        e->tournamentAccepted = !declined.count(n);
        t.captains.push_back(e);
    }
    return t;
}

std::vector<int> points(const TournamentRecord& t) {
    std::vector<int> p;
    for (const auto& e : t.captains)
        p.push_back(e->tournamentPoints);
    return p;
}

// Aims at the middle of the value's share when 0 to 1 is cut into nine equal parts: 5 gives 4.5 /
// 9 = 0.5. Rounding then cannot tip the draw into a neighbouring value.
double drawFor(int value) { // randomBetween(1, 9) gives value
    return (value - 0.5) / 9;
}

} // namespace

TEST(TournamentScoring, EachEventBooksThePlayerTheOpponentAndADrawForEveryOtherAcceptedEntrant) {
    struct Case {
        std::string event;
        // An opponentPoints of -1 means no opponent was reported, so entrant 3 gets a draw like
        // the others. 0 is a real score and must be booked as it stands.
        int score, opponentPoints;
        std::vector<int> expected; // leaders 1, 2, 3, 4, 7, 8, 9, 10
    };
    // The player leads 2, the opponent is 3, leader 8 declined; every draw gives 5.
    const std::vector<Case> cases{
        {"a cliff dive reports no opponent", 7, -1, {5, 7, 5, 5, 5, 0, 5, 5}},
        {"a joust books the opponent's points", 4, 6, {5, 4, 6, 5, 5, 0, 5, 5}},
        {"a won bout", 9, 3, {5, 9, 3, 5, 5, 0, 5, 5}},
        {"a lost bout", 3, 9, {5, 3, 9, 5, 5, 0, 5, 5}},
        {"a joust without a hit books 0, both sides", 0, 0, {5, 0, 0, 5, 5, 0, 5, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        // A new record for each case, so points booked by one event cannot show up in the next.
        TournamentRecord t = makeRecord({8});
        auto draws = std::make_shared<ScriptedRandomSource>();
        // One value for each of the eight entrants is enough for any case. The cliff dive books
        // the most draws, six: everyone but the player and the declined leader 8.
        for (int i = 0; i < 8; ++i)
            draws->push(drawFor(5));
        RandomStreams::Override scripted(draws);
        TournamentScoring::bookEvent(t, 2, 3, c.score, c.opponentPoints);
        EXPECT_EQ(points(t), c.expected);
    }
}

TEST(TournamentScoring, StandingsRankAcceptedEntrantsHighestFirstAndTiesKeepTheRecordsOrder) {
    TournamentRecord t = makeRecord({4, 9});
    // Leaders 4 and 9 declined and hold 99, so they would head the table if they were counted.
    // Leaders 2 and 7 tie on 8, and leaders 1 and 10 on 3.
    const std::array<int, 8> given{3, 8, 5, 99, 8, 1, 99, 3};
    for (std::size_t i = 0; i < 8; ++i)
        t.captains[i]->tournamentPoints = given[i];
    const auto rows = TournamentScoring::rank(t, false);
    std::vector<int> order;
    for (const auto& r : rows)
        order.push_back(r.cNum);
    EXPECT_EQ(order, (std::vector<int>{2, 7, 3, 1, 10, 8})) << "declined entrants are left out";
    EXPECT_EQ(t.tournamentWinner, "Lord 2") << "the tie of 8 goes to the earlier entrant";
    EXPECT_EQ(t.tournamentRunnerUp, "Lord 7");

    // Passing true sets the accepted entrants back to 0 before ranking, while false above ranked
    // the points as they stood.
    const auto fresh = TournamentScoring::rank(t, true);
    EXPECT_EQ(fresh.front().cNum, 1) << "all on 0 at the intro: the record's order";
    EXPECT_EQ(t.captains[1]->tournamentPoints, 0);
    EXPECT_EQ(t.captains[3]->tournamentPoints, 99) << "a declined entrant's record is left alone";
}

TEST(TournamentScoring, TheOpponentIsAnotherAcceptedEntrantAndFiveHundredMissesFallBackToTheFirst) {
    // Leaders 1, 2 and 10 remain. drawOpponent takes the player's leader number but returns an
    // index into captains, so the two must not be mixed up.
    TournamentRecord t = makeRecord({3, 4, 7, 8, 9});
    auto draws = std::make_shared<ScriptedRandomSource>();
    // Each value picks among all eight entrants, declined ones included: 0.3 * 8 = 2.4 is index 2,
    // leader 3, who is away, so another draw follows.
    draws->push({0.01, 0.3, 0.4, 0.99}); // leaders 1 (the player), 3 (away), 4 (away), 10
    {
        RandomStreams::Override scripted(draws);
        EXPECT_EQ(TournamentScoring::drawOpponent(t, 1), 7) << "the entrant of leader 10";
    }
    for (int i = 0; i < TournamentScoring::OPPONENT_DRAWS; ++i)
        draws->push(0.01); // the player, every time
    {
        RandomStreams::Override scripted(draws);
        EXPECT_EQ(TournamentScoring::drawOpponent(t, 1), 1) << "leader 2, first in order after the player";
        EXPECT_EQ(draws->remaining(), 0u) << "no draw past the five hundredth";
    }
    // With the player as the sole accepted entrant no draw can change the answer, so no script is
    // installed here.
    EXPECT_EQ(TournamentScoring::drawOpponent(makeRecord({2, 3, 4, 7, 8, 9, 10}), 1), -1) << "nobody to meet";
}

TEST(TournamentScoring, LandPrizesAreThreeDistinctProvincesAndDeedsBookHalfRoundedUpOnFailure) {
    auto draws = std::make_shared<ScriptedRandomSource>();
    draws->push({0.5, 0.5, 0.1, 0.1, 0.9}); // runner-up 2 of 5; the winner's 2 again, 0, 0 again, 4
    {
        RandomStreams::Override scripted(draws);
        // The runner-up's province comes first, then the winner's two. With five provinces 0.5
        // gives 2, 0.1 gives 0 and 0.9 gives 4; a province already taken is drawn again.
        EXPECT_EQ(TournamentScoring::drawLandPrizes(5), (std::vector<int>{2, 0, 4}));
    }
    // Two provinces cannot yield three distinct prizes, so the result is empty and the redrawing
    // never starts on a hopeless search.
    EXPECT_TRUE(TournamentScoring::drawLandPrizes(2).empty());
    // Each row is score, points when won, points when lost. The scores are odd so that the
    // rounding shows: half of 5 is 2.5, booked as 3.
    const std::vector<std::array<int, 3>> deeds{{3, 3, 2}, {5, 5, 3}, {7, 7, 4}, {9, 9, 5}};
    for (const auto& [score, won, lost] : deeds) {
        EXPECT_EQ(TournamentScoring::deedPoints(score, true), won);
        EXPECT_EQ(TournamentScoring::deedPoints(score, false), lost);
    }
}
