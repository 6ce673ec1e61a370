// The mission card outside the campaign: the conquest start card by its win
// rule, allies and leader count; the survival round card by opponent and
// round, and the upgrade offer between rounds.
#include "com/game/menu/GatewayFixture.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/panels/SurvivalUpgradePanel.h"
#include "com/game/tomes/tomeOfKnowledge.h"
#include "com/game/world/SailorObject.h"
#include "com/twsTools/utils/snippets.h"
#include "platform/display/Image.h"

#include <cctype>
#include <map>
#include <set>

namespace {

// Shared setup for the start cards. Both mode helpers clear the save first, so nothing of an
// earlier case carries over, then write their choices into it and only then ask for a new game
// record. Anything that belongs to the record itself, such as rounds won or upgrades taken, has to
// be set after these helpers have run.
class StartCards : public GatewayFixture {
protected:
    void conquest(int leaders, int player, bool allies, bool destroyAll) {
        saved().clearSaveGame();
        saved().gameMode = GameModes::CONQUER_THE_REALM;
        saved().maxCaptains = leaders;
        saved().myCaptainNum = player;
        saved().alliesOn = allies;
        saved().destroyAllEnemies = destroyAll;
        // The list is present but empty here. The conquest tests later find one number per leader
        // in it, so those entries must have been written after this point.
        saved().cArray = std::vector<int>{};
        newRecord();
    }
    void survival(int player) {
        saved().clearSaveGame();
        saved().gameMode = GameModes::SURVIVAL;
        saved().myCaptainNum = player;
        newRecord();
        // This works on the game record, so it has to follow newRecord().
        game().setupSurvivalGame();
    }
    // The looped tests run several cases in one fixture. Going back to the title after each one
    // lets the next enterGateway() start from the same place.
    void leaveToTitle() {
        GlobalVars::gatewayMenu->navMenuTo(MenuName::MAIN_MENU, MenuName::GATEWAY_MENU);
        ASSERT_TRUE(runUntil([&] { return titleIsUp(); }, 500));
    }
};

TEST_F(StartCards, TheConquestCardTellsTheGoalThePlayerAndTheLineUp) {
    struct Case {
        int leaders;
        bool allies, destroyAll;
    };
    // The third case separates the two switches. The tagline follows destroyAll alone and the ship
    // line follows allies alone: three leaders without allies still read "Destroy all enemies",
    // yet the panel shows the ship's name.
    for (const Case c : {Case{4, false, false}, Case{5, true, true}, Case{3, false, true}}) {
        SCOPED_TRACE(c.leaders);
        conquest(c.leaders, 2, c.allies, c.destroyAll);
        enterGateway();
        auto* card = missionCard();
        ASSERT_TRUE(card);
        EXPECT_EQ(card->headingFrame, MissionAnim::FRAME_CONQUEST);
        EXPECT_TRUE(sounds->sounds->wasPlayed("TheBattleOfKessaryHasBegun"));
        // With destroyAll off, the number of days is read from the game record, so the check holds
        // whatever length the game is set to.
        EXPECT_EQ(heading("taglineText"),
                  c.destroyAll ? "Destroy all enemies to be crowned the victor of the Crusades!"
                               : "The War Council will convene in " +
                                     std::to_string(game().daysUntilEndGame) + " days to declare a victor.");
        const SailorObject& me = *game().myCaptainObject;
        const auto& panel = *card->captainInfoPanelMC;
        EXPECT_EQ(panel.textOf("characterName"), "You are " + me.characterName + "!");
        EXPECT_EQ(panel.textOf("shipTitle"),
                  c.allies ? "Allied with the forces of " + me.alignment + "." : me.defaultShipName + ".");
        EXPECT_EQ(panel.textOf("goldText"), "You will begin with " + snippets::addCommas(me.gold) + " gold.");
        EXPECT_EQ(panel.textOf("islandText"),
                  "Starting province is " + tomeOfKnowledge::landArray[me.startingIsland] + ".");

        // The line-up, in play order, for the game the hand-over builds.
        ASSERT_TRUE(saved().cArray);
        // The size is asserted, not merely expected, because the loop below indexes the list up to
        // the leader count.
        ASSERT_EQ(saved().cArray->size(), static_cast<std::size_t>(c.leaders));
        for (int i = 0; i < c.leaders; ++i)
            EXPECT_EQ((*saved().cArray)[i], game().captainsArray[i]->characterNum);
        ASSERT_EQ(card->captainPortraits.size(), static_cast<std::size_t>(c.leaders));
        h->advance(2500); // all slid in
        const double C = GlobalVars::stageWC;
        // Portraits are placed in play order, alternating right and left of the centre and working
        // outwards. Three leaders stand at +10, -90 and +110, and five add -190 and +210, so
        // neighbours are 100 apart. Four use +60, -50, +160 and -150, which leaves 110 between the
        // middle pair. A new leader count in the cases needs a row here, as at() throws when the
        // key is missing.
        const std::map<int, std::vector<double>> row{
            {4, {C + 60, C - 50, C + 160, C - 150}},
            {5, {C + 10, C - 90, C + 110, C - 190, C + 210}},
            {3, {C + 10, C - 90, C + 110}},
        };
        for (int i = 0; i < c.leaders; ++i) {
            EXPECT_DOUBLE_EQ(card->captainPortraits[i]->x(), row.at(c.leaders)[i]) << i;
            EXPECT_DOUBLE_EQ(card->captainPortraits[i]->scaleX(), MissionAnim::PORTRAIT_SCALE);
        }
        EXPECT_DOUBLE_EQ(card->captainInfoPanelImage->y(), GlobalVars::stageHC + 174);
        EXPECT_TRUE(h->screenshot(shots() / ("conquest-" + std::to_string(c.leaders) + ".png")));
        leaveToTitle();
    }
}

// A conquest game is built twice: once for the card and again after the button is pressed. The
// second build has to bring back the leaders the card has shown.
TEST_F(StartCards, TheConquestHandOverRebuildsTheSameLeadersAfterHalfASecond) {
    // The voice is switched off before the card opens, so the sound check below shows that the
    // announcement does not depend on this setting.
    GlobalVars::voiceOn = false;
    conquest(4, 7, false, false);
    enterGateway();
    EXPECT_TRUE(sounds->sounds->wasPlayed("TheBattleOfKessaryHasBegun")) << "whatever the voice setting";
    ASSERT_EQ(missionCard()->readyLabel.size(), 0u) << "no button before 600 ms";
    // A copy, taken before the press, so that whatever the hand-over does to the saved list cannot
    // alter what is compared later.
    const auto shown = *saved().cArray;
    // Holding the old record keeps it alive. Its address can't be reused while it is held, so a
    // different pointer below means that a new record has really been made.
    const auto before = GlobalVars::gameDataObject;
    ASSERT_TRUE(pressReady());
    EXPECT_EQ(missionCard()->readyLabel, "To Battle");
    ASSERT_TRUE(runUntil([&] { return GlobalVars::gameDataObject != before; }, 1000));
    const double built = now();
    std::vector<int> again;
    for (const auto& l : game().captainsArray)
        again.push_back(l->characterNum);
    // Multisets compare who takes part and how often, not the order of play, so the rebuilt game
    // may seat the same leaders differently.
    EXPECT_EQ(std::multiset<int>(again.begin(), again.end()), std::multiset<int>(shown.begin(), shown.end()));
    ASSERT_TRUE(runUntil([] { return GlobalVars::currentMenuName == MenuName::WORLD_MENU; }, 1000));
    // The time runs from the moment the new record was noticed: 500 ms of hand-over plus the
    // portal's navigation delay, with 40 ms of slack either way.
    EXPECT_NEAR(now() - built, 500 + GamePortal::NAV_DELAY_MS, 40);
}

TEST_F(StartCards, TheSurvivalRoundCardNamesTheOpponentByKindAndRound) {
    survival(3);
    enterGateway();
    auto* card = missionCard();
    ASSERT_TRUE(card);
    EXPECT_FALSE(card->upgradeOffered) << "no offer in round 0";
    const SailorObject& first = *game().enemyCaptainObject;
    // The leader's heading frame, quote and portrait apply only if the first opponent is no
    // monster, so the test stops here otherwise.
    ASSERT_FALSE(first.isMonster);
    EXPECT_EQ(card->headingFrame, MissionAnim::FRAME_SURVIVAL_LEADER);
    EXPECT_EQ(heading("taglineText"),
              "One does not defeat Survival Mode. One only endures it! Now, face the " +
                  first.characterTitle + ".");
    EXPECT_EQ(heading("survivalQuoteText"), "'" + first.survivalQuote + "'");
    // Counting starts at one for the player: internal round 0 is shown as "I".
    EXPECT_EQ(heading("roundText"), "I");
    EXPECT_EQ(card->headingMC->part("captainPic")->currentFrame(), first.characterNum);
    EXPECT_TRUE(sounds->sounds->wasPlayed("SurvivalRound"));
    EXPECT_TRUE(sounds->sounds->wasPlayed("survivalDrums"));
    h->advance(1500);
    EXPECT_TRUE(h->screenshot(shots() / "survival-round-0.png"));

    // "To Battle" keeps the record and goes straight to play.
    const auto record = GlobalVars::gameDataObject;
    ASSERT_TRUE(pressReady());
    ASSERT_TRUE(runUntil([] { return GlobalVars::currentMenuName == MenuName::WORLD_MENU; }, 1000));
    // Unlike conquest, survival does not build its game a second time. The record behind the card
    // is the very one that goes into play.
    EXPECT_EQ(GlobalVars::gameDataObject, record);
    EXPECT_TRUE(record->survivalBattleBegun);
}

// Two upgrades bring the offer up before the round card, and nine skip it. Both cases must end on
// the same monster card, so the checks after the branch are shared.
TEST_F(StartCards, BetweenRoundsTheOfferComesFirstUntilNineUpgradesAreTaken) {
    struct Case {
        int upgrades;
        bool offered;
    };
    for (const Case c : {Case{2, true}, Case{9, false}}) {
        SCOPED_TRACE(c.upgrades);
        survival(1);
        // Round 3 against a monster, 150 wins in: past the numeral table.
        game().survivalCurrentRound = 3;
        // The round text follows the fights won, not survivalCurrentRound: with 150 wins in round
        // 3 the card must read "151", in digits where the first round had a Roman numeral.
        game().survivalFightsWon = 150;
        // The two cases differ only in how many entries this list has; each entry holds the same
        // value, 1.
        game().survivalUpgradesArray.assign(static_cast<std::size_t>(c.upgrades), 1);
        // Called after the survival setup so that it replaces the opponent chosen there. The
        // assertion below confirms that 13 gives a monster, which the heading frame and the
        // wording depend on.
        game().getSurvivalCaptain(13);
        const auto monster = game().enemyCaptainObject;
        ASSERT_TRUE(monster->isMonster);
        enterGateway();
        auto* card = missionCard();
        ASSERT_TRUE(card);
        EXPECT_EQ(card->upgradeOffered, c.offered);
        if (c.offered) {
            // The grid pops in; a choice hands back to the round card.
            h->advance(600);
            ASSERT_TRUE(h->clickButton("5"));
            h->advance(600);
        }
        // Two more frames let the hand-back from the upgrade panel finish before the heading is
        // looked for; the case without an offer simply waits them out as well.
        h->advanceFrames(2);
        ASSERT_TRUE(card->headingMC) << "the choice hands back to the round card";
        EXPECT_EQ(card->survivalUpgradePanel, nullptr);
        EXPECT_EQ(card->headingFrame, MissionAnim::FRAME_SURVIVAL_MONSTER);
        std::string title = monster->characterTitle;
        // The title stands in the middle of the sentence, so its first letter is lowered: a title
        // beginning with "The" is expected as "the".
        title[0] = static_cast<char>(std::tolower(title[0]));
        EXPECT_EQ(heading("taglineText"),
                  "Your next opponent is " + monster->characterName + ", " + title + ".");
        EXPECT_EQ(card->headingMC->part("monster")->currentFrame(), 2);
        EXPECT_EQ(heading("roundText"), "151");
        h->advance(1500);
        // The upgrade count is part of the name, so the second case does not overwrite the first
        // one's picture.
        EXPECT_TRUE(h->screenshot(shots() / ("survival-monster-" + std::to_string(c.upgrades) + ".png")));
        leaveToTitle();
    }
}

} // namespace
