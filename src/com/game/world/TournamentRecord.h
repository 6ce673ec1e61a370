#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

class SailorObject;

// The tournament of the running game, shared by the tournament screen and
// its events: the eight entrants and who came, the stake and the prizes, the
// stage counter and the points of the last event.
struct TournamentRecord {
    // One fresh leader record for each of 1, 2, 3, 4, 7, 8, 9 and 10, in that
    // order, whether or not that leader plays in this game.
    std::vector<std::shared_ptr<SailorObject>> captains;
    int totalCaptains = 0; // entrants who accepted
    bool antaresHere = false;
    int arenaPhase = 0; // the screen's stage, raised each time it opens
    bool tournamentInProgress = false;
    std::optional<int> competingFor; // 2 gold, 3 land, 4 fame; none until the player chooses
    int goldEntryCost = 250;
    int goldPrizePool = 0;
    int goldFirstPrize = 0;
    int goldSecondPrize = 0;
    std::vector<int> landPrizePool; // unowned, unimproved provinces, filled by the screen
    std::vector<std::string> landPrizePoolNames;
    bool lastEventVictory = false;
    int lastEventPoints = -1;
    int lastEventEnemyPoints = -1; // -1 when the last event had no opponent
    // An event's result waits to be booked by the next stage's build; kept
    // apart from the points so that an event of 0 points still books as 0.
    bool resultWaiting = false;
    std::string tournamentWinner = "Winner!";
    std::string tournamentRunnerUp = "Runner Up!";
    int finalRank = 0; // the player's place from 1, written at the last stage
};
