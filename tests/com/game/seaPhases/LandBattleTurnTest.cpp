/*
 * Drives the battle's turn machine and checks which stages run, in what order, and where they
 * stop. The machine logs its stages in stageTrace, while a recording subclass replaces the actions
 * those stages start and notes their names, so nothing on screen has to finish. A test starts the
 * turn with doNextTurn, sets the orders as the player and computer would, and pushes on with
 * doNextBattleStage; where a stage waits by itself, the harness clock is moved on. The last tests
 * use real opened battles for chatter and blood.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "com/game/misc/BattleOrders.h"
#include "com/game/misc/BloodSplat.h"
#include "com/game/seaPhases/BattleFixture.h"
#include "com/game/world/Sailor.h"
#include "com/game/world/SoundRecorder.h"
#include "platform/display/Event.h"

namespace {

using battletest::BattleFixture;

// The battle with what each stage sets going noted instead of done: the
// machine stops where a stage hands over to its own rules.
class RecordingBattle : public LandBattle {
public:
    // The hand-overs in the order they came. A noted action never reports back, so the machine
    // stays at that stage until the test pushes it or the stage's own delay runs out.
    std::vector<std::string> calls;
    void note(const std::string& what) { calls.push_back(what); }
    // Only noted, so no further turn begins and the trace of a finished one can be compared whole.
    void endTurn() override { note("endTurn"); }
    // The armies here are bare records: the end test (tested on its own) would end every turn.
    bool checkBattleStillGoing() override { return !battleIsOver; }
    void doSpecial(bool isHero) override { note(isHero ? "heroPower" : "enemyPower"); }
    void attemptFleeing(bool isHero) override { note(isHero ? "heroRetreatDice" : "enemyRetreatDice"); }
    // The dice roll is replaced too and never leads here, so an entry from this one means the
    // stage settled the retreat itself, as in a siege.
    void attemptFleeingComplete(bool success) override { note(success ? "heroRetreats" : "heroStays"); }
    void doSiegeOrders(bool isHero) override { note(isHero ? "heroSiege" : "enemySiege"); }
    void rangedArchersHeroFire() override { note("heroVolley"); }
    void rangedArchersEnemyFire() override { note("enemyVolley"); }
    void leaderEnterOrLeaveField(bool isHero) override {
        note(isHero ? "heroLeaderMoves" : "enemyLeaderMoves");
    }
    void doPsycheUp(bool isHero) override { note(isHero ? "heroPsycheUp" : "enemyPsycheUp"); }
    void doHoldFast(bool isHero) override { note(isHero ? "heroHoldFast" : "enemyHoldFast"); }
    void meleeSailorsAttack() override { note("melee"); }
};

class LandBattleTurnTest : public BattleFixture {
protected:
    // Built directly instead of through openBattle, so no armies are loaded and no opening show is
    // running when the first turn starts.
    std::shared_ptr<RecordingBattle> battle;
    void SetUp() override {
        BattleFixture::SetUp();
        game->playerCaptainObject = player;
        battle = std::make_shared<RecordingBattle>();
    }
    void TearDown() override {
        battle.reset();
        BattleFixture::TearDown();
    }
    // Joins the stages run so far with spaces and cuts the common prefix: stageHeroFlee becomes
    // HeroFlee. Entries without the prefix, such as wrap, stay as they are.
    std::string trace() const {
        std::string out;
        for (const auto& s : battle->stageTrace)
            out += (out.empty() ? "" : " ") + (s.rfind("stage", 0) == 0 ? s.substr(5) : s);
        return out;
    }
    std::string calls() const {
        std::string out;
        for (const auto& s : battle->calls)
            out += (out.empty() ? "" : " ") + s;
        return out;
    }
};

// One turn with its orders, and where the machine must come to rest. The set function changes the
// battle or the records before the turn begins; the rest is compared after the player's order, and
// once more after a delay if one is given.
struct StageCase {
    std::string what;
    std::function<void(RecordingBattle&, SailorObject& hero, SailorObject& enemy, GameDataObject&)> set;
    std::string heroOrder, enemyOrder;
    // After the turn starts and the player's order arrives:
    std::string trace, calls, phase;
    // Zero skips the second check altogether.
    double thenMs = 0;           // a stage's own delay to pass
    std::string traceAfter = ""; // the stages run by then ("" when as before)
    // Unlike the trace, this is compared as it stands even when empty, so a row with a delay must
    // repeat the calls it already had.
    std::string callsAfter = "";
};

TEST_F(LandBattleTurnTest, EveryStageRunsItsFirstBranchAndGoesOnItsOwnWay) {
    const auto none = [](RecordingBattle&, SailorObject&, SailorObject&, GameDataObject&) {};
    // Ten of the eleven stages: with nothing to do, the machine passes through all of them in one
    // push and stops at the melee choice, which waits for the player.
    const std::string toMelee =
        "SelectOrders HeroSpecial EnemySpecial HeroFlee EnemyFlee HeroSiege EnemySiege "
        "HeroRanged EnemyRanged BeforeMelee";
    // A trace ends at the first stage that sets something going. One order can take different
    // ways: fleeing rolls dice in the field but succeeds at once in a siege, and a volley is
    // skipped when the leader has no archers. Stances and leader moves are handled in the ranged
    // stages. A leader's move is called only after its second has passed, while a stance is called
    // at once and the second runs before the next stage.
    const std::vector<StageCase> cases{
        {"no one casts, runs, fires or takes a stance", none, BattleOrders::ARMY_ATTACK, "", toMelee, "",
         "meleePhase"},
        {"the player's power", none, BattleOrders::WAR_DRUMS, "", "SelectOrders HeroSpecial", "heroPower",
         "spells"},
        {"the computer's power comes first in its list",
         [](RecordingBattle& b, SailorObject&, SailorObject&, GameDataObject&) { b.playerGoesFirst = false; },
         BattleOrders::LEADERSHIP, BattleOrders::CAUSE_FEAR, "SelectOrders EnemySpecial", "enemyPower",
         "spells"},
        {"a field retreat rolls the dice", none, BattleOrders::FLEE, "",
         "SelectOrders HeroSpecial EnemySpecial HeroFlee", "heroRetreatDice", "tactical"},
        {"a siege retreat is at once",
         [](RecordingBattle& b, SailorObject&, SailorObject&, GameDataObject&) { b.isSiegeBattle = true; },
         BattleOrders::FLEE, "", "SelectOrders HeroSpecial EnemySpecial HeroFlee", "heroRetreats",
         "tactical"},
        {"a volley with archers",
         [](RecordingBattle&, SailorObject& h, SailorObject&, GameDataObject&) { h.troopsRanged = 3; },
         BattleOrders::RANGED_FIRE, "",
         "SelectOrders HeroSpecial EnemySpecial HeroFlee EnemyFlee HeroSiege EnemySiege HeroRanged",
         "heroVolley", "rangedPhase"},
        {"no volley without archers", none, BattleOrders::RANGED_FIRE, "", toMelee, "", "meleePhase"},
        {"the computer's volley",
         [](RecordingBattle&, SailorObject&, SailorObject& e, GameDataObject&) { e.troopsRanged = 3; },
         BattleOrders::ARMY_ATTACK, BattleOrders::RANGED_FIRE,
         "SelectOrders HeroSpecial EnemySpecial HeroFlee EnemyFlee HeroSiege EnemySiege HeroRanged EnemyRanged",
         "enemyVolley", "rangedPhase"},
        {"the player's leader moves a second later", none, BattleOrders::ENTER_OR_LEAVE_THE_FIELD, "",
         "SelectOrders HeroSpecial EnemySpecial HeroFlee EnemyFlee HeroSiege EnemySiege HeroRanged", "",
         "rangedPhase", 1000, "", "heroLeaderMoves"},
        {"the computer's stance, then the melee choice a second later", none, BattleOrders::ARMY_ATTACK,
         BattleOrders::AGGRESSIVE,
         "SelectOrders HeroSpecial EnemySpecial HeroFlee EnemyFlee HeroSiege EnemySiege HeroRanged EnemyRanged",
         "enemyPsycheUp", "tactical", 1000, toMelee, "enemyPsycheUp"},
        {"the computer holds fast", none, BattleOrders::ARMY_ATTACK, BattleOrders::DEFENSIVE,
         "SelectOrders HeroSpecial EnemySpecial HeroFlee EnemyFlee HeroSiege EnemySiege HeroRanged EnemyRanged",
         "enemyHoldFast", "tactical"},
        {"a siege order",
         [](RecordingBattle& b, SailorObject&, SailorObject&, GameDataObject&) { b.isSiegeBattle = true; },
         BattleOrders::ARMY_ATTACK, "", "SelectOrders HeroSpecial EnemySpecial HeroFlee EnemyFlee HeroSiege",
         "heroSiege", "tactical"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        // Has to follow SetUp, which makes a new battle and renews the records this function
        // changes.
        c.set(*battle, *player, *computer, *game);
        // Given after the row's own changes, so both leaders start at 50 and the field turn's cost
        // leaves 45.
        player->crewMorale = computer->crewMorale = 50;
        battle->doNextTurn();
        EXPECT_EQ(trace(), "SelectOrders") << "the turn waits for the player's order";
        EXPECT_EQ(battle->battlePhase, BattlePhases::TACTICAL);
        EXPECT_EQ(battle->combatRound, 1);
        if (!battle->isSiegeBattle) {
            EXPECT_EQ(player->crewMorale, 45) << "a field turn costs both leaders 5 morale";
            EXPECT_EQ(computer->crewMorale, 45);
        }
        // Orders are set only after the turn has begun and is waiting, as they would arrive in
        // play.
        battle->heroOrders = c.heroOrder;
        battle->enemyOrders = c.enemyOrder;
        // Stands for the player's click. From here the machine runs on by itself until a stage
        // waits or hands over.
        battle->doNextBattleStage(); // the player's order arrives
        EXPECT_EQ(trace(), c.trace);
        EXPECT_EQ(calls(), c.calls);
        EXPECT_EQ(battle->battlePhase, c.phase);
        if (c.thenMs > 0) {
            harness.advance(c.thenMs);
            EXPECT_EQ(trace(), c.traceAfter.empty() ? c.trace : c.traceAfter);
            EXPECT_EQ(calls(), c.callsAfter);
        }
        TearDown();
    }
}

TEST_F(LandBattleTurnTest, TheMeleeChoiceWaitsAndTheMeleeEndsTheFieldTurn) {
    battle->doNextTurn();
    battle->heroOrders = BattleOrders::ARMY_ATTACK;
    // A choice left over from earlier. The waiting stage must clear it together with the order, or
    // the next melee would start with troops nobody chose.
    battle->peasantSelected = true;
    battle->heroTroopsSelected = 2;
    battle->doNextBattleStage();
    // battleStage already points at the next entry: the choice is number 9 in the list and the
    // melee is number 10, so the next push runs the melee.
    EXPECT_EQ(battle->battleStage, 10) << "waits at the melee choice";
    EXPECT_TRUE(battle->heroOrders.empty()) << "an order without a troop choice is asked again";
    EXPECT_EQ(battle->heroTroopsSelected, 0);
    EXPECT_FALSE(battle->peasantSelected);
    battle->doNextBattleStage();
    EXPECT_EQ(calls(), "melee");
    EXPECT_EQ(battle->battlePhase, BattlePhases::MELEE_PHASE);
}

// Both rounds start with the computer first. In the field the change to the player comes from
// negating the flag; in a siege the player is put first in any case. Only the siege ends its turn
// here, since a field turn is ended by its melee.
TEST_F(LandBattleTurnTest, TheWrapNegatesTheFirstMoverAndEndsOnlyASiegeTurn) {
    for (bool siege : {false, true}) {
        SCOPED_TRACE(siege ? "siege" : "field");
        SetUp();
        battle->isSiegeBattle = siege;
        battle->playerGoesFirst = false;
        battle->oilPoured = true;
        // The list has eleven entries, 0 to 10, so 11 is the first place beyond it and makes the
        // machine wrap instead of running a stage.
        battle->battleStage = 11; // a push past the end of the list
        battle->doNextBattleStage();
        EXPECT_EQ(trace(), "wrap");
        EXPECT_EQ(battle->battleStage, 0);
        EXPECT_FALSE(battle->oilPoured);
        EXPECT_TRUE(battle->playerGoesFirst) << "negated, and a siege always puts the player first";
        EXPECT_EQ(calls(), siege ? "endTurn" : "");
        // Time enough for any delayed push to fire. One left behind by the wrap would add a stage
        // to the trace.
        harness.advance(5000);
        EXPECT_EQ(trace(), "wrap") << "a forced wrap schedules nothing";
        TearDown();
    }
}

TEST_F(LandBattleTurnTest, ASiegeTurnRunsNoMeleeAndEndsByTheWrap) {
    battle->isSiegeBattle = true;
    battle->doNextTurn();
    EXPECT_EQ(battle->battlePhase, BattlePhases::TACTICAL);
    battle->heroOrders = BattleOrders::ARMY_ATTACK;
    // The first push stops at the player's siege order and the second at the computer's. The third
    // finds nothing more to wait for and runs through the ranged and melee stages to the wrap,
    // which ends the turn. The melee stage is in the trace, yet no melee is called.
    battle->doNextBattleStage();
    battle->doNextBattleStage(); // the player's siege order is done
    battle->doNextBattleStage(); // and the computer's
    EXPECT_EQ(trace(),
              "SelectOrders HeroSpecial EnemySpecial HeroFlee EnemyFlee HeroSiege EnemySiege HeroRanged "
              "EnemyRanged BeforeMelee Melee wrap");
    EXPECT_EQ(calls(), "heroSiege enemySiege endTurn");
}

// The trace holds nothing before the melee choice: neither the order selection nor the powers,
// retreats and volleys run, and the phase is already melee when the turn opens.
TEST_F(LandBattleTurnTest, AColossusQuestBeginsEveryTurnAtTheMeleeChoice) {
    game->isColossusQuest = true;
    battle->doNextTurn();
    EXPECT_EQ(trace(), "BeforeMelee");
    EXPECT_EQ(battle->battlePhase, BattlePhases::MELEE_PHASE);
}

TEST_F(LandBattleTurnTest, ALateContinuationIsDroppedOnceTheMachineHasMovedOn) {
    battle->doNextTurn();
    battle->heroOrders = BattleOrders::WAR_DRUMS;
    battle->doNextBattleStage();
    ASSERT_EQ(calls(), "heroPower");
    // Must be taken before the push, because a continuation is tied to the epoch in which it was
    // made.
    auto late = battle->stageContinuation(); // the power's own hand-on
    battle->heroSpecialUsedThisTurn = true;
    battle->doNextBattleStage(); // the watchdog pushes first: a new epoch
    // The length is kept instead of the text: a dropped continuation adds no entry, and a live one
    // adds at least one.
    const auto pushed = battle->stageTrace.size();
    late();
    EXPECT_EQ(battle->stageTrace.size(), pushed) << "the power's late hand-on does not advance again";
    // A continuation of the present epoch does go on.
    battle->stageContinuation()();
    EXPECT_GT(battle->stageTrace.size(), pushed);
}

TEST_F(LandBattleTurnTest, ADecidedBattleRunsNoStage) {
    // The recorder's end test answers from this flag alone, so setting it is enough. Both ways
    // into the machine, a new turn and a single push, must then leave the trace empty.
    battle->battleIsOver = true;
    battle->doNextTurn();
    battle->doNextBattleStage();
    EXPECT_TRUE(battle->stageTrace.empty());
    EXPECT_EQ(battle->combatRound, 1);
}

TEST_F(LandBattleTurnTest, TheSquadsYellWithTheirLeadersNumbers) {
    SoundsGuard sounds;
    battle->mySquadYell();
    battle->enemySquadYell();
    // The number after squadYell is the leader's own, 1 for the player and 4 for the computer. The
    // general battle noise comes once, ahead of the first yell.
    EXPECT_EQ(sounds.sounds->played, (std::vector<std::string>{"battleFoley", "squadYell1", "squadYell4"}));
    auto monster = std::make_shared<SailorObject>(2, CharacterTypes::LAND_MONSTER);
    monster->isMonster = true;
    // A monster has no numbered yell; its record carries the sound to play instead.
    monster->colossusSound = "monsterRoar";
    game->computerCaptainObject = monster;
    battle->enemySquadYell();
    EXPECT_EQ(sounds.sounds->played.back(), "monsterRoar");
}

TEST_F(LandBattleTurnTest, ChatterNeedsALaterTurnAndNeverPicksTheLeader) {
    auto stage = openBattle();
    harness.advance(1200);
    // Without troops the leader is the only figure, so any speech here would have to come from
    // him.
    ASSERT_EQ(stage->mySailorsArray.size(), 1u);
    // A late turn, so the rule against chatter in the first turn cannot be what keeps him quiet.
    stage->combatRound = 5;
    for (int i = 0; i < 40; ++i)
        stage->doBattleChatter();
    EXPECT_EQ(stage->chatterText, nullptr) << "a list of one: nobody speaks";
    player->troopsLight = 5;
    stage->killMe();
    hub->landBattle = nullptr;
    // The army is built when the battle opens, so the five troops given above only appear in a new
    // battle.
    stage = openBattle();
    harness.advance(1200);
    stage->combatRound = 1;
    for (int i = 0; i < 40; ++i)
        stage->doBattleChatter();
    EXPECT_EQ(stage->chatterText, nullptr) << "not in the first turn";
    stage->combatRound = 2;
    // Forty tries at one in five all miss with a chance of 0.8 to the power of 40, about one in
    // 7,500. The loop stops at the first speaker.
    for (int i = 0; i < 40 && !stage->chatterText; ++i)
        stage->doBattleChatter();
    EXPECT_NE(stage->chatterText, nullptr) << "one chance in five a call";
}

TEST_F(LandBattleTurnTest, BloodBurstsByAmountLatchAndSpread) {
    auto stage = openBattle();
    // Every splat as it joins the debris layer (an instant one is stamped and gone at once).
    struct Made {
        double x, y;
        bool isMoving, isUndead;
    };
    std::vector<Made> made;
    // Counting the layer's children afterwards would miss the instant splats, so each is noted at
    // the moment it is added. The cast leaves out anything on the layer that is not a splat.
    stage->debrisLayer->addEventListener(platform::Event::ADDED, [&](platform::Event& e) {
        if (auto* splat = dynamic_cast<BloodSplat*>(e.target()))
            made.push_back({splat->x(), splat->y(), splat->isMoving, splat->isUndead});
    });
    auto count = [&] { return int(made.size()); };
    GlobalVars::fancyEffectsOn = true;
    // The 20 and 40 are the reach to either side of the point: 280 to 340 across and 480 to 540
    // down for a troop. A captain ignores them and bleeds exactly where he stands.
    stage->addBloodSplat(300, 500, CharacterTypes::CAPTAIN, 20, 40, 1, 1);
    ASSERT_EQ(count(), 2) << "an amount of 1 makes exactly two decals";
    for (const Made& m : made) {
        EXPECT_DOUBLE_EQ(m.x, 300) << "a leader's stand on its point";
        EXPECT_DOUBLE_EQ(m.y, 500);
    }
    // Number, place and flight are random, so the bounds are checked over many bursts. An amount
    // of 5 gives from 2 to 6 decals.
    for (int burst = 0; burst < 30; ++burst) {
        made.clear();
        stage->addBloodSplat(300, 500, CharacterTypes::LIGHT_TROOP, 20, 40, 5, 10);
        const int n = count();
        EXPECT_GE(n, 2);
        EXPECT_LE(n, 6);
        // Reset for each burst, as the latch holds within one burst only. Lying, lying, flying,
        // flying is allowed; a lying decal after a flying one is not.
        bool moving = false;
        for (const Made& m : made) {
            EXPECT_TRUE(m.isUndead) << "leader 10's blood";
            if (moving) {
                EXPECT_TRUE(m.isMoving) << "once heads, every later decal may fly";
            }
            moving = m.isMoving;
            EXPECT_GE(m.x, 280);
            EXPECT_LE(m.x, 340);
            EXPECT_GE(m.y, 480);
            EXPECT_LE(m.y, 540);
        }
    }
    made.clear();
    stage->addBigBloodStain(300, 500, CharacterTypes::COLOSSUS_TROOP);
    ASSERT_EQ(count(), 1);
    // The big stain is a single decal set at least 10 above the given point, as y grows downwards.
    EXPECT_LE(made.front().y, 490);
    stage->debrisLayer->removeChildren(0, -1, true);

    // With fancy effects off nothing is made, and the game's own stream is untouched either way.
    RandomStreams::seed(7);
    GlobalVars::fancyEffectsOn = true;
    stage->addBloodSplat(300, 500, CharacterTypes::LIGHT_TROOP, 20, 40, 5, 1);
    const double withBlood = RandomStreams::game().next();
    RandomStreams::seed(7);
    GlobalVars::fancyEffectsOn = false;
    made.clear();
    // Clears what the first run left on the layer, so the second starts from an empty one just as
    // it starts from an empty count.
    stage->debrisLayer->removeChildren(0, -1, true);
    stage->addBloodSplat(300, 500, CharacterTypes::LIGHT_TROOP, 20, 40, 5, 1);
    stage->addBigBloodStain(300, 500, CharacterTypes::LIGHT_TROOP);
    EXPECT_EQ(count(), 0);
    EXPECT_EQ(RandomStreams::game().next(), withBlood);
}

} // namespace
