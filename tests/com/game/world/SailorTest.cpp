/*
 * Puts single battle figures on a test stage, sets them moving and checks their position, pose and
 * flags after a known amount of simulated time. The fixture publishes one LandBattle through the
 * hub, and tests set its siege flags before building the figure that depends on them. figure()
 * turns a SailorObject record into a staged Sailor standing at its home position; a test then
 * moves that home, calls an action such as beginArriving, and advances the harness clock. The
 * watch and walk-cycle tests call update() themselves instead, because they count single steps
 * rather than milliseconds.
 */
#include "com/game/world/Sailor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "com/game/misc/MonsterTypes.h"
#include "com/game/seaPhases/BattleFixture.h"
#include "platform/tween/Tween.h"

namespace {

using battletest::BattleFixture;

class SailorTest : public BattleFixture {
protected:
    // GoogleTest builds a new fixture object for each test, so siege flags and fled lists set here
    // do not carry over to the next one.
    std::shared_ptr<LandBattle> battle = std::make_shared<LandBattle>();
    void SetUp() override {
        BattleFixture::SetUp();
        hub->landBattle = battle; // the state the figures read; not on stage
        // This flag is global and outlives the fixture, so it is cleared here rather than left as
        // an earlier test had it.
        GlobalVars::gamePaused = false;
    }
    // The home position (startX, startY) begins equal to the place passed in, truncated to whole
    // numbers. A test that wants a march must change startX or the position afterwards, and before
    // beginArriving.
    std::shared_ptr<Sailor> figure(std::shared_ptr<SailorObject> record, double x = 300, double y = 500) {
        auto s = std::make_shared<Sailor>(std::move(record));
        s->setPosition(x, y);
        s->startX = int(x);
        s->startY = int(y);
        harness.stage().addChild(s);
        return s;
    }
    void frames(int n) { harness.advanceFrames(n); }
};

// Scales are exact products. A siege multiplies the open-field scale by 0.76: 0.7 becomes 0.532,
// 2.5 becomes 1.9 and 0.48 becomes 0.3648. A gorilla carries a further factor of 3.5 in both
// settings.
TEST_F(SailorTest, TheSideIsTheLeaderNumberAndTheRasterScaleFollowsKindAndSiege) {
    struct Case {
        const char* what;
        int leader, type;
        bool monster, siege;
        double scale;
    };
    const std::vector<Case> cases{
        {"light soldier", 4, CharacterTypes::LIGHT_TROOP, false, false, 0.7},
        {"light soldier at the walls", 4, CharacterTypes::LIGHT_TROOP, false, true, 0.532},
        {"colossus", 4, CharacterTypes::COLOSSUS_TROOP, false, false, 2.5},
        {"colossus at the walls", 4, CharacterTypes::COLOSSUS_TROOP, false, true, 1.9},
        {"leader 1", 1, CharacterTypes::CAPTAIN, false, false, 0.44},
        {"leader 10", 10, CharacterTypes::CAPTAIN, false, false, 0.48},
        {"leader 10 at the walls", 10, CharacterTypes::CAPTAIN, false, true, 0.3648},
        {"leader 7", 7, CharacterTypes::CAPTAIN, false, true, 0.2888},
        {"monster", 12, CharacterTypes::CAPTAIN, true, false, 0.8 * 3.5},
        {"monster at the walls", 12, CharacterTypes::CAPTAIN, true, true, 0.608 * 3.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Must be set before figure(), since the scale is checked straight after it and no later
        // call would recompute it.
        battle->isSiegeBattle = c.siege;
        auto record = std::make_shared<SailorObject>(c.leader, c.type);
        record->characterNum = c.leader;
        record->characterType = c.type;
        if (c.monster) {
            record->isMonster = true;
            record->monsterType = MonsterTypes::GORILLA;
        }
        auto s = figure(record);
        EXPECT_NEAR(s->charScale, c.scale, 1e-9);
        EXPECT_EQ(s->isPlayer, c.leader == 1);
        if (c.monster) {
            EXPECT_EQ(s->cType, CharacterTypes::COLOSSUS_TROOP);
        }
        EXPECT_TRUE(s->styleRed && s->styleGreen);
        EXPECT_FALSE(s->touchable());
        // Disposal takes the figure off the stage, so the rows do not pile up in one scene.
        s->killMe();
    }
    auto mine = troop(player, CharacterTypes::HEAVY_TROOP);
    mine->isPlayer = false; // the record's own flag does not decide
    EXPECT_TRUE(figure(mine)->isPlayer);
}

// Checks the march at 100, 2000 and 2800 ms. The first moment shows the stagger, the second that a
// later starter is still on its way, the third that all three have come to rest.
TEST_F(SailorTest, AnArmyMarchesInStaggeredAndKeepsItsLean) {
    std::vector<std::shared_ptr<Sailor>> army;
    for (int i = 0; i < 3; ++i) {
        auto s = figure(troop(player, CharacterTypes::LIGHT_TROOP), -200, 500 + 20 * i);
        s->startX = 300;
        // The tag sets the starting delay at 10 ms a unit, so tags 0, 10 and 20 start after 0, 100
        // and 200 ms.
        s->dogTag = i * 10;
        army.push_back(s);
    }
    for (auto& s : army)
        s->beginArriving();
    EXPECT_TRUE(army[0]->isMoving);
    EXPECT_EQ(army[0]->animDelay, 30);
    frames(6); // 100 ms
    EXPECT_GT(army[0]->x(), -200);
    EXPECT_DOUBLE_EQ(army[2]->x(), -200) << "the twentieth loaded waits 200 ms";
    harness.advance(1900);
    EXPECT_LT(army[1]->x(), 300);
    EXPECT_TRUE(army[1]->isMoving);
    harness.advance(800);
    for (auto& s : army) {
        EXPECT_DOUBLE_EQ(s->x(), 300);
        EXPECT_DOUBLE_EQ(s->y(), s->startY) << "the march does not move them up or down";
        EXPECT_FALSE(s->isMoving);
        // Rotation is in radians: three degrees anticlockwise is about -0.0524. The raised figure
        // in the next test ends at 0 instead.
        EXPECT_NEAR(s->rotation(), -3 * std::numbers::pi / 180, 1e-6) << "the wobble leaves a lean";
        EXPECT_EQ(s->characterAnim->currentFrame(), 0);
    }
    EXPECT_EQ(army[0]->combatPointY, army[0]->startY);
    EXPECT_DOUBLE_EQ(army[0]->characterAnim->scaleX(), 1) << "left of the centre it faces right";
}

// Covers the two arrivals that differ from the ordinary march. An undead figure takes a straight
// line in both x and y and ends upright, still walking at 950 ms and home by 1550 ms. A defender
// behind standing walls does not walk at all.
TEST_F(SailorTest, TheRaisedWalkHomeStraightAndDefendersAtTheWallsStandAtOnce) {
    auto raised = figure(troop(player, CharacterTypes::HEAVY_TROOP), 100, 600);
    raised->startX = 250;
    raised->startY = 550;
    raised->undead = true;
    raised->setRotation(0.4);
    raised->beginArriving();
    harness.advance(950);
    EXPECT_TRUE(raised->isMoving);
    harness.advance(600);
    EXPECT_FALSE(raised->isMoving);
    EXPECT_DOUBLE_EQ(raised->x(), 250);
    EXPECT_DOUBLE_EQ(raised->y(), 550);
    EXPECT_DOUBLE_EQ(raised->rotation(), 0);

    battle->isSiegeBattle = true;
    battle->fortWalls = 4;
    auto defender = figure(troop(computer, CharacterTypes::RANGED_TROOP), 900, 400);
    // Home is put 200 away from where the defender stands, so a march started by mistake would
    // show as a change of x.
    defender->startX = 700;
    defender->beginArriving();
    EXPECT_FALSE(defender->isMoving);
    EXPECT_DOUBLE_EQ(defender->x(), 900) << "the deployment placed it at the castle";
    EXPECT_DOUBLE_EQ(defender->characterAnim->scaleX(), -1) << "right of the centre it faces left";
}

// The starting height decides the direction: from 600 a soldier goes up by 48 to 52, from 708 down
// by 58 to 62. The checks allow a range because the distance is not fixed to one value. A leader
// keeps its place and fades out instead.
TEST_F(SailorTest, SoldiersStepAsideAndBackWhileALeaderVanishesForSevenSeconds) {
    auto high = figure(troop(player, CharacterTypes::LIGHT_TROOP), 300, 600);
    auto low = figure(troop(player, CharacterTypes::LIGHT_TROOP), 300, 708);
    high->getOutOfTheWay(false);
    low->getOutOfTheWay(false);
    harness.advance(1000);
    EXPECT_GE(600 - high->y(), 48);
    EXPECT_LE(600 - high->y(), 52);
    EXPECT_GE(low->y() - 708, 58);
    EXPECT_LE(low->y() - 708, 62);
    harness.advance(2000);
    EXPECT_DOUBLE_EQ(high->y(), 600) << "back after the hold";
    EXPECT_DOUBLE_EQ(low->y(), 708);

    auto entering = figure(troop(player, CharacterTypes::LIGHT_TROOP), 300, 600);
    entering->getOutOfTheWay(true);
    harness.advance(750);
    EXPECT_DOUBLE_EQ(entering->y(), 600) << "making way for an entering leader waits 0.8 s or more";

    auto leader = figure(player, 200, 600);
    leader->getOutOfTheWay(true);
    harness.advance(600);
    EXPECT_DOUBLE_EQ(leader->alpha(), 0);
    EXPECT_DOUBLE_EQ(leader->y(), 600);
    // The clock now stands at 6900 ms, with the leader still hidden; the next step takes it to
    // 7600 ms, just past its return.
    harness.advance(6300);
    EXPECT_DOUBLE_EQ(leader->alpha(), 0);
    harness.advance(700);
    EXPECT_DOUBLE_EQ(leader->alpha(), 1) << "back 7.5 s after vanishing";
}

// A retreat turns the figure towards its own side and moves it 1200 from where it stood, here from
// 300 to -900. It leaves startX alone, and that is what lets beginArriving bring the leader back
// to 300.
TEST_F(SailorTest, ALeaderRetreatsToItsOwnEdgeAndANewArrivalBringsItBack) {
    auto mine = figure(player, 300, 600);
    auto theirs = figure(computer, 700, 600);
    mine->beginTacticalRetreat();
    theirs->beginTacticalRetreat();
    EXPECT_DOUBLE_EQ(mine->characterAnim->scaleX(), -1);
    EXPECT_DOUBLE_EQ(theirs->characterAnim->scaleX(), 1);
    harness.advance(2100);
    EXPECT_DOUBLE_EQ(mine->x(), 300 - 1200);
    EXPECT_DOUBLE_EQ(theirs->x(), 700 + 1200);
    EXPECT_EQ(mine->startX, 300);
    mine->beginArriving();
    harness.advance(2700);
    EXPECT_DOUBLE_EQ(mine->x(), 300);
}

// The counter rises by one with each update while the mark is set, and the kill comes when it
// would pass 250. It then returns to 0. The clock is not advanced, so the loop counts exact steps.
TEST_F(SailorTest, TheDeathWatchKillsAFigureMarkedToDieAtItsTwoHundredFiftyFirstStep) {
    auto s = figure(troop(computer, CharacterTypes::HEAVY_TROOP));
    s->sailorMustDie = true;
    for (int i = 0; i < 250; ++i)
        s->update();
    EXPECT_FALSE(s->isDead);
    EXPECT_EQ(s->forceCounter, 250);
    s->update();
    EXPECT_TRUE(s->isDead);
    EXPECT_EQ(s->forceCounter, 0);
}

// Each firing of the watch raises moonwalkMax. The first two send the figure home to 600; the
// third marks it dead and fled, lowers the army's count from 5 to 4 and files its type in the list
// of its own side.
TEST_F(SailorTest, AStuckWalkIsSentHomeTwiceAndTheThirdTimeCountsAsFled) {
    computer->troopsLight = 5;
    auto s = figure(troop(computer, CharacterTypes::LIGHT_TROOP), 400, 500);
    s->startX = 600;
    // Fakes a walk that goes nowhere: the moving flag is set with no tween behind it. Sixty
    // updates fill the counter and the sixty-first fires the watch. The flags are set anew on each
    // call because going home clears isMoving.
    auto stuck = [&] {
        s->isMoving = true;
        s->animDelay = 30;
        for (int i = 0; i < 60; ++i)
            s->update();
        EXPECT_EQ(s->moonwalkCounter, 60) << "sixty walking frames are still patience";
        s->update();
    };
    stuck();
    EXPECT_EQ(s->moonwalkMax, 1);
    EXPECT_EQ(s->moonwalkCounter, 0);
    harness.advance(1100);
    EXPECT_DOUBLE_EQ(s->x(), 600) << "sent home";
    EXPECT_FALSE(s->isMoving);
    // The figure already stands at its home here, yet the watch fires again: it counts walking
    // steps, not the distance left to go.
    stuck();
    harness.advance(1100);
    EXPECT_EQ(s->moonwalkMax, 2);
    EXPECT_FALSE(s->isDead);
    s->setX(400);
    stuck();
    EXPECT_EQ(s->moonwalkMax, 3);
    EXPECT_TRUE(s->isDead);
    EXPECT_FALSE(s->isAlive);
    EXPECT_TRUE(s->fledTheBattle);
    EXPECT_TRUE(s->hasDied());
    EXPECT_EQ(computer->troopsLight, 4) << "its troop has left the army";
    EXPECT_EQ(battle->computerTroopsFledArray, std::vector<int>{CharacterTypes::LIGHT_TROOP});
    EXPECT_TRUE(battle->playerTroopsFledArray.empty());

    // Two hundred steps would be enough to fire the watch three times on the screen, so a counter
    // of 0 shows that x = -300 keeps it from counting.
    auto offScreen = figure(troop(computer, CharacterTypes::LIGHT_TROOP), -300, 500);
    offScreen->isMoving = true;
    offScreen->animDelay = 30;
    for (int i = 0; i < 200; ++i)
        offScreen->update();
    EXPECT_EQ(offScreen->moonwalkCounter, 0) << "a walk off the screen is not watched";
}

// Pose 1 shows from index 0 to 29 while animDelay runs down from 30. After that the poses change
// every 15 steps, at 30, 45 and 60.
TEST_F(SailorTest, AWalkStepsEveryFifteenFramesAfterItsFirstStep) {
    auto s = figure(troop(player, CharacterTypes::RANGED_TROOP));
    platform::Tween::to(*s, 10, {{"x", 301}}); // a tween keeps the watch quiet
    frames(1);
    s->isMoving = true;
    s->animDelay = 30;
    std::vector<int> poses;
    for (int i = 0; i < 61; ++i) {
        s->update();
        poses.push_back(s->characterAnim->currentFrame());
    }
    EXPECT_EQ(poses[0], 1);
    EXPECT_EQ(poses[29], 1);
    EXPECT_EQ(poses[30], 2) << "the first step lasts 30 frames";
    EXPECT_EQ(poses[45], 1);
    EXPECT_EQ(poses[60], 2);
    // Sixty-one steps without a tween would have set off the watch, which would end the walk
    // before the last pose was read.
    EXPECT_EQ(s->moonwalkCounter, 0);
    s->isMoving = false;
    s->standReady();
    EXPECT_EQ(s->characterAnim->currentFrame(), 0);
    s->isBleeding = true;
    s->doStanding();
    EXPECT_EQ(s->characterAnim->currentFrame(), 10) << "a bleeding soldier stands hurt";
}

} // namespace

namespace {

// The figure's kind changes between building and disposal: it is built as a colossus and killed as
// LAND_MONSTER. The texture pack must still be found under its pool name afterwards.
TEST_F(SailorTest, AMonsterIsBuiltAsAColossusAndItsDisposalUnderItsBattleKindFreesNothing) {
    auto record = std::make_shared<SailorObject>(13, CharacterTypes::CAPTAIN);
    record->characterNum = 13;
    record->isMonster = true;
    record->monsterType = MonsterTypes::PLATOS;
    auto monster = figure(record, 700, 500);
    EXPECT_EQ(monster->poolSequence(), "enemies913");
    // The 800 is added to the position asked for: 700 + 800 = 1500.
    EXPECT_DOUBLE_EQ(monster->x(), 1500) << "built 800 out on the computer's side";
    monster->cType = CharacterTypes::LAND_MONSTER; // as the deployment gives it its record's kind
    monster->killMe();
    EXPECT_NE(TexturePack::getTexturePack("enemies", "enemies913"), nullptr)
        << "the frames stay filed for the next battle against the same monster";
}

// Both figures are disposed of in mid-effect, the leader hidden and the soldier marching. The
// test's own pointers keep them alive, so their alpha and x can still be read 8000 ms later, when
// a surviving timer or tween would have changed them.
TEST_F(SailorTest, AFiguresTimersAndTweensEndWithIt) {
    auto leader = figure(player, 200, 600);
    leader->getOutOfTheWay(false);
    auto soldier = figure(troop(player, CharacterTypes::HEAVY_TROOP), -100, 500);
    soldier->startX = 400;
    soldier->beginArriving();
    harness.advance(600);
    EXPECT_DOUBLE_EQ(leader->alpha(), 0);
    leader->killMe();
    soldier->killMe();
    harness.advance(8000); // the reappearance and the march's end would have come by now
    EXPECT_EQ(leader->parent(), nullptr);
    EXPECT_DOUBLE_EQ(leader->alpha(), 0) << "no reappearance after disposal";
    EXPECT_LT(soldier->x(), 400) << "the march stopped with the figure";
}

} // namespace
