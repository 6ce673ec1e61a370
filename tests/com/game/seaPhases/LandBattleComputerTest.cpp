// The computer's battle decisions, made by the command bar, with the game's
// stream scripted draw by draw: what it sends, at whom, when its leader
// moves, which power it casts, its style or stance, its siege orders in
// both roles, and the order bubble that announces them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "com/game/misc/BattleOrders.h"
#include "com/game/misc/BattlePhases.h"
#include "com/game/misc/CatapultArcs.h"
#include "com/game/misc/GameModes.h"
#include "com/game/misc/InfoText.h"
#include "com/game/misc/SiegeOrders.h"
#include "com/game/panels/LandButtonsPanel.h"
#include "com/game/seaPhases/BattleFixture.h"
#include "com/game/tomes/SpellRecord.h"
#include "com/game/tomes/tomeOfSpells.h"
#include "com/game/world/Sailor.h"
#include "com/twsTools/utils/ScriptedRandomSource.h"
#include "platform/display/Image.h"

namespace {

using battletest::BattleFixture;

// The battle as the bar hands to it: every order noted.
class OrderBook : public LandBattle {
public:
    // One entry per hand-over, in call order. A field order reads "aggressive 2>2" (order, then
    // the giving kind and the target kind), a siege order "siege landCatapults misc/misc" (order,
    // then target and arc).
    std::vector<std::string> handed;
    // The note is taken before the real handler runs, so if one handler should call the other, the
    // outer call still stands first in the list. The base call keeps the battle's own state moving
    // as in play.
    void updateEnemyOrders(const std::string& o, int ts, int tt) override {
        handed.push_back(o + " " + std::to_string(ts) + ">" + std::to_string(tt));
        LandBattle::updateEnemyOrders(o, ts, tt);
    }
    void updateSiegeOrders(const std::string& target, const std::string& arc, bool hero,
                           const std::string& o) override {
        // The " hero" suffix marks an order given for the hero. No expected string in the tables
        // carries it, so a siege decision that sets the flag fails its row.
        handed.push_back("siege " + o + " " + target + "/" + arc + (hero ? " hero" : ""));
        LandBattle::updateSiegeOrders(target, arc, hero, o);
    }
};

// Draws for the scripted stream.
constexpr double YES = 0.0, NO = 0.999;
// The draw that makes randomBetween(lo, hi) give n.
constexpr double pick(int n, int lo, int hi) {
    // Gives the middle of the slot that belongs to n, so rounding cannot tip it into a neighbour.
    // For pick(3, 1, 6) that is 2.5 / 6 = 0.417, and 0.417 * 6 + 1 = 3.5, which truncates to 3.
    // The kind drawn this way is one above the kind's number in the orders: a 3 gives light
    // troops, handed over as 2, and a 4 gives heavy troops, handed over as 3.
    return (n - lo + 0.5) / (hi - lo + 1);
}
// The computer's own kind: its strongest (light here), no leader swap.
const std::vector<double> OWN_LIGHT{0.5, NO};
// Its target among the player's kinds: light, no leader swap.
const std::vector<double> AT_LIGHT{pick(3, 1, 6), NO};

// Joins the pieces of a script in the order given. The order matters because each draw is consumed
// by whichever roll comes next, so a missing or extra piece shifts all later rolls.
std::vector<double> cat(std::initializer_list<std::vector<double>> parts) {
    std::vector<double> all;
    for (const auto& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

// The rows' lambdas receive a plain LandBattleComputerTest&. Test bodies live in derived classes,
// which may not reach protected members through a base reference, so what the rows touch has to be
// public here.
class LandBattleComputerTest : public BattleFixture {
public:
    // The table rows set the world up through these.
    using BattleFixture::computer;
    using BattleFixture::game;
    using BattleFixture::player;
    using BattleFixture::saved;
    using BattleFixture::troop;
    // Shared with the hub, which is how the bar finds it. Tests read the orders from this pointer
    // after a decision.
    std::shared_ptr<OrderBook> battle;
    std::shared_ptr<LandButtonsPanel> bar;
    // The base builds player, computer, hub and harness first, since everything below writes to
    // them. The table tests also call this by hand between rows, so it must leave nothing over
    // from an earlier world.
    void SetUp() override {
        BattleFixture::SetUp();
        battle = std::make_shared<OrderBook>();
        bar = std::make_shared<LandButtonsPanel>();
        // The bar is never given the battle directly. Putting the recorder in the hub is what
        // routes the bar's orders into it.
        hub->landBattle = battle;
        game->playerCaptainObject = player;
        // The crew figures are the troops plus one: 6 + 4 + 1 = 11 here and 5 + 3 + 1 = 9 for the
        // computer. Their ratio, 122 %, decides the leader's entry chance in many rows, so
        // changing a count here can change what the scripted draws mean.
        player->troopsLight = 6;
        player->troopsRanged = 4;
        player->currentCrew = 11;
        computer->troopsLight = 5;
        computer->troopsHeavy = 3;
        computer->currentCrew = 9;
        // High enough that no furious style is drawn again; the low morale rows lower it to 30.
        computer->crewMorale = 60;
        computer->spellsArray = std::vector<SpellRecord>{}; // no powers unless a row teaches them
        // Equal to the computer's crew, so the army starts with no losses. Rows that need losses
        // lower currentCrew against this number.
        battle->enemyTroopsStartedBattle = 9;
        // Outside the melee by default, which yields stances or arrow fire. Rows about attack
        // styles switch to MELEE_PHASE.
        battle->battlePhase = BattlePhases::TACTICAL;
        harness.stage().addChild(bar);
    }
    // Undoes SetUp in reverse: the bar leaves the stage while the stage still exists, and the base
    // clears its own world last.
    void TearDown() override {
        bar->removeFromParent(true);
        bar.reset();
        battle.reset();
        BattleFixture::TearDown();
    }
    // One decision with exactly these draws from the game's stream; the
    // looks draw zeros (no chatter swap).
    std::string decide(const std::vector<double>& draws, bool siege = false) {
        // Carries the draws that decide the order. The bubble's chatter draws come from the
        // separate looks stream, so they never use up a scripted decision draw.
        auto scripted = std::make_shared<ScriptedRandomSource>();
        for (double d : draws)
            scripted->push(d);
        // A zero makes the 1 to 10 chatter roll come out as 1, which keeps the order text, so the
        // bubble can be compared word for word.
        auto looks = std::make_shared<ScriptedRandomSource>();
        for (int i = 0; i < 20; ++i)
            looks->push(0.0);
        // Must stay alive across the decision call below, as the scripted streams are meant to
        // serve only while it is in scope.
        RandomStreams::Override guard(scripted, looks);
        // Some tests decide twice in the same world. Clearing both records makes the result and
        // the bubble text belong to this decision alone.
        battle->handed.clear();
        bar->enemyOrdersText.clear();
        if (siege)
            bar->doSiegeAI();
        else
            bar->doComputerEnemyAI(false);
        // Makes each row pin the number of rolls as well as the outcome: an order reached too
        // early leaves draws behind and fails here even when the order itself is right.
        EXPECT_EQ(scripted->remaining(), 0u) << "every scripted draw is taken";
        // Several hand-overs are joined with "; ", and a decision that hands over nothing gives an
        // empty string.
        std::string out;
        for (const auto& h : battle->handed)
            out += (out.empty() ? "" : "; ") + h;
        return out;
    }
    // Puts a figure for the record on one side's list and returns it, so the caller can alter it
    // further, for example mark it dead. List order counts, because the fallback in selectTroop
    // takes the first figure that fits.
    std::shared_ptr<Sailor> figureOf(const std::shared_ptr<SailorObject>& record, bool enemySide) {
        auto s = std::make_shared<Sailor>(record);
        s->cType = record->characterType; // as deployment sets it
        (enemySide ? battle->enemySailorsArray : battle->mySailorsArray).push_back(s);
        return s;
    }
    // Teaches all eight powers and grants essence to pay for them. Which one is tried first is up
    // to the bar, not to the order of this list.
    void knowEveryPower() {
        for (int p : {tomeOfSpells::RAISE_DEAD, tomeOfSpells::AIRSTRIKE, tomeOfSpells::IRON_GAUNTLETS,
                      tomeOfSpells::CALL_LIGHTNING, tomeOfSpells::MASS_HEAL, tomeOfSpells::WAR_DRUMS,
                      tomeOfSpells::SUMMON_CRITTERS, tomeOfSpells::CAUSE_FEAR})
            computer->addSpell(p);
        computer->currentEssence = 2;
    }
};

struct FieldCase {
    std::string what;
    // Changes the standard world before the decision; nullptr leaves it as SetUp made it.
    std::function<void(LandBattleComputerTest&)> set;
    // The complete script for the row, since decide fails on leftovers.
    std::vector<double> draws;
    std::string handed; // what the battle is handed
    std::string bubble; // the announced text ("" none)
};

TEST_F(LandBattleComputerTest, TheFieldDecisionRunsTroopsLeaderPowerThenStyleOrStance) {
    // Leader rule 3 with the player's army at 122 % of the computer's: a roll of 0.033.
    const std::vector<double> NO_LEADER{NO};
    // The odds of casting are one draw spread from 0.01 to 0.31, and it is taken even when the
    // computer knows no power. A draw of 0.999 gives 0.01 + 0.999 * 0.30, about 0.31, so a later
    // 0.30 still casts.
    const std::vector<double> ODDS_LOW{0.0}; // p = 0.01
    // Under the lowest odds of 0.01, so the power whose roll gets this draw is cast.
    const double FIRES = 0.005;
    // Options 1, 2 and 3 become 0.167, 0.5 and 0.833. In the melee the option names the attack
    // style. Outside it, a stance needs one more draw for the coin, while arrow fire needs none.
    auto style = [](int option) { return pick(option, 1, 3); };
    const std::vector<FieldCase> cases{
        {"no archers: an aggressive stance on a coin", nullptr,
         cat({OWN_LIGHT, AT_LIGHT, NO_LEADER, ODDS_LOW, {style(2), YES}}), "aggressive 2>2",
         "Light Troops : Tactical Attack!"},
        {"no archers: a defensive stance", nullptr,
         cat({OWN_LIGHT, AT_LIGHT, NO_LEADER, ODDS_LOW, {style(3), NO}}), "defensive 2>2",
         "Light Troops : Tactical Attack!"},
        {"archers fire outside the melee", [](auto& t) { t.computer->troopsRanged = 2; },
         cat({OWN_LIGHT, AT_LIGHT, NO_LEADER, ODDS_LOW, {style(1)}}), "rangedFire 2>2",
         "Light Troops : Fire arrows!!"},
        {"melee, option 1: furious", [](auto& t) { t.battle->battlePhase = BattlePhases::MELEE_PHASE; },
         cat({OWN_LIGHT, AT_LIGHT, NO_LEADER, ODDS_LOW, {style(1)}}), "attackFurious 2>2",
         "Light Troops : Furious attack!"},
        {"melee, option 2: cautious", [](auto& t) { t.battle->battlePhase = BattlePhases::MELEE_PHASE; },
         cat({OWN_LIGHT, AT_LIGHT, NO_LEADER, ODDS_LOW, {style(2)}}), "attackCautious 2>2",
         "Light Troops : Defensive attack!"},
        {"melee, option 3: tactical", [](auto& t) { t.battle->battlePhase = BattlePhases::MELEE_PHASE; },
         cat({OWN_LIGHT, AT_LIGHT, NO_LEADER, ODDS_LOW, {style(3)}}), "attackNormal 2>2",
         "Light Troops : Tactical Attack!"},
        {"low morale draws option 1 once more",
         [](auto& t) {
             // Both style draws are used: the first gives option 1, low morale rejects it, and the
             // second gives option 2, so the attack is cautious instead of furious.
             t.battle->battlePhase = BattlePhases::MELEE_PHASE;
             t.computer->crewMorale = 30;
         },
         cat({OWN_LIGHT, AT_LIGHT, NO_LEADER, ODDS_LOW, {style(1), style(2)}}), "attackCautious 2>2",
         "Light Troops : Defensive attack!"},
        {"low morale keeps any other option",
         [](auto& t) {
             // Same morale as the row above, but option 3 stands at once, so only one style draw
             // is scripted.
             t.battle->battlePhase = BattlePhases::MELEE_PHASE;
             t.computer->crewMorale = 30;
         },
         cat({OWN_LIGHT, AT_LIGHT, NO_LEADER, ODDS_LOW, {style(3)}}), "attackNormal 2>2",
         "Light Troops : Tactical Attack!"},
        {"aims at the kind of the player's latest order",
         [](auto& t) { t.battle->heroTroopsSelected = CharacterTypes::HEAVY_TROOP; },
         cat({OWN_LIGHT, NO_LEADER, ODDS_LOW, {style(2), YES}}), "aggressive 2>3",
         "Light Troops : Tactical Attack!"},
        {"the colossus first, three times in four", [](auto& t) { t.computer->troopsColossus = 1; },
         cat({OWN_LIGHT, AT_LIGHT, NO_LEADER, ODDS_LOW, {style(2), NO}}), "defensive 9>2",
         "Colossus : Tactical Attack!"},
        {"otherwise any code: heavy", nullptr,
         cat({{0.9, pick(4, 1, 6), NO}, AT_LIGHT, NO_LEADER, ODDS_LOW, {style(2), YES}}), "aggressive 3>2",
         "Heavy Troops : Tactical Attack!"},
        {"a ranged pick needs its 40 % roll, then the search goes on",
         [](auto& t) { t.computer->troopsRanged = 2; },
         cat({{0.9, pick(2, 1, 6), NO, NO}, OWN_LIGHT, AT_LIGHT, NO_LEADER, ODDS_LOW, {style(1)}}),
         "rangedFire 2>2", "Light Troops : Fire arrows!!"},
        {"the leader, one time in seven, when on the field",
         [](auto& t) { t.battle->computerLeaderInBattle = true; },
         cat({{0.5, 0.1}, AT_LIGHT, NO_LEADER, ODDS_LOW, {style(2), YES}}), "aggressive 4>2",
         "Leader : Tactical Attack!"},
        {"a wounded leader on the field leaves on a 70 % roll",
         [](auto& t) {
             // The leader's own rule comes before the army ratio. The 0.69 passes the 70 % roll
             // and ends the decision, so no odds or style draw follows and no bubble is announced.
             t.battle->computerLeaderInBattle = true;
             t.computer->currentHealth = 1;
             t.figureOf(t.computer, true);
         },
         cat({OWN_LIGHT, AT_LIGHT, {0.69}}), "enterOrLeaveTheField 2>2", ""},
        {"a wounded leader who stays: the halved band roll, then the stance",
         [](auto& t) {
             // The 0.71 misses the 70 % roll, so the army ratio is tried at half its chance: 0.033
             // / 2 = 0.0165. The 0.02 misses that but would have passed the full 0.033, which
             // proves the halving.
             t.battle->computerLeaderInBattle = true;
             t.computer->currentHealth = 1;
             t.figureOf(t.computer, true);
         },
         cat({OWN_LIGHT, AT_LIGHT, {0.71, 0.02}, ODDS_LOW, {style(2), YES}}), "aggressive 2>2",
         "Light Troops : Tactical Attack!"},
        {"the player's leader on the field is met, on a 33 % roll",
         [](auto& t) { t.battle->playerLeaderInBattle = true; }, cat({OWN_LIGHT, AT_LIGHT, {0.32}}),
         "enterOrLeaveTheField 2>2", ""},
        {"the army-ratio band brings the leader in", nullptr, cat({OWN_LIGHT, AT_LIGHT, {0.03}}),
         "enterOrLeaveTheField 2>2", ""},
        {"a garrison moves no leader and casts nothing",
         [](auto& t) {
             // All powers are known, yet the script goes straight from the target to the style: a
             // garrison draws neither the leader roll nor the odds.
             t.computer->isGarrison = true;
             t.knowEveryPower();
         },
         cat({OWN_LIGHT, AT_LIGHT, {style(2), YES}}), "aggressive 2>2", ""},
        {"Airstrike first while the army holds", [](auto& t) { t.knowEveryPower(); },
         cat({OWN_LIGHT, AT_LIGHT, NO_LEADER, ODDS_LOW, {FIRES}}), "airstrike 2>2", ""},
        {"Raise Dead once half the army is lost",
         [](auto& t) {
             // Four of the nine who started are left, about 44 %, which is under half. The first
             // power roll now belongs to Raise Dead instead of Airstrike.
             t.knowEveryPower();
             t.computer->currentCrew = 4;
         },
         cat({OWN_LIGHT, AT_LIGHT, NO_LEADER, ODDS_LOW, {FIRES}}), "raiseDead 2>2", ""},
        {"the odds are one draw: 0.01 to 0.31", [](auto& t) { t.knowEveryPower(); },
         cat({OWN_LIGHT, AT_LIGHT, NO_LEADER, {0.999, 0.30}}), "airstrike 2>2", ""},
        {"Mass Heal needs a hurt figure; War Drums comes next", [](auto& t) { t.knowEveryPower(); },
         cat({OWN_LIGHT, AT_LIGHT, NO_LEADER, ODDS_LOW, {NO, NO, NO, FIRES}}), "warDrums 2>2", ""},
        {"Mass Heal for a hurt figure, the dead included",
         [](auto& t) {
             // A power whose condition fails takes no draw. The script equals that of the War
             // Drums row, but with a hurt figure on the field the fourth roll goes to Mass Heal.
             t.knowEveryPower();
             auto hurt = t.troop(t.computer, CharacterTypes::LIGHT_TROOP);
             hurt->currentHealth = 0;
             t.figureOf(hurt, true)->isDead = true;
         },
         cat({OWN_LIGHT, AT_LIGHT, NO_LEADER, ODDS_LOW, {NO, NO, NO, FIRES}}), "massHeal 2>2", ""},
        {"never War Drums nor Cause Fear against leader 10",
         [](auto& t) {
             // With War Drums and Cause Fear ruled out and nobody hurt, just four power rolls
             // remain. All four miss, and the decision falls through to the stance.
             t.knowEveryPower();
             t.player->characterNum = 10;
         },
         cat({OWN_LIGHT, AT_LIGHT, NO_LEADER, ODDS_LOW, {NO, NO, NO, NO}, {style(2), YES}}), "aggressive 2>2",
         "Light Troops : Tactical Attack!"},
        {"no essence, no power",
         [](auto& t) {
             // The odds are still drawn here, but no power roll follows. In the quick battle row
             // below even the odds draw is gone.
             t.knowEveryPower();
             t.computer->currentEssence = 0;
         },
         cat({OWN_LIGHT, AT_LIGHT, NO_LEADER, ODDS_LOW, {style(2), YES}}), "aggressive 2>2",
         "Light Troops : Tactical Attack!"},
        {"a quick battle with powers off draws no odds",
         [](auto& t) {
             t.knowEveryPower();
             t.saved->gameMode = GameModes::QUICK_BATTLE;
             t.game->quickBattleSpellsOn = false;
         },
         cat({OWN_LIGHT, AT_LIGHT, NO_LEADER, {style(2), YES}}), "aggressive 2>2",
         "Light Troops : Tactical Attack!"},
        {"a colossus quest: colossus against colossus, a style, no bubble",
         [](auto& t) {
             // A single draw settles everything: no troop search, leader roll or odds. The melee
             // style is used although the phase is still TACTICAL.
             t.knowEveryPower();
             t.game->isColossusQuest = true;
         },
         {style(1)},
         "attackFurious 9>9",
         ""},
    };
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The framework has already run SetUp once, so each row first clears the world it finds.
        // The last row's world is left for the framework's own TearDown.
        TearDown();
        SetUp();
        if (c.set) c.set(*this);
        EXPECT_EQ(decide(c.draws), c.handed);
        EXPECT_EQ(bar->enemyOrdersText, c.bubble);
    }
}

TEST_F(LandBattleComputerTest, TheArmyRatioBandsAndTheHalvingOnTheField) {
    // Player's army as a percentage of the computer's, paired with the entry chance. Each band
    // appears with a value at both ends, such as 100 and 81 for 0.066, so a limit shifted by one
    // shows up.
    const std::vector<std::pair<int, double>> bands{{250, 0.033}, {101, 0.033}, {100, 0.066}, {81, 0.066},
                                                    {80, 0.15},   {61, 0.15},   {60, 0.2},    {51, 0.2},
                                                    {50, 0.25},   {26, 0.25},   {25, 0.3},    {0, 0.3}};
    for (const auto& [ratio, chance] : bands) {
        EXPECT_DOUBLE_EQ(LandButtonsPanel::captainEnterChance(ratio, false), chance) << ratio;
        EXPECT_DOUBLE_EQ(LandButtonsPanel::captainEnterChance(ratio, true), chance / 2) << ratio;
    }
    // 11 against 9 is 122.22 %: the top band; a computer army of none counts the same.
    EXPECT_EQ(decide(cat({OWN_LIGHT, AT_LIGHT, {0.033}})), "enterOrLeaveTheField 2>2");
    // There is nothing to divide by, and the bar must still settle on the 0.033 band. The draw
    // equals the chance exactly and still counts as a success.
    computer->currentCrew = 0;
    EXPECT_EQ(decide(cat({OWN_LIGHT, AT_LIGHT, {0.033}})), "enterOrLeaveTheField 2>2");
}

// No stream is scripted here, so the expected kinds have to hold whatever is drawn. The second
// argument of selectTroop chooses the side: true for the computer, false for the player.
TEST_F(LandBattleComputerTest, TroopSearchesAreBoundedAndFallBack) {
    // Nothing to take on either side: both searches give up after their tries.
    computer->troopsLight = computer->troopsHeavy = 0;
    player->troopsLight = player->troopsRanged = 0;
    EXPECT_EQ(bar->selectTroop(false, true), 0) << "no kind, no leader, no figure";
    EXPECT_EQ(bar->selectTroop(false, false), 0);
    // The leader's figure enters the list before the soldier's, yet the heavy soldier is expected,
    // so the fallback must pass over the leader.
    auto leftover = troop(computer, CharacterTypes::HEAVY_TROOP);
    figureOf(computer, true);
    figureOf(leftover, true);
    EXPECT_EQ(bar->selectTroop(false, true), CharacterTypes::HEAVY_TROOP) << "its first living soldier";
    // The dead cavalryman stands first in the player's list and has to be skipped for the living
    // light soldier.
    auto mine = troop(player, CharacterTypes::CAVALRY_TROOP);
    figureOf(mine, false)->isDead = true;
    auto second = troop(player, CharacterTypes::LIGHT_TROOP);
    figureOf(second, false);
    EXPECT_EQ(bar->selectTroop(false, false), CharacterTypes::LIGHT_TROOP) << "the first living one";
    // A computer with its leader on the field and nothing else falls back on him.
    computer->isAlive = true;
    // The heavy figure is still on the list, so this also shows that a leader on the field is
    // chosen before the figures are searched.
    battle->computerLeaderInBattle = true;
    EXPECT_EQ(bar->selectTroop(false, true), CharacterTypes::CAPTAIN);
    // Only archers and the leader off the field: always the archers.
    battle->computerLeaderInBattle = false;
    computer->troopsRanged = 3;
    // Removes the leader and the heavy soldier, so the figure fallback can find nobody but the
    // archer added next.
    battle->enemySailorsArray.clear();
    figureOf(troop(computer, CharacterTypes::RANGED_TROOP), true);
    // An archer pick can fail its 40 % roll on every try. Repeating the call covers both ways to
    // the answer, a lucky roll and the figure fallback.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(bar->selectTroop(false, true), CharacterTypes::RANGED_TROOP);
}

TEST_F(LandBattleComputerTest, OrderTextsByKindAndOrder) {
    struct Case {
        int kind;
        std::string order, text;
    };
    // Both stances share the text of the tactical attack, and a kind without a name of its own,
    // such as 0 or 77, is called Peasant Troops.
    const std::vector<Case> cases{
        {CharacterTypes::RANGED_TROOP, BattleOrders::RANGED_FIRE, "Ranged Troops : Fire arrows!!"},
        {CharacterTypes::LIGHT_TROOP, BattleOrders::ATTACK_FURIOUS, "Light Troops : Furious attack!"},
        {CharacterTypes::HEAVY_TROOP, BattleOrders::ATTACK_NORMAL, "Heavy Troops : Tactical Attack!"},
        {CharacterTypes::CAPTAIN, BattleOrders::ATTACK_CAUTIOUS, "Leader : Defensive attack!"},
        {CharacterTypes::CAVALRY_TROOP, BattleOrders::AGGRESSIVE, "Cavalry Troops : Tactical Attack!"},
        {CharacterTypes::COLOSSUS_TROOP, BattleOrders::DEFENSIVE, "Colossus : Tactical Attack!"},
        {0, BattleOrders::ATTACK_NORMAL, "Peasant Troops : Tactical Attack!"},
        {77, BattleOrders::ATTACK_FURIOUS, "Peasant Troops : Furious attack!"},
    };
    // The kind is passed as text, and the last argument, "3", leaves no trace in any expected
    // text.
    for (const Case& c : cases)
        EXPECT_EQ(bar->getOrderString(std::to_string(c.kind), c.order, "3"), c.text) << c.kind;
    // A colossus told to fire speaks a battle line of its leader instead.
    const std::string line = bar->getOrderString("9", BattleOrders::RANGED_FIRE, "2");
    // The spoken line is not fixed by a script, so the test checks only that there is one and that
    // it lacks the usual prefix.
    EXPECT_FALSE(line.empty());
    EXPECT_EQ(line.find("Colossus :"), std::string::npos);
}

struct SiegeCase {
    std::string what;
    std::function<void(LandBattleComputerTest&)> set;
    std::vector<double> draws;
    std::string handed, bubble;
};

TEST_F(LandBattleComputerTest, SiegeDecisionsOfTheAttackerAndTheDefender) {
    // Opens each siege round as the draw for the power odds, and is drawn again when a failed
    // round starts over.
    const double ODDS = 0.0;
    // Attacker rows go through the rolls in turn: colossus coin, ladders, ram, archers, then
    // catapults. NO skips a roll and a small number stops at it. With ladderPhase at 2 the ladder
    // roll still succeeds at 0.37, which is 0.17 + 2 * 0.1.
    const std::vector<SiegeCase> cases{
        {"attacker: the colossus smashes on an even coin",
         [](auto& t) { t.computer->troopsColossus = 1; },
         {ODDS, YES},
         "siege colossusSmashWalls /",
         "Titanic smash!"},
        {"attacker: ladders", nullptr, {ODDS, NO, 0.17}, "siege runToWall /", "Scale the walls!"},
        {"attacker: each ladder phase adds 0.1",
         [](auto& t) { t.battle->ladderPhase = 2; },
         {ODDS, NO, 0.37},
         "siege runToWall /",
         "Scale the walls!"},
        {"attacker: the ram", nullptr, {ODDS, NO, NO, 0.14}, "siege batteringRam /", "Battering ram!"},
        {"attacker: the ram in place, 0.1 likelier",
         [](auto& t) { t.battle->hasBatteringRam = true; },
         {ODDS, NO, NO, 0.14, 0.24},
         "siege batteringRam /",
         "Battering ram!"},
        {"attacker: archers",
         [](auto& t) { t.computer->troopsRanged = 2; },
         {ODDS, NO, NO, NO, NO, 0.11},
         "siege rangedFire /",
         "Archers, fire!"},
        {"attacker: catapults at whatever they meet",
         [](auto& t) { t.battle->catapultStrength = 10; },
         {ODDS, NO, NO, NO, NO, NO},
         "siege landCatapults misc/misc",
         "Launch catapults!"},
        {"attacker: a power takes the place of the siege order",
         [](auto& t) {
             // The power roll comes before the ladders, and 0.005 is under the odds of 0.01. The
             // cast reaches the battle twice, first as a field order without troops (0>0) and then
             // as the siege order.
             t.knowEveryPower();
             t.battle->isSiegeBattle = true;
         },
         {ODDS, NO, 0.005},
         "ironGauntlets 0>0; siege ironGauntlets misc/misc",
         ""},
        {"attacker: nothing left but cavalry flees",
         [](auto& t) {
             // With cavalry alone the attacker flees after one failed round. The next row fails
             // the same rolls with foot soldiers present and gets a second round.
             t.computer->troopsLight = t.computer->troopsHeavy = 0;
             t.computer->troopsCavalry = 4;
         },
         {ODDS, NO, NO, NO, NO, NO},
         "siege flee /",
         ""},
        {"attacker: a failed round calls the decision again",
         nullptr,
         {ODDS, NO, NO, NO, NO, NO, ODDS, NO, YES},
         "siege runToWall /",
         "Scale the walls!"},
        {"defender: archers on 15 %",
         [](auto& t) {
             // Flips the role that the loop set just before. A draw of exactly 0.15 still
             // succeeds.
             t.bar->playerBesieged = false;
             t.computer->troopsRanged = 2;
         },
         {ODDS, 0.15},
         "siege rangedFire /",
         "Archers, fire!"},
        {"defender: prepares the oil while no ram and no stormers",
         [](auto& t) { t.bar->playerBesieged = false; },
         {ODDS, NO, 0.1},
         "siege boilingOil /",
         "Boiling oil!"},
        {"defender: oil already hot and no one near: catapults",
         [](auto& t) {
             // The 0.1 would start the oil, but it is already hot, so the pouring roll follows.
             // The 0.5 passes its 75 %, but without a ram or attackers at the wall only the 5 %
             // whim is left; NO misses it, and the catapults fire.
             t.bar->playerBesieged = false;
             t.battle->boilingOilLevel = 1;
         },
         {ODDS, NO, 0.1, 0.5, NO},
         "siege fireCatapult misc/misc",
         "Launch catapults!"},
        {"defender: the ram in place: oil on 75 %",
         [](auto& t) {
             // With the ram in place the 0.1 no longer prepares oil. The 0.75 just passes the
             // pouring roll, and no whim draw is needed because there is a target.
             t.bar->playerBesieged = false;
             t.battle->hasBatteringRam = true;
         },
         {ODDS, NO, 0.1, 0.75},
         "siege boilingOil /",
         "Boiling oil!"},
        {"defender: attackers at the wall: oil on 75 %",
         [](auto& t) {
             t.bar->playerBesieged = false;
             t.battle->attackersAtWall = true;
         },
         {ODDS, NO, 0.1, 0.75},
         "siege boilingOil /",
         "Boiling oil!"},
        {"defender: or on a 5 % whim",
         [](auto& t) { t.bar->playerBesieged = false; },
         {ODDS, NO, NO, 0.75, 0.05},
         "siege boilingOil /",
         "Boiling oil!"},
        {"defender: otherwise the castle's catapults",
         [](auto& t) { t.bar->playerBesieged = false; },
         {ODDS, NO, NO, NO},
         "siege fireCatapult misc/misc",
         "Launch catapults!"},
    };
    for (const SiegeCase& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        // Role and siege flag are set before the row's own changes, so defender rows can turn
        // playerBesieged off again.
        bar->isSiegeBattle = true;
        bar->playerBesieged = true;
        if (c.set) c.set(*this);
        EXPECT_EQ(decide(c.draws, true), c.handed);
        EXPECT_EQ(bar->enemyOrdersText, c.bubble);
    }
}

TEST_F(LandBattleComputerTest, AnAttackerOutOfIdeasFleesOnTheHundredthCall) {
    bar->isSiegeBattle = bar->playerBesieged = true;
    std::vector<double> draws;
    // Each failed round takes six draws, so 99 rounds use 594. The hundredth call must flee before
    // drawing anything, or decide would not see the script come out even.
    for (int call = 0; call < 99; ++call)
        draws.insert(draws.end(), {0.0, NO, NO, NO, NO, NO});
    EXPECT_EQ(decide(draws, true), "siege flee /");
    EXPECT_EQ(bar->siegeAIExhausted, 100);
    EXPECT_EQ(bar->enemyOrdersText, "");
    // The field decision starts the count again: a siege decision from the top.
    EXPECT_EQ(decide({0.0, NO, 0.0}, false), "siege runToWall /");
    EXPECT_EQ(bar->siegeAIExhausted, 1);
}

class EnemyBubbleTest : public LandBattleComputerTest {
protected:
    // A borrowed pointer, null when no bubble exists. Showing again or hiding all orders can
    // replace or drop the picture, so ask again after such a call instead of keeping it.
    platform::Image* bubble() const { return bar->enemyOrdersBubble.get(); }
    // Shows a text with the given looks draws first and ten zeros behind them for whatever else
    // the bubble draws. The game's stream gets no script.
    void showWithLooks(std::initializer_list<double> looks, const std::string& text, int frame) {
        auto scripted = std::make_shared<ScriptedRandomSource>(looks);
        for (int i = 0; i < 10; ++i)
            scripted->push(0.0);
        RandomStreams::Override guard(nullptr, scripted);
        bar->showEnemyOrders(text, frame);
    }
};

TEST_F(EnemyBubbleTest, HalfTheTimeTheLeaderSaysALineOfHisOwn) {
    showWithLooks({pick(5, 1, 10)}, "Light Troops : Furious attack!", 1);
    EXPECT_EQ(bar->enemyOrdersText, "Light Troops : Furious attack!") << "5 keeps the order";
    EXPECT_EQ(bar->enemyOrdersFrame, 1);
    ASSERT_NE(bubble(), nullptr);
    EXPECT_DOUBLE_EQ(bubble()->x(), bar->rightX - 115);
    EXPECT_DOUBLE_EQ(bubble()->y(), -216);
    showWithLooks({pick(6, 1, 10)}, "Light Troops : Furious attack!", 1);
    EXPECT_NE(bar->enemyOrdersText, "Light Troops : Furious attack!") << "6 swaps it for chatter";
    EXPECT_FALSE(bar->enemyOrdersText.empty());
    // The chatter line is picked by the bar, so the frame is worked out from its length: 20 or
    // more takes frame 2, shorter takes frame 1, whatever frame was passed in.
    EXPECT_EQ(bar->enemyOrdersFrame, InfoText::textLength(bar->enemyOrdersText) >= 20 ? 2 : 1);
    // Counts children by name, because a second show that only added a new picture would leave the
    // old one on the bar while bubble() still looked right.
    int bubbles = 0;
    for (int i = 0; i < bar->numChildren(); ++i)
        bubbles += bar->getChildAt(i)->name() == "enemyOrdersBubble";
    EXPECT_EQ(bubbles, 1) << "one bubble at a time";
}

TEST_F(EnemyBubbleTest, GarrisonsMonstersAndColossusQuestsAnnounceNothing) {
    // The lambdas look up computer and game when they are called, so they change the world rebuilt
    // by SetUp, not the one that existed when this list was made.
    const std::vector<std::pair<std::string, std::function<void()>>> silent{
        {"garrison", [&] { computer->isGarrison = true; }},
        {"monster", [&] { computer->isMonster = true; }},
        {"garrison commander", [&] { computer->characterName = SailorObject::GARRISON_COMMANDER_NAME; }},
        {"colossus quest", [&] { game->isColossusQuest = true; }},
    };
    for (const auto& [what, set] : silent) {
        SCOPED_TRACE(what);
        TearDown();
        SetUp();
        set();
        // A zero would keep the order text, so the missing bubble comes from the opponent or the
        // quest and not from the chatter roll.
        showWithLooks({0.0}, "Light Troops : Furious attack!", 1);
        EXPECT_EQ(bubble(), nullptr);
        // Their field decisions still hand the order over.
        battle->battlePhase = BattlePhases::MELEE_PHASE;
        // Unscripted, so the order itself may vary and just the number of hand-overs is checked.
        // The recorder is new after SetUp and needs no clearing.
        bar->doComputerEnemyAI(false);
        EXPECT_EQ(battle->handed.size(), 1u);
        EXPECT_EQ(bubble(), nullptr);
    }
}

TEST_F(EnemyBubbleTest, ALateBubbleSurvivesAHideAndAShownOneFades) {
    showWithLooks({0.0}, "Heavy Troops : Tactical Attack!", 1);
    ASSERT_NE(bubble(), nullptr);
    EXPECT_DOUBLE_EQ(bubble()->alpha(), 0);
    EXPECT_DOUBLE_EQ(bubble()->scaleX(), 0.75);
    // Comes while the bubble is still waiting to appear. If this cancelled the pending entrance,
    // the order just announced would never be seen.
    bar->hideEnemyOrders(); // the hand-over hides at once
    harness.advance(990);
    EXPECT_DOUBLE_EQ(bubble()->alpha(), 0) << "still waiting out its second";
    // Brings the total to 1330 ms, just past the one second wait and the 0.3 s entrance.
    harness.advance(340);
    EXPECT_DOUBLE_EQ(bubble()->alpha(), 1) << "in view after 1.3 s all the same";
    EXPECT_DOUBLE_EQ(bubble()->scaleX(), 1);
    harness.advance(5000);
    EXPECT_DOUBLE_EQ(bubble()->alpha(), 1) << "and it stays";
    bar->hideEnemyOrders();
    // Long enough for the fade to end. Only alpha drops to 0; the picture stays attached until
    // hideAllOrders removes it.
    harness.advance(350);
    ASSERT_NE(bubble(), nullptr) << "the picture stays until the next show";
    EXPECT_DOUBLE_EQ(bubble()->alpha(), 0);
    bar->hideAllOrders();
    EXPECT_EQ(bubble(), nullptr);
}

} // namespace
