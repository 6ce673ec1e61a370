/*
 * Runs a computer leader's turn with the random draws fed in by hand, in the order the code takes
 * them, and plays the clock on to see when endCurrentRound is logged. A turn first does its
 * housekeeping, then picks a target and tries to march. A refused step adds to movingExhausted and
 * brings another attempt, until the count passes 100 or movedThisRound is already set; then the
 * turn ends after 330 ms. A draw left over at the end shows that a decision was skipped.
 */
#include <gtest/gtest.h>

#include <vector>

#include "com/game/world/MarchFixture.h"

class ComputerTurn : public MarchFixture {
protected:
    std::shared_ptr<SailorObject> cpu;
    void SetUp() override {
        MarchFixture::SetUp();
        cpu = addLeader(8, 1);
        actAs(cpu);
    }
};

TEST_F(ComputerTurn, nothingInTheFinalBattleAndAnEliminatedLeaderEndsATenthLater) {
    quest->finalBattle = true;
    script({});
    game->doCPUBrain();
    play(1000);
    EXPECT_TRUE(log.steps.empty());

    quest->finalBattle = false;
    cpu->eliminated = true;
    const double start = now();
    game->doCPUBrain();
    play(98);
    EXPECT_FALSE(log.has("endCurrentRound"));
    play(4);
    EXPECT_NEAR(log.at("endCurrentRound") - start, 100, 1);
    EXPECT_EQ(game->movingExhausted, 0);
}

TEST_F(ComputerTurn, theTurnsHousekeepingInItsOrderAndChances) {
    game->currentDay = 11;
    cpu->buildingUpCampaignArmy = 2;
    game->movedThisRound = true;                                 // no march: the turn ends 0.33 s later
    // drawFor(n, low, high) stands for a draw that comes out as n in that range, while 0.9 is a
    // raw value above the 0.75 limit for purchases. The list follows the order of the code, so a
    // draw added or moved in doCPUBrain has to be added or moved here too.
    auto source = script({0.9,                                   // no purchases (75 %)
                          drawFor(0, 0, 0), drawFor(50, 1, 100), // improve his one province: not this time
                          drawFor(8, 1, 10),                     // a catapult after day 10
                          drawFor(10, 1, 10),                    // better boulders after day 3
                          drawFor(20, 1, 20)});                  // a Laurel
    const double start = now();
    game->doCPUBrain();
    EXPECT_EQ(source->remaining(), 0u);
    EXPECT_EQ(cpu->buildingUpCampaignArmy, 1) << "no garrisons while building up";
    EXPECT_EQ(cpu->catapults, 1);
    EXPECT_EQ(cpu->catapultTroopsLevel, 2);
    EXPECT_EQ(cpu->laurels, 1);
    EXPECT_FALSE(province(1)->improved);
    play(335);
    EXPECT_NEAR(log.at("endCurrentRound") - start, 330, 1);

    // Near misses: none of the chances comes up.
    newGame();
    cpu = addLeader(8, 1);
    actAs(cpu);
    game->currentDay = 11;
    cpu->buildingUpCampaignArmy = 2;
    game->movedThisRound = true;
    // The last three draws lie one below their successes above: 7 instead of 8 for the catapult, 9
    // instead of 10 for the boulders, 19 instead of 20 for the Laurel. That puts the chances at 3
    // in 10, 1 in 10 and 1 in 20. The raw 0.76 still buys nothing.
    source = script({0.76, drawFor(0, 0, 0), drawFor(50, 1, 100), drawFor(7, 1, 10), drawFor(9, 1, 10),
                     drawFor(19, 1, 20)});
    game->doCPUBrain();
    EXPECT_EQ(source->remaining(), 0u);
    EXPECT_EQ(cpu->catapults, 0);
    EXPECT_EQ(cpu->catapultTroopsLevel, 1);
    EXPECT_EQ(cpu->laurels, 0);
}

TEST_F(ComputerTurn, aBuildUpOfOneToFiveTurnsStartsAfterTheGarrisonsOnThreeDrawsInTen) {
    game->currentDay = 1; // no garrisons are left on the first day
    game->movedThisRound = true;
    // 30 out of 100 is the last draw that starts a build-up, and the next one sets its length, 4
    // turns. Day 1 is too early for the catapult and boulder chances, so neither has a draw here.
    auto source = script({0.9, drawFor(30, 1, 100), drawFor(4, 1, 5), drawFor(0, 0, 0), drawFor(50, 1, 100),
                          drawFor(1, 1, 20)});
    game->doCPUBrain();
    EXPECT_EQ(source->remaining(), 0u);
    EXPECT_EQ(cpu->buildingUpCampaignArmy, 4);

    cpu->buildingUpCampaignArmy = 0;
    // 31 fails, so the draw for the length is not taken and the list is one shorter.
    source = script({0.9, drawFor(31, 1, 100), drawFor(0, 0, 0), drawFor(50, 1, 100), drawFor(1, 1, 20)});
    game->doCPUBrain();
    EXPECT_EQ(source->remaining(), 0u);
    EXPECT_EQ(cpu->buildingUpCampaignArmy, 0);
}

TEST_F(ComputerTurn, aLevelUpIsAnnouncedWithItsIconAndSound) {
    cpu->readyToLevelUp = true;
    game->movedThisRound = true;
    game->doCPUBrain();
    EXPECT_EQ(cpu->characterLevel, 2);
    EXPECT_EQ(game->roundNewsText, cpu->characterName + " is now a level 2 crusader!");
    EXPECT_TRUE(log.has("icon:levelUp"));
    EXPECT_TRUE(log.has("sound:LevelUpClick"));
}

TEST_F(ComputerTurn, everyAttemptRejectedEndsTheTurnAThirdOfASecondAfterTheHundredAndFirst) {
    // He stands on a province without neighbours: no target can be reached.
    const double start = now();
    game->doCPUBrain();
    EXPECT_EQ(game->movingExhausted, 101);
    EXPECT_FALSE(game->movedThisRound);
    EXPECT_EQ(game->nextProvinceCount, -1);
    play(328);
    EXPECT_FALSE(log.has("endCurrentRound"));
    play(4);
    EXPECT_NEAR(log.at("endCurrentRound") - start, 330, 1);
    EXPECT_EQ(log.count("endCurrentRound"), 1);
}

TEST_F(ComputerTurn, theTargetOfAnAttempt) {
    // Without a mission province, a leader with a catapult first draws from 1 to 100: 10 gives any
    // land, 11 an enemy's home. The land is an index into the 32 provinces other than his own, so
    // 4 gives 6 and 30 gives 32. A last draw of 15 keeps the target, 16 swaps it for a neighbour:
    // index 1 of {2, 3} is 3. The ally and the fallen leader do not count as enemies, which leaves
    // one home and a draw from 0 to 0.
    struct Case {
        const char* what;
        int attackProvince;
        int catapults;
        bool force;
        std::vector<double> draws;
        int target;
    };
    // Leader 8 stands on 1, next to 2 and 3; leader 7 (an enemy) is at home on
    // 10, leader 9 (an ally) on 11, leader 4 (an enemy, fallen) on 12.
    const std::vector<Case> cases{
        {"the mission's province", 9, 0, false, {drawFor(15, 1, 100)}, 9},
        {"the mission's province, but next door", 9, 0, false, {drawFor(16, 1, 100), drawFor(1, 0, 1)}, 3},
        {"an enemy's home", 0, 1, false, {drawFor(11, 1, 100), drawFor(0, 0, 0), drawFor(15, 1, 100)}, 10},
        {"any land but his own",
         0,
         1,
         false,
         {drawFor(10, 1, 100), drawFor(4, 0, 31), drawFor(1, 1, 100)},
         6},
        {"any land, without catapults", 0, 0, false, {drawFor(0, 0, 31), drawFor(15, 1, 100)}, 2},
        {"forced aggression keeps the target", 0, 0, true, {drawFor(30, 0, 31)}, 32},
    };
    for (const Case& c : cases) {
        newGame();
        cpu = addLeader(8, 1);
        auto enemy = addLeader(7, 10);
        auto ally = addLeader(9, 11);
        auto fallen = addLeader(4, 12);
        peace(cpu, ally);
        fallen->eliminated = true;
        link(1, 2);
        link(1, 3);
        quest->computerAttackProvince = c.attackProvince;
        cpu->catapults = c.catapults;
        actAs(cpu);
        game->movedThisRound = true; // a rejected step ends the turn
        auto source = std::make_shared<ScriptedRandomSource>();
        for (double d : c.draws)
            source->push(d);
        RandomStreams::Override guard(source);
        game->exploreLand(c.force);
        EXPECT_EQ(source->remaining(), 0u) << c.what;
        ASSERT_TRUE(game->destProvinceObj) << c.what;
        EXPECT_EQ(game->destProvinceObj->idNum, c.target) << c.what;
        (void)enemy;
    }
}

TEST_F(ComputerTurn, withEveryProvinceHisTheTargetIsThePlaceholder) {
    for (int id = 2; id <= 33; ++id)
        own(cpu, id);
    game->movedThisRound = true;
    // The list of lands to choose from is empty, so no index is drawn for it, and the placeholder
    // with number 0 comes back instead of a null pointer.
    script({drawFor(1, 1, 100)}); // next door: he has no neighbours
    game->exploreLand(false);
    ASSERT_TRUE(game->destProvinceObj);
    EXPECT_EQ(game->destProvinceObj->idNum, 0);
}

TEST_F(ComputerTurn, inAColossusMissionAnOpenFieldEndsTheTurnAtOnce) {
    game->isColossusQuest = true;
    link(1, 2);
    link(1, 3);
    link(1, 4);
    script({});
    game->exploreLand(false);
    EXPECT_EQ(log.count("endCurrentRound"), 1);
    EXPECT_FALSE(game->destProvinceObj);

    // From a stronghold he marches next door, always.
    province(1)->isStronghold = true;
    game->movedThisRound = true;
    // The first draw picks province 2 from the whole map, but the second replaces it with a
    // neighbour: index 2 of {2, 3, 4} is 4. This happens even with forced aggression, which
    // elsewhere keeps the target.
    script({drawFor(0, 0, 31), drawFor(2, 0, 2)});
    game->exploreLand(true);
    ASSERT_TRUE(game->destProvinceObj);
    EXPECT_EQ(game->destProvinceObj->idNum, 4);
}

TEST_F(ComputerTurn, aRefusedStepCostsAnAttemptWhateverTheReason) {
    auto enemy = addLeader(7, 10);
    struct Case {
        const char* what;
        int target;
    };
    // 4: beyond his reach (reason 3); 5: surrounded by enemy land (reason 2);
    // 6: an enemy stronghold without a catapult, walked past to the end (reason 1);
    // 1: the province he stands on, whose neighbours are all skipped (reason 1).
    link(4, 7);
    province(5)->neighboursArray = {10};
    link(1, 6);
    own(enemy, 6);
    province(6)->isStronghold = true;
    for (const Case& c :
         {Case{"too far", 4}, Case{"surrounded", 5}, Case{"stronghold", 6}, Case{"here", 1}}) {
        game->movingExhausted = 100; // the next attempt is the last
        // With this flag set, the first refusal would end the turn by itself; it is cleared so
        // that the counter going from 100 to 101 does it.
        game->movedThisRound = false;
        quest->computerAttackProvince = c.target;
        log.steps.clear();
        script({drawFor(1, 1, 100)}); // keep the mission's target
        game->moveToProvince(false, c.target);
        EXPECT_EQ(game->movingExhausted, 101) << c.what;
        EXPECT_EQ(cpu->currentIsland, province(1)) << c.what;
        EXPECT_EQ(province(6)->itemOwner, 7) << c.what;
        play(400);
        EXPECT_EQ(log.count("endCurrentRound"), 1) << c.what;
        EXPECT_FALSE(log.has("auto:7")) << c.what;
    }
}
