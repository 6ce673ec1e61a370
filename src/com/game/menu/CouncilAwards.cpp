/*
 * Ranks the leaders on one statistic at a time and words what the council says about it. Each
 * award takes the front row of a ranking and adds a Laurel to that leader, and the final placing
 * ranks on the Laurels themselves, so every award has to be given before rankFinal for its result
 * to count them. The text methods change nothing in the game.
 */
#include "com/game/menu/CouncilAwards.h"

#include "com/game/misc/DeviceWords.h"
#include "com/game/tomes/tomeOfKnowledge.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/SailorObject.h"

#include <algorithm>
#include <cctype>

int CouncilAwards::winnerOf(GameDataObject& game, int councilPhase) {
    // Phase 0 stands for no award and 8 lies past the table, so only 1 to 7 go on to the lookup;
    // the rest answer -1.
    if (councilPhase < 1 || councilPhase > AWARDS) return -1;
    const auto rows = game.rankLeadersOn(CATEGORIES[static_cast<std::size_t>(councilPhase)].key);
    return rows.empty() ? -1 : rows.front().cNum;
}

int CouncilAwards::giveAward(GameDataObject& game, int councilPhase) {
    const int winner = winnerOf(game, councilPhase);
    if (auto leader = game.getCaptain(winner)) leader->changeLaurels(1, false);
    return winner;
}

int CouncilAwards::rankFinal(GameDataObject& game) {
    const auto rows = game.rankLeadersOn(FINAL_KEY);
    if (rows.empty()) return -1;
    // The stored place counts from 1, hence the added one. An empty ranking has already returned
    // and leaves myFinalRank as it was.
    game.myFinalRank = game.getLeaderRank(game.myCaptainObject) + 1;
    return rows.front().cNum;
}

std::string CouncilAwards::ordinal(int place) {
    const auto& ranks = tomeOfKnowledge::ranksArray;
    if (ranks.empty()) return "";
    // With ten entries, place 1 reads index 0 and place 12 reads index 9. The empty check above is
    // needed because clamp requires an upper bound not below its lower one.
    const int index = std::clamp(place - 1, 0, static_cast<int>(ranks.size()) - 1);
    return tomeOfKnowledge::wordAt(ranks, index);
}

std::string CouncilAwards::finalPlaceLine(int place) {
    return "You finished in " + ordinal(place) + " place.";
}

std::string CouncilAwards::caption(int slide, int leaders) {
    switch (slide) {
    case 1: {
        std::string word = tomeOfKnowledge::wordAt(tomeOfKnowledge::numberWordsArray, leaders);
        // A count without a word is written in digits, which also guarantees a first character for
        // the capital below.
        if (word.empty()) word = std::to_string(leaders);
        word[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
        return word + " lords of the crusade sail for the isle where the War Council sits.";
    }
    case 2:
        return "Beneath the old tower they come ashore, banners high and grudges higher.";
    case 3:
        return "In the courtyard every deed of the long war is weighed against the others.";
    case 4:
        return "The sorcerer who keeps the council takes his seat, and the judgement begins.";
    default:
        return "";
    }
}

std::string CouncilAwards::greeting(int weeks) {
    return "Welcome, crusaders! After " + std::to_string(weeks) +
           " weeks of war the crusades are over. This council shall now determine who is the conqueror of "
           "the realm!";
}

std::string CouncilAwards::awardAnnouncement(int councilPhase) {
    // A phase outside 1 to 7 borrows the nearest award's label, where winnerOf would answer -1.
    const std::size_t at = static_cast<std::size_t>(std::clamp(councilPhase, 1, AWARDS));
    return DeviceWords::forPointer(std::string(councilPhase == 1 ? "The first " : "The next ") + "award" +
                                   " is for the:\n\n* " + CATEGORIES[at].label +
                                   "! *\n\n[ Tap anywhere to reveal ... ]");
}
