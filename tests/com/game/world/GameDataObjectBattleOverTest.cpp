/*
 * Checks what a game does once a battle has been decided: who is counted, healed, moved home or
 * eliminated, who owns the province, and whether the player is told by a card, a news line or a
 * popup. A test places leaders with standOn and give, stages the casualties with fight, then calls
 * doBattleOver with the winner first and the loser second, whichever side attacked. Some effects
 * are expected as soon as that call returns. Others need the clock moved with play, or the card
 * closed through endEventsPanel, so the place of an expectation among those calls is part of what
 * is tested.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "com/game/misc/EventTypes.h"
#include "com/game/world/RoundFixture.h"

namespace {

using roundtest::RoundFixture;

// A decided battle applied to a game of three leaders: the player's (2, home
// 15) and two computer leaders (4, home 20; 8), each with 10 light
// soldiers; the battlefield is province 7 unless a case says otherwise.
class BattleOver : public RoundFixture {
protected:
    std::shared_ptr<SailorObject> player;
    std::shared_ptr<SailorObject> rival;
    std::shared_ptr<SailorObject> third;

    // Runs before each test and is also called inside tests that need several games. It reassigns
    // player, rival and third, so a pointer copied from them before such a call still refers to a
    // leader of the previous game.
    void SetUp() override {
        RoundFixture::SetUp();
        addLeaders({2, 4, 8});
        player = leaderAt(0);
        rival = leaderAt(1);
        third = leaderAt(2);
        game->computerPlays = false;
        for (const auto& l : game->captainsArray) {
            l->troopsLight = 10;
            // The soldiers are written straight into the field, so the crew is recounted
            // afterwards. The counts below take a side as 11: ten soldiers and the leader.
            l->countCrew(true);
        }
    }

    // Side A attacks side B over the province; each side loses that many light soldiers.
    void fight(const std::shared_ptr<SailorObject>& a, const std::shared_ptr<SailorObject>& b, int provinceId,
               int deadA, int deadB) {
        game->currentCaptainObject = a;
        game->enemyCaptainObject = b;
        game->destProvinceObj = province(provinceId);
        // The result record is set up while both sides are at full strength, before the removals
        // below. Swapping the order would hand it armies that have already shrunk.
        game->setupBattleResultObject(*a, *b);
        // Raised by hand because no battle is actually played here. doBattleOver is expected to
        // lower it again after a delay.
        game->battleInProgress = true;
        a->removeCrew(CharacterTypes::LIGHT_TROOP, deadA);
        b->removeCrew(CharacterTypes::LIGHT_TROOP, deadB);
    }
    void standOn(const std::shared_ptr<SailorObject>& l, int provinceId) {
        l->currentIsland = province(provinceId);
        // A leader's position is held twice, on him and on his ship, and the two must agree. A
        // leader without a ship has just the first.
        if (l->ship) l->ship->currentProvinceNum = provinceId;
    }
    // Ownership is also held twice, in the province and in the leader's own list, so both are
    // written. Nothing is removed from an earlier owner's list, and a second call for the same
    // pair would leave a duplicate entry.
    void give(const std::shared_ptr<SailorObject>& l, int provinceId) {
        province(provinceId)->itemOwner = l->characterNum;
        l->islandsOwnedArray.push_back(provinceId);
    }
    // The number is set just around the construction and put back to 0 at once, so code that runs
    // later, doBattleOver included, does not find it still set.
    std::shared_ptr<SailorObject> monster(int number) {
        game->landMonsterBattle = number;
        auto m = std::make_shared<SailorObject>(0, CharacterTypes::LAND_MONSTER);
        game->landMonsterBattle = 0;
        return m;
    }
    // Null means that no card was shown, which several tests expect as the correct result.
    std::shared_ptr<EventRecord> lastCard() const {
        return panels->cards.empty() ? nullptr : panels->cards.back();
    }
    // The whole text must match, punctuation included. Neither the order of the popups nor how
    // often one appeared is checked.
    bool popupShown(const std::string& text) const {
        const auto texts = popupTexts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    static std::string victory(int margin) {
        return "A " + tomeOfKnowledge::wordAt(tomeOfKnowledge::victoryMarginsArray, margin) + " victory.";
    }
    // The defeat words are looked up from the opposite end: margin 0 asks for entry 10 and margin
    // 5 for entry 5, whereas victory passes the margin as it is.
    static std::string defeat(int margin) {
        return "A " + tomeOfKnowledge::wordAt(tomeOfKnowledge::defeatMarginsArray, 10 - margin) + " defeat.";
    }
    std::string P(int id) { return province(id)->itemName; }
    static std::string H(int id) { return tomeOfKnowledge::wordAt(tomeOfKnowledge::landArray, id); }
};

TEST_F(BattleOver, eachOutcomeEndsOnItsCardOrItsNewsLine) {
    struct Case {
        std::string name;
        // Stages the battle and applies it.
        std::function<void()> apply;
        int eventType; // 0: no card, the news line
        // Heading and text are functions because the names they contain belong to the game that
        // SetUp creates later in the loop. They are evaluated after apply has run.
        std::function<std::string()> heading;
        std::function<std::string()> text; // the card's text, or the news line
        bool continues;                    // the card carries a continuation
    };
    // The lambdas reach the leaders through the fixture and not through copies, so a table built
    // before the loop still works on the leaders of each fresh game.
    const std::vector<Case> cases = {
        {"won by hand",
         [&] {
             standOn(player, 7);
             standOn(rival, 7);
             give(rival, 7);
             // Ten soldiers less 8 leaves 2, plus the leader makes 3. 3 of 11 is 27.27 %, and the
             // margin is the number of full tens, 2; rounding would give 3.
             fight(player, rival, 7, 8, 10); // 3 of the player's 11 stand: margin 2
             game->doBattleOver(player, rival);
         },
         EventTypes::EVENT_WIN_BATTLE, [&] { return victory(2); },
         [&] {
             return "You have defeated " + rival->characterName + " at " + P(7) +
                    " and captured the province for the " + player->characterTitle + ".";
         },
         true},
        {"lost by hand",
         [&] {
             standOn(player, 7);
             standOn(rival, 7);
             give(rival, 7);
             // The margin of a defeat comes from the player's own survivors: 1 of 11 is 9.09 %, so
             // 0. The winner's 9 of 11 would have given 8.
             fight(player, rival, 7, 10, 2); // 1 of 11 stands: margin 0
             game->doBattleOver(rival, player);
         },
         EventTypes::EVENT_LOSE_BATTLE, [&] { return defeat(0); },
         [&] {
             return "You were defeated at " + P(7) + " by " + rival->characterName + " and the " +
                    rival->characterTitle + ". Your army is forced to retreat home to " + H(15) + ".";
         },
         true},
        {"home lost by hand",
         [&] {
             standOn(rival, 15);
             game->playerBeingInvaded = true;
             fight(rival, player, 15, 0, 10);
             game->doBattleOver(rival, player);
         },
         EventTypes::EVENT_LOSE_BATTLE, [] { return std::string("Stronghold lost!"); },
         [&] {
             // The two spaces after "at" belong to the expected text; the comparison is exact.
             return "You have lost your home stronghold at  " + P(15) + " to the " + rival->characterTitle +
                    ".\n\nYou have been defeated and thrown from power.";
         },
         false},
        {"a monster slain",
         [&] {
             auto beast = monster(13);
             standOn(player, 7);
             fight(player, beast, 7, 5, 0); // 6 of 11: 54.55 %, margin 5
             game->specialEventTurnsRemaining = 4;
             game->doBattleOver(player, beast);
         },
         EventTypes::EVENT_WIN_BATTLE, [&] { return victory(5); },
         [&] {
             // The beast is a local of the apply step, so its name is read back from the card,
             // which must therefore carry the monster as its enemy.
             return "In a tale the bards shall sing of for long years, you have defeated the mighty " +
                    lastCard()->enemyCaptainObject->characterName + " at " + P(7) +
                    "! All Kessary looks upon you with newfound reverence, and your enemies take note at "
                    "your "
                    "growing power.";
         },
         true},
        {"beaten by a monster",
         [&] {
             auto beast = monster(13);
             standOn(player, 7);
             fight(player, beast, 7, 10, 0);
             game->doBattleOver(beast, player);
         },
         EventTypes::EVENT_LOSE_BATTLE, [&] { return defeat(0); },
         [&] {
             return lastCard()->enemyCaptainObject->characterName +
                    " decimated your forces and left you scrambling for your life. You flee the area and "
                    "pray to " +
                    player->deityString + " that the wandering monster leaves soon.";
         },
         true},
        {"two computer leaders: the beaten one retreats",
         [&] {
             standOn(rival, 7);
             standOn(third, 7);
             give(third, 7);
             // Neither side is the player's, so the result is expected as news and no card may
             // appear.
             fight(rival, third, 7, 4, 6);
             game->doBattleOver(rival, third);
         },
         0, nullptr,
         [&] { return rival->characterName + " defeats " + third->characterName + " at " + P(7) + "."; },
         false},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cards and popups are emptied by hand so that a card left by the previous case cannot
        // pass for this one's.
        panels->cards.clear();
        hub->popups.clear();
        SetUp(); // a fresh game for each case
        c.apply();
        // News cases have no heading function, and calling an empty std::function throws, so they
        // must leave the loop before the card checks.
        if (c.eventType == 0) {
            EXPECT_EQ(lastCard(), nullptr);
            EXPECT_EQ(game->roundNewsText, c.text());
            continue;
        }
        auto card = lastCard();
        // Ends the whole test, remaining cases included, because the lines below dereference the
        // card.
        ASSERT_TRUE(card);
        EXPECT_EQ(card->eventType, c.eventType);
        EXPECT_EQ(card->headingString, c.heading());
        EXPECT_EQ(card->mainString, c.text());
        EXPECT_EQ(static_cast<bool>(card->nextFunction), c.continues);
    }
}

// Follows one victory through its stages: what holds when doBattleOver returns, what changes at
// 500 ms, and what is settled by 1000 ms.
TEST_F(BattleOver, aWonBattleIsCountedHealedOwnedAndReleasedAfterHalfASecond) {
    standOn(player, 7);
    standOn(rival, 7);
    give(rival, 7);
    fight(player, rival, 7, 8, 10);
    // Nearly dead on purpose: at full health the later check for healing would pass without any
    // healing.
    rival->currentHealth = 1;
    const int playerXP = player->currentXP;
    const int rivalXP = rival->currentXP;
    game->doBattleOver(player, rival);

    // Held by reference and read again after the clock has moved, so the game must keep this same
    // record object until then.
    const BattleResultRecord& record = *game->battleResultObj;
    EXPECT_EQ(record.winner, BattleResultRecord::SIDE_A_WON);
    EXPECT_EQ(record.winnerNum, player->characterNum);
    EXPECT_EQ(record.currentCaptainObject.deadTroopsTotal, 8);
    EXPECT_EQ(record.enemyCaptainObject.deadTroopsTotal, 11) << "ten soldiers and their leader";
    EXPECT_EQ(player->landBattlesWon, 1);
    EXPECT_EQ(rival->landBattlesLost, 1);
    EXPECT_EQ(player->currentXP, playerXP) << "the card gives the player his experience";
    // The loser is paid for the enemies he killed, here the player's 8 dead, with false for a lost
    // battle. A winner's tally, used further down, takes 11 and true.
    EXPECT_EQ(rival->currentXP, rivalXP + game->tallyXP(8, false));
    EXPECT_EQ(rival->currentHealth, rival->maxHealth);
    EXPECT_TRUE(
        popupShown("A weary " + rival->characterName + " flees to his home stronghold at " + P(20) + "!"));
    EXPECT_EQ(rival->currentIsland, province(20));
    EXPECT_TRUE(player->checkVanquishedLeader(rival->characterNum));

    // 499 ms and then 1 ms pin the release to the exact millisecond; a single longer step would
    // also accept an earlier one.
    play(499);
    EXPECT_TRUE(game->battleInProgress) << "the lock holds for 500 ms";
    play(1);
    EXPECT_FALSE(game->battleInProgress);
    EXPECT_FALSE(record.battleInProgress);
    play(500);
    EXPECT_EQ(province(7)->itemOwner, player->characterNum) << "the province is taken on arrival";
}

// The fall has two stages. The leader is eliminated while the card is still up, and the quest ends
// when the card is closed.
TEST_F(BattleOver, thePlayerWhoLosesHisHomeFallsAtOnceAndClosingTheCardEndsTheGame) {
    standOn(rival, 15);
    game->playerBeingInvaded = true;
    fight(rival, player, 15, 0, 10);
    // Keeps the card open, so the test can look at the state before the close and then close it
    // itself.
    playerClosesCards = false;
    game->doBattleOver(rival, player);

    auto card = lastCard();
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->playerDefeated);
    // With no continuation on the card, the end of the quest has to come from the closing itself.
    EXPECT_FALSE(card->nextFunction);
    EXPECT_TRUE(player->eliminated) << "eliminated while the card is built";
    EXPECT_EQ(player->startingIsland, 0);
    EXPECT_EQ(player->eliminatedBy, rival->characterName);
    EXPECT_TRUE(popupShown("The " + player->characterTitle + " have been eliminated from the game!"));

    panels->eventsPanel->endEventsPanel();
    EXPECT_TRUE(game->questIsOver);
    EXPECT_TRUE(popupShown("MISSION FAIL :  Your home stronghold has fallen!"));
}

TEST_F(BattleOver, aComputerLeaderWhoLosesHisHomeFallsAtOnceOnTheNews) {
    // Read before the battle, because elimination may clear it: the test above expects the fallen
    // player's startingIsland to be 0.
    const int home = third->startingIsland;
    standOn(rival, home);
    standOn(third, home);
    fight(rival, third, home, 2, 10);
    game->doBattleOver(rival, third);
    EXPECT_EQ(game->roundNewsText, "The " + third->characterTitle + " have lost their home stronghold at  " +
                                       P(home) + " to the " + rival->characterTitle +
                                       "!\n\nThey are thrown from power.");
    EXPECT_TRUE(third->eliminated);
    play(1000);
    EXPECT_EQ(province(home)->itemOwner, rival->characterNum);
}

TEST_F(BattleOver, theSoldiersAWinnerLeavesInTheProvinceHeTakesStayThere) {
    standOn(rival, 7);
    standOn(third, 7);
    give(third, 7);
    // Heavy soldiers, while both armies here have light ones, so any that remain can be recognised
    // as the old garrison's.
    province(7)->troopsHeavy = 5; // the beaten leader's garrison falls with the province
    game->currentDay = 2;         // garrisons are sent from the second day on
    fight(rival, third, 7, 0, 4);
    // Adds up the places where the winner's light soldiers may end up: his army, the taken
    // province and his home, 20. The sum is first taken after the casualties, so it must not
    // change from then on.
    auto lightOf = [&] { return rival->troopsLight + province(7)->troopsLight + province(20)->troopsLight; };
    const int light = lightOf();
    game->doBattleOver(rival, third);
    play(1500);
    ASSERT_EQ(province(7)->itemOwner, rival->characterNum);
    EXPECT_EQ(province(7)->troopsHeavy, 0);
    // Without this the equal sums below would prove nothing, since they also hold when no soldier
    // leaves the army.
    EXPECT_LT(rival->troopsLight, 10) << "the winner has left garrisons";
    EXPECT_EQ(lightOf(), light) << "what left the army stands in the garrisons";
}

TEST_F(BattleOver, aGarrisonThatHoldsKeepsItsSurvivorsAndNothingMore) {
    give(player, 7);
    province(7)->troopsLight = 6;
    province(7)->troopsHeavy = 4;
    // The garrison's leader object is set up from the province after its soldiers are in place.
    // The survivors are later expected back in the province: 4 heavy less 3 leaves 1, and the 6
    // light are untouched.
    game->setupPeasantCaptainObject(1, province(7), true);
    auto garrison = game->peasantCaptainObject;
    standOn(rival, 7);
    saved->autoBattleSetting = 1; // garrison fights are left to the dice: news, and experience here
    fight(rival, garrison, 7, 9, 0);
    // fight removes light soldiers and no others, so the heavy losses are taken separately, before
    // the battle is applied.
    garrison->removeCrew(CharacterTypes::HEAVY_TROOP, 3);
    const int playerXP = player->currentXP;
    // The defender won, so the garrison comes first although the rival was the attacker.
    game->doBattleOver(garrison, rival);
    play(2000);

    EXPECT_EQ(province(7)->troopsLight, 6);
    EXPECT_EQ(province(7)->troopsHeavy, 1) << "the three who fell, and no one else";
    EXPECT_EQ(province(7)->itemOwner, player->characterNum);
    EXPECT_EQ(game->roundNewsText, "A " + player->characterTitle + " garrison repels " +
                                       rival->characterName + "'s army at " + P(7) + ".");
    EXPECT_EQ(lastCard(), nullptr);
    EXPECT_EQ(rival->currentIsland, province(20)) << "the beaten army goes home";
    EXPECT_EQ(player->currentXP, playerXP) << "the garrison's experience is its own";
}

TEST_F(BattleOver, aGarrisonThatFallsLosesTheProvinceToTheAttacker) {
    give(player, 7);
    province(7)->troopsLight = 3;
    game->setupPeasantCaptainObject(1, province(7), true);
    auto garrison = game->peasantCaptainObject;
    standOn(rival, 7);
    saved->autoBattleSetting = 1;
    fight(rival, garrison, 7, 1, 3);
    game->doBattleOver(rival, garrison);
    EXPECT_EQ(game->roundNewsText, rival->characterName + "'s army takes " + P(7) + " by force.");
    play(2000);
    EXPECT_EQ(province(7)->itemOwner, rival->characterNum);
    // The new owner may leave soldiers behind, so no fixed number is expected, just that the
    // province's total agrees with its four kinds of troops.
    EXPECT_EQ(province(7)->crewHere, province(7)->troopsLight + province(7)->troopsRanged +
                                         province(7)->troopsHeavy + province(7)->troopsCavalry);
    EXPECT_FALSE(player->checkOwnsIsland(7));
    EXPECT_TRUE(rival->vanquishedArray.empty()) << "a beaten garrison is nobody's fall";
}

// In these cases a battle between leaders away from home goes without a card from setting 2 on,
// while one at the rival's home shows its card even at 2 and 3.
TEST_F(BattleOver, theSettingDecidesWhichBattlesThePlayerLeftToTheDice) {
    struct Case {
        int setting;
        int provinceId; // 7 is nobody's home, 20 the rival's
        bool card;
    };
    const Case cases[] = {{0, 7, true},  {1, 7, true},  {2, 7, false},
                          {3, 7, false}, {2, 20, true}, {3, 20, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "setting " << c.setting << ", province " << c.provinceId);
        panels->cards.clear();
        SetUp();
        saved->autoBattleSetting = c.setting;
        standOn(player, c.provinceId);
        standOn(rival, c.provinceId);
        fight(player, rival, c.provinceId, 0, 10);
        const int playerXP = player->currentXP;
        game->doBattleOver(player, rival);
        EXPECT_EQ(lastCard() != nullptr, c.card);
        if (c.card) {
            EXPECT_EQ(player->currentXP, playerXP);
        } else {
            EXPECT_EQ(game->roundNewsText, player->characterName + " defeats " + rival->characterName +
                                               " at " + P(c.provinceId) + ".");
            // At least the tally for 11 enemy dead, ten soldiers and their leader; anything gained
            // on top of it does not fail the test.
            EXPECT_GE(player->currentXP, playerXP + game->tallyXP(11, true))
                << "no card: the experience comes here";
        }
    }
}

// The end of the quest must come first and stop the rest: the winner's count stays at 0 and the
// loser stays where he fell.
TEST_F(BattleOver, withPermadeathThePlayersDefeatEndsTheGameBeforeAnythingIsCounted) {
    game->permadeath = true;
    standOn(player, 7);
    standOn(rival, 7);
    give(rival, 7);
    fight(player, rival, 7, 10, 0);
    game->doBattleOver(rival, player);
    EXPECT_TRUE(game->questIsOver);
    EXPECT_EQ(rival->landBattlesWon, 0);
    EXPECT_EQ(player->currentIsland, province(7)) << "nobody retreats";
    EXPECT_EQ(lastCard(), nullptr);
}

// Unlike the loss of a home, this fall waits: the beaten leader is still in the game while the
// card is up, and is gone within 250 ms of its closing.
TEST_F(BattleOver, withPermadeathALeaderBeatenByHandFallsWhenTheCardCloses) {
    game->permadeath = true;
    standOn(player, 7);
    standOn(rival, 7);
    fight(player, rival, 7, 0, 10);
    playerClosesCards = false;
    game->doBattleOver(player, rival);
    EXPECT_FALSE(rival->eliminated);
    panels->eventsPanel->endEventsPanel();
    play(250);
    EXPECT_TRUE(rival->eliminated);
    EXPECT_EQ(rival->eliminatedBy, player->characterName);
}
TEST_F(BattleOver, thePlayersBeatenArmyGoesHomeWhereverItCameFrom) {
    standOn(player, 7);
    // A decoy: if the retreat led back to the previous province he would end at 3, not at his
    // home, 15.
    player->lastProvinceIDNum = 3;
    standOn(rival, 7);
    give(rival, 7);
    fight(player, rival, 7, 10, 0);
    game->doBattleOver(rival, player);
    EXPECT_EQ(player->currentIsland, province(15));
    EXPECT_EQ(map->selectedProvince, map->island(15)) << "the map shows the player his home";
    EXPECT_TRUE(
        popupShown("A weary " + player->characterName + " flees to his home stronghold at " + P(15) + "!"));
    EXPECT_EQ(province(7)->itemOwner, rival->characterNum);
}

TEST_F(BattleOver, aColossusMissionShowsNoCardEitherWay) {
    game->isColossusQuest = true;
    fight(player, rival, 7, 0, 10);
    game->doBattleOver(player, rival);
    EXPECT_EQ(lastCard(), nullptr);
    EXPECT_TRUE(game->playerActed);
    EXPECT_TRUE(rival->eliminated) << "the beaten colossus falls at once";
    EXPECT_TRUE(popupShown(rival->colossusName + " has been defeated!"));

    // The second half needs an unbeaten pair of leaders, and the quest flag is set again on the
    // fresh game. Its popup has a different text, so one from the first half cannot satisfy the
    // check.
    SetUp();
    game->isColossusQuest = true;
    fight(player, rival, 7, 10, 0);
    game->doBattleOver(rival, player);
    EXPECT_EQ(lastCard(), nullptr);
    EXPECT_TRUE(game->questIsOver);
    EXPECT_TRUE(popupShown("MISSION FAIL :  The " + player->colossusName + " has been VANQUISHED!"));
}

// The player quits a game while its battle card is up and starts another:
// the old card's continuation belongs to the game that made it, so closing
// the card, or calling what it carries, does nothing in the new one.
TEST_F(BattleOver, aCardThatOutlivesItsGameContinuesNothing) {
    struct Case {
        std::string name;
        std::function<void()> apply;
    };
    const std::vector<Case> cases = {
        {"won: the turn ends",
         [&] {
             give(rival, 7);
             fight(player, rival, 7, 8, 10);
             game->doBattleOver(player, rival);
         }},
        {"lost: the turn ends",
         [&] {
             give(rival, 7);
             fight(player, rival, 7, 10, 2);
             game->doBattleOver(rival, player);
         }},
        {"a home taken: its leader falls",
         [&] {
             // Replaces the loop's placing on 7, because this case is fought at the rival's home,
             // 20.
             standOn(player, 20);
             fight(player, rival, 20, 0, 10);
             game->doBattleOver(player, rival);
         }},
        {"permadeath: the beaten leader falls",
         [&] {
             game->permadeath = true;
             fight(player, rival, 7, 0, 10);
             game->doBattleOver(player, rival);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        panels->cards.clear();
        playerClosesCards = false;
        standOn(player, 7);
        standOn(rival, 7);
        c.apply();
        const std::shared_ptr<EventRecord> card = lastCard();
        // The continuation is called directly below, so a card without one must stop the test
        // here.
        ASSERT_TRUE(card && card->nextFunction);

        // The local pointer keeps the old card alive after its game is gone, which is what makes
        // the late call possible.
        newGame(); // the old record is dropped with its card still up
        // The card's own close (it hides the command bar) is not the old game's.
        panels->eventsPanel->endEventsPanel();
        // Counted after the panel has closed, so whatever the close itself logs is not taken for
        // the old game's work.
        const std::size_t steps = log.steps.size();
        card->nextFunction();
        // Two seconds, longer than the delays seen in the tests above, so that a step merely
        // postponed by the old continuation would show up in the log as well.
        play(2000);
        EXPECT_EQ(log.names().size(), steps) << "nothing ran in the new game";
    }
}

} // namespace
