#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "com/game/misc/PopupTypes.h"
#include "com/game/world/CampaignFixture.h"
#include "com/game/world/RoundFixture.h"
#include "com/twsTools/utils/UNumber.h"
#include "platform/tween/Tween.h"

// One side taking a phase's running damage, with scripted dice.
class AutoBattleDamage : public CampaignFixture {
protected:
    std::shared_ptr<SailorObject> attacker;
    std::shared_ptr<SailorObject> defender;

    void SetUp() override {
        CampaignFixture::SetUp();
        attacker = addLeader(1, true);
        defender = addLeader(7);
        game->currentCaptainObject = attacker;
        game->enemyCaptainObject = defender;
    }

    void freshRecord() { game->setupBattleResultObject(*attacker, *defender); }
    const BattleSideRecord& defenderSide() const { return game->battleResultObj->enemyCaptainObject; }

    static double colossusRoll(int value) { return drawFor(value, 20, 100); }
    static double fallRoll(int value) { return drawFor(value, 1, 40); }
    static constexpr double LIGHT_KIND = 0.3; // the random-kind draw that picks light soldiers
};

TEST_F(AutoBattleDamage, cavalryMeetsTheBlowsFirstAndAboutHalfOfItFallsHoweverSmallTheDamage) {
    struct Case {
        int cavalry;
        int damage;
        int cavalryLeft;
        int lightLeft;
    };
    // Each rider lost takes 3 off the damage; what is left cuts down 18 % of
    // itself, rounded up, in soldiers of one kind.
    const Case cases[] = {
        {7, 1, 3, 10}, // floor(7 / 2) + 1 = 4 riders fall; nothing is left of the damage
        {1, 1, 0, 10}, // the only rider falls
        {6, 30, 2, 6}, // 4 riders take 12 of it; ceil(18 x 0.18) = 4 soldiers
        {0, 10, 0, 8}, // no riders: ceil(10 x 0.18) = 2 soldiers
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cavalry << " riders, " << c.damage << " damage");
        setArmy(*defender, 10, 0, 0, c.cavalry);
        freshRecord();
        const bool damageLeft = c.damage - 3 * (c.cavalry - c.cavalryLeft) > 0;
        auto dice = damageLeft ? script({colossusRoll(100), LIGHT_KIND}) : script({colossusRoll(100)});
        game->autoBattlePhase = 1;
        game->doAutoBattleDamage(*defender, c.damage);
        EXPECT_EQ(defender->troopsCavalry, c.cavalryLeft);
        EXPECT_EQ(defender->troopsLight, c.lightLeft);
        EXPECT_EQ(defenderSide().deadTroopsCavalry, c.cavalry - c.cavalryLeft) << "booked on side B";
        EXPECT_EQ(defenderSide().deadTroopsLight, 10 - c.lightLeft);
        EXPECT_TRUE(defender->isAlive) << "no fall test before the third phase";
        EXPECT_EQ(dice->remaining(), 0u);
    }
}

TEST_F(AutoBattleDamage, theColossusFallsOnARollWithinTheDamageAndTakes50OfItWithHim) {
    // A roll of 20 to 100 at most the damage fells it.
    setArmy(*defender, 10, 0, 0, 0, 1);
    freshRecord();
    script({colossusRoll(60), LIGHT_KIND});
    game->doAutoBattleDamage(*defender, 60);
    EXPECT_EQ(defender->troopsColossus, 0);
    ASSERT_EQ(menu->popups.size(), 1u);
    EXPECT_EQ(menu->popups[0].first, "The " + defender->colossusName + " has fallen in battle!");
    EXPECT_EQ(menu->popups[0].second, PopupTypes::LAUREL);
    EXPECT_EQ(defender->troopsLight, 8) << "60 - 50 leaves 10: ceil(1.8) = 2 soldiers";
    EXPECT_EQ(defenderSide().deadTroopsColossus, 1);

    // A roll above the damage leaves him standing, and so does any damage below 20.
    setArmy(*defender, 10, 0, 0, 0, 1);
    freshRecord();
    script({colossusRoll(61), LIGHT_KIND});
    game->doAutoBattleDamage(*defender, 60);
    EXPECT_EQ(defender->troopsColossus, 1);
    EXPECT_EQ(defender->troopsLight, 0) << "ceil(60 x 0.18) = 11 losses, of 10 light soldiers";
    EXPECT_EQ(defenderSide().deadTroopsLight, 10) << "only those that were there are dead";
}

TEST_F(AutoBattleDamage, aSideWithoutAColossusStillRollsForOne) {
    // The fall roll is made whether or not the side has a colossus, so the dice that follow keep their order.
    setArmy(*defender, 10, 0, 0, 0);
    freshRecord();
    auto dice = script({colossusRoll(20), LIGHT_KIND});
    game->doAutoBattleDamage(*defender, 60);
    EXPECT_TRUE(menu->popups.empty());
    EXPECT_EQ(defender->troopsLight, 0) << "all 11 losses fall on the light soldiers, who are 10";
    EXPECT_EQ(dice->remaining(), 0u);
}

TEST_F(AutoBattleDamage, fromTheThirdPhaseTheSideFallsOnARollThatRisesWithEachPhase) {
    struct Case {
        int phase;
        int roll; // 1 to 40; 0: no roll is made
        bool falls;
    };
    // roll + 5 x (phase - 2) at least 35: 11 in 40 in phase 3, certain from phase 9.
    const Case cases[] = {
        {2, 0, false}, {3, 29, false}, {3, 30, true}, {4, 24, false},
        {4, 25, true}, {8, 4, false},  {9, 1, true},  {12, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "phase " << c.phase << ", roll " << c.roll);
        setArmy(*defender, 10, 0, 0, 0);
        defender->isAlive = true;
        freshRecord();
        auto dice = c.roll ? script({colossusRoll(100), fallRoll(c.roll)}) : script({colossusRoll(100)});
        game->autoBattlePhase = c.phase;
        game->doAutoBattleDamage(*defender, -5); // nothing is cut down, only the fall is tested
        EXPECT_EQ(defender->isAlive, !c.falls);
        EXPECT_EQ(dice->remaining(), 0u);
    }
}

namespace {

// Automatic battles on the virtual clock between the computer leaders 4
// (home 20) and 8 of a three-leader game; the player's leader is 2 (home 15).
class AutoBattleRun : public roundtest::RoundFixture {
protected:
    std::shared_ptr<SailorObject> attacker;
    std::shared_ptr<SailorObject> defender;

    void SetUp() override {
        RoundFixture::SetUp();
        addLeaders({2, 4, 8});
        attacker = leaderAt(1);
        defender = leaderAt(2);
        game->computerPlays = false;
        for (const auto& l : game->captainsArray) {
            l->troopsLight = 20;
            l->troopsHeavy = 10;
            l->countCrew(true);
        }
    }
    void meetAt(const std::shared_ptr<SailorObject>& a, const std::shared_ptr<SailorObject>& b,
                int provinceId) {
        game->currentCaptainObject = a;
        game->enemyCaptainObject = b;
        game->destProvinceObj = province(provinceId);
        for (const auto& side : {a, b}) {
            side->currentIsland = province(provinceId);
            if (side->ship) side->ship->currentProvinceNum = provinceId;
        }
    }
    // The times (on the clock, from the start) at which each phase rolled, until the outcome.
    std::vector<double> phaseTimes(double limitMs = 10000) {
        std::vector<double> times;
        const double start = now();
        int seen = 0;
        for (double t = 0; t < limitMs && log.only("doBattleOver").empty(); ++t) {
            play(1);
            if (game->autoBattlePhase > seen) {
                seen = game->autoBattlePhase;
                times.push_back(now() - start);
            }
        }
        return times;
    }
};

TEST_F(AutoBattleRun, thePhasesKeepThePaceOfTheTurnSpeed) {
    struct Case {
        int turnSpeed;
        double first, phaseEnd, next;
    };
    const Case cases[] = {{1, 100, 150, 120}, {2, 200, 150, 160}, {3, 250, 200, 240}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "turn speed " << c.turnSpeed);
        SetUp();
        log.steps.clear();
        GlobalVars::turnSpeed = c.turnSpeed;
        meetAt(attacker, defender, 7);
        const double start = now();
        game->doAutoBattle();
        EXPECT_TRUE(game->battleInProgress);
        EXPECT_TRUE(game->battleResultObj && game->battleResultObj->battleInProgress);
        const std::vector<double> times = phaseTimes();
        ASSERT_GE(times.size(), 3u) << "nobody falls before the third phase";
        for (std::size_t k = 0; k < times.size(); ++k)
            EXPECT_EQ(times[k], c.first + static_cast<double>(k) * (c.phaseEnd + c.next))
                << "phase " << k + 1;
        ASSERT_EQ(log.only("doBattleOver").size(), 1u);
        EXPECT_EQ(log.firstAt("doBattleOver") - start, times.back() + c.phaseEnd)
            << "the end of the last phase";
        EXPECT_EQ(game->autoBattlePhase, 0) << "the outcome resets the battle state";
    }
}

TEST_F(AutoBattleRun, theBattleIsAnnouncedAndTheMarkersTakeTheirPoses) {
    meetAt(attacker, defender, 7);
    attacker->ship->setPosition(500, 300);
    defender->ship->setPosition(600, 300); // close enough to sway in answer
    game->doAutoBattle();
    EXPECT_EQ(game->roundNewsText, attacker->characterTitle + " and " + defender->characterTitle +
                                       " do battle at " + province(7)->itemName + ".");
    EXPECT_EQ(map->selectedProvince, map->island(7));
    EXPECT_EQ(province(7)->provinceColor, 0xFFFFFFu);
    EXPECT_EQ(log.only("icon:war").size(), 1u);
    const auto steps = log.names();
    EXPECT_TRUE(std::any_of(steps.begin(), steps.end(),
                            [](const std::string& s) { return s.rfind("sound:autoBattle", 0) == 0; }));

    // The attacker sways left and the defender right, out and back over 0.3 s.
    play(300);
    EXPECT_NEAR(attacker->ship->x(), 460, 0.5);
    EXPECT_NEAR(defender->ship->x(), 640, 0.5);
    play(300);
    EXPECT_NEAR(attacker->ship->x(), 500, 0.5);

    // At turn speed 2 the first phase came at 200 ms: grey after it, white at its end.
    EXPECT_GE(game->autoBattlePhase, 1);
}

TEST_F(AutoBattleRun, theBattlefieldFlashesGreyAfterAnOddPhaseAndWhiteAfterItsEnd) {
    meetAt(attacker, defender, 7);
    game->doAutoBattle();
    play(200);
    EXPECT_EQ(game->autoBattlePhase, 1);
    EXPECT_EQ(province(7)->provinceColor, 0xCCCCCCu);
    play(150);
    EXPECT_EQ(province(7)->provinceColor, 0xFFFFFFu);
    play(160);
    EXPECT_EQ(game->autoBattlePhase, 2);
    EXPECT_EQ(province(7)->provinceColor, 0xFFFFFFu) << "white after an even phase";
}

TEST_F(AutoBattleRun, thePlayersSiegeGoesToTheParleyUnlessEveryBattleIsFoughtAutomatically) {
    auto player = leaderAt(0);
    for (int setting : {0, 2, 3}) {
        SCOPED_TRACE(setting);
        SetUp();
        player = leaderAt(0);
        saved->autoBattleSetting = setting;
        meetAt(attacker, player, 15); // the player's home is a stronghold
        game->doAutoBattle();
        EXPECT_EQ(game->parleyInProgress, setting < 3);
        EXPECT_EQ(game->battleInProgress, setting == 3);
    }
}

TEST_F(AutoBattleRun, aLeaderDoesNotFightHimself) {
    meetAt(attacker, attacker, 7);
    game->doAutoBattle();
    EXPECT_FALSE(game->battleInProgress);
    EXPECT_EQ(game->battleResultObj, nullptr);
}

TEST_F(AutoBattleRun, onePhaseRollsInItsFixedOrderAndDealsTheRunningTotals) {
    // Side A: 2 light. Side B: a garrison of 2 cavalry, who deals no leader's blow.
    province(7)->itemOwner = defender->characterNum;
    province(7)->troopsCavalry = 2;
    game->setupPeasantCaptainObject(1, province(7), false);
    auto garrison = game->peasantCaptainObject;
    attacker->troopsLight = 2;
    attacker->troopsHeavy = 0;
    attacker->countCrew(true);
    meetAt(attacker, garrison, 7);
    game->setupBattleResultObject(*attacker, *garrison);
    game->battleInProgress = true;

    const double a = attacker->getArmyPower();
    const double b = garrison->getArmyPower();
    const int chanceA = UNumber::ceilToInt(a / (a + b) * 100);
    const int chanceB = UNumber::ceilToInt(b / (a + b) * 100);
    ASSERT_LT(chanceA, 100);
    ASSERT_LT(chanceB, 100);
    const int cavalryReach = garrison->cavalryTroopsLevel + 3;
    auto dice = script({
        drawFor(chanceA, 1, 100), drawFor(1, 0, 1), // A's first light soldier hits for 1
        drawFor(chanceA + 1, 1, 100),               // A's second misses
        drawFor(chanceB, 1, 100), drawFor(cavalryReach, 0, cavalryReach), // B's first rider hits hard
        drawFor(100, 1, 100),                                             // B's second misses
        drawFor(8, 5, 10),                                                // A's leader strikes for 8
        drawFor(100, 20, 100),                                            // no colossus on B
        drawFor(100, 20, 100),                                            // nor on A
        drawFor(2, 1, 4),                                                 // A loses light soldiers
    });
    game->autoBattlePhase = 0;
    game->doAutoBattlePhase();

    EXPECT_EQ(game->autoBattlePhase, 1);
    EXPECT_EQ(game->totalEnemyDamage, 1 + 8);
    EXPECT_EQ(game->totalCurrentDamage, cavalryReach);
    EXPECT_EQ(garrison->troopsCavalry, 0) << "both riders meet the blows: floor(2 / 2) + 1";
    EXPECT_EQ(attacker->troopsLight, 2 - UNumber::ceilToInt(cavalryReach * 0.18));
    EXPECT_TRUE(attacker->isAlive && garrison->isAlive) << "no fall test in the first phase";
    EXPECT_EQ(dice->remaining(), 0u);
}

TEST_F(AutoBattleRun, whenASideFallsTheLargerArmyWinsAndTheAttackerHoldsATie) {
    struct Case {
        int attackerLight, defenderLight;
        bool attackerFalls;
        int winner;
    };
    const Case cases[] = {{10, 10, true, 4}, {10, 10, false, 4}, {9, 10, false, 8}, {11, 10, true, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.attackerLight << " against " << c.defenderLight);
        SetUp();
        log.steps.clear();
        meetAt(attacker, defender, 7);
        game->setupBattleResultObject(*attacker, *defender);
        game->battleInProgress = true;
        for (auto [side, light] :
             {std::pair{attacker, c.attackerLight}, std::pair{defender, c.defenderLight}}) {
            side->troopsLight = light;
            side->troopsHeavy = 0;
            side->countCrew(true);
        }
        (c.attackerFalls ? attacker : defender)->isAlive = false;
        game->doAutoBattlePhaseComplete();
        ASSERT_EQ(log.only("doBattleOver").size(), 1u);
        EXPECT_EQ(log.only("doBattleOver")[0].value, c.winner);
        EXPECT_TRUE(attacker->isAlive && defender->isAlive);
    }
}

TEST_F(AutoBattleRun, aBattleWhoseLockIsGoneStopsAtItsNextPhaseEnd) {
    meetAt(attacker, defender, 7);
    game->doAutoBattle();
    play(200);
    ASSERT_EQ(game->autoBattlePhase, 1);
    game->battleInProgress = false;
    play(2000);
    EXPECT_EQ(game->autoBattlePhase, 1);
    EXPECT_TRUE(log.only("doBattleOver").empty());
}

} // namespace

// A garrison of 118 sends 101 of its foot with its commander, two over the
// cap: the battle's last recount keeps those two at home, off the record's
// dead, and a defence that holds gives the province all 118 back.
TEST_F(AutoBattleRun, aGarrisonAboveTheCapKeepsItsExcessWhenItsDefenceHolds) {
    auto home = province(7);
    home->itemOwner = defender->characterNum;
    home->troopsLight = 60;
    home->troopsHeavy = 30;
    home->troopsRanged = 20;
    home->troopsCavalry = 8;
    game->setupPeasantCaptainObject(1, home, false);
    auto garrison = game->peasantCaptainObject;
    ASSERT_EQ(garrison->troopsLight + garrison->troopsHeavy + garrison->troopsRanged, 101);
    meetAt(attacker, garrison, 7);
    game->setupBattleResultObject(*attacker, *garrison);
    game->battleInProgress = true;
    attacker->isAlive = false;
    game->doAutoBattlePhaseComplete();
    ASSERT_EQ(log.only("doBattleOver").size(), 1u);
    const BattleSideRecord& side = game->battleResultObj->enemyCaptainObject;
    EXPECT_EQ(side.deadTroopsLight + side.deadTroopsHeavy + side.deadTroopsRanged + side.deadTroopsCavalry, 0)
        << "no soldier of it fell";
    EXPECT_EQ(home->troopsLight + home->troopsHeavy + home->troopsRanged + home->troopsCavalry, 118);
}
