/*
 * Checks the verdict of checkQuestComplete, a message with a success flag, for many game states. A
 * single table lists the states in the order in which the goals are judged. For each row the loop
 * builds a new game with fresh(), lets the row change a few fields, and compares the verdict.
 * Several rows meet two deciding conditions at once and so fix which of them is judged first;
 * moving a check in the game code can break them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "com/game/misc/GameModes.h"
#include "com/game/misc/MonsterTypes.h"
#include "com/game/tomes/QuestObject.h"
#include "com/game/tomes/tomeOfKnowledge.h"
#include "com/game/world/CampaignFixture.h"

namespace {

// The player is leader 2; leader 3 is his enemy and leader 4 his ally.
class QuestGoalsTest : public CampaignFixture {
protected:
    std::shared_ptr<SailorObject> player, enemy, ally;
    std::shared_ptr<QuestObject> q;

    void SetUp() override {
        CampaignFixture::SetUp();
        fresh();
    }

    // Builds a new game, leaders and quest, so that no row sees what an earlier one did. The
    // fixture's pointers are set to the new objects, and state kept outside the game is reset by
    // hand.
    void fresh() {
        auto next = std::make_shared<GameDataObject>();
        // The map is taken over from the old game, so this must come before game is replaced.
        next->oceanMap = game->oceanMap;
        game = next;
        // The global pointer has to follow the fixture's, or code that goes through GlobalVars
        // would still work on the old game.
        GlobalVars::gameDataObject = game;
        // The conquest rows change the mode in the saved record, which outlives the game, so it is
        // set back here.
        saved->gameMode = GameModes::CAMPAIGN;
        // Some rows mark provinces as improved. Left standing, those marks could satisfy a later
        // row that expects too few.
        for (int id = 1; id <= 33; ++id)
            province(id)->improved = false;
        player = addLeader(2, true);
        enemy = addLeader(3);
        ally = addLeader(4);
        player->enemiesArray = {3};
        enemy->enemiesArray = {2};
        ally->enemiesArray = {};
        q = std::make_shared<QuestObject>();
        // A required place of 10 acts as no tournament goal: the row that finishes eighth without
        // changing it gets no verdict.
        q->tournamentRankRequired = 10;
        game->currentQuestObject = q;
        game->currentDay = 5;
    }

    // The rows call this while the table is being built, on the leader made by SetUp. The text
    // still fits after fresh(), because leader 2 is added again under the same number.
    std::string title() const { return player->characterTitle; }
};

struct GoalCase {
    std::string why;
    // Stored when the table is built but run after fresh(). It must reach player, q and game
    // through the fixture, since a copied pointer would lead to the discarded game.
    std::function<void()> setUp;
    std::string message; // empty: nothing decided
    bool success = false;
};

TEST_F(QuestGoalsTest, TheChecksDecideInJudgingOrder) {
    // The expected names are read from the tome's tables, so a renamed monster or wizard does not
    // break the rows.
    const std::string monster = tomeOfKnowledge::monsterNamesArray.at(MonsterTypes::SHITZURANTULA);
    const std::string neutralWizard = tomeOfKnowledge::wizardNames.at(2);
    const std::string goodWizard = tomeOfKnowledge::wizardNames.at(1);
    // The summoning message uses the first word of the name. For a name without a space, find
    // gives npos and substr returns the whole name.
    const std::string goodWizardFirstWord = goodWizard.substr(0, goodWizard.find(' '));
    const std::vector<GoalCase> cases{
        {"a mission without objectives", [] {}, "", false},
        // 1: conquer the realm
        {"conquest: every enemy has fallen though an ally lives",
         [&] {
             saved->gameMode = GameModes::CONQUER_THE_REALM;
             enemy->isAlive = false;
         },
         "The last enemy leader has fallen!", true},
        {"conquest: the player has fallen",
         [&] {
             saved->gameMode = GameModes::CONQUER_THE_REALM;
             player->isAlive = false;
         },
         "Your faction has fallen!", false},
        {"conquest: no other check runs",
         [&] {
             // 500 gold against a goal of 10 would win in campaign mode. In conquest mode the
             // treasury goal is not looked at.
             saved->gameMode = GameModes::CONQUER_THE_REALM;
             q->earnGold = 10;
             player->gold = 500;
         },
         "", false},
        // 2: the player's leader has fallen, before any objective
        {"the leader has fallen",
         [&] {
             player->isAlive = false;
             // The gold goal is met as well, so a wrong order would report a win here.
             q->earnGold = 10;
             player->gold = 500;
         },
         "The " + title() + " have been vanquished.", false},
        {"the colossus has fallen",
         [&] {
             player->isAlive = false;
             // A colossus quest names the colossus instead of the leader's title, and the verb
             // changes to the singular.
             game->isColossusQuest = true;
         },
         "The " + player->colossusName + " has been vanquished.", false},
        // 3: the turn limit
        {"the last day is still playable",
         [&] {
             q->turnLimit = 10;
             game->currentDay = 10;
         },
         "", false},
        {"the day after the last fails",
         [&] {
             // An ordinary limit fails once the day is greater than it: day 10 of 10 gives no
             // verdict, day 11 does.
             q->turnLimit = 10;
             game->currentDay = 11;
         },
         "You ran out of time to complete this mission.", false},
        {"holding out is won on the last day, before a lost province is judged",
         [&] {
             q->turnLimit = 10;
             // With this flag the limit becomes a goal, reached as soon as the day equals it.
             // Province 7 is in enemy hands, which check 18 would call a loss, so the win must be
             // found first.
             q->turnLimitIsGood = true;
             game->currentDay = 10;
             q->provincesToHold = {7};
             enemy->islandsOwnedArray = {7};
         },
         "You have held off your enemies.", true},
        {"holding out is not won the day before",
         [&] {
             q->turnLimit = 10;
             q->turnLimitIsGood = true;
             game->currentDay = 9;
         },
         "", false},
        // 4: the mission's monster
        {"the monster beaten",
         [&] {
             q->killWanderingMonster = MonsterTypes::SHITZURANTULA;
             game->wanderingMonsterFought = true;
             game->wanderingMonsterKilled = true;
         },
         "You were victorious over the " + monster + "! ", true},
        {"beaten by the monster",
         [&] {
             q->killWanderingMonster = MonsterTypes::SHITZURANTULA;
             // Fought without killed means defeat.
             game->wanderingMonsterFought = true;
         },
         "You were defeated by the " + monster + "! ", false},
        {"the monster not yet fought",
         [&] {
             q->killWanderingMonster = MonsterTypes::SHITZURANTULA;
             // The kill flag counts for nothing until the fight itself is recorded.
             game->wanderingMonsterKilled = true;
         },
         "", false},
        // 5: the special battle, a loss judged before a win
        {"the special battle lost and won",
         [&] {
             q->specialBattle = true;
             // Both flags are set to show that the loss takes precedence.
             game->specialBattleFailed = true;
             game->specialBattleSucceeded = true;
         },
         "Your special force was defeated in battle!", false},
        {"the special battle won",
         [&] {
             q->specialBattle = true;
             game->specialBattleSucceeded = true;
         },
         "Your special force was victorious in battle!", true},
        // 6: the tournament place
        {"a good enough place",
         [&] {
             // A lower number is a better place, and the required one is good enough: 3 passes and
             // 4 fails.
             q->tournamentRankRequired = 3;
             game->tournamentComplete = true;
             game->myTournamentRank = 3;
         },
         "You were successful in the tournament!", true},
        {"too low a place",
         [&] {
             q->tournamentRankRequired = 3;
             game->tournamentComplete = true;
             game->myTournamentRank = 4;
         },
         "Your performance in the tournament was disappointing.", false},
        {"the tournament not asked for",
         [&] {
             game->tournamentComplete = true;
             game->myTournamentRank = 8;
         },
         "", false},
        // 7 and 8: the wizard
        {"the wizard's battle won",
         [&] {
             q->mustSummonWizard = q->mustWinWizardBattle = true;
             game->wizardBattleResult = "success";
         },
         neutralWizard + " aided you in a victorious battle!", true},
        {"the wizard's battle lost, before raised troops are judged",
         [&] {
             q->mustSummonWizard = q->mustWinWizardBattle = true;
             game->wizardBattleResult = "failure";
             // Five light troops against two asked for would win at a later check. The lost battle
             // comes first and decides.
             q->raiseLightTroops = 2;
             setArmy(*player, 5, 0, 0, 0);
         },
         neutralWizard + " aided you, but you lost the battle!", false},
        {"a pending wizard battle lets raised troops win",
         [&] {
             // No battle result is set, so the wizard's checks give no verdict and do not stop the
             // later ones.
             q->mustSummonWizard = q->mustWinWizardBattle = true;
             q->raiseLightTroops = 2;
             setArmy(*player, 5, 0, 0, 0);
         },
         "The " + title() + " has activated their campaign army! ", true},
        {"the wizard summoned",
         [&] {
             q->mustSummonWizard = true;
             game->firstMetWizard = true;
         },
         "You summoned the aid of " + goodWizardFirstWord + " the Sorcerer!", true},
        {"meeting the wizard is not enough when his battle must be won",
         [&] {
             // Once the battle is required, the meeting that won the row above no longer decides
             // anything.
             q->mustSummonWizard = q->mustWinWizardBattle = true;
             game->firstMetWizard = true;
         },
         "", false},
        // 9: an enemy's province cap
        {"an enemy over his cap",
         [&] {
             // The pair holds the leader's number and then his cap. Leader 3 may own 2 provinces,
             // so 3 fail the mission and exactly 2 do not.
             q->stopEnemyControllingProvinces = {3, 2};
             enemy->islandsOwnedArray = {1, 2, 3};
         },
         "The " + enemy->characterTitle + " have conquered too many provinces!", false},
        {"an enemy at his cap",
         [&] {
             q->stopEnemyControllingProvinces = {3, 2};
             enemy->islandsOwnedArray = {1, 2};
         },
         "", false},
        {"a fallen enemy over his cap",
         [&] {
             q->stopEnemyControllingProvinces = {3, 2};
             enemy->islandsOwnedArray = {1, 2, 3};
             // His provinces are still listed, but a leader who is no longer alive is not held to
             // the cap.
             enemy->isAlive = false;
         },
         "", false},
        // 10 to 12: treasury and artefact
        {"income reached",
         [&] {
             // Reaching the figure is enough: 150 meets 150, while 149 in the next row does not.
             q->treasuryGoldPerTurnNeeded = 150;
             player->currentIncome = 150;
         },
         "150 gold per month flows into the treasury!", true},
        {"income short",
         [&] {
             q->treasuryGoldPerTurnNeeded = 150;
             player->currentIncome = 149;
         },
         "", false},
        {"the artefact dug up", [&] { q->artefactFound = true; }, "The artefact was discovered!", true},
        {"gold raised",
         [&] {
             // The message quotes the goal of 2000, not the 2500 in the treasury.
             q->earnGold = 2000;
             player->gold = 2500;
         },
         "2000 gold pieces raised for the treasury!", true},
        // 13: provinces controlled
        {"provinces controlled",
         [&] {
             // Here the message quotes what is owned, 4, and not the 3 asked for.
             q->provincesToControl = 3;
             player->islandsOwnedArray = {1, 2, 3, 4};
         },
         "The " + title() + " controls 4 provinces!", true},
        {"too few of them improved",
         [&] {
             q->provincesToControl = 3;
             // Now improved provinces are counted: four are owned but two are improved, short of
             // 3.
             q->mustImprove = true;
             player->islandsOwnedArray = {1, 2, 3, 4};
             province(1)->improved = province(2)->improved = true;
         },
         "", false},
        {"enough of them improved",
         [&] {
             q->provincesToControl = 3;
             q->mustImprove = true;
             player->islandsOwnedArray = {1, 2, 3, 4};
             // Provinces 1, 2 and 4 make three. The message gives this improved count and not the
             // four owned.
             province(1)->improved = province(2)->improved = province(4)->improved = true;
         },
         "The " + title() + " controls 3 improved provinces!", true},
        // 14: leaders vanquished, an ally's count too
        {"leaders vanquished by the player and an ally",
         [&] {
             // The player's and his ally's victims are pooled: 7 from one and 8 from the other
             // complete the list.
             q->leadersMustKill = {7, 8};
             player->vanquishedArray = {7};
             ally->vanquishedArray = {8};
         },
         "Enemy leaders have been vanquished!", true},
        {"an enemy's victim does not count",
         [&] {
             q->leadersMustKill = {7, 8};
             player->vanquishedArray = {7};
             // Leader 8 has fallen, but to the enemy, so he stays missing from the pooled list.
             enemy->vanquishedArray = {8};
         },
         "", false},
        {"colossi vanquished",
         [&] {
             game->isColossusQuest = true;
             q->leadersMustKill = {7};
             player->vanquishedArray = {7};
         },
         "All enemy colossi have been vanquished!", true},
        // 15: provinces conquered
        {"provinces held by the player and an ally",
         [&] {
             // Listed provinces may be split between the player and his ally, as 5 and 6 are here.
             q->provincesToConquer = {5, 6};
             player->islandsOwnedArray = {5};
             ally->islandsOwnedArray = {6};
         },
         "The " + title() + " has seized crucial provinces!", true},
        {"conquered but not improved",
         [&] {
             q->provincesToConquer = {5, 6};
             q->mustImprove = true;
             player->islandsOwnedArray = {5, 6};
             // Province 6 is owned but not improved, and one such gap keeps the goal open.
             province(5)->improved = true;
         },
         "", false},
        // 16 and 17: the army
        {"an army raised",
         [&] {
             q->raiseTotalTroops = 20;
             // The 19 troops set here reach the goal of 20, so the total counts one more than the
             // number given.
             setArmy(*player, 19, 0, 0, 0);
         },
         "The " + title() + " has raised an army of 20 troops!", true},
        {"one kind still short",
         [&] {
             q->raiseLightTroops = 5;
             q->raiseHeavyTroops = 3;
             // The light troops are met with 5, the heavy ones fall short of 3. Every kind asked
             // for has to be met.
             setArmy(*player, 5, 0, 2, 0);
         },
         "", false},
        // 18: provinces to hold
        {"a province lost to an enemy",
         [&] {
             // One loss is enough. Province 7 belongs to none of the three leaders here, and what
             // fails the mission is 9 in enemy hands.
             q->provincesToHold = {7, 9};
             enemy->islandsOwnedArray = {9};
         },
         "Crucial provinces have been lost to the enemy!", false},
        {"a province held by an ally",
         [&] {
             q->provincesToHold = {7};
             ally->islandsOwnedArray = {7};
         },
         "", false},
    };
    // The order matters: setUp writes into the objects that fresh() has just made, and its changes
    // would be lost if it ran first.
    for (const auto& c : cases) {
        fresh();
        c.setUp();
        const auto [message, success] = game->checkQuestComplete();
        EXPECT_EQ(message, c.message) << c.why;
        EXPECT_EQ(success, c.success) << c.why;
    }
}

} // namespace
