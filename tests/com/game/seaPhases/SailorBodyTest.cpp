// What blows and fear do to a soldier's body: knock-back slides, hops and
// throws frame by frame with their landings; the morale check and flight
// as tables; death with its effects on both armies, the fallen leader's
// popup and stretcher, and the body left in the sand inside the field only.
#include <gtest/gtest.h>

#include <cmath>

#include "com/game/misc/BattleOrders.h"
#include "com/game/misc/PopupText.h"
#include "com/game/misc/PopupTypes.h"
#include "com/game/misc/StatusBar.h"
#include "com/game/panels/HeartBar.h"
#include "com/game/panels/ScrollBattle.h"
#include "com/game/seaPhases/SoldierFixture.h"
#include "com/twsTools/utils/ScriptedRandomSource.h"
#include "platform/display/RenderTexture.h"
#include "platform/display/Texture.h"
#include "platform/tween/Tween.h"

namespace {

using battletest::NotedSailor;
using battletest::SteadySource;

// Tests script the random draws one by one, or hold them all at one value, so that each blow,
// flight and death has one exact outcome. An expected number therefore depends on the order in
// which the code draws.
class SailorBodyTest : public battletest::SoldierFixture {
protected:
    std::shared_ptr<ScriptedRandomSource> scripted = std::make_shared<ScriptedRandomSource>();
    // The override is in force while this object lives, so replacing or dropping it changes what
    // the soldiers draw from.
    std::unique_ptr<RandomStreams::Override> draws;
    void script(std::initializer_list<double> d) {
        scripted = std::make_shared<ScriptedRandomSource>(d);
        // The old override has to end first. A plain assignment would build the new one and only
        // then destroy the old, whose clean-up would run on top of the new one.
        draws.reset();
        // The looks held still too: a big stain then flies before it lands.
        draws = std::make_unique<RandomStreams::Override>(scripted, std::make_shared<SteadySource>(0.99));
    }
    // For tests where the number of draws does not matter: any number of them can be taken, and
    // each gives v. The scripted source of an earlier script() call is no longer asked.
    void steady(double v) {
        draws.reset();
        draws = std::make_unique<RandomStreams::Override>(std::make_shared<SteadySource>(v));
    }
    // The override goes before the base fixture is taken down. The table tests also call this by
    // hand between rows, so it must bear being run several times in one test.
    void TearDown() override {
        draws.reset();
        SoldierFixture::TearDown();
    }
    // The pointers are borrowed from the harness and are good only while the popups exist. The
    // callers take the last one as the newest.
    std::vector<const PopupText*> popups() const {
        std::vector<const PopupText*> out;
        for (auto* o : harness.findAll(PopupText::NAME))
            if (auto* p = dynamic_cast<const PopupText*>(o)) out.push_back(p);
        return out;
    }
    // Counts pixels whose top byte, the alpha, is not 0. It looks at every second column and row,
    // a quarter of the pixels, so the result is good for telling empty from drawn and is not an
    // area.
    static int litPixels(const platform::RenderTexture& t) {
        int n = 0;
        const auto& tex = t.texture();
        for (int y = 0; y < int(tex->pixelRegion().height); y += 2)
            for (int x = 0; x < int(tex->pixelRegion().width); x += 2)
                if (tex->pixelAt(x, y) >> 24) ++n;
        return n;
    }
};

// Draws for a push: the strength's share, the throw's coin, the hop's coin
// and its rise; for a throw its bounces, speed, direction, lift and spin.
constexpr double SPEED_10 = 0.58, NO = 0.9, YES = 0.1;

// Draws become whole numbers from a range: a slide from 2 to 15 has 14 values, so SPEED_10 gives 2
// + floor(0.58 x 14) = 10. A coin comes up yes on 0.1 and no on 0.9.
TEST_F(SailorBodyTest, PushesByKindStrengthAndBattle) {
    struct Case {
        std::string name;
        int type;
        int damage;
        std::vector<double> draws;
        double pushDistance;
        bool thrown;
        bool duel = false, monsterBattle = false, fleeing = false, dies = false;
    };
    // The length of each draw list is part of the rule. A slide of 2 has no hop coin, since only
    // slides above 5 may hop, and a leader takes neither coin. A colossus takes the throw coin but
    // ignores a yes, while a troop in a duel is thrown despite a no. A distance that stays
    // positive for a troop or colossus, such as the 2 of the throw and the 10 of the duel death,
    // was drawn but never turned into a slide to the left.
    const std::vector<Case> cases{
        {"damage 10: strength 5, a slide of 10 to the left",
         CharacterTypes::LIGHT_TROOP,
         10,
         {SPEED_10, NO, NO},
         -10,
         false},
        {"a slide above 5 may hop, at half speed",
         CharacterTypes::LIGHT_TROOP,
         10,
         {SPEED_10, NO, YES, 0},
         -5,
         false},
        {"the slide is drawn from 2 to 15", CharacterTypes::HEAVY_TROOP, 10, {0, NO}, -2, false},
        {"thrown half the time", CharacterTypes::LIGHT_TROOP, 10, {0, YES, 0, 0.999, NO, 0, 0.5}, 2, true},
        {"a leader slides 2 to the right, never thrown", CharacterTypes::CAPTAIN, 10, {SPEED_10}, 2, false},
        {"damage 1: strength 0, no slide at all", CharacterTypes::LIGHT_TROOP, 1, {0.3, NO}, 0, false},
        {"against a land monster ten times as far",
         CharacterTypes::LIGHT_TROOP,
         10,
         {SPEED_10, NO, NO},
         -100,
         false,
         false,
         true},
        {"a colossus slides outside a duel",
         CharacterTypes::COLOSSUS_TROOP,
         10,
         {SPEED_10, YES, NO},
         -10,
         false},
        {"a colossus in a duel dies at once",
         CharacterTypes::COLOSSUS_TROOP,
         10,
         {SPEED_10},
         10,
         false,
         true,
         false,
         false,
         true},
        {"a troop in a duel is thrown with power 10",
         CharacterTypes::LIGHT_TROOP,
         2,
         {0, NO, 0, 0.999, NO, 0, 0.5},
         0,
         true,
         true},
        {"a fleeing figure is not pushed", CharacterTypes::LIGHT_TROOP, 10, {}, 0, false, false, false, true},
    };
    for (const Case& c : cases) {
        // Each row gets a fresh battle, because a push leaves marks on the soldier, the armies and
        // the flags that would change the next row.
        TearDown();
        SetUp();
        battle->colossusBattleInProgress = c.duel;
        if (c.monsterBattle) computer->isMonster = true;
        auto s = soldier(true, c.type, 400, 600);
        auto foe = soldier(false, c.type, 600, 600);
        s->myTarget = foe.get();
        s->isFleeing = c.fleeing;
        // The script starts empty and is filled by push, since an initializer list cannot be made
        // from the row's vector. It is installed after the soldiers exist, so no draw that their
        // making might take comes out of it.
        script(std::initializer_list<double>{});
        for (double d : c.draws)
            scripted->push(d);
        if (c.dies) scripted->push(0); // the death pose
        s->doPushed(c.damage);
        EXPECT_DOUBLE_EQ(s->pushDistance, c.pushDistance) << c.name;
        EXPECT_EQ(s->airBorne, c.thrown) << c.name;
        EXPECT_EQ(s->isDead, c.dies) << c.name;
        // A leftover draw means that a coin or range was skipped, which the distance alone might
        // not show.
        EXPECT_EQ(scripted->remaining(), 0u) << c.name << ": every draw used, no more";
    }
}

TEST_F(SailorBodyTest, ThrowsForPowerZeroAndOne) {
    auto s = soldier(true, CharacterTypes::LIGHT_TROOP, 400, 600);
    // The five draws are bounces, speed, direction, lift and spin, in that order. The speed's
    // range here runs from 2 down to 0, so 0.5 does not give the middle of a normal range but 1.
    script({0, 0.5, NO, 0.3, 0.5});
    s->throwCharacter(0);
    EXPECT_EQ(s->xVel, 1) << "a draw from 2 to 0 gives 1";
    EXPECT_EQ(s->yVel, 2);
    EXPECT_TRUE(s->sailorMustDie) << "a thrown figure dies when it lies still";
    auto t = soldier(true, CharacterTypes::LIGHT_TROOP, 400, 600);
    script({0, 0.99, YES, 0.3, 0.5});
    t->throwCharacter(1);
    EXPECT_EQ(t->xVel, -2) << "a draw from 2 to 1 gives 2, here thrown backward";
    // The throw's bounds: power 15 gives speeds 2 to 15 and lifts 5 to 32.
    auto u = soldier(true, CharacterTypes::LIGHT_TROOP, 400, 600);
    // The highest draws give the upper ends: 4 bounces, speed 15, lift 32 and a spin of 30
    // degrees, which airRotation holds in radians.
    script({0.999, 0.999, NO, 0.999, 0.999});
    u->throwCharacter(15);
    EXPECT_EQ(u->bouncesMax, 4);
    EXPECT_EQ(u->xVel, 15);
    EXPECT_EQ(u->yVel, 32);
    EXPECT_NEAR(u->airRotation, 30 * M_PI / 180, 1e-9);
    auto fast = soldier(true, CharacterTypes::LIGHT_TROOP, 400, 600);
    script({0, 0.999, NO, 0, 0});
    // Power 30 with the highest draw would go beyond 20, so this reaches the cap, which power 15
    // cannot.
    fast->throwCharacter(30);
    EXPECT_EQ(fast->xVel, 20) << "never faster than 20";
}

TEST_F(SailorBodyTest, AThrownFigureFliesLandsBouncesAndDiesByFrame) {
    // The stains of the landings are added here, so the number of children of this layer counts
    // them.
    battle->debrisLayer = std::make_shared<platform::Sprite>();
    auto s = soldier(true, CharacterTypes::LIGHT_TROOP, 400, 600);
    // Thrown with power 15: one bounce allowed, 15 across, 5 up, no spin.
    script({0, 0.999, NO, 0, 0.5});
    s->throwCharacter(15);
    ASSERT_TRUE(s->airBorne);
    EXPECT_EQ(s->yLandingPos, 602);
    s->updateSpecial();
    EXPECT_DOUBLE_EQ(s->y(), 595);
    EXPECT_DOUBLE_EQ(s->x(), 415);
    // The lift loses 0.8 in each frame: 5 is used for the first step, to 595, and 4.2 is left for
    // the next.
    EXPECT_DOUBLE_EQ(s->yVel, 4.2);
    // The first landing on the 15th frame: 7 above the ground line, a
    // third of the lift, three quarters of the speed, and a stain.
    EXPECT_EQ(frames(*s, [&] { return s->bounces == 1; }), 14);
    EXPECT_DOUBLE_EQ(s->y(), 595);
    EXPECT_DOUBLE_EQ(s->x(), 400 + 15 * 15);
    EXPECT_NEAR(s->yVel, 1.5, 1e-9);
    EXPECT_NEAR(s->xVel, 15 * 0.76, 1e-9);
    EXPECT_TRUE(s->airBorne);
    EXPECT_EQ(battle->debrisLayer->numChildren(), 1);
    EXPECT_FALSE(s->isDead);
    // The second landing, 9 frames later, is the last: it dies there.
    scripted->push({0, 0}); // the death pose and the landing pose
    EXPECT_EQ(frames(*s, [&] { return !s->airBorne; }), 9);
    EXPECT_EQ(s->bounces, 2);
    // 225 units come from the 15 frames at speed 15 and the rest from 9 frames at the slowed 11.4.
    EXPECT_NEAR(s->x(), 400 + 225 + 9 * 11.4, 1e-9);
    EXPECT_EQ(s->rotation(), 0);
    EXPECT_TRUE(s->isDead);
    EXPECT_EQ(battle->debrisLayer->numChildren(), 2) << "a stain at every landing";
    // Bounces are never reset: a second throw of the same figure ends at its first landing.
    s->isDead = false;
    s->myCaptainObject->isAlive = true;
    script({0, 0.999, NO, 0, 0.5, 0, 0});
    s->throwCharacter(15);
    const int second = frames(*s, [&] { return !s->airBorne; });
    EXPECT_EQ(s->bounces, 3);
    EXPECT_EQ(second, 15);
}

TEST_F(SailorBodyTest, SlidesDecayToAStandOrADeath) {
    auto s = soldier(true, CharacterTypes::LIGHT_TROOP, 400, 600);
    script({SPEED_10, NO, NO});
    s->doPushed(10);
    ASSERT_DOUBLE_EQ(s->pushDistance, -10);
    // A frame moves the figure by the current distance and only then shrinks it by a tenth: 10 to
    // the left, then 9 left over.
    s->updateSpecial();
    EXPECT_DOUBLE_EQ(s->x(), 390);
    EXPECT_DOUBLE_EQ(s->pushDistance, -9);
    // 10 x 0.9^n falls to 0.3 or less after 34 frames: about 97 units in all.
    EXPECT_EQ(frames(*s, [&] { return s->pushDistance == 0; }), 33);
    EXPECT_NEAR(s->x(), 400 - 10 * (1 - std::pow(0.9, 34)) / 0.1, 1e-6);
    EXPECT_FALSE(s->isDead) << "a living figure stands again";

    // A figure marked to die dies where its slide ends; a second push
    // restarts a troop's slide, a leader's slide is not pushed again.
    auto doomed = soldier(true, CharacterTypes::HEAVY_TROOP, 400, 640);
    doomed->sailorMustDie = true;
    // Three draws for the first push, two for the second, which is too short to hop, and one for
    // the death pose.
    script({SPEED_10, NO, NO, 0, NO, 0.5});
    doomed->doPushed(10);
    doomed->updateSpecial();
    doomed->doPushed(10);
    EXPECT_DOUBLE_EQ(doomed->pushDistance, -2) << "a new draw";
    // From 2 the slide lasts 19 frames: 2 x 0.9^18 is 0.3002, just above the limit, so one more
    // frame is needed. The leader's slide of 2 below takes the same 19.
    EXPECT_EQ(frames(*doomed, [&] { return doomed->isDead; }), 19);
    auto leader = soldier(true, CharacterTypes::CAPTAIN, 300, 600);
    // A draw of 0.3 gives the leader the same distance of 2 as SPEED_10 in the table above. The
    // script holds this one draw only, so a second push must not take another.
    script({0.3});
    leader->doPushed(10);
    leader->doPushed(10); // ignored, no draw
    EXPECT_DOUBLE_EQ(leader->pushDistance, 2);
    frames(*leader, [&] { return leader->pushDistance == 0; });
    EXPECT_NEAR(leader->x(), 300 + 2 * (1 - std::pow(0.9, 19)) / 0.1, 1e-6) << "about 17 to the right";
}

TEST_F(SailorBodyTest, TheDeathWatchdogAndDeathInTheAirWaitForTheirMoment) {
    steady(0);
    auto s = soldier(true, CharacterTypes::LIGHT_TROOP, 400, 600);
    // The figure neither flies nor slides, so no landing or end of a slide can kill it; only the
    // count of steps does, once it has passed 250.
    s->sailorMustDie = true;
    s->myCaptainObject->isAlive = false;
    EXPECT_EQ(frames(
                  *s, [&] { return s->isDead; }, 300),
              251)
        << "killed at the 251st step";

    // Killed in the air, it dies once it has landed, however long that is.
    auto t = soldier(true, CharacterTypes::LIGHT_TROOP, 400, 600);
    t->throwCharacter(15);
    // A death in the air is put off and tried again later by the clock. The flight itself moves
    // only with the steps that frames takes, so 500 ms can pass here with the figure still up.
    t->doDeath();
    EXPECT_FALSE(t->isDead);
    harness.advance(500);
    EXPECT_FALSE(t->isDead) << "still in the air at the retry";
    frames(*t, [&] { return !t->airBorne; });
    EXPECT_TRUE(t->isDead);
    // The count is taken after the death has been booked, so the wait below shows whether a late
    // retry takes a second man off.
    const int lost = player->troopsLight;
    harness.advance(2000);
    EXPECT_EQ(player->troopsLight, lost) << "the retries never book it twice";
}

TEST_F(SailorBodyTest, TheMoraleCheckByMoraleLosingAndTheSoldiersOwnNerve) {
    struct Case {
        std::string name;
        int morale;
        bool losing;
        int nerve; // the soldier's own morale
        std::vector<double> draws;
        bool flees;
    };
    // The check's draw r from 1 to 25 (u = (r - 1) / 25), then the nerve's from 1 to 10.
    auto r = [](int v) { return (v - 1) / 25.0 + 0.001; };
    auto n = [](int v) { return (v - 1) / 10.0 + 0.001; };
    // Two tests in a row: the soldier tries to run when the first draw, plus 10 if outnumbered, is
    // greater than the army's morale, and he runs when the second is at least his own nerve. So 21
    // beats 20 but 20 does not, and 25 + 10 does not beat 35. A row with a single draw stopped at
    // the first test. The two zeros in the rows that flee are taken by the flight itself.
    const std::vector<Case> cases{
        {"morale 20: a draw of 21 tries to flee, a nerve draw of 4 runs",
         20,
         false,
         4,
         {r(21), n(4), 0, 0},
         true},
        {"a nerve draw of 3 under morale 4 holds", 20, false, 4, {r(21), n(3)}, false},
        {"a draw of 20 does not try", 20, false, 4, {r(20)}, false},
        {"morale 25 never flees", 25, false, 1, {r(25)}, false},
        {"outnumbered at 30: 21 + 10 tries", 30, true, 1, {r(21), n(1), 0, 0}, true},
        {"outnumbered at 35 never", 35, true, 1, {r(25)}, false},
        {"a soldier of morale 10 holds on a nerve draw of 9", 1, false, 10, {r(2), n(9)}, false},
        {"and runs on a 10", 1, false, 10, {r(2), n(10), 0, 0}, true},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        auto s = soldier(true, CharacterTypes::LIGHT_TROOP, 400, 600);
        // The nerve sits on the soldier's own record, the morale on his army's leader.
        s->myCaptainObject->individualMorale = c.nerve;
        player->crewMorale = c.morale;
        if (c.losing) computer->troopsHeavy = 30;
        // The changed troop numbers count only after both armies have been added up again; without
        // this the 30 heavy troops would not make the player outnumbered.
        player->countCrew(false);
        computer->countCrew(false);
        script(std::initializer_list<double>{});
        for (double d : c.draws)
            scripted->push(d);
        s->doMoraleCheck();
        EXPECT_EQ(s->isFleeing, c.flees) << c.name;
        EXPECT_EQ(s->myOrders == BattleOrders::FLEE, c.flees) << c.name;
        EXPECT_EQ(battle->playerTroopsFled, c.flees ? 1 : 0) << c.name;
        EXPECT_EQ(scripted->remaining(), 0u) << c.name;
    }
    // Who is never checked: leaders, colossi, monsters, the fled and the down.
    script(std::initializer_list<double>{});
    player->crewMorale = 1;
    auto leader = soldier(true, CharacterTypes::CAPTAIN, 100, 600);
    auto colossus = soldier(true, CharacterTypes::COLOSSUS_TROOP, 100, 600);
    auto down = soldier(true, CharacterTypes::LIGHT_TROOP, 100, 600);
    down->isDead = true;
    for (auto* s : {leader.get(), colossus.get(), down.get()})
        s->doMoraleCheck();
    // They are left out before the first draw, not by a lucky one: nothing is taken from the empty
    // script, though a morale of 1 would make almost any soldier try.
    EXPECT_EQ(scripted->used(), 0u);
}

TEST_F(SailorBodyTest, FlightByLeaderSideSiegeAndTheCryCap) {
    steady(0.5);
    // Leader 10's soldiers run only when the flight is unconditional.
    auto undeadLeader = std::make_shared<SailorObject>(10, CharacterTypes::CAPTAIN);
    auto undead = std::make_shared<NotedSailor>(troop(undeadLeader, CharacterTypes::LIGHT_TROOP));
    undead->cType = CharacterTypes::LIGHT_TROOP;
    undead->beginFleeing(0, true);
    EXPECT_FALSE(undead->isFleeing);
    // The third argument makes the flight unconditional. It gets leader 10's men moving, but it
    // does not move a defender in a siege, as the check below shows.
    undead->beginFleeing(0, false, true);
    EXPECT_TRUE(undead->isFleeing);
    harness.advance(2000);
    EXPECT_TRUE(undead->fledTheBattle);
    // The flight just ended has left its own entries, so the list and both morales are set to
    // known values for the exact checks below.
    battle->computerTroopsFledArray.clear();
    player->crewMorale = computer->crewMorale = 50;
    // The defenders of a siege never flee, not even on a retreat.
    battle->isSiegeBattle = true;
    // With the player not besieged, the computer's side holds the fort, so its soldier is the
    // defender.
    battle->playerBesieged = false;
    auto defender = soldier(false, CharacterTypes::LIGHT_TROOP, 800, 600);
    defender->beginFleeing(0, true, true);
    EXPECT_FALSE(defender->isFleeing);
    battle->isSiegeBattle = false;

    // The first eight cries of a stage show and are heard; later flights run silent.
    battle->totalDeathSounds = 7;
    const std::size_t cries = sounds->startingWith("deathB_");
    auto a = soldier(true, CharacterTypes::LIGHT_TROOP, 400, 600);
    auto b = soldier(false, CharacterTypes::HEAVY_TROOP, 600, 600);
    a->beginFleeing(0, true);
    b->beginFleeing(0, true);
    EXPECT_EQ(battle->totalDeathSounds, 8);
    ASSERT_EQ(sounds->startingWith("deathB_"), cries + 1);
    EXPECT_DOUBLE_EQ(sounds->heard.back().volume, 0.1);
    // A runner is marked dead as soon as he starts, long before he is off the field, so isDead
    // alone does not mean that he has fallen; isFleeing tells the two apart.
    EXPECT_TRUE(a->isDead && a->isFleeing && b->isFleeing);
    EXPECT_EQ(battle->playerTroopsFledArray, std::vector<int>{CharacterTypes::LIGHT_TROOP});
    EXPECT_EQ(battle->computerTroopsFledArray, std::vector<int>{CharacterTypes::HEAVY_TROOP});
    // Each runs for its own edge over 1.5 + 0.5 x 0.5 s, then has fled.
    const auto v = platform::App::current()->viewport();
    const int heroLight = player->troopsLight, enemyHeavy = computer->troopsHeavy;
    // The run lasts 1.5 + 0.25 = 1.75 s, so 1740 ms is just short of its end and 1760 ms just past
    // it. The loss, the morale and the hiding are checked after that.
    harness.advance(1740);
    EXPECT_FALSE(a->fledTheBattle);
    harness.advance(20);
    EXPECT_TRUE(a->fledTheBattle && b->fledTheBattle);
    EXPECT_NEAR(a->x(), v.screenLeft() - 400, 0.5);
    EXPECT_NEAR(b->x(), v.screenRight() + 400, 0.5);
    EXPECT_FALSE(a->visible());
    EXPECT_FALSE(a->myCaptainObject->isAlive);
    EXPECT_EQ(player->troopsLight, heroLight - 1);
    EXPECT_EQ(computer->troopsHeavy, enemyHeavy - 1);
    // Each flight costs its own side 4 and gives the other side 2. With one runner on either side
    // both end at 48.
    EXPECT_EQ(player->crewMorale, 50 - 4 + 2);
    EXPECT_EQ(computer->crewMorale, 50 + 2 - 4);
    // A figure already down fades where it lies instead of running.
    auto lying = soldier(true, CharacterTypes::LIGHT_TROOP, 300, 600);
    // No health left is what makes him lie: he is still booked for flight, but his x stays and
    // only his alpha runs down to 0.
    lying->myCaptainObject->currentHealth = 0;
    lying->beginFleeing(0, true);
    harness.advance(1760);
    EXPECT_NEAR(lying->x(), 300, 0.5);
    EXPECT_DOUBLE_EQ(lying->alpha(), 0);
}

TEST_F(SailorBodyTest, ALeaderWhoRunsOffHasLeftTheFieldNotFallen) {
    steady(0.5);
    battle->playerLeaderInBattle = battle->computerLeaderInBattle = true;
    auto leader = soldier(true, CharacterTypes::CAPTAIN, 300, 600);
    // With no troops left the leader alone decides whether the squad stands, so his leaving must
    // show in mySquadAlive.
    player->troopsLight = player->troopsHeavy = player->troopsCavalry = player->troopsRanged = 0;
    player->countCrew(false);
    EXPECT_TRUE(battle->areAnyTroopsAreAlive());
    EXPECT_TRUE(battle->mySquadAlive) << "the leader alone on the field still stands";
    leader->beginFleeing(0, true);
    harness.advance(2000);
    ASSERT_TRUE(leader->fledTheBattle);
    // A soldier's record is marked not alive when he has run, as in the test above, but the
    // leader's is not. Code that asks who is still on the field has to use hasDied.
    EXPECT_TRUE(player->isAlive) << "the record lives on for the end of the battle";
    EXPECT_TRUE(leader->hasDied());
    // Called for what it does to mySquadAlive; the answer it returns is not needed here.
    battle->areAnyTroopsAreAlive();
    EXPECT_FALSE(battle->mySquadAlive) << "but the squad test counts him gone";
    EXPECT_TRUE(popups().empty()) << "no fallen-leader popup";
}

// A raised soldier thrown by a blow, put to flight in the air and then
// struck dead still leaves the field by his flight, booked once, and
// nothing of him is left waiting.
TEST_F(SailorBodyTest, ARaisedSoldierStruckDownWhileRunningStillLeavesTheField) {
    steady(0.5);
    auto s = soldier(true, CharacterTypes::LIGHT_TROOP, 300, 600);
    s->undead = true;
    const int before = player->troopsLight;
    // The order builds the hard case: in the air first, then no health, then the flight, and the
    // death last. The death has to wait for the landing, while the flight is already running and
    // must be the one that books him.
    s->throwCharacter(15);
    s->myCaptainObject->currentHealth = 0;
    s->beginFleeing(0, true);
    s->doDeath();
    EXPECT_LT(frames(
                  *s, [&] { return !s->airBorne; }, 300),
              300)
        << "he comes down as he runs";
    harness.advance(3000);
    EXPECT_TRUE(s->fledTheBattle) << "his flight ended";
    EXPECT_EQ(player->troopsLight, before - 1) << "booked once, as one who ran";
    // He counts among those who ran and not among the dead; if both were booked, he would be taken
    // off twice.
    EXPECT_EQ(battle->tempHeroTroopsDead, 0);
    harness.advance(2000);
    // A death that is put off waits as a tween on the soldier, so a retry that never gave up would
    // still be found here.
    EXPECT_FALSE(platform::Tween::isTweening(s.get())) << "no death retries after he left";
}

TEST_F(SailorBodyTest, DeathsEffectsOnBothArmiesByKindAndMode) {
    struct Case {
        std::string name;
        bool mine;
        int type;
        int mode = GameModes::CONQUER_THE_REALM;
        bool permadeath = false, stretcherRunning = false;
        int ownMorale, otherMorale;
        bool stretcher;
    };
    // A leader's death costs his side 25 more than a soldier's, 23 against 48, and gives the other
    // side 20 more, 73 against 53. The stretcher comes for a leader of either side, but only
    // without permanent death, outside survival and while no other stretcher is running.
    const std::vector<Case> cases{
        {"a player's soldier", true, CharacterTypes::HEAVY_TROOP, GameModes::CONQUER_THE_REALM, false, false,
         48, 53, false},
        {"a computer's soldier", false, CharacterTypes::RANGED_TROOP, GameModes::CONQUER_THE_REALM, false,
         false, 48, 53, false},
        {"the player's leader: popup and stretcher", true, CharacterTypes::CAPTAIN,
         GameModes::CONQUER_THE_REALM, false, false, 23, 73, true},
        {"the computer's leader", false, CharacterTypes::CAPTAIN, GameModes::CONQUER_THE_REALM, false, false,
         23, 73, true},
        {"permanent death: the leader stays in the sand", true, CharacterTypes::CAPTAIN,
         GameModes::CONQUER_THE_REALM, true, false, 23, 73, false},
        {"survival: no stretcher", true, CharacterTypes::CAPTAIN, GameModes::SURVIVAL, false, false, 23, 73,
         false},
        {"a second leader while the stretcher runs", true, CharacterTypes::CAPTAIN,
         GameModes::CONQUER_THE_REALM, false, true, 23, 73, false},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        steady(0.5);
        saved->gameMode = c.mode;
        game->permadeath = c.permadeath;
        battle->stretcherInProgress = c.stretcherRunning;
        player->characterName = "Lord Vantor";
        computer->characterName = "Baron Grell";
        auto s = soldier(c.mine, c.type, 400, 600);
        SailorObject& own = c.mine ? *player : *computer;
        SailorObject& other = c.mine ? *computer : *player;
        // The rows use heavy and ranged troops only, and this choice knows just those two. A row
        // with another kind needs its own count here and below.
        const int before = c.type == CharacterTypes::HEAVY_TROOP ? own.troopsHeavy : own.troopsRanged;
        const std::size_t popupsBefore = popups().size();
        s->doDeath();
        EXPECT_TRUE(s->isDead) << c.name;
        EXPECT_EQ(own.crewMorale, c.ownMorale) << c.name;
        EXPECT_EQ(other.crewMorale, c.otherMorale) << c.name;
        // A leader is counted among the fallen of the battle like any soldier, besides being
        // marked not alive.
        EXPECT_EQ(c.mine ? battle->tempHeroTroopsDead : battle->tempEnemyTroopsDead, 1) << c.name;
        const BattleSideRecord& booked =
            c.mine ? game->battleResultObj->currentCaptainObject : game->battleResultObj->enemyCaptainObject;
        if (c.type == CharacterTypes::CAPTAIN) {
            EXPECT_FALSE(own.isAlive) << c.name;
            // The popup is compared with the number before the death, so exactly one must have
            // been added, whichever side the leader was on.
            const auto shown = popups();
            ASSERT_EQ(shown.size(), popupsBefore + 1) << c.name;
            EXPECT_EQ(shown.back()->popupString, own.characterName + " has fallen in battle!") << c.name;
            EXPECT_EQ(shown.back()->popupFrame, PopupTypes::HEALTH) << c.name;
        } else {
            const int after = c.type == CharacterTypes::HEAVY_TROOP ? own.troopsHeavy : own.troopsRanged;
            EXPECT_EQ(after, before - 1) << c.name;
            EXPECT_EQ(booked.deadTroopsHeavy + booked.deadTroopsRanged, 1) << c.name << ": booked once";
        }
        EXPECT_EQ(battle->stretchered.size(), c.stretcher ? 1u : 0u) << c.name;
        harness.advance(100);
        // A body put in the sand is hidden as a figure, while a leader meant for the stretcher has
        // to stay visible.
        EXPECT_EQ(s->visible(), c.stretcher) << c.name << ": a body is put in the sand 100 ms later";
        // A second call on a dead figure must not book again: the morale and the number of dead
        // are compared with the same values after another second.
        s->doDeath(); // already down: a retry, nothing more
        harness.advance(1000);
        EXPECT_EQ(own.crewMorale, c.ownMorale) << c.name;
        EXPECT_EQ(c.mine ? battle->tempHeroTroopsDead : battle->tempEnemyTroopsDead, 1) << c.name;
    }
}

TEST_F(SailorBodyTest, BodiesAreStampedInsideTheFieldOnlyAndScreamsAreCapped) {
    steady(0.5);
    battle->sandTexture = std::make_shared<platform::RenderTexture>(1024, 768);
    auto edge = soldier(true, CharacterTypes::LIGHT_TROOP, 40, 600);
    auto field = soldier(true, CharacterTypes::LIGHT_TROOP, 500, 600);
    harness.stage().addChild(edge);
    harness.stage().addChild(field);
    // Without an animation there would be no picture to draw into the sand, and the empty texture
    // checked below would prove nothing.
    ASSERT_TRUE(edge->characterAnim && field->characterAnim);
    edge->doDeath();
    // 150 ms is past the 100 ms after which a body is put in the sand.
    harness.advance(150);
    EXPECT_FALSE(edge->visible());
    EXPECT_EQ(litPixels(*battle->sandTexture), 0) << "a body at x 40 is only hidden";
    // The second soldier differs from the first only in his x, 500 against 40, so the field's
    // border alone explains why one is drawn and the other is not.
    field->doDeath();
    harness.advance(150);
    EXPECT_FALSE(field->visible());
    EXPECT_GT(litPixels(*battle->sandTexture), 0) << "one inside the field stays drawn";

    // Screams: at most nine start in a stage, counting the cries of flight.
    battle->totalDeathSounds = 6;
    const std::size_t heard = sounds->heard.size();
    for (int i = 0; i < 5; ++i)
        field->doScream();
    EXPECT_EQ(sounds->heard.size() - heard, 3u);
    EXPECT_EQ(battle->totalDeathSounds, 9);
    battle->battlePhase = BattlePhases::RANGED_PHASE;
    // The count is at its cap after the loop, so it goes back to 0; otherwise the volley's scream
    // would stay silent.
    battle->totalDeathSounds = 0;
    field->doScream();
    // rfind with position 0 can match only at the start, so this tests the beginning of the key,
    // not the whole of it.
    EXPECT_EQ(sounds->heard.back().key.rfind("arrow_scream", 0), 0u) << "in a volley the arrow screams";
}

} // namespace

namespace {

TEST_F(SailorBodyTest, ArmyBarsFollowEachLossBySideKindAndSiege) {
    steady(0.5);
    // Builds a side's panel with four bars and hearts put in by hand, since the test reads only
    // these parts and needs them to exist before the first loss.
    auto scroll = [&](bool mine) {
        auto s = std::make_shared<ScrollBattle>(mine ? player : computer,
                                                mine ? ScrollBattle::SIDE_PLAYER : ScrollBattle::SIDE_ENEMY,
                                                GamePhases::LAND_BATTLE);
        for (auto* bar : {&s->firstBar, &s->secondBar, &s->thirdBar, &s->fourthBar})
            *bar = std::make_shared<StatusBar>(StatusBar::TYPE_BATTLE);
        s->heartBar = std::make_shared<HeartBar>(0, 0, 1, 20, 20);
        return s;
    };
    hub->overlayPanel->heroScrollBattle = scroll(true);
    hub->overlayPanel->enemyScrollBattle = scroll(false);
    // The panels are made for the land battle, and the hub is put in that phase to match.
    hub->gamePhase = GamePhases::LAND_BATTLE;
    // A bar is measured against the number that began the battle, not the number now alive. Ten
    // light troops out of 10 fill it, while ten cavalry out of a start of 20 fill half.
    battle->heroLightTroopsStartedBattle = 10;
    battle->enemyCavalryTroopsStartedBattle = 20;
    // Reads the drawn width of the bar's foreground, where 130 is a full bar.
    auto fill = [](const std::shared_ptr<StatusBar>& bar) { return StatusBar::widthOf(*bar->statusBarFG); };

    soldier(true, CharacterTypes::LIGHT_TROOP, 400, 600)->doDeath();
    // Nine of 10 gives 117 units. Below, nine cavalry out of 20 give 58.5, in the fourth bar of
    // the other side's panel.
    EXPECT_DOUBLE_EQ(fill(hub->overlayPanel->heroScrollBattle->secondBar), 130 * 9 / 10.0) << "9 of the 10";
    soldier(false, CharacterTypes::CAVALRY_TROOP, 600, 600)->doDeath();
    EXPECT_DOUBLE_EQ(fill(hub->overlayPanel->enemyScrollBattle->fourthBar), 130 * 9 / 20.0);
    // A leader's wound redraws his hearts.
    auto leader = soldier(false, CharacterTypes::CAPTAIN, 700, 600, 3, 3, 2, 20);
    // The hearts follow the wound at once, without a death: 20 - 5 leaves 15, and the maximum
    // stays 20.
    leader->takeDamage(5);
    EXPECT_EQ(hub->overlayPanel->enemyScrollBattle->heartBar->shownHealth, 15);
    EXPECT_EQ(hub->overlayPanel->enemyScrollBattle->heartBar->shownMaximum, 20);

    // In a siege the attacker's first bar shows its whole army; the defender's none.
    battle->isSiegeBattle = true;
    // The fort belongs to the leader whose number is stored here, which makes the computer the
    // defender and the player the attacker.
    battle->fortWalls = computer->characterNum;
    soldier(true, CharacterTypes::HEAVY_TROOP, 400, 600)->doDeath();
    EXPECT_DOUBLE_EQ(fill(hub->overlayPanel->heroScrollBattle->firstBar),
                     std::min(130.0, 130.0 * player->currentCrew / player->maxCrew));
    // The width is read before the loss, so the check asks only that the defender's bar does not
    // move, whatever it showed until then.
    const double before = fill(hub->overlayPanel->enemyScrollBattle->firstBar);
    soldier(false, CharacterTypes::RANGED_TROOP, 600, 600)->doDeath();
    EXPECT_DOUBLE_EQ(fill(hub->overlayPanel->enemyScrollBattle->firstBar), before) << "no bar for a defender";
}

} // namespace
