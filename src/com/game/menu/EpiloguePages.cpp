/*
 * Works out one page of the closing book from the facts alone: picture, words, text position and
 * button. An unfinished game gets the leader's introduction; otherwise wonGame chooses between the
 * winning and losing texts and lastPage decides which button closes the page. Nothing is kept
 * between calls, so pages can be asked for in any order.
 */
#include "com/game/menu/EpiloguePages.h"

#include "com/game/misc/GameModes.h"
#include "com/game/tomes/tomeOfKnowledge.h"

#include <algorithm>

bool EpiloguePages::wonGame(const EpilogueFacts& facts) {
    // A completed campaign is won whatever its rank; in the other cases only rank 1 wins, so the
    // default of -1 counts as lost.
    if (facts.gameMode == GameModes::CAMPAIGN && facts.campaignComplete) return true;
    return facts.myFinalRank == 1;
}

int EpiloguePages::lastPage(const EpilogueFacts& facts) {
    if (facts.gameMode == GameModes::CONQUER_THE_REALM) return wonGame(facts) ? 0 : 1;
    return CAMPAIGN_PAGES - 1;
}

std::string EpiloguePages::lostHeading(const EpilogueFacts& facts) {
    const std::string faction = "The " + facts.characterTitle;
    // Tested before the council flag, so a record with both set reads as conquered and shows no
    // place.
    if (facts.destroyAllEnemies) return faction + " were conquered.";
    if (facts.pirateCouncilReached) {
        // Places count from 1; the list of ordinals from 0. A place outside
        // the list reads as the nearest one it holds.
        const auto& ranks = tomeOfKnowledge::ranksArray;
        // An empty list would give -1 here; max lifts it to 0, since clamp needs an upper bound
        // not below its lower one.
        const int last = std::max(0, static_cast<int>(ranks.size()) - 1);
        const int index = std::clamp(facts.myFinalRank - 1, 0, last);
        return faction + " finished in " + tomeOfKnowledge::wordAt(ranks, index) + " place.";
    }
    return faction + " did not survive to reach the War Council.";
}

EpiloguePage EpiloguePages::page(const EpilogueFacts& facts, int p) {
    EpiloguePage out;
    if (!facts.gameComplete) {
        out.artFrame = facts.leaderNum;
        out.textFrame = 1;
        out.heading = facts.characterName + " and the " + facts.characterTitle;
        out.body = tomeOfKnowledge::getCaptainDescription(facts.leaderNum);
        out.textX = 22;
        out.textY = 440;
        out.buttonName = "buttonReady";
        out.buttonLabel = "Continue";
        out.lastPage = true;
        return out;
    }
    const bool campaign = facts.gameMode == GameModes::CAMPAIGN;
    const bool won = wonGame(facts);
    // A page number past the end still counts as last and so gets a closing button.
    out.lastPage = p >= lastPage(facts);
    out.textX = 26;
    out.textY = 586;
    if (campaign && won) {
        // Pages 0 to 8 of the campaign's book take picture frames 11 to 19.
        out.artFrame = 11 + p;
        out.textFrame = 2;
        if (p == 0) out.heading = CAMPAIGN_HEADING;
        out.body = tomeOfKnowledge::getEndGameWinText(p);
    } else if (won) {
        // Leader 10 has a closing picture of his own; the others share frame 23.
        out.artFrame = facts.leaderNum == 10 ? 24 : 23;
        out.textFrame = 3;
        if (p == 0) out.heading = facts.characterName + "'s Epilogue ";
        out.body = tomeOfKnowledge::getConquerTheRealmWinBio(facts.leaderNum);
        out.textX = 500;
        out.textY = 24;
    } else {
        out.artFrame = 21 + std::min(p, 1);
        out.textFrame = 2;
        if (p == 0) {
            out.heading = lostHeading(facts);
            out.body = facts.characterName + LOST_EXILE_TEXT;
        } else {
            out.body = LOST_TRY_AGAIN_BEFORE + facts.characterTitle + LOST_TRY_AGAIN_AFTER;
        }
    }
    // A won conquest has 0 as its last page, so its single page skips "Next" and shows "Done" at
    // once.
    if (!out.lastPage) {
        out.buttonName = "buttonReady";
        out.buttonLabel = "Next";
    } else if (campaign) {
        out.buttonName = "buttonThankyou";
        out.buttonLabel = "Thank You";
    } else {
        out.buttonName = "buttonReady";
        out.buttonLabel = "Done";
    }
    return out;
}
