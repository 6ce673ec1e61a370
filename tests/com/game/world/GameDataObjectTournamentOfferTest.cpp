/*
 * Checks when the one tournament offer of a game is made, held back or spent, and what opens as a
 * result. offerTournament weighs the day, the game mode, the event in force, an open parley and
 * the player's invitation policy. It then shows the invitation or goes straight on to the
 * tournament. The later tests follow the arena screen through its stages on one record and the
 * pause around an adventure screen.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "com/game/misc/GameModes.h"
#include "com/game/panels/AdventurePanel.h"
#include "com/game/panels/ArenaPanel.h"
#include "com/game/panels/ParleyPanel.h"
#include "com/game/tomes/tomeOfSpecialEvents.h"
#include "com/game/world/PlayFixture.h"
#include "com/game/world/TournamentRecord.h"

namespace {

using playtest::PlayFixture;

class TournamentOfferTest : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        saved->gameMode = GameModes::CONQUER_THE_REALM;
        addLeader(2);
        addLeader(3);
        // Both days are 12, so an unforced offer is due unless a test changes something.
        game->tournamentDay = 12;
        game->currentDay = 12;
    }
    // A fresh game, map and panel host.
    void fresh() {
        panels = std::make_shared<OverlayPanel>();
        SetUp();
    }
    void inForce(int eventNumber) {
        game->specialEventObject = tomeOfSpecialEvents::eventRecord(eventNumber);
    }
    // Adventure number 99 is the invitation; any other adventure screen does not count.
    bool invitationShown() const {
        return panels->adventurePanel && panels->adventurePanel->forceAdvNum == 99;
    }
    // An arena panel alone is not enough: the sailing world must have been torn down too.
    bool tournamentOpen() const { return panels->arenaPanel != nullptr && hub->sailingWorld->tornDown(); }
};

TEST_F(TournamentOfferTest, TheOfferIsHeldBackWhereItMustBe) {
    struct Case {
        std::string why;
        // The lambdas look up game, saved and panels when they run, so they act on the objects
        // that fresh() has just made.
        std::function<void()> setUp;
        bool usedUp; // the one offer is spent
    };
    const std::vector<Case> cases{
        {"a parley is showing", [&] { panels->parleyPanel = std::make_shared<ParleyPanel>(); }, false},
        {"the broken gauntlet", [&] { inForce(tomeOfSpecialEvents::SPECIAL_EVENT_THE_BROKEN_GAUNTLET); },
         false},
        {"the campaign's first three missions",
         [&] {
             saved->gameMode = GameModes::CAMPAIGN;
             game->currentChapter = 1;
             game->currentMission = 3;
         },
         false},
        {"a mission without shops",
         [&] {
             saved->gameMode = GameModes::CAMPAIGN;
             game->currentChapter = 2;
             game->currentQuestObject->shopsAvailable = false;
         },
         false},
        {"offered already", [&] { game->tournamentOffered = true; }, true},
        {"not the tournament day", [&] { game->currentDay = 13; }, false},
        {"the decline-all policy", [&] { saved->tournamentInviteSetting = 2; }, true},
    };
    for (const auto& c : cases) {
        fresh();
        c.setUp();
        EXPECT_FALSE(game->offerTournament(false)) << c.why;
        EXPECT_EQ(game->tournamentOffered, c.usedUp) << c.why;
        EXPECT_FALSE(panels->adventurePanel) << c.why;
        EXPECT_FALSE(panels->arenaPanel) << c.why;
        EXPECT_TRUE(hub->sailingWorld) << c.why;
    }
}

TEST_F(TournamentOfferTest, AParleyPostponesTheOfferToALaterTurnOfTheDay) {
    panels->parleyPanel = std::make_shared<ParleyPanel>();
    EXPECT_FALSE(game->offerTournament(false));
    // The panel object still exists but is hidden, so visibility is what holds the offer back.
    panels->parleyPanel->setVisible(false);
    EXPECT_TRUE(game->offerTournament(false));
    EXPECT_TRUE(invitationShown());
    EXPECT_TRUE(game->tournamentOffered);
    // Even a forced offer is refused once the first has been made.
    EXPECT_FALSE(game->offerTournament(true)) << "one offer a game";
}

TEST_F(TournamentOfferTest, ThePolicyShowsTheInvitationOrBeginsAtOnce) {
    saved->tournamentInviteSetting = 0;
    EXPECT_TRUE(game->offerTournament(false));
    EXPECT_TRUE(invitationShown());
    EXPECT_FALSE(panels->arenaPanel);
    EXPECT_TRUE(hub->sailingWorld);

    fresh();
    saved->tournamentInviteSetting = 1;
    EXPECT_TRUE(game->offerTournament(false));
    EXPECT_FALSE(panels->adventurePanel);
    EXPECT_TRUE(tournamentOpen());
}

TEST_F(TournamentOfferTest, AForcedOfferNeedsNoTournamentDayButTheCampaignStillWaits) {
    // Day 30 is not the tournament day 12, so only the forced flag can bring the offer.
    game->currentDay = 30;
    EXPECT_TRUE(game->offerTournament(true));
    fresh();
    saved->gameMode = GameModes::CAMPAIGN;
    game->currentChapter = 1;
    game->currentMission = 4;
    EXPECT_TRUE(game->offerTournament(false)) << "from the fourth mission of the first chapter";
}

TEST_F(TournamentOfferTest, UnderChivalryTheTournamentBeginsWhateverThePolicyWithEveryone) {
    inForce(tomeOfSpecialEvents::SPECIAL_EVENT_CHIVALRY);
    // The policy that declines everything in the first test is overridden by this event.
    saved->tournamentInviteSetting = 2;
    EXPECT_TRUE(game->offerTournament(false));
    EXPECT_TRUE(tournamentOpen());
    ASSERT_TRUE(game->tournamentObject);
    EXPECT_EQ(game->tournamentObject->totalCaptains, 8);
}

TEST_F(TournamentOfferTest, TheTournamentScreenOpensStageByStageOnOneRecord) {
    panels->showAdventurePanel(99);
    game->beginTournament();
    EXPECT_FALSE(panels->adventurePanel) << "the invitation is taken away";
    EXPECT_TRUE(tournamentOpen());
    ASSERT_TRUE(game->tournamentObject);
    // Keeps its own pointer, so that the check after the next stage can prove the record was not
    // replaced.
    const auto record = game->tournamentObject;
    EXPECT_FALSE(record->tournamentInProgress) << "until the first stage is built";
    EXPECT_EQ(record->arenaPhase, 1);
    // The record is marked as running only after the screen has had time to build its first stage.
    play(2500);
    EXPECT_TRUE(record->tournamentInProgress);
    EXPECT_TRUE(game->myCaptainObject->visitingArena);

    // Reports a won event with 7 points against -1, which is stored on the record as the phase
    // moves from 1 to 2.
    game->continueTournament(true, 7, -1);
    EXPECT_EQ(game->tournamentObject, record) << "the running tournament goes on";
    EXPECT_EQ(record->arenaPhase, 2);
    EXPECT_TRUE(record->lastEventVictory);
    EXPECT_EQ(record->lastEventPoints, 7);
    EXPECT_EQ(record->lastEventEnemyPoints, -1);
}

TEST_F(TournamentOfferTest, AnAdventureScreenClosedWithoutABattleEndsThePlayersTurn) {
    game->doAdventure(0);
    ASSERT_TRUE(panels->adventurePanel);
    // The adventure is not fixed by the test, so only the range of its number can be checked.
    EXPECT_GE(panels->adventurePanel->forceAdvNum, 100);
    EXPECT_LE(panels->adventurePanel->forceAdvNum, 205);
    EXPECT_TRUE(GlobalVars::gamePaused);
    panels->hideAdventurePanel();
    EXPECT_FALSE(panels->adventurePanel);
    EXPECT_FALSE(GlobalVars::gamePaused);
}

} // namespace
