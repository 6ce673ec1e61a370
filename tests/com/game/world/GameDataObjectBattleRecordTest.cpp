/*
 * Builds a battle record from a leader and a garrison and checks what it starts with: flags,
 * province, and both armies as they stood before the fight. Side A is the first argument of
 * setupBattleResultObject, side B the second. The setup runs twice, first without a destination
 * and then with one, to show where the province number comes from.
 */
#include <gtest/gtest.h>

#include "com/game/world/CampaignFixture.h"

class BattleRecordSetup : public CampaignFixture {};

TEST_F(BattleRecordSetup, aFreshRecordHoldsBothSidesStartingArmiesAndTheBattlefield) {
    auto attacker = addLeader(3, true);
    setArmy(*attacker, 4, 3, 2, 1, 1);
    attacker->lastProvinceIDNum = 12;
    game->setupPeasantCaptainObject(1, province(20), false);
    SailorObject& garrison = *game->peasantCaptainObject;
    setArmy(garrison, 5, 0, 0, 0);
    game->battleResultObj = std::make_shared<BattleResultRecord>();
    game->battleResultObj->battleComplete = true;

    game->setupBattleResultObject(*attacker, garrison);
    // The second setup below puts another record behind the pointer, so the later checks read
    // through game->battleResultObj again and leave this reference alone.
    const BattleResultRecord& record = *game->battleResultObj;
    EXPECT_TRUE(record.battleInProgress);
    EXPECT_FALSE(record.battleComplete) << "a new record, not the last one";
    EXPECT_FALSE(record.battleWonByPlayer);
    EXPECT_FALSE(record.monsterBattle);
    EXPECT_EQ(record.provinceIdNum, 12) << "without a destination, side A's last province";
    EXPECT_EQ(record.winner, "");
    EXPECT_EQ(record.currentCaptainObject.characterNum, 3);
    EXPECT_EQ(record.currentCaptainObject.startingTroopsLight, 4);
    EXPECT_EQ(record.currentCaptainObject.startingTroopsRanged, 3);
    EXPECT_EQ(record.currentCaptainObject.startingTroopsHeavy, 2);
    EXPECT_EQ(record.currentCaptainObject.startingTroopsCavalry, 1);
    EXPECT_EQ(record.currentCaptainObject.startingTroopsColossus, 1);
    EXPECT_EQ(record.currentCaptainObject.startingTroopsTotal, 12) << "the leader counts";
    EXPECT_EQ(record.enemyCaptainObject.startingTroopsTotal, 5) << "a garrison's commander does not";
    EXPECT_EQ(record.enemyCaptainObject.deadTroopsTotal, 0);

    // A destination now goes before the last province, 20 instead of 12, and landMonsterBattle at
    // 14 marks the record as a monster battle.
    game->destProvinceObj = province(20);
    game->landMonsterBattle = 14;
    game->setupBattleResultObject(*attacker, garrison);
    EXPECT_EQ(game->battleResultObj->provinceIdNum, 20);
    EXPECT_EQ(game->battleResultObj->destProvinceObj, province(20));
    EXPECT_TRUE(game->battleResultObj->monsterBattle);
}
