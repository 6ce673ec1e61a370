/*
 * Checks how a SailorObject is filled when it is built and how its army is counted, enlarged,
 * reduced and paid. Construction reads the shared game and saved state for the side's leader, the
 * monster number and the campaign chapter, so that state has to be in place first. The army tests
 * set troop counts and then go through changeCrew, addCrew, removeCrew or countCrew, checking the
 * totals that a recount refreshes. Random choices are fed through script, which queues the draws
 * in the order the code will use them.
 */
#include <gtest/gtest.h>

#include "com/game/misc/GameModes.h"
#include "com/game/misc/PopupTypes.h"
#include "com/game/tomes/tomeOfSpells.h"
#include "com/game/world/BattleResultRecord.h"
#include "com/game/world/CampaignFixture.h"

using CT = CharacterTypes;

class SailorRecord : public CampaignFixture {};

TEST_F(SailorRecord, aLeaderIsFilledFromTheTableAndTalliedOnItsOwn) {
    auto bors = leader(7);
    EXPECT_EQ(bors->characterType, CT::CAPTAIN);
    // A leader is his own captain, so code that follows myCaptainObject needs no special case for
    // him.
    EXPECT_EQ(bors->myCaptainObject, bors.get());
    EXPECT_EQ(bors->startingIsland, 5);
    EXPECT_EQ(bors->colossusName, tomeOfKnowledge::colossusNamesArray.at(7));
    ASSERT_TRUE(bors->spellsArray.has_value());
    ASSERT_EQ(bors->spellsArray->size(), 2u);
    EXPECT_EQ((*bors->spellsArray)[0].spellNumber, tomeOfSpells::WAR_DRUMS);
    EXPECT_EQ((*bors->spellsArray)[1].spellNumber, tomeOfSpells::SUMMON_CRITTERS);
    EXPECT_EQ((*bors->spellsArray)[0].spellLevel, 1);
    EXPECT_EQ(bors->currentEssence, 2);
    EXPECT_EQ(bors->maxEssence, 2);
    EXPECT_EQ(bors->nextXP, 125);
    EXPECT_EQ(bors->attack, 5);
    EXPECT_EQ(bors->defence, 5);
    EXPECT_EQ(bors->damage, 5);
    EXPECT_EQ(bors->maxHealth, 80);
    EXPECT_EQ(bors->currentHealth, 80);
    EXPECT_EQ(bors->maxAttacks, 8);
    EXPECT_EQ(bors->ANIMFRAME_FINAL, 10);
    EXPECT_TRUE(bors->isAlive);
    EXPECT_TRUE(bors->vanquishedArray.empty());
}

TEST_F(SailorRecord, aGarrisonCommanderHasNoPowersAndADrawnMorale) {
    // The draw has to be queued before the constructor runs, because that is where the commander's
    // morale is picked.
    script({drawFor(42, 30, 99)});
    SailorObject commander(3, CT::CAPTAIN, nullptr, true);
    EXPECT_EQ(commander.characterName, "Garrison Commander");
    EXPECT_TRUE(commander.isGarrisonCommander());
    EXPECT_EQ(commander.crewMorale, 42);
    EXPECT_FALSE(commander.spellsArray.has_value());
    EXPECT_FALSE(commander.isPlayer);
    EXPECT_EQ(commander.maxEssence, 1);
}

TEST_F(SailorRecord, theMoraleDrawOfACommanderCoversThirtyToNinetyNine) {
    // The two ends of the random range show that both limits are included: 0.0 gives 30 and
    // 0.99999 gives 99.
    for (double draw : {0.0, 0.99999}) {
        script({draw});
        SailorObject commander(0, CT::CAPTAIN, nullptr, true);
        EXPECT_EQ(commander.crewMorale, draw == 0.0 ? 30 : 99);
        EXPECT_EQ(commander.characterName, "Garrison Commander");
    }
}

TEST_F(SailorRecord, troopRecordsLinkToThePlayersOrTheComputersLeader) {
    auto player = addLeader(2, true);
    auto other = leader(4);
    SailorObject playersTroop(2, CT::LIGHT_TROOP, other.get());
    // Once the passed leader is on the player's side, a new troop links to the player's own leader
    // instead of the one passed.
    other->isPlayer = true;
    SailorObject troopOfPlayersSide(2, CT::LIGHT_TROOP, other.get());
    EXPECT_EQ(troopOfPlayersSide.myCaptainObject, player.get());
    EXPECT_TRUE(troopOfPlayersSide.isPlayer);

    auto computer = leader(10);
    // While a computer leader is set, he takes precedence over the leader passed in, and even a
    // captain built in that time links to him.
    game->computerCaptainObject = computer;
    auto passed = leader(4);
    SailorObject enemyTroop(4, CT::HEAVY_TROOP, passed.get());
    EXPECT_EQ(enemyTroop.myCaptainObject, computer.get());
    SailorObject leaderBuiltDuringBattle(8, CT::CAPTAIN);
    EXPECT_EQ(leaderBuiltDuringBattle.myCaptainObject, computer.get());

    // With no computer leader the passed one is used, and with none passed the record points to
    // itself.
    game->computerCaptainObject.reset();
    SailorObject troopAfterBattle(4, CT::HEAVY_TROOP, passed.get());
    EXPECT_EQ(troopAfterBattle.myCaptainObject, passed.get());
    SailorObject lonely(4, CT::HEAVY_TROOP);
    EXPECT_EQ(lonely.myCaptainObject, &lonely);
    EXPECT_EQ(playersTroop.myCaptainObject, other.get()); // built before `other` joined the player's side
}

TEST_F(SailorRecord, aLandMonsterTakesItsNumberFromTheBattle) {
    // The battle's number replaces the 0 given to the constructor, so it must be set beforehand.
    game->landMonsterBattle = 14;
    SailorObject monster(0, CT::LAND_MONSTER);
    EXPECT_EQ(monster.characterNum, 14);
    EXPECT_TRUE(monster.isMonster);
    EXPECT_EQ(monster.monsterType, 3);
    EXPECT_EQ(monster.myCaptainObject, &monster);
    EXPECT_EQ(monster.maxAttacks, 10);
    EXPECT_EQ(monster.attack, 16);
    EXPECT_EQ(monster.maxHealth, 2625); // difficulty 2
    EXPECT_EQ(monster.colossusName, "");
}

TEST_F(SailorRecord, campaignChaptersWidenSomeWars) {
    struct Case {
        int chapter, mission, leaderNum;
        std::vector<int> enemies;
    };
    // The rows sit on both sides of each change. Leader 4 gains enemies 1 and 10 between missions
    // 3 and 4 of chapter 6. Leader 1 has 4 as an enemy by then, and 10 as well in chapter 7,
    // mission 6.
    const std::vector<Case> cases{
        {1, 1, 10, {1, 2, 3, 4, 7, 8, 9}}, {1, 1, 4, {2, 3, 7, 8, 9}},    {6, 3, 4, {2, 3, 7, 8, 9}},
        {6, 4, 4, {1, 2, 3, 7, 8, 9, 10}}, {6, 4, 1, {2, 3, 4, 7, 8, 9}}, {7, 6, 1, {2, 3, 4, 7, 8, 9, 10}},
        {5, 6, 1, {2, 3, 7, 8, 9}},
    };
    for (const Case& c : cases) {
        saved->currentChapter = c.chapter;
        saved->currentMission = c.mission;
        EXPECT_EQ(leader(c.leaderNum)->enemiesArray, c.enemies)
            << "chapter " << c.chapter << " mission " << c.mission << " leader " << c.leaderNum;
    }
    // Chapter and mission still hold the last row's values, but outside the campaign they do not
    // widen the list: leader 10 loses enemies 1 and 4.
    saved->gameMode = GameModes::CONQUER_THE_REALM;
    EXPECT_EQ(leader(10)->enemiesArray, (std::vector<int>{2, 3, 7, 8, 9}));
}

// --- The army ---

TEST_F(SailorRecord, changeCrewAtTheCap) {
    auto s = leader(2);
    // The leader counts toward the cap of 100, so 99 soldiers already fill it. Nothing is added
    // and no popup appears, although one was asked for.
    setArmy(*s, 99, 0, 0, 0);
    ASSERT_EQ(s->currentCrew, 100);
    s->changeCrew(5, CT::LIGHT_TROOP, true);
    EXPECT_EQ(s->troopsLight, 99);
    EXPECT_EQ(s->currentCrew, 100);
    EXPECT_TRUE(menu->popups.empty());
}

TEST_F(SailorRecord, changeCrewCutsAnAdditionToTheCapInOneRandomKind) {
    auto s = leader(2);
    setArmy(*s, 95, 0, 0, 0);
    ASSERT_EQ(s->currentCrew, 96);
    script({drawFor(3, 1, 4)}); // heavy
    // Kind 0 leaves the choice to the draw. Only 100 - 96 = 4 of the ten fit, all go to the drawn
    // kind, and the popup names the 4 that joined.
    s->changeCrew(10, 0, true);
    EXPECT_EQ(s->troopsHeavy, 4);
    EXPECT_EQ(s->troopsLight, 95);
    EXPECT_EQ(s->currentCrew, 100);
    ASSERT_EQ(menu->popups.size(), 1u);
    EXPECT_EQ(menu->popups[0], std::make_pair(std::string("You gained 4 soldiers."), PopupTypes::GAIN_CREW));
}

TEST_F(SailorRecord, changeCrewWithTheColossusAlone) {
    auto s = leader(2);
    setArmy(*s, 0, 0, 0, 0, 1);
    // With no other troops left, a removal takes the colossus, whatever kind was named.
    s->changeCrew(-3, CT::HEAVY_TROOP);
    EXPECT_EQ(s->troopsColossus, 0);
    EXPECT_EQ(s->currentCrew, 1);
    EXPECT_TRUE(s->isAlone);
    // isAlone is stored, not worked out on demand, so raw edits to the counts go unseen until a
    // recount.
    s->troopsLight = 5; // not yet recounted: the leader still stands alone
    s->changeCrew(-1, 0);
    EXPECT_EQ(s->troopsLight, 5);
}

TEST_F(SailorRecord, changeCrewRemovalsAndTheirPopup) {
    auto s = leader(2);
    s->isPlayer = true;
    setArmy(*s, 2, 0, 0, 0);
    // The count stops at zero, while the popup names the five asked for.
    s->changeCrew(-5, CT::LIGHT_TROOP, true);
    EXPECT_EQ(s->troopsLight, 0);
    ASSERT_EQ(menu->popups.size(), 1u);
    EXPECT_EQ(menu->popups[0], std::make_pair(std::string("You lost 5 soldiers."), PopupTypes::LOST_CREW));

    // A change of zero is no event and adds no second popup.
    s->changeCrew(0, CT::LIGHT_TROOP, true);
    EXPECT_EQ(menu->popups.size(), 1u);
}

TEST_F(SailorRecord, aRandomRemovalOnlyPicksAKindTheArmyHas) {
    auto s = leader(2);
    setArmy(*s, 0, 0, 0, 4);
    // Draws 1 and 2 hit kinds with no soldiers and are thrown away; 4 finds the cavalry, and both
    // losses come from it.
    script({drawFor(1, 1, 4), drawFor(2, 1, 4), drawFor(4, 1, 4)});
    s->changeCrew(-2, 0);
    EXPECT_EQ(s->troopsCavalry, 2);
}

TEST_F(SailorRecord, aRandomKindNeverFoundLeavesTheArmy) {
    auto s = leader(2);
    setArmy(*s, 0, 0, 0, 0, 0);
    s->currentCrew = 5; // a stale recount: the army has nobody to remove
    auto source = script({});
    // Each draw picks a kind the army lacks. After 200 misses the search gives up, which keeps an
    // army with nobody to remove from looping forever.
    for (int i = 0; i < 200; ++i)
        source->push(drawFor(1, 1, 4));
    s->changeCrew(-1, 0);
    EXPECT_EQ(source->remaining(), 0u);
    EXPECT_EQ(s->currentCrew, 5);
}

TEST_F(SailorRecord, addCrewHoldsOnlyTheInfantryToTheCap) {
    auto s = leader(2);
    // One light soldier over 100 blocks further recruits, while exactly 100 still lets cavalry in.
    s->troopsLight = 101;
    s->addCrew(CT::HEAVY_TROOP);
    s->addCrew(CT::CAVALRY_TROOP);
    EXPECT_EQ(s->troopsHeavy, 0);
    EXPECT_EQ(s->troopsCavalry, 0);
    s->troopsLight = 100;
    s->addCrew(CT::CAVALRY_TROOP);
    s->addCrew(CT::COLOSSUS_TROOP);
    // An army holds one colossus at most, so the second request has no effect.
    s->addCrew(CT::COLOSSUS_TROOP);
    s->addCrew(CT::CATAPULT);
    EXPECT_EQ(s->troopsCavalry, 1);
    EXPECT_EQ(s->troopsColossus, 1);
}

TEST_F(SailorRecord, removalsInABattleAreBookedOnTheLosersSide) {
    auto acting = addLeader(2);
    auto other = addLeader(4);
    game->currentCaptainObject = acting;
    // With a result record present, removals are booked as deaths. The side is chosen by
    // comparison with currentCaptainObject, so that has to be set as well.
    game->battleResultObj = std::make_shared<BattleResultRecord>();
    setArmy(*acting, 3, 0, 0, 0);
    // Five are asked for but only three exist, and only those three are booked as dead.
    acting->removeCrew(CT::LIGHT_TROOP, 5);
    EXPECT_EQ(acting->troopsLight, 0);
    EXPECT_EQ(game->battleResultObj->currentCaptainObject.deadTroopsLight, 3);

    setArmy(*other, 0, 2, 0, 0, 1);
    other->removeCrew(CT::RANGED_TROOP);
    other->removeCrew(CT::COLOSSUS_TROOP);
    EXPECT_EQ(game->battleResultObj->enemyCaptainObject.deadTroopsRanged, 1);
    EXPECT_EQ(game->battleResultObj->enemyCaptainObject.deadTroopsColossus, 1);
    EXPECT_EQ(game->battleResultObj->currentCaptainObject.deadTroopsRanged, 0);
}

TEST_F(SailorRecord, aRecountTrimsAnArmyOverTheCap) {
    auto s = leader(2);
    s->troopsLight = 30;
    s->troopsHeavy = 74; // 104 soldiers after raised dead
    // 30 + 74 soldiers and the leader make 105, so five must go. The draw picks the light troops:
    // 30 - 5 = 25.
    script({drawFor(2, 1, 4)});
    s->countCrew(false);
    EXPECT_EQ(s->troopsLight, 25);
    EXPECT_EQ(s->troopsHeavy, 74);
    EXPECT_EQ(s->currentCrew, 100);

    // A kind too small for the trim: further rounds take the rest.
    s->troopsLight = 2;
    s->troopsHeavy = 102;
    // Again 105. The light troops can give only 2 of the 5, so a second draw takes the other 3
    // from the heavy troops: 102 - 3 = 99.
    script({drawFor(2, 1, 4), drawFor(3, 1, 4)});
    s->countCrew(false);
    EXPECT_EQ(s->troopsLight, 0);
    EXPECT_EQ(s->troopsHeavy, 99);
    EXPECT_EQ(s->currentCrew, 100);
}

TEST_F(SailorRecord, payByWagePolicy) {
    // Policies 1 and 2 pay a half and a quarter of 82; the quarter, 20.5, is rounded up to 21.
    // Policy 3 pays nothing.
    const int pay[] = {82, 41, 21, 0};
    for (int setting = 0; setting <= 3; ++setting) {
        saved->armySalarySetting = setting;
        auto s = leader(3);
        setArmy(*s, 10, 11, 10, 10, 1);
        EXPECT_EQ(s->crewSalary, pay[setting]) << "policy " << setting;
    }
}

TEST_F(SailorRecord, isAloneIsRecomputedAtEveryRecount) {
    auto s = leader(2);
    setArmy(*s, 0, 0, 0, 0);
    EXPECT_TRUE(s->isAlone);
    s->changeCrew(1, CT::LIGHT_TROOP);
    EXPECT_FALSE(s->isAlone);
    // A colossus does not count as company, so a leader with nothing else is still alone; one
    // cavalry soldier ends that.
    setArmy(*s, 0, 0, 0, 0, 1);
    EXPECT_TRUE(s->isAlone);
    setArmy(*s, 0, 0, 0, 1, 1);
    EXPECT_FALSE(s->isAlone);
}

TEST_F(SailorRecord, aMonsterIsNeverCounted) {
    game->landMonsterBattle = 12;
    SailorObject monster(0, CT::LAND_MONSTER);
    // The odd negative count makes any recount visible. It survives, and currentCrew stays 0
    // without even the usual 1 for the leader himself.
    monster.troopsLight = -3;
    monster.countCrew(true);
    EXPECT_EQ(monster.troopsLight, -3);
    EXPECT_EQ(monster.currentCrew, 0);
}

TEST_F(SailorRecord, losingTheWholeArmy) {
    auto player = addLeader(2, true);
    SailorObject troop(2, CT::LIGHT_TROOP, player.get());
    troop.troopsLight = 4;
    // On a troop record the call does nothing; only leaders and garrison commanders give up an
    // army.
    troop.loseEntireCrew();
    EXPECT_EQ(troop.troopsLight, 4);

    SailorObject commander(3, CT::CAPTAIN, nullptr, true);
    commander.addCrew(CT::LIGHT_TROOP);
    commander.addCrew(CT::CAVALRY_TROOP);
    commander.loseEntireCrew();
    EXPECT_EQ(commander.troopsLight, 0);
    EXPECT_EQ(commander.troopsCavalry, 0);
    EXPECT_EQ(commander.currentCrew, 1);

    setArmy(*player, 3, 2, 1, 4, 1);
    player->loseEntireCrew();
    // The 1 that remains is the leader himself.
    EXPECT_EQ(player->currentCrew, 1);
}

TEST_F(SailorRecord, totalSoldiersCountArmyAndGarrisons) {
    auto s = addLeader(2);
    setArmy(*s, 5, 0, 0, 0);
    // Only provinces in this list add their garrisons: 12 + 3 = 15, on top of 5 soldiers and the
    // leader. The call also stores the sum in garrisonTroops and refreshes crewHere.
    s->islandsOwnedArray = {15, 14};
    province(15)->troopsLight = 12;
    province(14)->troopsHeavy = 3;
    EXPECT_EQ(s->getTotalSoldiers(), 6 + 15);
    EXPECT_EQ(s->garrisonTroops, 15);
    EXPECT_EQ(province(15)->crewHere, 12);
}

TEST_F(SailorRecord, aDuelPoseSetStaysUntilTheLandSetReturns) {
    auto s = leader(8);
    // The duel set overwrites the standing and final frames that the land set also uses. A recount
    // does not bring the land values back; initCharacter does.
    s->setupAnimframesDuel();
    EXPECT_EQ(s->ANIMFRAME_STANDING, 1);
    EXPECT_EQ(s->ANIMFRAME_FINAL, 20);
    EXPECT_EQ(s->ANIMFRAME_DUEL_FALL, 17);
    EXPECT_EQ(s->ANIMFRAME_DUEL_DEAD, 0);
    EXPECT_EQ(s->ANIMFRAME_WALK_1, 1); // the land poses are kept
    s->countCrew(false);
    EXPECT_EQ(s->ANIMFRAME_STANDING, 1);
    s->initCharacter();
    EXPECT_EQ(s->ANIMFRAME_STANDING, 0);
    EXPECT_EQ(s->ANIMFRAME_FINAL, 10);
    EXPECT_EQ(s->ANIMFRAME_DUEL_VICTORY, 20);
}

TEST_F(SailorRecord, killMeDropsTheMapReferences) {
    auto s = leader(2);
    s->currentIsland = province(15);
    s->myShip = std::make_shared<SeaObject>(0, "ship");
    s->islandsOwnedArray = {15};
    // Island and ship are released, but the owned province numbers stay on the record after death.
    s->killMe();
    EXPECT_EQ(s->currentIsland, nullptr);
    EXPECT_EQ(s->myShip, nullptr);
    EXPECT_EQ(s->islandsOwnedArray, std::vector<int>{15});
}
