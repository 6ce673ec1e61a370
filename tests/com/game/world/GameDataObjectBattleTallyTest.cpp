/*
 * Follows a battle's dead from single removals to the final totals, and on to the experience and
 * victory margin worked out from such figures. SetUp fixes the starting totals at 11 and 5;
 * removeCrew then books losses by troop type on the side that lost them, and tallyBattleDead adds
 * these up, with the loser's leader on top. Experience and margin are tested with figures written
 * straight in, so they do not depend on the tally.
 */
#include <gtest/gtest.h>

#include "com/game/world/CampaignFixture.h"

class BattleTally : public CampaignFixture {
protected:
    std::shared_ptr<SailorObject> attacker;
    std::shared_ptr<SailorObject> defender;

    void SetUp() override {
        CampaignFixture::SetUp();
        attacker = addLeader(2, true);
        defender = addLeader(8);
        game->currentCaptainObject = attacker;
        setArmy(*attacker, 6, 0, 3, 0, 1); // 10 soldiers and the leader: 11
        setArmy(*defender, 2, 2, 0, 0);    // 4 soldiers and the leader: 5
        // The starting totals are taken from the armies here, so both armies have to be set first;
        // the tally later uses these totals as its upper limit.
        game->setupBattleResultObject(*attacker, *defender);
    }
    BattleSideRecord& sideA() { return game->battleResultObj->currentCaptainObject; }
    BattleSideRecord& sideB() { return game->battleResultObj->enemyCaptainObject; }
};

TEST_F(BattleTally, theLosersLeaderCountsAmongHisDeadAndNoSideLosesMoreThanItBrought) {
    // Three soldiers go, so side A's total is 3 + 1 = 4 while it counts as the loser and 3 once it
    // is the winner.
    attacker->removeCrew(CharacterTypes::LIGHT_TROOP, 2);
    attacker->removeCrew(CharacterTypes::COLOSSUS_TROOP, 1);
    defender->loseEntireCrew();

    // No winner written yet: side A stands as the loser.
    game->tallyBattleDead();
    EXPECT_EQ(sideA().deadTroopsTotal, 4);
    EXPECT_EQ(sideB().deadTroopsTotal, 4);

    game->battleResultObj->winner = BattleResultRecord::SIDE_A_WON;
    game->tallyBattleDead();
    EXPECT_EQ(sideA().deadTroopsTotal, 3) << "a second tally starts afresh";
    EXPECT_EQ(sideB().deadTroopsTotal, 5) << "four soldiers and their leader";

    sideB().deadTroopsLight += 3; // the field reports more dead than there were
    game->tallyBattleDead();
    EXPECT_EQ(sideB().deadTroopsTotal, 5) << "capped at the starting total";
}

TEST_F(BattleTally, aFallenSoldierIsBookedOnceOnItsOwnSide) {
    // A figure that dies is killed (doDeath) and taken out of its leader's army (removeCrew).
    SailorObject soldier(0, CharacterTypes::HEAVY_TROOP, attacker.get());
    soldier.takeDamage(soldier.maxHealth);
    attacker->removeCrew(CharacterTypes::HEAVY_TROOP);
    defender->removeCrew(CharacterTypes::RANGED_TROOP);
    EXPECT_EQ(sideA().deadTroopsHeavy, 1);
    EXPECT_EQ(sideB().deadTroopsHeavy, 0);
    EXPECT_EQ(sideB().deadTroopsRanged, 1) << "not the acting leader's number: side B";
    EXPECT_EQ(sideA().deadTroopsRanged, 0);
}

TEST_F(BattleTally, experienceIsTwoAndAHalfAFoeForTheWinnerAndHalfThatForTheLoserAtLeastFive) {
    struct Case {
        int dead;
        bool winner;
        int xp;
    };
    // A foe is worth 2.5 to the winner and 1.25 to the loser, fractions cut: 7 dead give 17.5, so
    // 17, and 10 give the loser 12.5, so 12. Below 5 the minimum applies, as with 3 dead for the
    // loser, 3.75.
    const Case cases[] = {{0, true, 5},    {0, false, 5}, {1, true, 5},  {10, true, 25},
                          {10, false, 12}, {3, false, 5}, {7, true, 17}, {40, false, 50}};
    for (const Case& c : cases)
        EXPECT_EQ(game->tallyXP(c.dead, c.winner), c.xp) << c.dead << (c.winner ? " won" : " lost");
}

TEST_F(BattleTally, theMarginIsSideAsSurvivorsInTenthsWhicheverSideWon) {
    struct Case {
        // With 7 at the start and 2 dead, 5 of 7 is 71.42 %, which gives 7; 2 of 3 is 66.66 % and
        // gives 6, not 7. A start of 0 gives 0 instead of a division by zero.
        int start, dead, margin;
    };
    // Survivors as a percentage kept to two decimals, then cut to tenths.
    const Case cases[] = {{11, 0, 10}, {11, 11, 0}, {3, 1, 6}, {7, 2, 7},
                          {10, 1, 9},  {10, 7, 3},  {1, 1, 0}, {0, 0, 0}};
    for (const Case& c : cases) {
        sideA().startingTroopsTotal = c.start;
        sideA().deadTroopsTotal = c.dead;
        sideB().deadTroopsTotal = 0;
        EXPECT_EQ(game->battleResultObj->victoryMargin(), c.margin) << c.dead << " of " << c.start;
        game->battleResultObj->winner = BattleResultRecord::SIDE_A_WON;
        EXPECT_EQ(game->battleResultObj->victoryMargin(), c.margin) << "the winner changes nothing";
        game->battleResultObj->winner.clear();
    }
}
