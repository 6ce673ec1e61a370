#include <gtest/gtest.h>

#include "com/game/misc/PopupTypes.h"
#include "com/game/world/CampaignFixture.h"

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
