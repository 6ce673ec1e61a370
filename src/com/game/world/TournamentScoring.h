#pragma once

#include <string>
#include <vector>

struct TournamentRecord;

// One row of the tournament's standings.
struct TournamentRankRow {
    int tournamentPoints = 0;
    int cNum = 0;
    std::string characterName;
    std::string characterTitle;
};

// The tournament's arithmetic over its record, apart from any screen: who
// gains what after an event, the standings, the opponent and the land prizes.
namespace TournamentScoring {

inline constexpr int RANDOM_POINTS_MIN = 1, RANDOM_POINTS_MAX = 9;
inline constexpr int OPPONENT_DRAWS = 500;

// Books one event: the player's entrant gains `score`; the opponent gains
// `opponentPoints` when the event reported any (0 or more), otherwise a
// draw of 1 to 9 like every other accepted entrant. Declined entrants gain nothing.
void bookEvent(TournamentRecord& record, int playerNum, int opponentNum, int score, int opponentPoints);

// One row per accepted entrant, highest points first; equal points keep the
// record's order. With `freshStart` every accepted entrant's points go back
// to 0 first. The first two rows' names become the winner and the runner-up.
std::vector<TournamentRankRow> rank(TournamentRecord& record, bool freshStart);

// The index of an accepted entrant other than the player, drawn among all
// eight; after 500 misses the first such entrant in record order; -1 when there is none.
int drawOpponent(const TournamentRecord& record, int playerNum);

// Indexes into the land pool: the runner-up's, then the winner's two, all
// distinct. Empty when the pool holds fewer than three.
std::vector<int> drawLandPrizes(int poolSize);

// The noble deed's booked points: the full score on success, half rounded up otherwise.
int deedPoints(int score, bool success);

} // namespace TournamentScoring
