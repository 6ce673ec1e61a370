// The introduction's and the epilogue's pages as the game record decides
// them, and the council's awards over small fixtures, without a screen.
#include "com/game/menu/EpiloguePages.h"
#include "com/game/menu/CouncilAwards.h"
#include "com/game/misc/GameModes.h"
#include "com/game/tomes/tomeOfKnowledge.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/SailorObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Fills in who the leader is and leaves the rest at its defaults. Facts in this state describe a
// game still to be played, so page 0 is the introduction; a test about an ending has to set
// gameComplete itself.
EpilogueFacts leader(int num = 2, const std::string& name = "Lionel", const std::string& title = "Kingdom") {
    EpilogueFacts f;
    f.leaderNum = num;
    f.characterName = name;
    f.characterTitle = title;
    return f;
}

class EpiloguePagesTest : public ::testing::Test {
protected:
    // The expectations below read their texts from the tome, so it is filled before the test body
    // runs.
    void SetUp() override { tomeOfKnowledge::setupTome(); }
};

TEST_F(EpiloguePagesTest, EachEndingHasItsPagesFramesHeadingsAndButtons) {
    // One row for each ending. artFrames is indexed by page number and so needs lastPage + 1
    // entries: the campaign ends on page 8 and lists nine frames, 11 to 19. A shorter list would
    // be read past its end.
    struct Ending {
        const char* name;
        EpilogueFacts facts;
        int lastPage;
        std::vector<int> artFrames;
        std::string firstHeading;
        std::string lastButton, lastLabel;
        int textFrame;
    };
    // No final rank is set here: a completed campaign gets its pages without one.
    EpilogueFacts campaign = leader();
    campaign.gameComplete = true;
    campaign.gameMode = GameModes::CAMPAIGN;
    campaign.campaignComplete = true;
    EpilogueFacts won = leader(10, "Antares", "Death Imperium");
    won.gameComplete = true;
    won.gameMode = GameModes::CONQUER_THE_REALM;
    won.myFinalRank = 1;
    // The number alone changes, which moves the art from frame 24 to 23. The heading still says
    // Antares because it is made from the name, not the number.
    EpilogueFacts wonOther = won;
    wonOther.leaderNum = 3;
    EpilogueFacts eliminated = leader(4, "He Chaos", "Legion of H");
    eliminated.gameComplete = true;
    eliminated.gameMode = GameModes::CONQUER_THE_REALM;
    eliminated.myFinalRank = 3;
    // The lost games are copied one from another, so each row differs by what decides its heading.
    // The first keeps destroyAllEnemies at its default and reads as conquered; clearing it brings
    // in the place, 3rd, if the council was reached, and the line about not surviving if it was
    // not.
    EpilogueFacts afterCouncil = eliminated;
    afterCouncil.destroyAllEnemies = false;
    afterCouncil.pirateCouncilReached = true;
    EpilogueFacts beforeCouncil = afterCouncil;
    beforeCouncil.pirateCouncilReached = false;

    const std::vector<Ending> endings = {
        {"campaign complete",
         campaign,
         8,
         {11, 12, 13, 14, 15, 16, 17, 18, 19},
         EpiloguePages::CAMPAIGN_HEADING,
         "buttonThankyou",
         "Thank You",
         2},
        {"conquest won by leader 10", won, 0, {24}, "Antares's Epilogue ", "buttonReady", "Done", 3},
        {"conquest won by another", wonOther, 0, {23}, "Antares's Epilogue ", "buttonReady", "Done", 3},
        {"lost by elimination",
         eliminated,
         1,
         {21, 22},
         "The Legion of H were conquered.",
         "buttonReady",
         "Done",
         2},
        {"lost after the council",
         afterCouncil,
         1,
         {21, 22},
         "The Legion of H finished in 3rd place.",
         "buttonReady",
         "Done",
         2},
        {"lost before the council",
         beforeCouncil,
         1,
         {21, 22},
         "The Legion of H did not survive to reach the War Council.",
         "buttonReady",
         "Done",
         2},
    };
    for (const Ending& e : endings) {
        // The messages below print at most the page number, so the trace adds which ending failed.
        SCOPED_TRACE(e.name);
        EXPECT_EQ(EpiloguePages::lastPage(e.facts), e.lastPage);
        for (int p = 0; p <= e.lastPage; ++p) {
            const EpiloguePage page = EpiloguePages::page(e.facts, p);
            EXPECT_EQ(page.artFrame, e.artFrames[static_cast<std::size_t>(p)]) << p;
            EXPECT_EQ(page.textFrame, e.textFrame) << p;
            EXPECT_EQ(page.heading, p == 0 ? e.firstHeading : "") << "the heading shows on page 0 only";
            EXPECT_EQ(page.lastPage, p == e.lastPage);
            // An ending with a single page skips this branch: page 0 is both first and last there,
            // so it carries the heading and the closing button together.
            if (p < e.lastPage) {
                EXPECT_EQ(page.buttonName, "buttonReady");
                EXPECT_EQ(page.buttonLabel, "Next");
            } else {
                EXPECT_EQ(page.buttonName, e.lastButton);
                EXPECT_EQ(page.buttonLabel, e.lastLabel);
            }
        }
    }
    // Where the words stand: at the top after a won conquest, at the foot otherwise.
    EXPECT_EQ(EpiloguePages::page(won, 0).textX, 500);
    EXPECT_EQ(EpiloguePages::page(won, 0).textY, 24);
    EXPECT_EQ(EpiloguePages::page(campaign, 3).textX, 26);
    EXPECT_EQ(EpiloguePages::page(campaign, 3).textY, 586);
    // The win text takes the page number as it is, while the art frame is offset by 11: page 4
    // shows text 4 beside frame 15.
    EXPECT_EQ(EpiloguePages::page(campaign, 4).body, tomeOfKnowledge::getEndGameWinText(4));
}

TEST_F(EpiloguePagesTest, TheLostPagesNameTheLeaderAndTheFaction) {
    EpilogueFacts f = leader(7, "Bors", "Sons of Frost");
    f.gameComplete = true;
    f.gameMode = GameModes::CONQUER_THE_REALM;
    f.myFinalRank = 2;
    // Second place in a finished conquest counts as lost, where rank 1 gave the winner's page
    // above.
    EXPECT_FALSE(EpiloguePages::wonGame(f));
    EXPECT_EQ(EpiloguePages::page(f, 0).body, "Bors" + EpiloguePages::LOST_EXILE_TEXT);
    const std::string invitation = EpiloguePages::page(f, 1).body;
    // Two fragments are checked instead of the whole text, so the wording around them can change
    // freely.
    EXPECT_NE(invitation.find("first place"), std::string::npos);
    EXPECT_NE(invitation.find("Sons of Frost conquered"), std::string::npos);
    // A place beyond the list of ordinals reads as its last, never as nothing.
    f.destroyAllEnemies = false;
    f.pirateCouncilReached = true;
    f.myFinalRank = 14;
    EXPECT_EQ(EpiloguePages::lostHeading(f), "The Sons of Frost finished in 10th place.");
    // The low end is held as well: rank 0 reads as the first ordinal instead of reaching below the
    // list.
    f.myFinalRank = 0;
    EXPECT_EQ(EpiloguePages::lostHeading(f), "The Sons of Frost finished in 1st place.");
}

TEST_F(EpiloguePagesTest, TheIntroductionShowsTheLeadersOwnPage) {
    // gameComplete stays unset, and that selects the introduction even though the mode is
    // conquest. The art frame here equals the leader's number, 8.
    EpilogueFacts f = leader(8, "Sir Belgrave", "Templar Church");
    f.gameMode = GameModes::CONQUER_THE_REALM;
    const EpiloguePage page = EpiloguePages::page(f, 0);
    EXPECT_EQ(page.artFrame, 8);
    EXPECT_EQ(page.textFrame, 1);
    EXPECT_EQ(page.heading, "Sir Belgrave and the Templar Church");
    EXPECT_EQ(page.body, tomeOfKnowledge::getCaptainDescription(8));
    EXPECT_EQ(page.buttonLabel, "Continue");
    EXPECT_EQ(page.textX, 22);
    EXPECT_EQ(page.textY, 440);
    // Leaders without a biography give an empty text.
    EXPECT_EQ(EpiloguePages::page(leader(5), 0).body, "");
}

// ---- The council's awards ----

class CouncilAwardsTest : public ::testing::Test {
protected:
    // The order of captainsArray is the turn order, which settles ties. Winners are reported by
    // characterNum, so leader 2 may well stand at index 1.
    GameDataObject game;
    std::shared_ptr<SailorObject> add(int num, bool player = false) {
        auto s = std::make_shared<SailorObject>();
        s->characterNum = num;
        s->isPlayer = player;
        game.captainsArray.push_back(s);
        // The count is kept equal to the list's length by hand, since sailors are pushed straight
        // into the record; the player's own pointer is set for the same reason.
        game.totalCaptains = static_cast<int>(game.captainsArray.size());
        if (player) game.myCaptainObject = s;
        return s;
    }
    void SetUp() override { tomeOfKnowledge::setupTome(); }
};

TEST_F(CouncilAwardsTest, EqualLeadersRankInTurnOrderAndEveryAwardHasAWinner) {
    add(1, true);
    add(2);
    add(3);
    // Nobody holds gold: the first in turn order takes it.
    EXPECT_EQ(CouncilAwards::giveAward(game, 1), 1);
    // Giving an award also changes the record: the winner gains a laurel, which the final ranking
    // counts later.
    EXPECT_EQ(game.captainsArray[0]->laurels, 1);
    // Indexes 1 and 2 are leaders 2 and 3. Leader 1 comes first in turn order but has less gold,
    // so order matters between the two equal fortunes alone.
    game.captainsArray[2]->gold = 500;
    game.captainsArray[1]->gold = 500;
    EXPECT_EQ(CouncilAwards::winnerOf(game, 1), 2) << "of two equal fortunes, the earlier in turn order";
    // 0 and 8 name no award, and -1 cannot be mistaken for a leader's number.
    EXPECT_EQ(CouncilAwards::winnerOf(game, 0), -1);
    EXPECT_EQ(CouncilAwards::winnerOf(game, 8), -1);
}

TEST_F(CouncilAwardsTest, TheFinalRankingNamesTheConquerorAndThePlayersPlace) {
    auto me = add(2, true);
    auto other = add(4);
    auto third = add(9);
    me->laurels = 2;
    other->laurels = 5;
    third->laurels = 1;
    // Laurels of 5, 2 and 1 put leader 4 first and the player second. The call returns the
    // winner's number and writes the player's place into myFinalRank, so it has to run before that
    // field is read.
    EXPECT_EQ(CouncilAwards::rankFinal(game), 4);
    EXPECT_EQ(game.myFinalRank, 2);
    EXPECT_EQ(CouncilAwards::finalPlaceLine(game.myFinalRank), "You finished in 2nd place.");
    me->laurels = 9;
    // Ranking again starts from the present laurels: 9 against 5 and 1 replaces the earlier second
    // place with first.
    EXPECT_EQ(CouncilAwards::rankFinal(game), 2);
    EXPECT_EQ(game.myFinalRank, 1);
}

TEST_F(CouncilAwardsTest, TheWordsOfTheCouncil) {
    // rfind with position 0 can match at the very start and nowhere else, so a result of 0 means
    // the caption begins with these words.
    EXPECT_EQ(CouncilAwards::caption(1, 6).rfind("Six lords", 0), 0u) << CouncilAwards::caption(1, 6);
    for (int slide = 1; slide <= 4; ++slide)
        EXPECT_EQ(CouncilAwards::caption(slide, 4).find('\n'), std::string::npos) << "one line each";
    EXPECT_NE(CouncilAwards::greeting(23).find("After 23 weeks"), std::string::npos);
    // Award 1 is announced as the first and compared in full; award 4 is announced as the next,
    // and just its beginning is compared.
    EXPECT_EQ(
        CouncilAwards::awardAnnouncement(1),
        "The first award is for the:\n\n* Faction with the largest gold fortune! *\n\n[ Click anywhere to "
        "reveal ... ]");
    EXPECT_EQ(
        CouncilAwards::awardAnnouncement(4).rfind("The next award is for the:\n\n* Leader with the most "
                                                  "victories in battle! *",
                                                  0),
        0u);
}

} // namespace
