/*
 * Checks how soldiers move between leaders and provinces: a stronghold's first troops, batches
 * sent from an army into garrisons, and a garrison that goes into battle under a temporary
 * commander and comes back. transferArmies chooses the target provinces, while
 * transferArmyToProvince moves one batch into a given one. Soldiers must be neither made nor lost
 * by a transfer. currentCrew and crewHere are totals that can lag behind the counts by kind until
 * the next tally.
 */
#include <gtest/gtest.h>

#include "com/game/world/CampaignFixture.h"
#include "com/twsTools/utils/UNumber.h"

using CT = CharacterTypes;

class Garrisons : public CampaignFixture {
protected:
    // The base SetUp has to run first, as game is used right after it. Day 2 is needed because
    // transferArmies does nothing on day 1.
    void SetUp() override {
        CampaignFixture::SetUp();
        game->currentDay = 2;
    }

    // Every soldier of the leader's army and of every garrison on the map.
    int soldiersEverywhere(const SailorObject& s) {
        // The counts by kind are added up because currentCrew includes the leader and both stored
        // totals can be out of date. The colossus is left out, since it doesn't go into garrisons.
        int total = s.troopsLight + s.troopsRanged + s.troopsHeavy + s.troopsCavalry;
        for (const auto& p : game->oceanMap->islands)
            total += p->troopsLight + p->troopsRanged + p->troopsHeavy + p->troopsCavalry;
        return total;
    }
};

// The four draws name kinds by garrison code, 1, 3, 1 and 4, and each brings three soldiers: light
// twice makes 6, heavy and cavalry get 3 apiece.
TEST_F(Garrisons, strongholdsStartWithTwelveInBatchesOfThree) {
    script({drawFor(1, 1, 4), drawFor(3, 1, 4), drawFor(1, 1, 4), drawFor(4, 1, 4)});
    province(3)->createStronghold();
    EXPECT_TRUE(province(3)->isStronghold);
    EXPECT_EQ(province(3)->troopsLight, 6);
    EXPECT_EQ(province(3)->troopsHeavy, 3);
    EXPECT_EQ(province(3)->troopsCavalry, 3);
    EXPECT_EQ(province(3)->crewHere, 12);
}

// The codes are 1 light, 2 ranged, 3 heavy and 4 cavalry. Code 5 is ignored, so its 9 soldiers are
// missing from the total of 2 + 3 + 4 + 5 = 14. The constructor puts the background frame one
// below the item frame.
TEST_F(Garrisons, addTroopsByGarrisonCode) {
    SeaObject p(7, "island");
    EXPECT_EQ(p.itemFrame, 7);
    EXPECT_EQ(p.bgFrame, 6);
    p.addTroops(1, 2);
    p.addTroops(2, 3);
    p.addTroops(3, 4);
    p.addTroops(4, 5);
    p.addTroops(5, 9);
    EXPECT_EQ(p.troopsLight, 2);
    EXPECT_EQ(p.troopsRanged, 3);
    EXPECT_EQ(p.troopsHeavy, 4);
    EXPECT_EQ(p.troopsCavalry, 5);
    EXPECT_EQ(p.crewHere, 14);
    p.destroyArmy();
    EXPECT_EQ(p.crewHere, 0);
}

// The largest batch is 10 % of currentCrew per policy step, cut to a whole number. currentCrew
// counts the leader too, so 44 soldiers give 45 x 0.1 = 4.5, cut to 4, and policy 3 gives 13.5,
// cut to 13.
TEST_F(Garrisons, batchSizesFollowThePlayersPolicy) {
    struct Case {
        int light, policy, batchDraw, expected;
    };
    // crewHere 45 at 10 %: 1 to 4; 19 at 10 %: always 1; 3 (two soldiers): 1; 45 at 30 %: up to 13.
    const std::vector<Case> cases{{44, 1, 4, 4}, {44, 1, 1, 1}, {18, 1, 1, 1}, {2, 1, 1, 1}, {44, 3, 13, 13}};
    for (const Case& c : cases) {
        saved->garrisonAllocationSetting = c.policy;
        auto s = addLeader(2, true);
        setArmy(*s, c.light, 0, 0, 0);
        const int most = UNumber::toInt(s->currentCrew * 0.1 * c.policy);
        // When the limit is cut to 0, as with 3 x 0.1 = 0.3, one soldier goes without a size draw.
        // The script has to leave that draw out, or it would be read as the kind. A limit of
        // exactly 1 still takes a draw.
        if (most >= 1)
            script({drawFor(c.batchDraw, 1, most), drawFor(1, 1, 4)});
        else
            script({drawFor(1, 1, 4)});
        s->transferArmyToProvince(province(14), false);
        EXPECT_EQ(province(14)->troopsLight, c.expected) << c.light << " soldiers, policy " << c.policy;
        EXPECT_EQ(s->troopsLight, c.light - c.expected);
        // Province 14 serves every case, so it is emptied for the next count to start from zero.
        province(14)->destroyArmy();
    }
}

// One soldier and the leader make a crew of 2, too few to give up a batch, whereas the crew of 3
// in the test above was enough.
TEST_F(Garrisons, noBatchFromATinyArmyOrUnderAPolicyOfNought) {
    auto s = addLeader(2, true);
    saved->garrisonAllocationSetting = 2;
    setArmy(*s, 1, 0, 0, 0);
    s->transferArmyToProvince(province(14), false);
    EXPECT_EQ(province(14)->crewHere, 0);

    // The flag chooses the policy: false reads garrisonAllocationSetting, true reads
    // newGarrisonSetting. A policy of 0 stops the transfer altogether instead of falling back to a
    // batch of one.
    setArmy(*s, 30, 0, 0, 0);
    saved->garrisonAllocationSetting = 0;
    s->transferArmyToProvince(province(14), false);
    saved->newGarrisonSetting = 0;
    s->transferArmyToProvince(province(14), true);
    EXPECT_EQ(province(14)->crewHere, 0);
    EXPECT_EQ(s->troopsLight, 30);
}

// A batch holds a single kind. Nine are drawn but the army has only 2 ranged, so 2 move and the
// other 7 aren't made up from the light troops. currentCrew is counted anew: 20 and the leader.
TEST_F(Garrisons, aBatchMovesOnlyTheSoldiersTheArmyGivesUp) {
    auto s = addLeader(4);
    setArmy(*s, 20, 2, 0, 0);
    // Share 0.3 + 0.8 r with r = 0.5 gives 0.7 of 23: batch up to 16; 9 drawn; the kind drawn is ranged.
    script({0.5, drawFor(9, 1, 16), drawFor(2, 1, 4)});
    s->transferArmyToProvince(province(18), false);
    EXPECT_EQ(province(18)->troopsRanged, 2);
    EXPECT_EQ(s->troopsRanged, 0);
    EXPECT_EQ(s->troopsLight, 20);
    EXPECT_EQ(s->currentCrew, 21);
}

// None of the four kinds is there to give, so each kind draw comes to nothing and the method has
// to stop by itself. An emptied queue shows that it used all 200 draws. The colossus has no
// garrison code and stays with the army.
TEST_F(Garrisons, theKindDrawGivesUpAfterTwoHundredDraws) {
    auto s = addLeader(4);
    setArmy(*s, 0, 0, 0, 0, 1);
    s->currentCrew = 3;          // stale, as after a battle before the recount
    auto source = script({0.0}); // the share; a batch of 3 x 0.3 is one soldier, no draw
    for (int i = 0; i < 200; ++i)
        source->push(drawFor(1 + i % 4, 1, 4));
    s->transferArmyToProvince(province(18), false);
    EXPECT_EQ(source->remaining(), 0u);
    EXPECT_EQ(province(18)->crewHere, 0);
    EXPECT_EQ(s->troopsColossus, 1);
}

// Only the step from no soldiers to some redraws the province, in its own stored colour. The size
// limit is 6 both times: 21 x 0.3 = 6.3 at first and, with one soldier gone, 20 x 0.3 = 6.
TEST_F(Garrisons, anEmptyGarrisonIsRedrawnWhenItGetsItsFirstSoldiers) {
    auto s = addLeader(4);
    province(18)->provinceColor = 0xFF6600;
    setArmy(*s, 20, 0, 0, 0);
    script({0.0, drawFor(1, 1, 6), drawFor(1, 1, 4), 0.0, drawFor(1, 1, 6), drawFor(1, 1, 4)});
    s->transferArmyToProvince(province(18), false);
    ASSERT_EQ(map->redraws.size(), 1u);
    EXPECT_EQ(map->redraws[0], std::make_pair(18, 0xFF6600u));
    s->transferArmyToProvince(province(18), false);
    EXPECT_EQ(map->redraws.size(), 1u);
    EXPECT_EQ(province(18)->crewHere, 2);
}

// The first draw sets the number of attempts. Each attempt then takes an index, a roll, the batch
// share, the batch size and the kind. A roll of 15 sends the batch home and 16 keeps the drawn
// province. The raw 0.0 entries give the lowest results, a share of 0.3 and a batch of one.
TEST_F(Garrisons, batchesGoToOwnedProvincesOrSometimesHome) {
    auto s = addLeader(4);
    s->startingIsland = 20;
    s->islandsOwnedArray = {20, 18, 21};
    setArmy(*s, 60, 0, 0, 0);
    // Share 0.1: ceil(3 x 0.185) + 1 = 2 attempts.
    // Attempt 1: index 1 (18), roll 15: home (20).  Attempt 2: index 2 (21), roll 16: 21.
    script({0.1, drawFor(1, 0, 2), drawFor(15, 1, 100), 0.0, 0.0, drawFor(1, 1, 4), drawFor(2, 0, 2),
            drawFor(16, 1, 100), 0.0, 0.0, drawFor(1, 1, 4)});
    s->transferArmies(false);
    EXPECT_EQ(province(20)->troopsLight, 1);
    EXPECT_EQ(province(21)->troopsLight, 1);
    EXPECT_EQ(province(18)->troopsLight, 0);
}

// Two limits are at work. At 90 the home gets no redirected batches but can still be reached by
// its own index; at 100 a garrison takes nothing. Attempt 1 draws 18 and ends without further
// draws, so the remaining entries belong to attempt 2, which draws 20.
TEST_F(Garrisons, aFullHomeIsNotPickedAndFullGarrisonsAreSkipped) {
    auto s = addLeader(4);
    s->startingIsland = 20;
    s->islandsOwnedArray = {20, 18};
    province(20)->troopsHeavy = 90;
    province(20)->tallyTroops();
    province(18)->troopsHeavy = 100;
    province(18)->tallyTroops();
    setArmy(*s, 60, 0, 0, 0);
    // Share 0: ceil(0.2) + 1 = 2 attempts; both rolls would send the batch home.
    script({0.0, drawFor(1, 0, 1), drawFor(1, 1, 100), drawFor(0, 0, 1), drawFor(1, 1, 100), 0.0, 0.0,
            drawFor(1, 1, 4)});
    s->transferArmies(false);
    EXPECT_EQ(province(18)->crewHere, 100);
    EXPECT_EQ(province(20)->troopsLight, 1); // the home itself, as an owned province of its own
}

// The 60 soldiers and the empty province would otherwise allow a transfer; the day alone holds it
// back.
TEST_F(Garrisons, nothingMovesOnTheFirstDay) {
    game->currentDay = 1;
    auto s = addLeader(4);
    s->islandsOwnedArray = {18};
    setArmy(*s, 60, 0, 0, 0);
    s->transferArmies(false);
    EXPECT_EQ(province(18)->crewHere, 0);
}

// The seeds mix leaders 1 to 4, policies 0 to 3, player and computer, and army sizes. Seed 7, for
// instance, is leader 4 with 9 light, 21 ranged, 7 heavy and 5 cavalry. The first province can
// repeat a fixed one, as seed 19 lists 20 twice, so duplicates are covered too.
TEST_F(Garrisons, soldiersAreConservedAcrossEveryTransfer) {
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        RandomStreams::seed(seed);
        for (auto& p : game->oceanMap->islands)
            p->destroyArmy();
        auto s = std::make_shared<SailorObject>(1 + static_cast<int>(seed % 4), CT::CAPTAIN);
        s->setIsPlayer(seed % 3 == 0);
        saved->garrisonAllocationSetting = static_cast<int>(seed % 4);
        saved->newGarrisonSetting = static_cast<int>((seed / 4) % 4);
        s->islandsOwnedArray = {static_cast<int>(seed % 33) + 1, 20, 14, 3};
        s->startingIsland = 20;
        setArmy(*s, static_cast<int>(seed * 7 % 40), static_cast<int>(seed * 3 % 25),
                static_cast<int>(seed % 20), static_cast<int>(seed * 5 % 15), static_cast<int>(seed % 2));
        const int before = soldiersEverywhere(*s);
        for (int turn = 0; turn < 6; ++turn)
            s->transferArmies(turn % 2 == 0);
        EXPECT_EQ(soldiersEverywhere(*s), before) << "seed " << seed;
        // The leader counts as one of the crew, so even an army that has given everything away
        // stands at 1.
        EXPECT_GE(s->currentCrew, 1);
    }
}

// Only 18 and 21 count, 4 + 3 = 7. Entry 0 is skipped although that province holds 9 soldiers, and
// 40 adds nothing. The tally also brings the crewHere of the garrisons up to date.
TEST_F(Garrisons, leadersTallyTheirGarrisons) {
    auto s = addLeader(4);
    s->islandsOwnedArray = {0, 18, 21, 40};
    province(0)->troopsLight = 9;
    province(18)->troopsLight = 4;
    province(21)->troopsCavalry = 3;
    s->tallyGarrisons();
    EXPECT_EQ(s->garrisonTroops, 7);
    EXPECT_EQ(province(21)->crewHere, 3);
}

// The soldiers are moved, not copied: the province's counts drop to 0 when the commander takes
// them, or they would exist twice during the battle. The commander's title and colour come from
// the province's owner.
TEST_F(Garrisons, aGarrisonCommanderCarriesTheGarrisonIntoBattle) {
    auto p = province(14);
    p->itemOwner = 4;
    p->troopsLight = 5;
    p->troopsRanged = 2;
    p->troopsHeavy = 3;
    p->troopsCavalry = 1;
    p->tallyTroops();
    game->setupPeasantCaptainObject(7, p, false);
    // This is a reference to the game's own pointer, so a later setupPeasantCaptainObject changes
    // what it refers to.
    const auto& commander = game->peasantCaptainObject;
    ASSERT_NE(commander, nullptr);
    EXPECT_EQ(commander->characterName, "Garrison Commander");
    EXPECT_EQ(commander->characterTitle, "Legion of H");
    EXPECT_TRUE(commander->isGarrison);
    EXPECT_FALSE(commander->isPlayer);
    EXPECT_EQ(commander->currentIsland, p);
    EXPECT_EQ(commander->provinceColor, tomeOfKnowledge::getProvinceColor(4));
    EXPECT_FALSE(commander->spellsArray.has_value());
    EXPECT_EQ(commander->troopsLight, 5);
    EXPECT_EQ(commander->troopsRanged, 2);
    EXPECT_EQ(commander->troopsHeavy, 3);
    EXPECT_EQ(commander->troopsCavalry, 1);
    EXPECT_EQ(p->troopsLight + p->troopsRanged + p->troopsHeavy + p->troopsCavalry, 0);
    EXPECT_EQ(p->crewHere, 11); // the old total until the next tally

    commander->troopsLight = 1; // the battle's survivors
    commander->troopsHeavy = 0;
    // Restoring puts the survivors back by kind and tallies at once: 1 + 2 + 0 + 1 = 4 replaces
    // the old 11.
    game->restoreGarrisonTroops(p, *commander);
    EXPECT_EQ(p->troopsLight, 1);
    EXPECT_EQ(p->troopsRanged, 2);
    EXPECT_EQ(p->troopsHeavy, 0);
    EXPECT_EQ(p->troopsCavalry, 1);
    EXPECT_EQ(p->crewHere, 4);
    EXPECT_EQ(map->redraws.back().first, 14);
}

// The commander's army is filled in the order light, heavy, ranged, cavalry up to 101: 60 + 30
// leaves room for 11 of the 20 ranged and none of the 8 cavalry. The 9 ranged left over no longer
// show in the province either; restoreGarrisonTroops adds them and the cavalry to the survivors.
TEST_F(Garrisons, aGarrisonOverTheCapKeepsTheSoldiersThatFoundNoRoom) {
    auto p = province(21);
    p->itemOwner = 0;
    p->troopsLight = 60;
    p->troopsHeavy = 30;
    p->troopsRanged = 20;
    p->troopsCavalry = 8;
    game->setupPeasantCaptainObject(1, p, false);
    const auto& commander = game->peasantCaptainObject;
    EXPECT_EQ(commander->characterTitle, "Villager");
    EXPECT_EQ(commander->troopsLight, 60);
    EXPECT_EQ(commander->troopsHeavy, 30);
    EXPECT_EQ(commander->troopsRanged, 11); // the first 101 of light, heavy and ranged
    EXPECT_EQ(commander->troopsCavalry, 0);
    EXPECT_EQ(p->troopsRanged, 0);

    game->restoreGarrisonTroops(p, *commander); // the defence held with every soldier alive
    EXPECT_EQ(p->troopsLight, 60);
    EXPECT_EQ(p->troopsHeavy, 30);
    EXPECT_EQ(p->troopsRanged, 20);
    EXPECT_EQ(p->troopsCavalry, 8);
    EXPECT_EQ(p->crewHere, 118);

    // This setup holds back 9 ranged and 8 cavalry again. destroyArmy has to drop those too, or
    // restoring from an empty commander would bring 17 soldiers back.
    game->setupPeasantCaptainObject(1, p, false);
    p->destroyArmy(); // the province is taken: the soldiers left behind fall with it
    game->restoreGarrisonTroops(p, SailorObject());
    EXPECT_EQ(p->crewHere, 0);
}
