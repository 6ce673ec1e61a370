// A survival game in the running game: the upgrade grid between rounds, its
// presses and what a choice does to the player's leader, and a whole run by
// clicks from the title to the game-over screen and back.
#include "com/game/menu/GatewayFixture.h"
#include "com/game/menu/MainMenu.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/panels/SurvivalUpgradePanel.h"
#include "com/game/seaPhases/DeathPhase.h"
#include "com/game/seaPhases/LandBattle.h"
#include "com/game/tomes/CharacterTypes.h"
#include "com/game/world/SailorObject.h"
#include "platform/display/Image.h"

#include <set>

namespace {

using Panel = SurvivalUpgradePanel;

// Starts survival games at a chosen round and plays them through the gateway, the upgrade grid and
// the land battle. The rule tests call the panel's static functions on a bare game object, without
// a stage. The screen tests prepare the saved game first and enter the gateway afterwards, since
// the mission card decides from the round and the list of taken numbers whether to offer the grid.
// The helpers look the panel and the battle up afresh on each call, because both come and go as
// the run moves between menus.
class Survival : public GatewayFixture {
protected:
    // The save is cleared before the mode and leader are written, so the clearing cannot undo
    // them. The leader is chosen on the game before setupSurvivalGame, the same order the rule
    // tests use.
    void survival(int leader) {
        saved().clearSaveGame();
        saved().gameMode = GameModes::SURVIVAL;
        saved().myCaptainNum = leader;
        newRecord();
        game().setMyCaptain(leader);
        game().setupSurvivalGame();
    }
    // Gives null unless the card exists and its panel is on the stage, so a panel that is still
    // held but has left the screen counts as gone.
    Panel* panel() {
        MissionAnim* card = missionCard();
        return card && card->survivalUpgradePanel && card->survivalUpgradePanel->onStage()
                   ? card->survivalUpgradePanel.get()
                   : nullptr;
    }
    // Waits until the grid has popped in and can be chosen from.
    bool gridIn() {
        // The buttons exist before the grid is fully opaque, and a press during that time is
        // refused, so both the first button and the full alpha are awaited.
        return runUntil(
            [&] {
                Panel* p = panel();
                return p && p->survivalUpgradePanelImage && p->alpha() >= 1 && p->buttonUpgrade[0];
            },
            2000);
    }
    // Which cells the grid shows, from the grid it drew.
    std::set<int> shownCells() {
        // Asks isTaken about each number against the game's present round and list, so the answer
        // changes as soon as either of them does.
        std::set<int> shown;
        for (int n = 1; n <= Panel::UPGRADE_COUNT; ++n)
            if (!Panel::isTaken(game(), n)) shown.insert(n);
        return shown;
    }
    LandBattle* battle() {
        // The local copy of the pointer keeps the world alive through the checks. A world already
        // torn down counts as no battle, even if it still holds one.
        auto world = GlobalVars::worldMenu;
        return world && !world->tornDown() && world->landBattle && world->landBattle->onStage()
                   ? world->landBattle.get()
                   : nullptr;
    }
    bool battleUp() {
        // The field can be on stage before its armies are loaded, and the run must not end a
        // battle before then.
        return runUntil([&] { return battle() && battle()->armiesLoaded; }, 20000);
    }
};

// ---- The rules ----

TEST(SurvivalUpgradeRules, TheListStartsOverAtTheNinthRoundAndEveryFifthAfterTheTenth) {
    // resetDue takes the rounds already finished, while the set holds the round about to be
    // played: 8 finished rounds give 9, and 14 give 15.
    std::set<int> resets;
    for (int round = 0; round <= 40; ++round)
        if (Panel::resetDue(round)) resets.insert(round + 1);
    EXPECT_EQ(resets, (std::set<int>{9, 10, 15, 20, 25, 30, 35, 40}));
}

TEST(SurvivalUpgradeRules, EachUpgradeChangesTheLeaderAsItsCardSays) {
    struct Case {
        int number;
        std::function<int(const SailorObject&)> read;
        int change;
    };
    // The change of 0 for numbers 5 to 8 is not used: those are checked against the fixed level 2
    // below. The others must grow by 10.
    const std::vector<Case> cases = {
        {1, [](const SailorObject& s) { return s.troopsLight; }, 10},
        {2, [](const SailorObject& s) { return s.troopsHeavy; }, 10},
        {3, [](const SailorObject& s) { return s.troopsRanged; }, 10},
        {4, [](const SailorObject& s) { return s.troopsCavalry; }, 10},
        {5, [](const SailorObject& s) { return s.lightTroopsLevel; }, 0},
        {6, [](const SailorObject& s) { return s.heavyTroopsLevel; }, 0},
        {7, [](const SailorObject& s) { return s.rangedTroopsLevel; }, 0},
        {8, [](const SailorObject& s) { return s.cavalryTroopsLevel; }, 0},
        {9, [](const SailorObject& s) { return s.characterLevel; }, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        GameDataObject game;
        game.initGameObject();
        game.setMyCaptain(2);
        game.setupSurvivalGame();
        SailorObject& me = *game.myCaptainObject;
        // With health at 1, the full heal shows for every number, including those that have
        // nothing to do with health.
        me.currentHealth = 1;
        const int before = c.read(me);
        ASSERT_TRUE(Panel::applyUpgrade(game, c.number));
        if (c.number >= 5 && c.number <= 8)
            EXPECT_EQ(c.read(me), 2) << "the troop kind is trained to level 2";
        else
            EXPECT_EQ(c.read(me), before + c.change);
        EXPECT_EQ(game.survivalUpgradesArray, std::vector<int>{c.number});
        EXPECT_EQ(me.currentHealth, me.maxHealth) << "any choice heals the leader fully";
        // A refused second choice must also leave the list at one entry, or the number would be
        // counted twice.
        EXPECT_FALSE(Panel::applyUpgrade(game, c.number)) << "no number is taken twice";
        EXPECT_EQ(game.survivalUpgradesArray.size(), 1u);
    }
}

TEST(SurvivalUpgradeRules, TheLeaderUpgradeThriceRaisesThePowerToThreeAtMost) {
    GameDataObject game;
    game.initGameObject();
    game.setMyCaptain(7);
    game.setupSurvivalGame();
    SailorObject& me = *game.myCaptainObject;
    const int level = me.characterLevel, attack = me.bonusAttack, health = me.bonusMaxHealth;
    // From 1 the picks lead to 2, then 3, and the third leaves it at 3, while the level and
    // bonuses below still grow with each pick.
    ASSERT_EQ(me.survivalSpellLevel, 1);
    for (int pick = 1; pick <= 3; ++pick) {
        // Writing the whole list anew drops the leader's number that the last pick added. Without
        // this the second applyUpgrade would return false.
        game.survivalUpgradesArray = {5, 6, 7, 8}; // the reset offers the leader again
        ASSERT_TRUE(Panel::applyUpgrade(game, Panel::LEADER));
    }
    EXPECT_EQ(me.survivalSpellLevel, 3);
    // Three picks of 10 levels each make 30. The two bonuses get 5 a pick, so 15, which shows that
    // the third pick still counts although the power has stopped at 3.
    EXPECT_EQ(me.characterLevel, level + 30);
    EXPECT_EQ(me.bonusAttack, attack + 15);
    EXPECT_EQ(me.bonusMaxHealth, health + 15);
    const int maxBefore = me.maxHealth;
    // Running the tally again must change nothing. If applyUpgrade had raised the bonus without
    // recomputing, the maximum would move here.
    me.tallyStats(CharacterTypes::CAPTAIN, me);
    EXPECT_EQ(me.maxHealth, maxBefore) << "the maximum was recomputed with the new bonus";
    EXPECT_EQ(me.currentHealth, me.maxHealth);
}

TEST(SurvivalUpgradeRules, ReinforcementCardsShowTheSoldiersInTheLookTheyHaveNow) {
    SailorObject me(3, CharacterTypes::CAPTAIN);
    me.lightTroopsLevel = 1;
    me.heavyTroopsLevel = 2;
    me.rangedTroopsLevel = 1;
    me.cavalryTroopsLevel = 2;
    // Cells 1 to 4 follow the present level of their troop kind: level 1 gives 3 and level 2 gives
    // 13. Cells 5 to 8 give 13 whatever the level, and the last cell gives 4 for this leader.
    const int expected[] = {3, 13, 3, 13, 13, 13, 13, 13, 4};
    for (int n = 1; n <= 9; ++n)
        EXPECT_EQ(Panel::troopLook(me, n), expected[n - 1]) << n;
}

// ---- The grid on screen ----

TEST_F(Survival, TheGridShowsWhatIsLeftAndStartsOverAtTheResetRounds) {
    struct Case {
        int round;
        std::vector<int> taken;
        std::set<int> shown;
    };
    // The round is the number already finished. After 4 or 11 nothing resets, so the grid shows
    // what the list lacks. After 8 or 9 the list starts over: numbers 1 to 4 and 9 return even if
    // taken, but 5 to 8 stay away whether they were taken or not.
    const std::vector<Case> cases = {
        {1, {}, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {4, {2, 6, 9}, {1, 3, 4, 5, 7, 8}},
        // A troop upgrade not taken by round 7 is gone for good.
        {8, {1, 2, 3, 4, 9}, {1, 2, 3, 4, 9}},
        {9, {5, 6, 7, 8, 1}, {1, 2, 3, 4, 9}},
        {11, {5, 6, 7, 8, 1, 2}, {3, 4, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.round);
        survival(4);
        game().survivalCurrentRound = c.round;
        game().survivalUpgradesArray = c.taken;
        // A leader left over from the case before would make the rest of this round meaningless,
        // so it is checked before entering.
        ASSERT_EQ(game().myCaptainObject->characterNum, 4);
        enterGateway();
        ASSERT_TRUE(gridIn());
        EXPECT_TRUE(sounds->sounds->wasPlayed(Panel::OPEN_SOUND));
        EXPECT_EQ(shownCells(), c.shown);
        h->advance(500);
        EXPECT_TRUE(h->screenshot(shots() / ("survival-upgrades-" + std::to_string(c.round) + ".png")));
        // A press on a hidden cell changes nothing and leaves the grid up.
        const int hidden = [&] {
            // Finds the lowest number not shown, or 0 when all nine are. In the first case nothing
            // is hidden, so the press below is skipped.
            for (int n = 1; n <= 9; ++n)
                if (!c.shown.count(n)) return n;
            return 0;
        }();
        if (hidden) {
            const auto before = game().survivalUpgradesArray;
            // The click itself succeeds, since a hidden cell still has its button. The refusal
            // shows only in the unchanged list and in chosen() staying false.
            ASSERT_TRUE(h->clickButton(std::to_string(hidden)));
            EXPECT_EQ(game().survivalUpgradesArray, before);
            EXPECT_FALSE(panel()->chosen());
        }
        // Going back to the title ends this gateway, so the next case enters a new one and its
        // card reads the new round and list.
        GlobalVars::gatewayMenu->navMenuTo(MenuName::MAIN_MENU, MenuName::GATEWAY_MENU);
        ASSERT_TRUE(runUntil([&] { return titleIsUp(); }, 500));
    }
}

TEST_F(Survival, APressWhileTheGridPopsInIsRefused) {
    survival(1);
    game().survivalCurrentRound = 2;
    enterGateway();
    // Stops at the first moment a button exists. The alpha check after it proves the grid is still
    // popping in, without which the refused press would test nothing.
    ASSERT_TRUE(runUntil([&] { return panel() && panel()->buttonUpgrade[0]; }, 500));
    ASSERT_LT(panel()->alpha(), 1);
    const int troopsBefore = game().myCaptainObject->troopsHeavy;
    // The result is left unchecked on purpose: what matters is that the list and the troops stay
    // as they were.
    h->clickButton("2");
    EXPECT_TRUE(game().survivalUpgradesArray.empty());
    EXPECT_EQ(game().myCaptainObject->troopsHeavy, troopsBefore);
    ASSERT_TRUE(gridIn());
    // The same cell works once the grid is in, so the early press has not used up the round's
    // choice.
    ASSERT_TRUE(h->clickButton("2"));
    EXPECT_EQ(game().survivalUpgradesArray, std::vector<int>{2});
    EXPECT_EQ(game().myCaptainObject->troopsHeavy, troopsBefore + 10);
}

TEST_F(Survival, WithNineTakenNoGridIsShown) {
    survival(9);
    game().survivalCurrentRound = 3;
    // With 3 rounds finished no reset is due, so nothing frees any of the nine numbers and the
    // card has nothing to offer.
    game().survivalUpgradesArray = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    enterGateway();
    ASSERT_TRUE(missionCard());
    EXPECT_FALSE(missionCard()->upgradeOffered);
    EXPECT_TRUE(missionCard()->headingMC) << "the round card is drawn at once";
}

// ---- A whole run ----

TEST_F(Survival, ARunByClicksFromTheTitleWinsARoundTakesAnUpgradeAndEndsOnTheGameOverScreen) {
    // The button must reach the menu's own PRESS_ALPHA before it is clicked, as it fades in after
    // the menu appears.
    ASSERT_TRUE(runUntil([&] {
        auto* menu = dynamic_cast<MainMenu*>(&current());
        return menu && menu->buttonNewGame && menu->buttonNewGame->alpha() >= MainMenu::PRESS_ALPHA;
    }));
    ASSERT_TRUE(h->clickButton("buttonNewGame"));
    // Each click leads to the next step of the new-game menu, and the 1500 ms pause lets that
    // step's buttons arrive.
    for (const char* name : {"buttonMode1", "portrait3", "buttonContinue"}) {
        h->advance(1500);
        ASSERT_TRUE(h->clickButton(name)) << name;
    }
    ASSERT_TRUE(runUntil([] { return GlobalVars::currentMenuName == MenuName::CAPTAIN_INTRO_MENU; }));
    // The leader's introduction leads on to the gateway.
    current().navMenuTo(MenuName::GATEWAY_MENU, MenuName::CAPTAIN_INTRO_MENU);
    ASSERT_TRUE(runUntil([&] { return missionCard() && missionCard()->headingMC; }));
    EXPECT_FALSE(missionCard()->upgradeOffered) << "no offer before the first round";
    ASSERT_TRUE(pressReady());

    // Round one, won.
    ASSERT_TRUE(battleUp());
    // Once the battle is up the gateway is gone, so a card or panel pointer kept from before would
    // no longer be on screen.
    EXPECT_EQ(GlobalVars::gatewayMenu, nullptr);
    battle()->doBattleOver(true, false);
    // Stops 100 ms short of the delay to show the field is still there. The wait after it then
    // covers the rest and the return to the gateway.
    h->advance(LandBattle::MODE_ENDING_DELAY_MS - 100);
    EXPECT_TRUE(battle()) << "the field stays up for three seconds";
    ASSERT_TRUE(runUntil([&] { return panel() != nullptr; }, 3000));
    EXPECT_EQ(game().survivalFightsWon, 1);
    // The round counter holds finished rounds, so one win gives 1 although round two comes next.
    EXPECT_EQ(game().survivalCurrentRound, 1);

    // The reward: ten archers, and the leader at full health.
    ASSERT_TRUE(gridIn());
    EXPECT_EQ(shownCells().size(), 9u);
    SailorObject& me = *game().myCaptainObject;
    // Lowered by hand, because the battle was ended directly and may have left the leader unhurt,
    // which would hide the heal.
    me.currentHealth = 1;
    const int archers = me.troopsRanged;
    ASSERT_TRUE(h->clickButton("3"));
    EXPECT_EQ(me.troopsRanged, archers + 10);
    EXPECT_EQ(me.currentHealth, me.maxHealth);
    EXPECT_TRUE(sounds->sounds->wasPlayed(Panel::CHOSEN_SOUND));
    // The false result means the click no longer finds the cell, so a second choice cannot reach
    // the player's troops.
    EXPECT_FALSE(h->clickButton("4")) << "one choice a round";
    // The heading is drawn only after the grid has left, unlike a card without an offer, which
    // draws it at once.
    ASSERT_TRUE(runUntil([&] { return !panel() && missionCard() && missionCard()->headingMC; }, 1000));
    // One finished round is shown as the second: the counter plus one, in Roman numerals.
    EXPECT_EQ(missionCard()->headingMC->textOf("roundText"), "II");
    ASSERT_TRUE(runUntil([&] { return missionCard() && missionCard()->buttonReady; }, 1000));
    EXPECT_EQ(missionCard()->readyLabel, "To Battle");
    EXPECT_EQ(game().survivalUpgradesArray, std::vector<int>{3});

    // Round two, lost: the game-over screen, then the title.
    ASSERT_TRUE(pressReady());
    ASSERT_TRUE(battleUp());
    battle()->doBattleOver(false, false);
    ASSERT_TRUE(runUntil(
        [&] { return gateway() && gateway()->deathPhase && gateway()->deathPhase->buttonQuit; }, 8000));
    // The lost round counts as reached, so the text names round II although only one round was
    // won.
    EXPECT_EQ(gateway()->deathPhase->deathHeadingMC->textOf("gameOverText"),
              "Poor performance, you reached Survival Round II.");
    h->advance(600);
    ASSERT_TRUE(h->clickButton("buttonQuit"));
    ASSERT_TRUE(runUntil([&] { return titleIsUp(); }, 1000));
}

} // namespace
