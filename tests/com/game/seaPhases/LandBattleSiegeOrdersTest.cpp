// The siege orders on the virtual clock: the dispatch as a table, the
// ladders by phase up to the gate roll (the player's d20, the computer's
// draw) and a failed attempt climbing again, the ram brought up then
// swung, the oil heated and poured by turns, the colossus's smash, the
// defender's gate; each ending its stage. And the gate roll of a castle
// that falls meanwhile, closed and its late result dropped.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "com/game/misc/BattlePhases.h"
#include "com/game/misc/CatapultTargets.h"
#include "com/game/misc/PopupText.h"
#include "com/game/misc/SiegeOrders.h"
#include "com/game/panels/TestYourLuckPanel.h"
#include "com/game/seaPhases/SoldierFixture.h"
#include "support/LuckRoll.h"
#include "support/ObjectIdentity.h"

namespace {

using battletest::NotedSailor;
using battletest::SteadySource;

// The siege's own actions run; what lies beyond them is noted with its time.
class SiegeBattle : public battletest::StillBattle {
public:
    // Each entry pairs an action's text with the virtual clock's time in milliseconds, in call
    // order. Tests that run several cases clear it between them, since count() and turnsDone()
    // read the whole list.
    std::vector<std::pair<std::string, double>> noted;
    // While false, the five siege actions below run LandBattle's own code. Set to true, they only
    // leave a note, so the dispatch can be tested with no soldiers, walls or ladders in place.
    bool noteActions = false;
    void note(const std::string& what) { noted.push_back({what, platform::App::current()->now()}); }
    // The base method is not called, so the end of a stage is recorded and nothing follows from
    // it. A test therefore has to give each further order itself.
    void doSiegeTurnDone() override { note("turnDone"); }
    // Noting the storming keeps the battle in place after a gate is won, so a test can go on
    // reading its fields. A test that needs the real storming calls LandBattle::stormTheCastle by
    // its qualified name.
    void stormTheCastle() override { note("storm"); }
    void fireCastleCatapults() override { note("castleCatapults"); }
    // Both flags are written into the text, so one string comparison checks the action and its
    // arguments: castle and player give "landCatapults atCastle hero".
    void moveCatapult(bool atCastle, bool heroTurn) override {
        note(std::string("landCatapults") + (atCastle ? " atCastle" : "") + (heroTurn ? " hero" : " enemy"));
    }
    void attemptFleeing(bool isHero) override { note(isHero ? "flee hero" : "flee enemy"); }
    void attemptFleeingComplete(bool success) override { note(success ? "fled" : "flight failed"); }
    // The phase is read at the moment of the call, so the note shows whether the dispatch had
    // switched battlePhase before it ordered the volley.
    void rangedArchersHeroFire() override { note("heroVolley phase=" + battlePhase); }
    void rangedArchersEnemyFire() override { note("enemyVolley phase=" + battlePhase); }
    // For the dispatch alone: the actions noted in place of being run.
    void doOpenTheGate() override { noteActions ? note("openTheGate") : LandBattle::doOpenTheGate(); }
    void doBoilingOil() override { noteActions ? note("boilingOil") : LandBattle::doBoilingOil(); }
    void doRunToWall() override { noteActions ? note("runToWall") : LandBattle::doRunToWall(); }
    void doBatteringRam() override { noteActions ? note("batteringRam") : LandBattle::doBatteringRam(); }
    void doColossusSmashWalls() override {
        noteActions ? note("colossusSmash") : LandBattle::doColossusSmashWalls();
    }
    // Gives the times of the ended stages, oldest first. stage() watches the size of this list
    // grow to learn that its own order is finished.
    std::vector<double> turnsDone() const {
        std::vector<double> at;
        for (const auto& [what, when] : noted)
            if (what == "turnDone") at.push_back(when);
        return at;
    }
    // The whole text must match: an action noted with its arguments is not found by its first word
    // alone.
    int count(const std::string& what) const {
        return int(std::count_if(noted.begin(), noted.end(), [&](const auto& n) { return n.first == what; }));
    }
};

class LandBattleSiegeOrdersTest : public battletest::SoldierFixture {
protected:
    // The member is built with the fixture, before SetUp runs. SetUp then hands the same object to
    // the base fixture and to the hub, so a change made through one of them is seen by the others.
    std::shared_ptr<SiegeBattle> siege = std::make_shared<SiegeBattle>();
    std::unique_ptr<RandomStreams::Override> draws;

    // The base comes first because it provides the hub used below. The battle is marked as a siege
    // and left in PRE_BATTLE; no opening is played, so tests can give siege orders at once.
    void SetUp() override {
        SoldierFixture::SetUp();
        battle = siege;
        hub->landBattle = siege;
        hub->gamePhase = GamePhases::LAND_BATTLE;
        GlobalVars::currentMenu = hub;
        siege->isSiegeBattle = true;
        siege->battlePhase = BattlePhases::PRE_BATTLE;
        siege->castleStartX = 300;
    }
    // The forced draws and this fixture's reference to the battle go before the base takes down
    // the world they were made in.
    void TearDown() override {
        draws.reset();
        siege.reset();
        SoldierFixture::TearDown();
    }
    // Gives the first stream the constant v and the second a constant 0.5. For the computer's gate
    // roll 0.9 makes a 19 and 0.95 a 20. The old override is dropped first because a plain
    // assignment would build the new one while the old one still lived.
    void steady(double v) {
        draws.reset();
        draws = std::make_unique<RandomStreams::Override>(std::make_shared<SteadySource>(v),
                                                          std::make_shared<SteadySource>(0.5));
    }
    // The side's soldiers of a kind, n of them, in a row.
    std::vector<std::shared_ptr<NotedSailor>> squad(bool mine, int type, int n) {
        std::vector<std::shared_ptr<NotedSailor>> out;
        for (int i = 0; i < n; ++i) {
            // Our soldiers start at 200 and stand 5 apart to the right (200, 205, 210); the
            // enemy's start at 800 and stand 5 apart to the left (800, 795, 790).
            out.push_back(soldier(mine, type, mine ? 200 + 5 * i : 800 - 5 * i, 640));
            out.back()->dogTag = i;
        }
        return out;
    }
    // One siege stage of the side: its order, then the clock until it ends.
    double stage(bool hero, const std::string& order, double maxMs = 6000) {
        (hero ? siege->heroSiegeOrders : siege->enemySiegeOrders) = order;
        // Stages ended earlier in the test are already in the list, so the wait is for one more
        // entry than there is now. The count must be taken before the order, which may end its
        // stage at once.
        const std::size_t before = siege->turnsDone().size();
        const double start = now();
        siege->doSiegeOrders(hero);
        const double took = until([&] { return siege->turnsDone().size() > before; }, maxMs);
        // The result is the time from the order to the stage's end, 0 if the order ended it on the
        // spot. If no end comes within maxMs the result is -1, which fails the callers'
        // comparisons of durations.
        return took < 0 ? -1 : now() - start;
    }
    // Reads the popups present at the moment of the call, so a test asks soon after the event that
    // raised them. An object that has the name but is not a PopupText is skipped by the cast.
    std::vector<std::string> popupTexts() const {
        std::vector<std::string> out;
        for (auto* o : harness.findAll(PopupText::NAME))
            if (auto* p = dynamic_cast<const PopupText*>(o)) out.push_back(p->popupString);
        return out;
    }
    // Looks through all sounds recorded so far, and the tests here do not clear that list. A true
    // result says that the sound was played at some point, not that the latest step played it.
    bool heard(const std::string& key) const {
        return std::any_of(sounds->heard.begin(), sounds->heard.end(),
                           [&](const auto& h) { return h.key == key; });
    }
};

// Each row must leave exactly one note, so an order that both acts and ends its stage would fail.
// The two sides differ: the player's flight succeeds without an attempt being made, while the
// computer's goes through attemptFleeing.
TEST_F(LandBattleSiegeOrdersTest, TheDispatchCarriesOutEachOrderAndEndsTheStageOfAnUnknownOne) {
    siege->noteActions = true;
    struct Case {
        bool hero;
        std::string order, target, wanted;
    };
    // The wanted text is the full note, arguments included. An order without an action of its own
    // depends on the side: "noSuchOrder" from the player ends the stage, while "lightning" from
    // the computer fires the castle's catapults. An empty order ends the stage for both.
    const Case cases[] = {
        {true, SiegeOrders::FLEE, "", "fled"},
        {false, SiegeOrders::FLEE, CatapultTargets::MISC, "flee enemy"},
        {true, SiegeOrders::OPEN_THE_GATE, "", "openTheGate"},
        {false, SiegeOrders::BOILING_OIL, CatapultTargets::MISC, "boilingOil"},
        {true, SiegeOrders::RUN_TO_WALL, "", "runToWall"},
        {true, SiegeOrders::BATTERING_RAM, "", "batteringRam"},
        {true, SiegeOrders::SIEGE_FIRE_ARROWS, "", "heroVolley phase=rangedPhase"},
        {true, SiegeOrders::COLOSSUS_SMASH_WALLS, "", "colossusSmash"},
        {false, SiegeOrders::RANGED_FIRE, CatapultTargets::MISC, "enemyVolley phase=rangedPhase"},
        {true, SiegeOrders::CASTLE_CATAPULTS, "", "castleCatapults"},
        {true, SiegeOrders::LAND_CATAPULTS, CatapultTargets::LEFT, "landCatapults atCastle hero"},
        {false, SiegeOrders::LAND_CATAPULTS, CatapultTargets::MISC, "landCatapults atCastle enemy"},
        {false, SiegeOrders::FIRE_CATAPULT, CatapultTargets::MISC, "castleCatapults"},
        {false, "lightning", CatapultTargets::MISC, "castleCatapults"},
        {true, "noSuchOrder", CatapultTargets::LEFT, "turnDone"},
        {true, "", "", "turnDone"},
        {false, "", CatapultTargets::MISC, "turnDone"},
    };
    for (const Case& c : cases) {
        siege->noted.clear();
        // A volley row leaves the ranged phase behind. Going back to PRE_BATTLE makes the phase in
        // the next volley's note the work of that row's own dispatch.
        siege->battlePhase = BattlePhases::PRE_BATTLE;
        if (c.hero) {
            siege->heroSiegeOrders = c.order;
            siege->heroCatapultTarget = c.target;
            siege->heroCatapultPower = "high";
        } else {
            // The computer's order goes in through updateSiegeOrders, while the player's is
            // written straight into the hero fields. The checks below show that either way ends in
            // the shared siegeOrders and catapultTarget.
            siege->updateSiegeOrders(c.target, CatapultTargets::MISC, false, c.order);
        }
        siege->doSiegeOrders(c.hero);
        // This has to be an assertion that stops the test, because the next line reads the first
        // note and an empty list has none.
        ASSERT_EQ(siege->noted.size(), 1u) << c.order;
        EXPECT_EQ(siege->noted[0].first, c.wanted) << c.order;
        EXPECT_EQ(siege->siegeOrders, c.order);
        EXPECT_EQ(siege->catapultTarget, c.target);
    }
}

// The rows fit 20, less one for every four climbers or part of four, less one for each earlier
// attempt. Five climbers count as two groups and give 18; 40 climbers after 3 attempts give 20 -
// 10 - 3 = 7; 80 after 6 would fall to -6 and stop at 5.
TEST_F(LandBattleSiegeOrdersTest, TheGateNumberFallsWithClimbersAndAttemptsToAFloorOfFive) {
    struct Case {
        int climbers, attempts, gate;
    };
    for (const Case& c : {Case{4, 0, 19}, Case{1, 0, 19}, Case{5, 0, 18}, Case{40, 0, 10}, Case{40, 3, 7},
                          Case{80, 6, 5}, Case{20, 10, 5}})
        EXPECT_EQ(LandBattle::gateNumber(c.climbers, c.attempts), c.gate) << c.climbers << "/" << c.attempts;
}

// The player's climbers: the first run, three rungs, then the d20 roll.
TEST_F(LandBattleSiegeOrdersTest, OurLaddersClimbByPhaseToTheD20RollThatStormsTheCastle) {
    steady(0.5);
    squad(true, CharacterTypes::LIGHT_TROOP, 4);
    // The run to the wall takes 3 s and each rung after it 2 s. Each order moves ladderPhase up by
    // one, so four orders bring it to 4 and the fifth is the attempt on the gate.
    const double waits[] = {3000, 2000, 2000, 2000};
    for (int phase = 1; phase <= 4; ++phase) {
        EXPECT_NEAR(stage(true, SiegeOrders::RUN_TO_WALL), waits[phase - 1], 1) << phase;
        EXPECT_EQ(siege->ladderPhase, phase);
        EXPECT_TRUE(siege->attackersAtWall);
    }
    EXPECT_TRUE(heard("march_med_army2"));
    EXPECT_TRUE(heard("climbLadder"));
    for (const auto& s : siege->mySailorsArray)
        EXPECT_TRUE(s->closeToWall);

    draws.reset(); // the panel's buttons draw names of their own
    siege->heroSiegeOrders = SiegeOrders::RUN_TO_WALL;
    // The order is given directly rather than through stage(), because the roll keeps the stage
    // open until the player has answered and stage() would only run into its time limit.
    siege->doSiegeOrders(true);
    EXPECT_EQ(siege->ladderPhase, LandBattle::GATE_PHASE);
    // The attempt is counted as the roll opens, but the number to reach is worked out from the
    // attempts before it: four climbers and none earlier make the 19 checked below.
    EXPECT_EQ(siege->stormAttempts, 1);
    EXPECT_TRUE(siege->gateBreachAttempt);
    EXPECT_TRUE(siege->testingLuck) << "the roll holds both watchdogs";
    ASSERT_TRUE(hub->testYourLuckPanel);
    EXPECT_EQ(hub->testYourLuckPanel->minRoll, 19);
    EXPECT_EQ(hub->testYourLuckPanel->headingString, "Your soldiers attempt to unlock the gate from within!");
    EXPECT_EQ(hub->testYourLuckPanel->eventString, "Storm the Castle");
    EXPECT_TRUE(heard("Shield_Equip"));
    harness.advance(20000);
    EXPECT_EQ(siege->count("turnDone"), 4) << "the roll waits for the player";

    // A roll equal to minRoll wins for the player. The computer's draw has to be higher than its
    // gate number, so the same 19 against 19 fails in the next test.
    stopLuckRollAt(*hub->testYourLuckPanel, 19);
    // The panel shows its result for LUCK_RESULT_MS before the battle hears of it; the 10 ms more
    // carry the clock past that moment.
    harness.advance(LUCK_RESULT_MS + 10);
    EXPECT_FALSE(siege->testingLuck);
    EXPECT_FALSE(siege->castleDoorLocked);
    EXPECT_TRUE(heard("GemsChest_Open"));
    const auto texts = popupTexts();
    EXPECT_NE(
        std::find(texts.begin(), texts.end(), "The main castle door is down. Soldiers storm the castle!"),
        texts.end());
    EXPECT_EQ(siege->count("storm"), 0);
    harness.advance(510);
    EXPECT_EQ(siege->count("storm"), 1) << "the storming follows 500 ms later";
}

// The computer's climbers: its draw must beat the gate number; a failure
// sends them back up at once, and two more orders bring the next attempt.
TEST_F(LandBattleSiegeOrdersTest, TheirFailedGateAttemptClimbsAgainAndTheNextSucceeds) {
    // With the player besieged the computer is the attacker, so the climbers have to be enemy
    // soldiers.
    siege->playerBesieged = true;
    squad(false, CharacterTypes::LIGHT_TROOP, 4);
    // Phase 4 is set by hand to skip the run and the rungs, so the next order is the attempt on
    // the gate itself.
    siege->ladderPhase = 4;
    steady(0.9); // a 19 against the gate's 19: not enough
    // The failed attempt and the new climb share one stage, which lasts as long as a single rung.
    // The next order raises the phase from 3 to 4, and the one after that tries the gate again.
    EXPECT_NEAR(stage(false, SiegeOrders::RUN_TO_WALL), 2000, 1);
    EXPECT_EQ(siege->ladderPhase, 3) << "back down to the second rung and up again";
    EXPECT_EQ(siege->stormAttempts, 1);
    EXPECT_TRUE(siege->castleDoorLocked);
    EXPECT_FALSE(siege->gateBreachAttempt);
    EXPECT_FALSE(hub->testYourLuckPanel) << "no panel for the computer";
    const auto texts = popupTexts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "The soldiers were unable to force the main door open!"),
              texts.end());

    EXPECT_NEAR(stage(false, SiegeOrders::RUN_TO_WALL), 2000, 1);
    EXPECT_EQ(siege->ladderPhase, 4);
    steady(0.95); // a 20 beats the gate's 18
    siege->enemySiegeOrders = SiegeOrders::RUN_TO_WALL;
    // A won gate leads to the storming and not to a noted turnDone, so stage() would wait here in
    // vain. The gate's 18 comes from four climbers and one earlier attempt.
    siege->doSiegeOrders(false);
    EXPECT_EQ(siege->stormAttempts, 2);
    EXPECT_FALSE(siege->castleDoorLocked);
    harness.advance(600);
    EXPECT_EQ(siege->count("storm"), 1);
}

TEST_F(LandBattleSiegeOrdersTest, AnOrderWithNobodyToCarryItOutEndsTheStageAfterTwoSeconds) {
    // Archers neither climb nor carry the ram. Both orders must leave the ladders, the ram and the
    // wall as they were and still end the stage, or the siege would stand still.
    squad(true, CharacterTypes::RANGED_TROOP, 3);
    const int wall = siege->middleWallStrength;
    for (const std::string& order : {SiegeOrders::RUN_TO_WALL, SiegeOrders::BATTERING_RAM}) {
        EXPECT_NEAR(stage(true, order), 2000, 1) << order;
        EXPECT_EQ(siege->ladderPhase, 0);
        EXPECT_FALSE(siege->hasBatteringRam);
        EXPECT_EQ(siege->middleWallStrength, wall);
    }
    EXPECT_FALSE(siege->batteringRam);
}

// The ram: brought up by the first order, swung by the second; each blow
// is 4 a heavy soldier on the main wall, and the stage ends 2 s after it.
TEST_F(LandBattleSiegeOrdersTest, TheRamIsBroughtUpThenSwungAndEachBlowHitsTheMainWall) {
    steady(0.5);
    auto heavies = squad(true, CharacterTypes::HEAVY_TROOP, 3);
    // The light soldier is there to be left out: the blow below takes 12, which is 4 for each of
    // the three heavy soldiers and nothing for him.
    soldier(true, CharacterTypes::LIGHT_TROOP, 100, 640);
    const int wall = siege->middleWallStrength = siege->middleWallStrengthMax = 200;
    // The player attacks toward the right, so the gate spot is measured from the right edge of the
    // screen, 290 inward.
    const double gateX = harness.app().viewport().screenRight() - 290;
    // The blow lands 800 ms after the order and the stage ends 2000 ms after the blow. The first
    // order already includes a blow, so the wall goes from 200 to 188 here.
    EXPECT_NEAR(stage(true, SiegeOrders::BATTERING_RAM), 800 + 2000, 1);
    EXPECT_TRUE(siege->hasBatteringRam);
    ASSERT_TRUE(siege->batteringRam);
    EXPECT_EQ(siege->batteringRam->parent(), siege.get());
    EXPECT_NEAR(siege->batteringRam->y(), 544, 0.5);
    EXPECT_EQ(siege->middleWallStrength, wall - 12);
    EXPECT_EQ(siege->catapultTarget, CatapultTargets::MIDDLE);
    harness.advance(500);
    EXPECT_NEAR(siege->batteringRam->x(), gateX, 0.5);
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(heavies[k]->closeToWall);
        // The crew stands behind the ram, the first man 40 short of the gate spot and each next
        // one 5 further back.
        EXPECT_NEAR(heavies[k]->x(), gateX - 40 - 5 * k, 0.5) << k;
    }
    // A weak pointer tells this very ram from a new one that happened to be given the same
    // address, which comparing raw pointers could not do. Only after that check is the raw pointer
    // below used again.
    const std::weak_ptr<platform::Image> swinging = siege->batteringRam;
    auto* ram = siege->batteringRam.get();
    // The strength of a blow comes from the heavy soldiers alive when it is struck: two of them
    // make 8, and the wall goes from 188 to 180.
    heavies[2]->doDeath();
    EXPECT_NEAR(stage(true, SiegeOrders::BATTERING_RAM), 800 + 2000, 1);
    ASSERT_TRUE(isSameObject(swinging, siege->batteringRam.get())) << "the same ram swings";
    EXPECT_EQ(siege->middleWallStrength, wall - 12 - 8) << "two heavy soldiers left";
    harness.advance(2000);
    EXPECT_NEAR(ram->x(), gateX, 0.5) << "and comes back to the gate";
    EXPECT_NEAR(heavies[0]->x(), gateX - 40, 0.5) << "the crew keeps its spot";
}

// The ram on either side: its head (the picture's right end) at the gate
// spot and toward the castle, and its swing pulling back away from the wall,
// never into it.
TEST_F(LandBattleSiegeOrdersTest, TheRamFacesTheCastleItAttacksOnEitherSide) {
    struct Case {
        const char* name;
        bool playerBesieged;
        double towardCastle; // +1 the castle on the right, -1 on the left
    };
    const auto v = harness.app().viewport();
    for (const Case& c : {Case{"the player attacks", false, 1}, Case{"the player defends", true, -1}}) {
        SCOPED_TRACE(c.name);
        siege->playerBesieged = c.playerBesieged;
        // With the flag cleared the order brings up a new ram for this side, and does not swing
        // the one from the round before.
        siege->hasBatteringRam = false;
        steady(0.5);
        const bool playerRams = !c.playerBesieged;
        auto crew = squad(playerRams, CharacterTypes::HEAVY_TROOP, 2);
        const double gateX = c.playerBesieged ? v.screenLeft() + 290 : v.screenRight() - 290;
        EXPECT_NEAR(stage(playerRams, SiegeOrders::BATTERING_RAM), 800 + 2000, 1);
        ASSERT_TRUE(siege->batteringRam);
        const auto* ram = siege->batteringRam.get();
        const platform::Rect b = ram->localBounds();
        const double midY = b.y + b.height / 2;
        // The ends are taken in the picture's own coordinates and then turned into global ones, so
        // a mirrored picture counts as mirrored: its right end then lies on the left of the
        // screen.
        const auto head = ram->localToGlobal({b.x + b.width, midY});
        const auto tail = ram->localToGlobal({b.x, midY});
        const auto gate = siege->localToGlobal({gateX, 0});
        EXPECT_GT((head.x - tail.x) * c.towardCastle, 0) << "the head points at the castle";
        EXPECT_NEAR(head.x, gate.x, 0.5) << "the head rests on the gate spot";
        // The second order swings the ram already there.
        (playerRams ? siege->heroSiegeOrders : siege->enemySiegeOrders) = SiegeOrders::BATTERING_RAM;
        siege->doSiegeOrders(playerRams);
        // Shifts are measured toward the castle on both sides, so a positive one goes into the
        // wall and a negative one away from it. The ram is sampled every 20 ms because its resting
        // place alone would say nothing about the swing.
        double farthestIn = 0, farthestBack = 0;
        for (int ms = 0; ms < 3000; ms += 20) {
            harness.advance(20);
            const double shift = (ram->x() - gateX) * c.towardCastle;
            farthestIn = std::max(farthestIn, shift);
            farthestBack = std::min(farthestBack, shift);
        }
        EXPECT_LE(farthestIn, 0.5) << "the swing never drives the ram into the wall";
        EXPECT_LT(farthestBack, -10) << "the swing pulls back from the gate";
        for (const auto& s : crew)
            s->doDeath();
        // The ram and its crew are removed so that the second round starts with an empty field and
        // its measurements belong to its own ram.
        siege->batteringRam->removeFromParent(true);
        siege->batteringRam = nullptr;
    }
}

// The oil: heated by the first order, poured by the next (three at the wall
// all die), heated again by the third; one pot a turn.
TEST_F(LandBattleSiegeOrdersTest, OilIsHeatedThenPouredByTurnsAndKillsThoseAtTheWall) {
    // The player defends here, so the oil is his order and the climbers are the computer's. No
    // draws are forced: three men at the wall are within the first five, who die without a chance
    // roll.
    siege->playerBesieged = true;
    auto climbers = squad(false, CharacterTypes::LIGHT_TROOP, 4);
    for (int k = 0; k < 3; ++k)
        climbers[k]->closeToWall = true;
    EXPECT_NEAR(stage(true, SiegeOrders::BOILING_OIL), 1000, 1);
    EXPECT_EQ(siege->boilingOilLevel, 1);
    EXPECT_TRUE(heard("boilingOilPrepare"));
    const auto texts = popupTexts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Boiling oil has been prepared!"), texts.end());
    // Heating alone already uses up the turn's pot. The repeated order ends in 0 ms and pours
    // nothing, so oilPoured has to be cleared by hand before the oil can be used again.
    EXPECT_EQ(stage(true, SiegeOrders::BOILING_OIL, 10), 0)
        << "one pot a turn: a second order only ends its stage";
    for (const auto& c : climbers)
        EXPECT_FALSE(c->isDead);

    siege->oilPoured = false; // the next turn
    EXPECT_NEAR(stage(true, SiegeOrders::BOILING_OIL), 2000, 1);
    EXPECT_EQ(siege->boilingOilLevel, 0);
    EXPECT_TRUE(heard("boilingOilPour"));
    for (int k = 0; k < 3; ++k)
        EXPECT_TRUE(climbers[k]->isDead) << k;
    EXPECT_FALSE(climbers[3]->isDead) << "only those at the wall";

    siege->oilPoured = false;
    EXPECT_NEAR(stage(true, SiegeOrders::BOILING_OIL), 1000, 1);
    EXPECT_EQ(siege->boilingOilLevel, 1) << "heated again";
}

TEST_F(LandBattleSiegeOrdersTest, OilPouredOnManyAtTheWallBoilsTheFirstFiveSurely) {
    siege->playerBesieged = true;
    steady(0.9); // every chance above five fails
    auto climbers = squad(false, CharacterTypes::LIGHT_TROOP, 8);
    for (auto& c : climbers)
        c->closeToWall = true;
    // The effect is called directly, without heating or waiting. With each later draw at 0.9 the
    // three men after the fifth escape, so the number of dead is exactly five.
    siege->oilWasPoured();
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(climbers[k]->isDead, k < 5) << k;
}

// The colossus: to the wall in 0.5 s, the blow lands 200 ms later, the
// stage ends at 1.1 s, the walk home and its standing pose follow.
TEST_F(LandBattleSiegeOrdersTest, TheColossusSmashesTheMainWallAndWalksBack) {
    steady(0.5); // the middle section
    auto colossus = soldier(true, CharacterTypes::COLOSSUS_TROOP, 150, 640, 3, 3, 2, 500);
    const int wall = siege->middleWallStrength = siege->middleWallStrengthMax = 200;
    EXPECT_NEAR(stage(true, SiegeOrders::COLOSSUS_SMASH_WALLS), 1100, 1);
    EXPECT_TRUE(siege->catapultsTargetColossus);
    EXPECT_TRUE(heard("WoodDestruction02"));
    EXPECT_EQ(siege->middleWallStrength, wall - 20);
    // After one more second the colossus is back at exactly the place it left, so repeated orders
    // do not make it drift.
    harness.advance(1000);
    EXPECT_DOUBLE_EQ(colossus->x(), 150);
    EXPECT_DOUBLE_EQ(colossus->y(), 640);
    EXPECT_TRUE(heard("colossusParry1"));
}

TEST_F(LandBattleSiegeOrdersTest, TheColossusSeeksAStandingTowerOrTheMainWall) {
    struct Case {
        bool besieged;
        double draw;
        bool leftStands;
        std::string section;
    };
    const Case cases[] = {
        {false, 0.0, true, "left"},  {false, 0.0, false, "middle"}, {false, 0.9, true, "right"},
        {true, 0.5, true, "middle"}, {true, 0.8, true, "right"},
    };
    for (const Case& c : cases) {
        siege->playerBesieged = c.besieged;
        siege->leftTowerStanding = c.leftStands;
        // The colossus of the previous row must be gone, or it could be the one that strikes in
        // this row.
        siege->mySailorsArray.clear();
        siege->enemySailorsArray.clear();
        soldier(!c.besieged, CharacterTypes::COLOSSUS_TROOP, 500, 640);
        // All three sections start full, so a strength below 100 afterwards was caused by this
        // row's blow and names the section hit.
        siege->leftWallStrength = siege->rightWallStrength = siege->middleWallStrength = 100;
        siege->leftWallStrengthMax = siege->rightWallStrengthMax = siege->middleWallStrengthMax = 100;
        // A fallen tower is refused and another draw is made. A constant 0.0 would pick the fallen
        // left tower again and again, so that row needs a script whose second draw differs.
        if (c.leftStands || c.draw > 0)
            steady(c.draw);
        else {
            // Left never stands: the first draw picks it, the next the middle.
            draws.reset();
            draws = std::make_unique<RandomStreams::Override>(
                std::make_shared<ScriptedRandomSource>(std::initializer_list<double>{0.0, 0.5}));
        }
        stage(true, SiegeOrders::COLOSSUS_SMASH_WALLS);
        harness.advance(400);
        const int hit = siege->leftWallStrength < 100 ? 0 : siege->middleWallStrength < 100 ? 1 : 2;
        const char* names[] = {"left", "middle", "right"};
        EXPECT_EQ(names[hit], c.section) << c.besieged << " " << c.draw;
        // The walk home has to end before the next row empties the arrays and places a new
        // colossus.
        harness.advance(2000);
    }
}

// The defender opens its gate once: the castle is stormed 500 ms later.
TEST_F(LandBattleSiegeOrdersTest, TheDefenderOpensTheGateOnceAndTheCastleIsStormed) {
    struct Case {
        bool besieged;
        std::string text;
    };
    for (const Case& c : {Case{false, "The defenders grow tired. Let us finish this in melee combat!"},
                          Case{true, "Open the gate, we shall defeat them in the castle keep!"}}) {
        siege->noted.clear();
        // Both flags are put back for the second round; with gateOpened still set the order would
        // only end its stage.
        siege->gateOpened = false;
        siege->castleDoorLocked = true;
        siege->playerBesieged = c.besieged;
        (c.besieged ? siege->heroSiegeOrders : siege->enemySiegeOrders) = SiegeOrders::OPEN_THE_GATE;
        // The defender gives the order: the player when he is besieged, otherwise the computer.
        // The popup's text changes with the side.
        siege->doSiegeOrders(c.besieged);
        EXPECT_TRUE(siege->gateOpened);
        EXPECT_FALSE(siege->castleDoorLocked);
        const auto texts = popupTexts();
        EXPECT_NE(std::find(texts.begin(), texts.end(), c.text), texts.end()) << c.text;
        // The two steps check 490 and 510 ms, one on each side of the 500 ms delay.
        harness.advance(490);
        EXPECT_EQ(siege->count("storm"), 0);
        harness.advance(20);
        EXPECT_EQ(siege->count("storm"), 1);
        siege->doSiegeOrders(c.besieged);
        // The one turnDone comes from the repeated order. The first opening ends in the storming
        // and notes no end of stage.
        EXPECT_EQ(siege->count("turnDone"), 1) << "a second opening only ends its stage";
        harness.advance(1000);
        EXPECT_EQ(siege->count("storm"), 1);
    }
}

// A gate roll still open when the castle falls closes unanswered; a result of
// that battle reaching the castle battle after it is dropped.
TEST_F(LandBattleSiegeOrdersTest, AGateRollLeftOpenWhileTheCastleFallsIsClosedAndItsResultDropped) {
    squad(true, CharacterTypes::LIGHT_TROOP, 4);
    siege->ladderPhase = 4;
    siege->heroSiegeOrders = SiegeOrders::RUN_TO_WALL;
    siege->doSiegeOrders(true);
    ASSERT_TRUE(hub->testYourLuckPanel);
    // The token is copied because the panel that holds it is closed below. It joins the battle's
    // serial with the purpose of the roll, which lets a late result be matched to the battle that
    // asked for it.
    const LuckToken gateRoll = hub->testYourLuckPanel->token;
    EXPECT_EQ(gateRoll, siege->luckToken(LuckToken::Purpose::Gate));

    // The qualified call goes past the noting override and runs the real storming, which has to
    // close the open panel.
    siege->LandBattle::stormTheCastle(); // the walls fall meanwhile
    EXPECT_FALSE(hub->testYourLuckPanel) << "the panel closes with the castle";
    EXPECT_FALSE(siege->testingLuck);
    harness.advance(5000);
    EXPECT_TRUE(siege->castleDoorLocked) << "no result reached the fallen castle";

    // The castle battle that follows, with a climb of its own under way.
    auto castleBattle = std::make_shared<SiegeBattle>();
    castleBattle->isSiegeBattle = castleBattle->siegeBroken = true;
    // The new battle is waiting for a gate result of its own, so only the old serial in the token
    // can be the reason for refusing the late one.
    castleBattle->gateBreachAttempt = true;
    hub->landBattle = castleBattle;
    EXPECT_NE(castleBattle->battleSerial, siege->battleSerial);
    hub->testYourLuckComplete(20, true, gateRoll);
    // Had this retreat roll been accepted, the new battle would have noted "fled" or "flight
    // failed"; an empty list shows that it was not.
    hub->testYourLuckComplete(20, true, {siege->battleSerial, LuckToken::Purpose::Retreat});
    EXPECT_TRUE(castleBattle->castleDoorLocked) << "the old battle's gate roll is dropped";
    EXPECT_TRUE(castleBattle->noted.empty()) << "and so is its retreat roll";
    // The same roll of 20 with the new battle's own token opens the door, which shows that the two
    // refusals above were due to the token and not to the roll.
    hub->testYourLuckComplete(20, true, castleBattle->luckToken(LuckToken::Purpose::Gate));
    EXPECT_FALSE(castleBattle->castleDoorLocked) << "its own roll is taken";
    // The hub gets the fixture's battle back before teardown, in place of the one made only for
    // this test.
    hub->landBattle = siege;
}

} // namespace
