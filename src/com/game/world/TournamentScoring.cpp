/*
 * Keeps a tournament's score on the entrants of the record it is given. Points gather there
 * through bookEvent, and rank copies them into sorted rows and writes the leading names back to
 * the record. The functions that walk the entrants pass over null ones and those who have not
 * accepted. Nothing is remembered here between calls.
 */
#include "com/game/world/TournamentScoring.h"

#include <algorithm>

#include "com/game/world/SailorObject.h"
#include "com/game/world/TournamentRecord.h"
#include "com/twsTools/utils/snippets.h"

namespace TournamentScoring {

void bookEvent(TournamentRecord& record, int playerNum, int opponentNum, int score, int opponentPoints) {
    for (const auto& entrant : record.captains) {
        if (!entrant || !entrant->tournamentAccepted) continue;
        // The player is tested first, so if both numbers are the same that entrant gains score
        // alone.
        if (entrant->characterNum == playerNum)
            entrant->tournamentPoints += score;
        else if (entrant->characterNum == opponentNum && opponentPoints >= 0)
            entrant->tournamentPoints += opponentPoints;
        else
            entrant->tournamentPoints += snippets::randomBetween(RANDOM_POINTS_MIN, RANDOM_POINTS_MAX);
    }
}

std::vector<TournamentRankRow> rank(TournamentRecord& record, bool freshStart) {
    std::vector<TournamentRankRow> rows;
    for (const auto& entrant : record.captains) {
        if (!entrant || !entrant->tournamentAccepted) continue;
        // Reset before the row copies the points, so a fresh ranking shows zeros and the stable
        // sort leaves it in record order.
        if (freshStart) entrant->tournamentPoints = 0;
        rows.push_back({entrant->tournamentPoints, entrant->characterNum, entrant->characterName,
                        entrant->characterTitle});
    }
    std::stable_sort(rows.begin(), rows.end(), [](const TournamentRankRow& a, const TournamentRankRow& b) {
        return a.tournamentPoints > b.tournamentPoints;
    });
    // With no rows the record keeps its earlier names; with a single row only the runner-up stays
    // as it was.
    if (!rows.empty()) record.tournamentWinner = rows[0].characterName;
    if (rows.size() > 1) record.tournamentRunnerUp = rows[1].characterName;
    return rows;
}

int drawOpponent(const TournamentRecord& record, int playerNum) {
    const auto fits = [&](int i) {
        const auto& e = record.captains[std::size_t(i)];
        return e && e->tournamentAccepted && e->characterNum != playerNum;
    };
    const int count = int(record.captains.size());
    if (count == 0) return -1;
    // The limit lets the loop end when nobody fits; the scan below then settles whether there is
    // anyone.
    for (int tries = 0; tries < OPPONENT_DRAWS; ++tries) {
        const int i = snippets::randomBetween(0, count - 1);
        if (fits(i)) return i;
    }
    for (int i = 0; i < count; ++i)
        if (fits(i)) return i;
    return -1;
}

std::vector<int> drawLandPrizes(int poolSize) {
    if (poolSize < 3) return {};
    std::vector<int> picks{snippets::randomBetween(0, poolSize - 1)};
    // This can end only because at least three indexes exist; a pool of 3 gives 0, 1 and 2 in some
    // order.
    while (picks.size() < 3) {
        const int i = snippets::randomBetween(0, poolSize - 1);
        if (std::find(picks.begin(), picks.end(), i) == picks.end()) picks.push_back(i);
    }
    return picks;
}

int deedPoints(int score, bool success) {
    // Adding 1 before the integer division rounds a half up: 7 gives 4, while 6 gives 3.
    return success ? score : (score + 1) / 2;
}

} // namespace TournamentScoring
