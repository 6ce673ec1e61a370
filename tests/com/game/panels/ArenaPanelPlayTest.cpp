// The seasonal tournament in the real game, on a clock of 1 ms a frame:
// the invitation on the map, the stakes and their locks, every stage by
// button name, the booking after each event, the deed, the bout on the
// duel bar, the ceremony with its prizes and the way back to the map.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "com/game/panels/AdventurePanel.h"
#include "com/game/panels/ArenaPanel.h"
#include "com/game/seaPhases/DuelFixture.h"
#include "com/game/seaPhases/SailingWorld.h"
#include "com/game/tomes/tomeOfNobleDeeds.h"
#include "com/game/tomes/tomeOfOceans.h"
#include "com/game/world/RunningGame.h"
#include "com/game/world/SeaObject.h"
#include "com/game/world/TournamentRecord.h"
#include "platform/assets/Clip.h"
#include "platform/display/Image.h"
#include "support/ObjectIdentity.h"

namespace {

using duel::drawFor;

// The fields are filled by position from brace lists and compared one by one in expectButtons, so
// their order must match those lists: name, label, x, y.
struct ButtonSpec {
    std::string name, label;
    double x, y;
};

// The helpers fetch the panel, the record and the captains anew on each call. The tests rely on
// that, because a phase change takes the panel away and a later reopening builds another one; a
// pointer kept from before such a step must not be used after it.
class ArenaPanelPlayTest : public duel::DuelFixture {
protected:
    ArenaPanel* panel() const { return arena(); }
    TournamentRecord& rec() { return *game->tournamentObject; }
    SailorObject& me() { return *game->myCaptainObject; }
    // Looks an entrant up by characterNum, not by place in the table. An unknown number throws, so
    // a wrong lookup ends the test with that number in its message instead of handing back a
    // reference to nothing.
    SailorObject& entrant(int cNum) {
        for (auto& e : rec().captains)
            if (e->characterNum == cNum) return *e;
        throw std::logic_error("no entrant " + std::to_string(cNum));
    }

    // Each press costs 600 ms of game time before the click, which counts in any timing a test
    // measures across it. A failed ASSERT here returns from this helper only; the calling test
    // runs on until a check of its own stops it.
    void press(const std::string& name) {
        h->advance(600); // the bounce-in
        ASSERT_TRUE(h->clickButton(name)) << name;
    }
    std::string heading() const { return panel()->arenaPanelMC->part("gradientText")->textOf("headingText"); }
    std::string shown(const std::string& field) const { return panel()->arenaPanelMC->textOf(field); }
    // The slot number j becomes part of the clip's name. The tests read slot 1 as the top row of
    // the ranking table.
    std::string slotText(int j, const std::string& field) const {
        return panel()->arenaPanelMC->part("tournamentRankPanel" + std::to_string(j))->textOf(field);
    }
    // Every button of the panel, by name, label and place.
    std::vector<ButtonSpec> buttons() const {
        // Buttons come out in child order, so expected lists must be written in the order the
        // panel adds them. Children that are not twsBtn fail the cast and are skipped.
        std::vector<ButtonSpec> out;
        for (int i = 0; i < panel()->numChildren(); ++i) {
            auto* b = dynamic_cast<twsBtn*>(panel()->getChildAt(i));
            if (b) out.push_back({b->name(), b->butText, b->x(), b->y()});
        }
        return out;
    }
    // Compares the whole set, so an extra or a missing button fails as surely as a wrong one. The
    // sizes are asserted first because the loop indexes both lists by the same number.
    void expectButtons(const std::vector<ButtonSpec>& want) {
        const auto got = buttons();
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t i = 0; i < want.size(); ++i) {
            EXPECT_EQ(got[i].name, want[i].name);
            EXPECT_EQ(got[i].label, want[i].label);
            EXPECT_DOUBLE_EQ(got[i].x, want[i].x) << want[i].name;
            EXPECT_DOUBLE_EQ(got[i].y, want[i].y) << want[i].name;
        }
    }
    int total(const std::vector<int>& points) const {
        int sum = 0;
        for (int p : points)
            sum += p;
        return sum;
    }
    std::vector<int> acceptedPoints() {
        std::vector<int> p;
        for (auto& e : rec().captains)
            if (e->tournamentAccepted) p.push_back(e->tournamentPoints);
        return p;
    }
};

// Each playable event offers the same pair at the same places; only the label of the begin button
// differs from stage to stage.
const std::vector<ButtonSpec> EVENT_BUTTONS(const std::string& begin) {
    return {{"buttonNextEvent", begin, 662, 710}, {"buttonSimulate", "Simulate Event", 362, 710}};
}

} // namespace

// One continuous run, in which each step depends on the state left by the one before. Cliff diving
// and jousting are simulated, the noble deed and the single combat are played.
TEST_F(ArenaPanelPlayTest, FromTheInvitationOnTheMapThroughEveryStageToThePrizesAndBackToWar) {
    conquestToThePlayersTurn();
    // The helper's own assertions cannot end this test, so their outcome is asked for here before
    // the game state is used.
    ASSERT_FALSE(HasFatalFailure());
    // Today is the tournament day: the offer comes as the next leader's turn begins.
    const int today = game->currentDay;
    // Moving the tournament to the current day and clearing the offer lets the invitation come at
    // the end of this turn, wherever the calendar of the started conquest stands.
    game->tournamentDay = today;
    game->tournamentOffered = false;
    GlobalVars::saveGameObject->tournamentInviteSetting = 0;
    game->playerActed = true; // the player ends the turn, as the command bar does
    game->endCurrentRound(true);
    // A result below 0 is taken as the condition not having come true within the limit. The panel
    // pointer is tested before isTournament, since there may be no adventure panel yet on most
    // frames.
    ASSERT_GE(until(
                  [&] {
                      return hub->overlayPanel->adventurePanel &&
                             hub->overlayPanel->adventurePanel->isTournament;
                  },
                  120000),
              0)
        << "the invitation on the tournament day " << today << ", now day " << game->currentDay;
    ASSERT_GE(until([&] { return h->find("buttonOptionA") != nullptr; }, 2000), 0);
    press("buttonOptionA");
    ASSERT_TRUE(panel()) << "attended";
    EXPECT_TRUE(me().visitingArena);
    // The panel exists well before its stake buttons do, so the test waits for the button itself
    // rather than for the panel.
    ASSERT_GE(until([&] { return panel()->buttonXP != nullptr; }, 4000), 0);
    EXPECT_EQ(heading(), panel()->currentSeason + " Tournament");
    // Before the stakes are chosen the table shows dashes for the rank; from the first event on,
    // slot 1 reads "1st".
    EXPECT_EQ(slotText(1, "captainRank"), "--");

    press("buttonXP");
    EXPECT_EQ(rec().competingFor, ArenaPanel::COMPETING_FOR_XP);
    EXPECT_EQ(heading(), "The lords compete for fame.");
    expectButtons({{"buttonNextEvent", "Begin Tournament", 512, 710}});
    press("buttonNextEvent");

    // What the screen must show on arriving at a stage. eventBooked names the event just finished
    // and is empty for stage 3, where nothing has been booked yet and the score notice is
    // therefore not checked.
    struct Stage {
        int stage;
        std::string heading, subheading, infoStart, beginLabel, eventBooked;
    };
    const std::vector<Stage> stages{
        {3, "Round I : Cliff Diving", "Test your bravery with a daring dive!",
         "The first event of the day is cliff diving.", "Begin Cliff Diving", ""},
        {4, "Round II : Noble Deeds", "Perform a chivalric noble deed for the common people.",
         "Part of being a great lord", "Begin Noble Deed", "cliff diving"},
    };
    // Each pass checks the stage it finds and does not go there itself. The press closing the pass
    // for stage 3 leads to stage 4; the pass for stage 4 ends without one, so that the deed can be
    // played by hand below.
    for (const Stage& s : stages) {
        SCOPED_TRACE(s.stage);
        EXPECT_EQ(panel()->arenaPhase, s.stage);
        EXPECT_EQ(heading(), s.heading);
        EXPECT_EQ(shown("subheadingText"), s.subheading);
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test: 0 means the text begins with infoStart, anything else that it does not.
        EXPECT_EQ(shown("arenaInfoText").rfind(s.infoStart, 0), 0u);
        EXPECT_EQ(shown("pointsText"), "TOURNAMENT POINTS");
        EXPECT_EQ(slotText(1, "captainRank"), "1st");
        expectButtons(EVENT_BUTTONS(s.beginLabel));
        if (!s.eventBooked.empty()) {
            EXPECT_NE(
                panel()->scorePanelMC->textOf("scoreText2").find("from the " + s.eventBooked + " event."),
                std::string::npos);
        }
        if (s.stage == 3) press("buttonSimulate"); // the dive is simulated
    }
    // The deed's roll is not scripted here, so it may succeed or fail. The checks that follow hold
    // either way: a single Continue button, stage 5, and a notice that names the event but whose
    // points are left open.
    press("buttonNextEvent");
    ASSERT_TRUE(panel()->buttonNobleDeedA);
    press("buttonNobleDeedA");
    expectButtons({{"buttonNextEvent", "Continue", 512, 710}});
    press("buttonNextEvent");
    EXPECT_EQ(panel()->arenaPhase, 5);
    EXPECT_EQ(heading(), "Round III : Jousting");
    EXPECT_EQ(panel()->scorePanelMC->textOf("scoreText2"), "points from the noble deeds event.");
    expectButtons(EVENT_BUTTONS("Begin Joust"));
    press("buttonSimulate"); // the joust is simulated
    EXPECT_EQ(heading(), "Round IV : Single Combat");
    expectButtons(EVENT_BUTTONS("Begin Combat"));
    h->advance(1000); // the notice fades in
    std::filesystem::create_directories("screenshots");
    EXPECT_TRUE(h->screenshot("screenshots/tournament-stage.png"));
    // Taken after three events are booked, so the player already has points; the bout is judged by
    // the difference and not by a total.
    const int before = entrant(me().characterNum).tournamentPoints;

    // The bout, fought on the duel bar.
    press("buttonNextEvent");
    // Beginning the combat leaves the tournament screen for a phase of its own, which takes time
    // to set up. The foe may be read from arenaVillainGladiator only once the duel is ready.
    ASSERT_GE(until([&] { return duelReady(); }, 3000), 0) << "the single-combat phase";
    EXPECT_FALSE(panel()) << "the screen went with the phase change";
    const int foeNum = game->arenaVillainGladiator->characterNum;
    EXPECT_NE(foeNum, me().characterNum);
    EXPECT_TRUE(entrant(foeNum).tournamentAccepted);
    pressBegin();
    ASSERT_FALSE(HasFatalFailure());
    const int foeBefore = entrant(foeNum).tournamentPoints;
    // With 1 health left, the first blow that lands ends the bout, so a single exchange is enough
    // to decide it.
    game->enemyCaptainObject->currentDuelHealth = 1;
    exchange("buttonSlash", true, false);
    // The panel is back some frames before its buttons are, so both are awaited; the pointer test
    // comes first because there is no panel while the duel runs.
    ASSERT_GE(until([&] { return panel() && panel()->buttonNextEvent; }, 8000), 0) << "back at the lists";
    EXPECT_EQ(panel()->arenaPhase, 7);
    // The winner books 9 and the beaten foe 3. A player who came in with 14 would leave with 23.
    EXPECT_EQ(entrant(me().characterNum).tournamentPoints, before + 9) << "the won bout";
    EXPECT_EQ(entrant(foeNum).tournamentPoints, foeBefore + 3);
    EXPECT_EQ(heading(), "The Tournament Is Over");
    expectButtons({{"buttonNextEvent", "End Tournament", 512, 710}});

    // The winner's name, number and XP are read before End Tournament is pressed, because that
    // press hands out the prizes and the comparison needs the values from before.
    const std::string winnerName = rec().tournamentWinner;
    const int winnerNum = panel()->leaderRanksArray[0].cNum;
    EXPECT_EQ(panel()->leaderRanksArray[0].characterName, winnerName);
    // getCaptain may give null for an entrant, so each use of the winner is guarded and the XP
    // check is skipped in that case.
    auto winner = game->getCaptain(winnerNum);
    const int xpBefore = winner ? winner->currentXP : 0;
    press("buttonNextEvent");
    EXPECT_TRUE(buttons().empty()) << "the ceremony first";
    const auto& played = sounds->sounds->played;
    EXPECT_NE(std::find(played.begin(), played.end(), "TheTournamentIsOver"), played.end());
    EXPECT_TRUE(game->tournamentComplete);
    EXPECT_EQ(game->myTournamentRank, rec().finalRank);
    EXPECT_EQ(panel()->outroHeading, winnerName + " wins the " + panel()->tournamentName + ".");
    if (winner) {
        // The reward may show as more XP or as a captain ready to level up, so either one is
        // accepted.
        EXPECT_TRUE(winner->currentXP > xpBefore || winner->readyToLevelUp) << "a level's worth";
    }
    std::filesystem::create_directories("screenshots");
    // The two advances bracket a wait of 3000 ms: after 2997 the button must still be missing,
    // after 3001 it must be there. The ceremony is photographed in between, while it has the
    // screen to itself.
    h->advance(2997);
    EXPECT_FALSE(panel()->buttonTournamentComplete);
    EXPECT_TRUE(h->screenshot("screenshots/tournament-outro.png"));
    h->advance(4);
    expectButtons({{"buttonTournamentComplete", "Return to War", 512, 710}});
    press("buttonTournamentComplete");
    EXPECT_FALSE(me().visitingArena);
    EXPECT_FALSE(panel());
    // The return to the map is complete only when the map exists, is on stage and the game is no
    // longer paused. The order matters, since onStage is asked of a map that may still be null.
    ASSERT_GE(
        until([&] { return RunningGame::map() && RunningGame::map()->onStage() && !GlobalVars::gamePaused; },
              5000),
        0)
        << "the map is back";
    EXPECT_EQ(GlobalVars::gamePhase, GamePhases::SAIL);
}

// Timing is measured to the millisecond, so the opening part uses bare advances and no press,
// which would add 600 ms of its own.
TEST_F(ArenaPanelPlayTest, TheIntroBuildsAfter2500MsItsButtonsAt3500AndAReopeningKeepsTheRecord) {
    conquestToThePlayersTurn();
    ASSERT_FALSE(HasFatalFailure());
    // With no record in place beginTournament has to make one, so phase 1 and the unset progress
    // flag are known to belong to a new tournament.
    game->tournamentObject = nullptr;
    game->beginTournament();
    ArenaPanel* p = panel();
    ASSERT_TRUE(p);
    // A weak pointer does not keep the first panel alive, so it can be destroyed when the second
    // one replaces it. Comparing raw addresses would not do, as the new panel may be given the
    // memory of the old.
    const std::weak_ptr<ArenaPanel> opening = hub->overlayPanel->arenaPanel;
    EXPECT_EQ(rec().arenaPhase, 1);
    EXPECT_FALSE(rec().tournamentInProgress);
    EXPECT_TRUE(p->tournamentSky && p->tournamentFGR) << "the backdrop at once";
    h->advance(2499);
    // 2499 ms is the last frame without the panel image and 2500 the first with it. The tournament
    // counts as in progress only from that moment, not from the opening.
    EXPECT_FALSE(p->arenaPanelImage);
    h->advance(1);
    ASSERT_TRUE(p->arenaPanelImage);
    EXPECT_TRUE(rec().tournamentInProgress);
    EXPECT_DOUBLE_EQ(p->arenaPanelImage->alpha(), 0) << "it fades in";
    EXPECT_DOUBLE_EQ(p->arenaPanelImage->y(), 0);
    // 2500 + 998 = 3498 ms, still without buttons; 3 ms more gives 3501, just past the 3.5 s at
    // which they are due.
    h->advance(998);
    EXPECT_FALSE(p->buttonXP);
    h->advance(3);
    ASSERT_TRUE(p->buttonXP) << "3.5 s after the opening";
    EXPECT_EQ(p->leaderRanksArray.size(), std::size_t(rec().totalCaptains));

    press("buttonXP");
    press("buttonNextEvent");
    ASSERT_EQ(p->arenaPhase, 3);
    // Kept to show that the reopening replaces only the screen: the record must be the very same
    // object afterwards, or the points and the stage would be lost.
    const auto record = game->tournamentObject;
    // A cliff dive ends and hands back, as its screen will.
    game->continueTournament(false, 6, -1);
    ArenaPanel* q = panel();
    ASSERT_TRUE(isAnotherObject(opening, q)) << "a new panel";
    EXPECT_EQ(game->tournamentObject, record);
    EXPECT_EQ(q->arenaPhase, 4);
    h->advance(499);
    EXPECT_FALSE(q->arenaPanelImage);
    h->advance(1);
    ASSERT_TRUE(q->arenaPanelImage);
    EXPECT_TRUE(q->buttonNextEvent) << "a reopening builds its buttons at once";
    // The 6 handed to continueTournament is the player's whole total, so it was booked once and on
    // top of nothing. The notice shows the same 6, and resultWaiting is down again once the
    // booking is done.
    EXPECT_EQ(entrant(me().characterNum).tournamentPoints, 6);
    EXPECT_EQ(q->scorePanelMC->textOf("scoreText"), "6");
    EXPECT_EQ(q->scorePanelMC->textOf("scoreText2"), "points from the cliff diving event.");
    EXPECT_FALSE(rec().resultWaiting);

    // Stage 5 by simulation, then a joust without a hit on either side books 0 for both.
    press("buttonSimulate");
    ASSERT_EQ(panel()->arenaPhase, 5);
    std::shared_ptr<SailorObject> foe;
    // There is no break, so foe ends up as the last accepted entrant other than the player. Any
    // such entrant would serve.
    for (auto& e : rec().captains)
        if (e->tournamentAccepted && e->characterNum != me().characterNum) foe = e;
    // The joust is not really played, so the opponent is set by hand before the result is handed
    // back; the booking needs to know whose points the last argument stands for.
    game->arenaVillainGladiator = foe;
    const int mine = entrant(me().characterNum).tournamentPoints, theirs = foe->tournamentPoints;
    // A score of 0 is still a result: the stage moves from 5 to 6 and the notice reads "0", while
    // both totals stay as they were.
    game->continueTournament(false, 0, 0);
    h->advance(500);
    EXPECT_EQ(panel()->arenaPhase, 6);
    EXPECT_EQ(entrant(me().characterNum).tournamentPoints, mine);
    EXPECT_EQ(foe->tournamentPoints, theirs);
    EXPECT_EQ(panel()->scorePanelMC->textOf("scoreText"), "0") << "booked, with its notice";
    EXPECT_EQ(panel()->scorePanelMC->textOf("scoreText2"), "points from the jousting event.");
}

// The four cases stand on both sides of the two limits, 3 free provinces and 250 gold, in every
// combination, so each lock is seen to depend on its own limit alone.
TEST_F(ArenaPanelPlayTest, TheStakesLockByFreeLandAndGoldAndTheLandPoolHoldsEveryFreeProvince) {
    conquestToThePlayersTurn();
    ASSERT_FALSE(HasFatalFailure());
    struct Case {
        int freeLand, gold;
        bool landOpen, goldOpen;
        std::string prompt;
    };
    const std::vector<Case> cases{
        {3, 250, true, true, "Will you compete for XP, wager a land or wager 250 gold?"},
        {3, 249, true, false, "You're short the 250g to wager gold. Choose land or fame!"},
        {2, 250, false, true, "There is not enough free land to claim. Choose fame or gold."},
        {2, 249, false, false,
         "There is not enough free land to claim. With little gold, you compete for fame."},
    };
    // A province is free here when it has a number above 0, no owner and no improvement. The map's
    // order is kept, because the first name in the prize pool is later compared with the first
    // entry of this list.
    std::vector<std::shared_ptr<SeaObject>> free;
    for (auto& island : game->oceanMap->islands)
        if (island && island->idNum > 0 && island->itemOwner == 0 && !island->improved)
            free.push_back(island);
    ASSERT_GE(free.size(), 3u) << "the map has free land";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prompt);
        // Land and gold are set inside the function given to openTheTournament, so that they are
        // in place when the panel decides on its locks and its prompt.
        openTheTournament([&] {
            // Marking a province as improved takes it out of the free ones. With freeLand 2,
            // entries 0 and 1 stay free and all later ones are improved, which leaves exactly two.
            for (std::size_t i = 0; i < free.size(); ++i)
                free[i]->improved = int(i) >= c.freeLand;
            me().gold = c.gold;
        });
        ASSERT_FALSE(HasFatalFailure());
        ArenaPanel& p = *panel();
        EXPECT_EQ(shown("goldText"), c.prompt);
        EXPECT_EQ(p.buttonLand->isLocked, !c.landOpen);
        EXPECT_DOUBLE_EQ(p.buttonLand->alpha(), c.landOpen ? 1 : 0.5);
        EXPECT_EQ(p.buttonGold->isLocked, !c.goldOpen);
        EXPECT_DOUBLE_EQ(p.buttonGold->alpha(), c.goldOpen ? 1 : 0.5);
        EXPECT_FALSE(p.buttonXP->isLocked);
        // The pool is filled even when land is locked: two free provinces give a pool of two. No
        // case has freeLand 0, so front() below always has an entry.
        EXPECT_EQ(rec().landPrizePool.size(), std::size_t(c.freeLand));
        EXPECT_EQ(rec().landPrizePoolNames.front(), free.front()->itemName);
        expectButtons({{"buttonLand", "Compete For Land", 232, 710},
                       {"buttonXP", "Compete For Fame", 512, 710},
                       {"buttonGold", "Compete For Gold", 792, 710}});
        h->advance(600);
        for (const char* locked : {"buttonLand", "buttonGold"}) {
            const bool open = std::string(locked) == "buttonLand" ? c.landOpen : c.goldOpen;
            if (open) continue;
            // A locked button still accepts the click, so the proof lies in what follows: the
            // phase stays 1 and no gold is taken.
            ASSERT_TRUE(h->clickButton(locked));
            EXPECT_EQ(panel()->arenaPhase, 1) << locked << " takes presses without effect";
            EXPECT_EQ(me().gold, c.gold);
        }
    }
    // The last opening: with exactly 250 the gold wager leaves the player with nothing.
    openTheTournament([&] {
        for (auto& island : free)
            island->improved = false;
        me().gold = 250;
    });
    ASSERT_FALSE(HasFatalFailure());
    press("buttonGold");
    EXPECT_EQ(me().gold, 0);
    EXPECT_EQ(heading(), "The lords compete for gold.");
    EXPECT_EQ(shown("arenaInfoText"),
              "A friendly wager between lords has been decided and gold pooled.\nThe winner "
              "of the tournament shall receive " +
                  std::to_string(rec().goldFirstPrize) + " gold. Second place shall receive " +
                  std::to_string(rec().goldSecondPrize) + " gold.");
    EXPECT_EQ(shown("pointsText"), "GOLD WAGERED");
    // In a tournament for gold the points column first carries the wager, so slot 1 shows the 250
    // just paid and not a score.
    EXPECT_EQ(slotText(1, "captainPoints"), "250");
}

// Every random number that matters is scripted: first the draws that pick the four deeds, then,
// once those are used up, the roll that decides the chosen one.
TEST_F(ArenaPanelPlayTest, FourDistinctDeedsAScriptedRollItsStoryThenContinueAloneAndTheBooking) {
    conquestToThePlayersTurn();
    ASSERT_FALSE(HasFatalFailure());
    struct Case {
        std::string button;
        double roll;
        bool success;
        int booked;
    };
    // A failed very hard deed books 5 points and a successful easy one 3, so the points follow the
    // difficulty as well as the outcome.
    const std::vector<Case> cases{{"buttonNobleDeedD", 0.95, false, 5}, {"buttonNobleDeedA", 0.1, true, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        openTheTournament();
        ASSERT_FALSE(HasFatalFailure());
        press("buttonXP");
        press("buttonNextEvent");
        press("buttonSimulate");
        ASSERT_EQ(panel()->arenaPhase, 4);
        ASSERT_TRUE(panel()->scorePanel);
        // Row 5 twice: the repeat is drawn again.
        script->push({5.5 / 120, 5.5 / 120, 7.5 / 120, 9.5 / 120, 11.5 / 120});
        press("buttonNextEvent");
        ArenaPanel& p = *panel();
        // Each draw is a row plus one half over 120, which lands in the middle of that row's
        // share: 5.5 / 120 gives row 5. The five draws give 5, 5, 7, 9, 11, and dropping the
        // repeat leaves these four.
        EXPECT_EQ(p.nobleDeedNums, (std::vector<int>{5, 7, 9, 11}));
        EXPECT_TRUE(p.nobleDeedBegan);
        EXPECT_TRUE(p.scorePanel) << "the cliff dive's notice stays";
        EXPECT_EQ(p.nobleDeedsPanelMC->textOf("deedText"), "");
        const std::vector<std::string> kinds{" (easy)", " (medium)", " (hard)", " (very hard)"};
        std::vector<ButtonSpec> want;
        // The difficulty in the label goes by position: the first row drawn is the easy one on
        // button A and the fourth the very hard one on button D. The cast to char matters, as 'A'
        // + i is a number.
        for (std::size_t i = 0; i < 4; ++i)
            want.push_back({std::string("buttonNobleDeed") + char('A' + i),
                            tomeOfNobleDeeds::getDeed(p.nobleDeedNums[i])->title + kinds[i], 512,
                            ArenaPanel::DEED_BUTTON_Y[i]});
        expectButtons(want);

        const int before = entrant(me().characterNum).tournamentPoints;
        // The roll must be queued before the press, because the press itself settles the deed.
        script->push({c.roll});
        press(c.button);
        // Button A holds the first row drawn, 5, and button D the fourth, 11; the cases press no
        // others.
        const int row = c.button == "buttonNobleDeedA" ? 5 : 11;
        EXPECT_TRUE(p.nobleDeedComplete);
        EXPECT_EQ(p.nobleDeedSuccess, c.success);
        EXPECT_FALSE(p.scorePanel) << "the notice goes with the deed";
        EXPECT_EQ(p.nobleDeedsPanelMC->textOf("deedText"), tomeOfNobleDeeds::getDeed(row)->deedText);
        const std::string result = p.nobleDeedsPanelMC->textOf("resultText");
        // A success may be told by any of the shared lines, numbered from 1, so a match with one
        // of them is enough. A failure has a text of its own for each deed and is compared
        // exactly.
        if (c.success) {
            bool known = false;
            for (int n = 1; n <= tomeOfNobleDeeds::SUCCESS_LINES; ++n)
                known = known || result == tomeOfNobleDeeds::successLine(n);
            EXPECT_TRUE(known) << result;
        } else {
            EXPECT_EQ(result, tomeOfNobleDeeds::getDeed(row)->failureText);
        }
        expectButtons({{"buttonNextEvent", "Continue", 512, 710}});
        press("buttonNextEvent");
        EXPECT_EQ(panel()->arenaPhase, 5);
        EXPECT_EQ(entrant(me().characterNum).tournamentPoints, before + c.booked);
        EXPECT_EQ(panel()->scorePanelMC->textOf("scoreText2"), "points from the noble deeds event.");
    }
}

// Each pass plays a whole tournament for one kind of stake, with all events simulated, and then
// compares the prizes with values noted just before the ceremony.
TEST_F(ArenaPanelPlayTest, TheCeremonyNamesThePlacesAndPaysGoldOrLandByTheStakes) {
    conquestToThePlayersTurn();
    ASSERT_FALSE(HasFatalFailure());
    for (const char* stakes : {"buttonGold", "buttonLand"}) {
        SCOPED_TRACE(stakes);
        openTheTournament([&] { me().gold = 1000; });
        ASSERT_FALSE(HasFatalFailure());
        press(stakes);
        press("buttonNextEvent");
        for (int stage = 3; stage <= 5; ++stage) {
            if (stage == 4) {
                press("buttonSimulate"); // the deed may be simulated too
                continue;
            }
            press("buttonSimulate");
        }
        ASSERT_EQ(panel()->arenaPhase, 6);
        // The player falls to last place whatever the last draws give.
        int gap = 1000;
        for (auto& e : rec().captains)
            e->tournamentPoints = e->characterNum == me().characterNum ? 0 : (gap += 20);
        press("buttonSimulate");
        ArenaPanel& p = *panel();
        ASSERT_EQ(p.arenaPhase, 7);
        const auto& rows = p.leaderRanksArray;
        ASSERT_EQ(rows.back().cNum, me().characterNum);
        const int n = rec().totalCaptains;
        // Either place may belong to an entrant for whom getCaptain gives null. The gold, land and
        // position read here are from before the prizes, and the checks below are skipped for a
        // null captain.
        auto winner = game->getCaptain(rows[0].cNum), second = game->getCaptain(rows[1].cNum);
        const int winnerGold = winner ? winner->gold : 0, secondGold = second ? second->gold : 0;
        const std::size_t winnerLand = winner ? winner->islandsOwnedArray.size() : 0;
        const auto winnerStands = winner ? winner->currentIsland : nullptr;
        press("buttonNextEvent");
        EXPECT_EQ(game->myTournamentRank, n);
        EXPECT_EQ(rec().finalRank, n);
        // The tables cover fields of four to eight entrants. With n = 5 the index n - 4 gives
        // "five" and n - 1 gives "fifth"; with n = 8 the player, who is last, reads "last" and not
        // a number.
        const std::vector<std::string> counts{"four", "five", "six", "seven", "eight"};
        const std::vector<std::string> places{"first", "second", "third",   "fourth",
                                              "fifth", "sixth",  "seventh", "last"};
        EXPECT_EQ(p.outroAward,
                  rows[1].characterName + " of the " + rows[1].characterTitle +
                      " finishes in second place and gains the respect of the crowd.\nYou finished in " +
                      places[std::size_t(n - 1)] + " place out of " + counts[std::size_t(n - 4)] + " today.");
        EXPECT_EQ(p.tournamentOutroMC->textOf("awardText"), p.outroAward);
        if (std::string(stakes) == "buttonGold") {
            EXPECT_EQ(p.outroPrize, rows[0].characterName + " is awarded the grand prize of " +
                                        std::to_string(rec().goldFirstPrize) + " gold.\n" +
                                        rows[1].characterName + " receives a smaller prize of " +
                                        std::to_string(rec().goldSecondPrize) + " gold.");
            // First prize is 66 percent of the pooled 250 gold wagers, rounded up by the added 99.
            // Five entrants pool 1250, and 82599 / 100 gives 825.
            EXPECT_EQ(rec().goldFirstPrize, (n * 250 * 66 + 99) / 100);
            if (winner) {
                // Gold is capped at 99999, so a captain who is already rich may receive less than
                // the full prize.
                EXPECT_EQ(winner->gold, std::min(99999, winnerGold + rec().goldFirstPrize));
            }
            if (second) {
                EXPECT_EQ(second->gold, std::min(99999, secondGold + rec().goldSecondPrize));
            }
        } else {
            EXPECT_EQ(p.outroPrize.rfind(rows[0].characterName + " gains control over the lands of ", 0), 0u);
            if (winner) {
                // The winner gains two provinces but is not moved: currentIsland must still be the
                // place where he stood before the ceremony.
                EXPECT_EQ(winner->islandsOwnedArray.size(), winnerLand + 2) << "two provinces";
                EXPECT_EQ(winner->currentIsland, winnerStands) << "held from afar";
            }
        }
        h->advance(3000);
        ASSERT_TRUE(panel()->buttonTournamentComplete);
    }
}
