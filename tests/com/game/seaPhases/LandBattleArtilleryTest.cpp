// The siege artillery: where the castle's stones go, what they do on the
// field, the two volleys and their timing, the field catapults' armour and
// repair, the walls' wear and the towers' gold.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "com/game/misc/BoulderTarget.h"
#include "com/game/misc/CatapultArcs.h"
#include "com/game/misc/CatapultTargets.h"
#include "com/game/misc/PopupText.h"
#include "com/game/seaItems/Boulder.h"
#include "com/game/seaPhases/SoldierFixture.h"
#include "com/twsTools/utils/ScriptedRandomSource.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "support/ObjectIdentity.h"

namespace {

using battletest::SoldierFixture;
using battletest::SteadySource;
using Figure = LandBattle::FieldFigure;

// Tests the siege artillery first as rules on plain values and then in a staged siege. The rule
// tests feed scripted or steady draws to castleTarget(), standingSection() and towerGold(), and
// the scripted ones also check that no draw is left over, so the number and order of draws count
// as part of the rule. The battle tests build a castle and field catapults with buildSiege(), give
// one order and advance the virtual clock. Their battle class records shots, finished turns and
// gate openings, so timings can be read without the siege moving on.
std::shared_ptr<ScriptedRandomSource> script(std::vector<double> draws) {
    auto s = std::make_shared<ScriptedRandomSource>();
    for (double d : draws)
        s->push(d);
    return s;
}

// --- Rules on plain values ---

struct TargetCase {
    const char* what;
    bool playerAttacks, colossusTurn;
    // Armour of field catapults 1 to 3; 0 means destroyed.
    int armour[3];
    // Sets how many catapults the second draw chooses among when it picks the spot to aim beside.
    int maxLand;
    std::vector<Figure> figures;
    std::vector<double> draws;
    bool giveUp;
    // Either the index of a figure in the list, written as text, or the name of a field catapult.
    std::string target;
    double x, y;
};

// With armour left, the first draw is a coin: 0.45 still means catapults, 0.46 means soldiers. The
// second draw picks the spot, not the victim: with 1 and 3 intact, 0.5 of three aims beside
// catapult 2 at (100, 500), giving (120, 540), yet 3 is struck. In these cases the victim is the
// highest-numbered catapult intact.
TEST(CastleTargeting, ColossusCatapultsSoldiersAndTheGiveUp) {
    // Figures are picked by draw times list length: with four in the list, 0.3, 0.6 and 0.1 land
    // on places 1, 2 and 0, all unfit, and 0.9 on place 3. The stone is aimed 30 above a soldier's
    // feet, so 500 becomes 470.
    const Figure soldier{true, false, false, false, false, 300, 500};
    const Figure dead{true, true, false, false, false, 310, 500};
    const Figure climbing{true, false, true, false, false, 320, 500};
    const Figure leader{true, false, false, true, false, 330, 500};
    // Aimed at 520 - 120 = 400 when it is the colossus's turn, but at 520 - 150 = 370 when an
    // ordinary draw picks it.
    const Figure colossus{true, false, false, false, true, 340, 520};
    // An empty place in the list, which must not be taken for a figure.
    const Figure none{false};
    // Field catapults at (100, 400), (100, 500), (100, 600).
    const TargetCase cases[] = {
        {"the colossus this turn, first in the list",
         true,
         true,
         {100, 100, 0},
         2,
         {soldier, colossus, colossus},
         {},
         false,
         "1",
         340,
         400},
        {"no colossus left: on to the catapults",
         true,
         true,
         {100, 0, 0},
         1,
         {soldier},
         {0.1, 0.5},
         false,
         BoulderTarget::CATAPULT_LAND_1,
         80,
         440},
        {"only catapult 1 intact",
         true,
         false,
         {100, 0, 0},
         1,
         {soldier},
         {0.45, 0.0},
         false,
         BoulderTarget::CATAPULT_LAND_1,
         80,
         440},
        {"1 and 3 intact: 3 is struck, aimed beside 2",
         true,
         false,
         {100, 0, 40},
         3,
         {soldier},
         {0.2, 0.5},
         false,
         BoulderTarget::CATAPULT_LAND_3,
         120,
         540},
        {"aimed beside 3",
         true,
         false,
         {100, 100, 100},
         3,
         {soldier},
         {0.2, 0.99},
         false,
         BoulderTarget::CATAPULT_LAND_3,
         120,
         640},
        {"defending player: beside 1 on the other side",
         false,
         false,
         {100, 100, 0},
         2,
         {soldier},
         {0.2, 0.1},
         false,
         BoulderTarget::CATAPULT_LAND_2,
         120,
         440},
        {"defending player: beside 3 on the other side",
         false,
         false,
         {100, 100, 100},
         3,
         {soldier},
         {0.2, 0.99},
         false,
         BoulderTarget::CATAPULT_LAND_3,
         80,
         640},
        {"the coin says soldiers",
         true,
         false,
         {100, 0, 0},
         1,
         {leader, soldier},
         {0.46, 0.7},
         false,
         "1",
         300,
         470},
        {"no armour: no coin, a lone figure without a draw",
         true,
         false,
         {0, 0, 0},
         0,
         {leader},
         {},
         false,
         "0",
         330,
         470},
        {"the dead, the climbers and the leader are passed over",
         true,
         false,
         {0, 0, 0},
         0,
         {leader, dead, climbing, soldier},
         {0.3, 0.6, 0.1, 0.9},
         false,
         "3",
         300,
         470},
        {"a colossus soldier is aimed higher",
         true,
         false,
         {0, 0, 0},
         0,
         {dead, colossus},
         {0.9},
         false,
         "1",
         340,
         370},
        {"an empty list: the castle gives up", true, false, {0, 0, 0}, 0, {}, {}, true, "", 0, 0},
        {"a lone empty place: the castle gives up", true, false, {0, 0, 0}, 0, {none}, {}, true, "", 0, 0},
    };
    for (const TargetCase& c : cases) {
        LandBattle::CastleTargeting in;
        in.playerAttacks = c.playerAttacks;
        in.colossusTurn = c.colossusTurn;
        // The total alone decides whether the coin is drawn. At 0 the first draw already picks a
        // figure.
        in.catapultStrength = c.armour[0] + c.armour[1] + c.armour[2];
        for (int i = 0; i < 3; ++i) {
            in.armour[i] = c.armour[i];
            in.catapultAt[i] = {100, 400 + 100.0 * i};
        }
        in.maxLandCatapults = c.maxLand;
        in.figures = c.figures;
        auto rules = script(c.draws);
        const LandBattle::CastleShot shot = LandBattle::castleTarget(in, *rules);
        EXPECT_EQ(shot.giveUp, c.giveUp) << c.what;
        // Catches a rule that takes too few draws, which would shift the random stream for
        // whatever draws next.
        EXPECT_EQ(rules->remaining(), 0u) << c.what;
        // With nobody to aim at, the target and position mean nothing and are not compared.
        if (c.giveUp) continue;
        EXPECT_EQ(shot.boulderTarget, c.target) << c.what;
        EXPECT_DOUBLE_EQ(shot.x, c.x) << c.what;
        EXPECT_DOUBLE_EQ(shot.y, c.y) << c.what;
    }
}

TEST(CastleTargeting, AHundredUnfitDrawsFallBackOnALeaderStandingFirstElseGiveUp) {
    const Figure dead{true, true};
    const Figure leader{true, false, false, true};
    LandBattle::CastleTargeting in;
    in.figures = {leader, dead, dead};
    // A steady source is needed because the search takes a hundred draws before it falls back; 0.5
    // of three figures is always place 1.
    SteadySource rules(0.5); // always the dead one in the middle
    const auto onLeader = LandBattle::castleTarget(in, rules);
    EXPECT_FALSE(onLeader.giveUp);
    EXPECT_EQ(onLeader.boulderTarget, "0");
    // The same draw now lands on the leader each time, who is unfit for a random pick. The
    // fallback looks at place 0, finds a dead figure there and gives up.
    in.figures = {dead, leader, dead};
    EXPECT_TRUE(LandBattle::castleTarget(in, rules).giveUp);
}

TEST(ArtilleryRules, TheComputersAimFindsAStandingSectionAndTowersPayByLevel) {
    struct SectionCase {
        // The strengths of the three wall sections; 0 means fallen.
        int left, middle, right;
        std::vector<double> draws;
        std::string section;
    };
    // A draw that names a fallen section is thrown away and another taken. In the first row 0.1
    // names the fallen left and 0.9 then names the right.
    const SectionCase sections[] = {
        {0, 200, 100, {0.1, 0.9}, CatapultTargets::RIGHT},
        {100, 0, 100, {0.5, 0.1}, CatapultTargets::LEFT},
        {100, 200, 100, {0.5}, CatapultTargets::MIDDLE},
    };
    for (const auto& c : sections) {
        auto rules = script(c.draws);
        EXPECT_EQ(LandBattle::standingSection(c.left, c.middle, c.right, *rules), c.section);
        EXPECT_EQ(rules->remaining(), 0u);
    }
    SteadySource left(0.1);
    // The draw names the fallen left each time, so the search has to stop by itself and settle on
    // the middle.
    EXPECT_EQ(LandBattle::standingSection(0, 0, 0, left), CatapultTargets::MIDDLE) << "nothing stands";
    EXPECT_EQ(LandBattle::standingSection(0, 200, 0, left), CatapultTargets::MIDDLE) << "left never chosen";

    struct GoldCase {
        int level;
        double draw;
        int gold;
    };
    // The amounts below the cap fit a range from 10 times the level plus 1 to 20 times the level
    // plus 49: 11 to 69 at level 1, 101 to 249 at level 10. Level 23 would reach 509 and is held
    // at 500, and at level 50 even the lowest draw is capped.
    const GoldCase golds[] = {{1, 0, 11},        {1, 0.9999, 69},   {10, 0, 101}, {10, 0.9999, 249},
                              {23, 0.9999, 500}, {22, 0.9999, 489}, {50, 0, 500}};
    for (const auto& c : golds) {
        SteadySource rules(c.draw);
        EXPECT_EQ(LandBattle::towerGold(c.level, rules), c.gold) << "level " << c.level;
    }
}

// --- The battle ---

class ArtilleryBattle : public battletest::StillBattle {
public:
    struct Shot {
        platform::MovieClip* catapult;
        bool atCastle;
        double at;
    };
    std::vector<Shot> shots;
    // The clock time of each finished turn, so a test can check both how often and when the stage
    // ended.
    std::vector<double> turnsDone;
    int gateOpenings = 0;
    // Off by default, so that real stones fly. Switched on, a shot is written down and nothing is
    // thrown, which leaves walls and figures untouched while a volley is timed.
    bool noteShots = false;
    void fireCatapult(platform::MovieClip* c, bool atCastle) override {
        if (noteShots)
            shots.push_back({c, atCastle, platform::App::current()->now()});
        else
            LandBattle::fireCatapult(c, atCastle);
    }
    // Does not call the base class, so the siege stays in its stage and the test can go on giving
    // orders.
    void doSiegeTurnDone() override { turnsDone.push_back(platform::App::current()->now()); }
    void doOpenTheGate() override { ++gateOpenings; }
};

class LandBattleArtilleryTest : public SoldierFixture {
protected:
    // The same object as battle and hub->landBattle, kept under its own type to reach the recorded
    // shots and turns.
    std::shared_ptr<ArtilleryBattle> siege;
    void SetUp() override {
        // Comes first because the lines below use the hub, the game and the two leaders that it
        // provides.
        SoldierFixture::SetUp();
        siege = std::make_shared<ArtilleryBattle>();
        // The inherited helpers work on battle and the game reaches the battle through the hub, so
        // both must point at this one.
        battle = siege;
        hub->landBattle = siege;
        siege->section = "artilleryTest";
        siege->battlePhase = BattlePhases::SIEGE_PHASE;
        siege->isSiegeBattle = true;
        game->isSiegeBattle = true;
        siege->castleStartX = 600;
        player->catapults = 3;
        // Gives the repair test essence to spend.
        player->currentEssence = player->maxEssence = 3;
        player->gold = computer->gold = 1000;
        // Fixes the range of the towers' gold: at level 10 the lowest draw pays 101.
        computer->characterLevel = 10;
    }
    void TearDown() override {
        // Lets go of this extra reference before the inherited clean-up, so the battle does not
        // outlive it here.
        siege.reset();
        SoldierFixture::TearDown();
    }
    // The castle and the attacker's catapults, as the siege's set-up builds them.
    void buildSiege(bool playerBesieged, int catapults) {
        // The catapults go to whoever attacks: the computer when the player is besieged, otherwise
        // the player. Wall strengths have to be set before the call if the castle is to be drawn
        // with them.
        siege->playerBesieged = playerBesieged;
        (playerBesieged ? computer : player)->catapults = catapults;
        siege->maxLandCatapults = catapults;
        siege->addCastle();
        siege->addCatapults();
    }
    std::vector<std::string> popups() const {
        std::vector<std::string> out;
        for (auto* o : harness.findAll(PopupText::NAME))
            if (auto* p = dynamic_cast<const PopupText*>(o)) out.push_back(p->popupString);
        return out;
    }
};

TEST_F(LandBattleArtilleryTest, AStoneOnTheFieldDealsByTheKindOfFigure) {
    buildSiege(false, 1);
    // The soldiers are hit by their place in the list, so the order in which they are added here
    // gives "0", "1" and "2" below.
    auto leader = soldier(true, CharacterTypes::CAPTAIN, 200, 500, 3, 3, 2, 40);
    auto colossus = soldier(true, CharacterTypes::COLOSSUS_TROOP, 250, 500, 3, 3, 2, 100);
    auto light = soldier(true, CharacterTypes::LIGHT_TROOP, 300, 500);
    siege->playerLeaderInBattle = true;
    siege->boulderDamageCrew(25, "0");
    siege->boulderDamageCrew(25, "1");
    siege->boulderDamageCrew(25, "2");
    ASSERT_EQ(leader->wounds.size(), 1u);
    // 25 / 2 = 12.5, rounded up to 13.
    EXPECT_EQ(leader->wounds[0].damage, 13) << "a leader takes half, upwards";
    ASSERT_EQ(colossus->wounds.size(), 1u);
    // 25 x 1.5 = 37.5, rounded up to 38.
    EXPECT_EQ(colossus->wounds[0].damage, 38) << "a colossus half again";
    EXPECT_TRUE(light->wounds.empty());
    EXPECT_TRUE(light->sailorMustDie) << "a common soldier is killed outright";
    EXPECT_GT(light->pushDistance, 0) << "and knocked back";
    EXPECT_FALSE(leader->sailorMustDie);
    EXPECT_EQ(sounds->startingWith("WoodDestruction0"), 3u);
    for (const auto& heard : sounds->heard)
        if (heard.key.rfind("WoodDestruction0", 0) == 0) {
            EXPECT_DOUBLE_EQ(heard.volume, 0.5);
        }
    // A colossus brought to nothing dies.
    siege->boulderDamageCrew(60, "1");
    EXPECT_TRUE(colossus->isDead || colossus->hasDied());
}

TEST_F(LandBattleArtilleryTest, FieldCatapultsLoseArmourFallInTurnAndTheLastBringsTheRally) {
    buildSiege(false, 3);
    // Three catapults at 100 each; the total is kept beside the three separate strengths.
    EXPECT_EQ(siege->catapultStrength, 300);
    EXPECT_EQ(siege->catapultStrengthMax, 300);
    siege->boulderDamageCrew(60, BoulderTarget::CATAPULT_LAND_3);
    EXPECT_EQ(siege->catapultStrength3, 40);
    EXPECT_EQ(player->catapults, 3);
    siege->boulderDamageCrew(60, BoulderTarget::CATAPULT_LAND_3);
    EXPECT_EQ(siege->catapultStrength3, 0) << "never below nothing";
    // Picture 2 is the wreck; 0 is a catapult ready to fire and 1 one that has fired.
    EXPECT_EQ(siege->catapultLand3->currentFrame(), 2);
    EXPECT_EQ(player->catapults, 2) << "lost from the leader's army";
    EXPECT_EQ(siege->maxLandCatapults, 2);
    // The first hit left 40 armour and announced nothing, so two hits give a single message.
    EXPECT_EQ(popups(), std::vector<std::string>{"A catapult was destroyed!"});
    siege->boulderDamageCrew(100, BoulderTarget::CATAPULT_LAND_2);
    // Far more than the 100 armour left, and the total must still come out at exactly 0.
    siege->boulderDamageCrew(500, BoulderTarget::CATAPULT_LAND_1);
    EXPECT_EQ(siege->catapultStrength, 0);
    EXPECT_EQ(player->catapults, 0);
    ASSERT_FALSE(popups().empty());
    EXPECT_EQ(popups().back(), "Our last catapult was destroyed!");

    // A volley with no armour left throws nothing: each catapult rallies the army instead.
    auto light = soldier(true, CharacterTypes::LIGHT_TROOP, 300, 500);
    player->crewMorale = 20;
    // Destroying the three brought the army's count to 0. With one put back but no armour on the
    // field, the volley raises morale from 20 to 70.
    player->catapults = 1;
    siege->catapultTarget = CatapultTargets::MIDDLE;
    siege->catapultPower = CatapultArcs::HIGH;
    const double start = now();
    siege->moveCatapult(true, true);
    harness.advance(1000);
    EXPECT_EQ(player->crewMorale, 70);
    EXPECT_EQ(sounds->startingWith("Catapult1") + sounds->startingWith("Catapult2"), 0u);
    harness.advance(2600);
    ASSERT_EQ(siege->turnsDone.size(), 1u);
    // The stage ends at the same 3.5 seconds as after a volley that does throw stones.
    EXPECT_NEAR(siege->turnsDone[0] - start, 3500, 20);
}

TEST_F(LandBattleArtilleryTest, ARepairSpendsOneEssenceBringsBackCatapultOneAndEndsTheStage) {
    buildSiege(false, 2);
    siege->boulderDamageCrew(100, BoulderTarget::CATAPULT_LAND_2);
    // Both must fall first, so that the repair starts from no armour and no catapults in the
    // field.
    siege->boulderDamageCrew(100, BoulderTarget::CATAPULT_LAND_1);
    ASSERT_EQ(siege->catapultStrength, 0);
    ASSERT_EQ(siege->maxLandCatapults, 0);
    const double start = now();
    siege->doFixCatapult(true);
    EXPECT_EQ(player->currentEssence, 2);
    EXPECT_EQ(sounds->startingWith("armoury"), 1u);
    EXPECT_EQ(siege->catapultStrength1, 100);
    // Catapult 2 stays a wreck, so the total is 100 and not 200.
    EXPECT_EQ(siege->catapultStrength, 100) << "catapult 1 alone";
    EXPECT_EQ(siege->catapultLand1->currentFrame(), 0);
    EXPECT_EQ(siege->catapultLand2->currentFrame(), 2);
    // Armour and picture came back at once, but the army's count is read after half a second. The
    // stage must still be open then, as it ends at 2000 ms.
    harness.advance(520);
    EXPECT_EQ(player->catapults, 1);
    EXPECT_EQ(siege->maxLandCatapults, 1);
    EXPECT_TRUE(siege->turnsDone.empty());
    harness.advance(1500);
    ASSERT_EQ(siege->turnsDone.size(), 1u) << "the repair stands for the siege order";
    EXPECT_NEAR(siege->turnsDone[0] - start, 2000, 20);
}

TEST_F(LandBattleArtilleryTest, TheCastleVolleysOnceATurnFromItsStandingSections) {
    buildSiege(false, 1);
    siege->noteShots = true;
    // Fallen before the order is given, so the left catapult drops out of the volley and the
    // middle one opens it.
    siege->leftWallStrength = 0;
    const double start = now();
    siege->fireCastleCatapults();
    harness.advance(3600);
    ASSERT_EQ(siege->shots.size(), 2u) << "the fallen far tower's catapult is silent";
    EXPECT_EQ(siege->shots[0].catapult, siege->catapultMiddle.get());
    EXPECT_NEAR(siege->shots[0].at - start, 550, 20);
    // The second shot follows the first by 200 ms.
    EXPECT_EQ(siege->shots[1].catapult, siege->catapultRight.get());
    EXPECT_NEAR(siege->shots[1].at - start, 750, 20);
    EXPECT_FALSE(siege->shots[0].atCastle);
    ASSERT_EQ(siege->turnsDone.size(), 1u);
    EXPECT_NEAR(siege->turnsDone[0] - start, 3500, 20);

    const double again = now();
    siege->fireCastleCatapults();
    ASSERT_EQ(siege->turnsDone.size(), 2u) << "a second order only ends the stage";
    // Exact, because the clock has not moved: a repeated order ends the stage inside the call
    // itself.
    EXPECT_DOUBLE_EQ(siege->turnsDone[1], again);
    harness.advance(3600);
    // Checked after another full volley's time, so a late shot would show.
    EXPECT_EQ(siege->shots.size(), 2u);
}

TEST_F(LandBattleArtilleryTest, TheFieldVolleyMovesUpToTheComputersStandingSectionAndFiresInTurn) {
    buildSiege(true, 3);
    siege->noteShots = true;
    siege->leftWallStrength = 0;
    // Not a wall section, so the computer has to draw one of its own when it moves up.
    siege->catapultTarget = CatapultTargets::MISC;
    siege->catapultLand2->setCurrentFrame(1);
    const double start = now();
    {
        // The script covers this one call, which shows that the section is chosen when the order
        // is given and not when the catapults fire.
        RandomStreams::Override guard(script({0.1, 0.9})); // the fallen left, then the right
        siege->moveCatapult(true, false);
    }
    EXPECT_EQ(siege->catapultTarget, CatapultTargets::RIGHT);
    EXPECT_EQ(siege->catapultLand2->currentFrame(), 0) << "the fired catapult is ready again";
    EXPECT_EQ(sounds->startingWith("CatapultMove"), 1u);
    harness.advance(3600);
    // The three stop 100 apart below the castle's top, at 180, 280 and 380.
    EXPECT_NEAR(siege->catapultLand1->y(), siege->castleTop() + 180, 0.5);
    EXPECT_NEAR(siege->catapultLand2->y(), siege->castleTop() + 280, 0.5);
    EXPECT_NEAR(siege->catapultLand3->y(), siege->castleTop() + 380, 0.5);
    ASSERT_EQ(siege->shots.size(), 3u);
    EXPECT_EQ(siege->shots[0].catapult, siege->catapultLand1.get());
    EXPECT_NEAR(siege->shots[0].at - start, 550, 20);
    // The second and third fire together, 250 ms after the first.
    EXPECT_NEAR(siege->shots[1].at - start, 800, 20);
    EXPECT_NEAR(siege->shots[2].at - start, 800, 20);
    EXPECT_TRUE(siege->shots[2].atCastle);
    ASSERT_EQ(siege->turnsDone.size(), 1u);
    EXPECT_NEAR(siege->turnsDone[0] - start, 3500, 20);
}

TEST_F(LandBattleArtilleryTest, AFieldShotFliesFromTheCatapultAndBreaksTheChosenWall) {
    buildSiege(false, 1);
    siege->catapultTarget = CatapultTargets::MIDDLE;
    const int before = siege->middleWallStrength;
    auto rules = std::make_shared<SteadySource>(0.1); // every roll hits
    RandomStreams::Override guard(rules);
    // Calls the shot directly, without a volley's approach or delays. Recording is off here, so a
    // real stone flies.
    siege->fireCatapult(siege->catapultLand1.get(), true);
    EXPECT_EQ(siege->catapultLand1->currentFrame(), 1);
    harness.advance(2000);
    // Halving in whole numbers drops the remainder, so it is taken off separately: a damage of 25
    // would cost 12 + 1 = 13.
    EXPECT_EQ(siege->middleWallStrength,
              before - siege->heroCatapultDamage / 2 - siege->heroCatapultDamage % 2)
        << "the default arc is low: half damage, upwards";
    // A launch plays one of two sounds, so the sum of both has to be 1.
    EXPECT_EQ(sounds->startingWith("Catapult1") + sounds->startingWith("Catapult2"), 1u);
}

TEST_F(LandBattleArtilleryTest, TheCastleGivesUpWhenNobodyIsLeftToAimAt) {
    buildSiege(false, 1);
    siege->catapultStrength1 = 0;
    // The total does not follow a strength written by hand. Left at its old value, it would let
    // the castle go on aiming at catapults.
    siege->tallyCatapultStrength();
    siege->fireCatapult(siege->catapultMiddle.get(), false);
    // Happens within the call, before the clock moves.
    EXPECT_EQ(siege->gateOpenings, 1);
    harness.advance(1500);
    EXPECT_EQ(sounds->startingWith("Catapult1") + sounds->startingWith("Catapult2"), 0u) << "no stone flies";
}

TEST_F(LandBattleArtilleryTest, WallsWearThroughEveryPictureAndEachTowerFallsAndPaysOnceInBothRoles) {
    for (const bool playerBesieged : {false, true}) {
        SCOPED_TRACE(playerBesieged ? "the player defends" : "the player attacks");
        // Both passes use one siege, so walls, towers and purses are put back before the castle is
        // built again.
        siege->leftWallStrength = siege->leftWallStrengthMax = 100;
        siege->rightWallStrength = siege->rightWallStrengthMax = 100;
        siege->middleWallStrength = siege->middleWallStrengthMax = 200;
        siege->leftTowerStanding = siege->rightTowerStanding = true;
        player->gold = computer->gold = 1000;
        buildSiege(playerBesieged, 1);
        RandomStreams::Override guard(std::make_shared<SteadySource>(0)); // the least gold: 101 at level 10
        // The pictures for 75, 50, 25 and 0 of 100 left; 50 and 25 share one.
        const int frames[] = {1, 2, 2, 3};
        for (int hit = 0; hit < 4; ++hit) {
            // Taken again before each hit. A weak pointer does not keep the old picture alive, and
            // unlike a bare address it cannot be mistaken for a new picture at the same place.
            const std::weak_ptr<platform::Image> picture = siege->castle;
            siege->boulderDamageWall(25, CatapultTargets::LEFT);
            EXPECT_EQ(siege->leftWallStrength, 75 - 25 * hit);
            EXPECT_EQ(LandBattle::getDamageFrame(siege->leftWallStrength, 100), frames[hit]);
            EXPECT_TRUE(isAnotherObject(picture, siege->castle.get())) << "the castle is drawn again";
        }
        EXPECT_FALSE(siege->leftTowerStanding);
        EXPECT_FALSE(siege->catapultLeft->visible()) << "a fallen section's catapult is hidden";
        EXPECT_EQ(player->gold, 1000) << "the tower pays a moment later";
        // A stone on a tower that has already fallen; the total of two payments below shows that
        // it brings no third.
        siege->boulderDamageWall(25, CatapultTargets::LEFT);
        EXPECT_EQ(siege->leftWallStrength, 0);
        // The right tower, at 10, falls to one stone of 25.
        siege->rightWallStrength = 10;
        // A hit on WALL falls on the section chosen here, so the target must be set before the
        // stone lands.
        siege->catapultTarget = CatapultTargets::RIGHT;
        siege->boulderDamageWall(25, BoulderTarget::WALL);
        EXPECT_EQ(siege->rightWallStrength, 0);
        harness.advance(1300);
        // Two towers at the least gold, 2 x 101 = 202. It passes from the defender to the
        // attacker, so the player loses it when besieged.
        const int paid = playerBesieged ? -202 : 202;
        EXPECT_EQ(player->gold, 1000 + paid) << "two towers, each paying once";
        EXPECT_EQ(computer->gold, 1000 - paid);
        // The recorder is not cleared between the passes, so two coin sounds in the first have
        // become four by the end of the second.
        EXPECT_EQ(sounds->startingWith("goldcoins"), playerBesieged ? 4u : 2u);
        ASSERT_EQ(siege->goldChests.size(), 2u) << "a chest of its own for each tower";
        EXPECT_NE(siege->goldChests[0]->texture(), siege->goldChests[1]->texture());
        harness.advance(1000);
        // Still solid 2.3 seconds after the towers fell; the chests are gone 3 seconds later, so
        // the next pass starts without any.
        EXPECT_DOUBLE_EQ(siege->goldChests[0]->alpha(), 1);
        harness.advance(3000);
        EXPECT_TRUE(siege->goldChests.empty()) << "faded and gone";
        // The main wall wears but never pays.
        siege->boulderDamageWall(500, CatapultTargets::MIDDLE);
        EXPECT_EQ(siege->middleWallStrength, 0);
        // The same wait that was enough for the towers' gold to arrive, so a payment for the main
        // wall would show by now.
        harness.advance(1300);
        EXPECT_EQ(player->gold, 1000 + paid);
    }
}

} // namespace
