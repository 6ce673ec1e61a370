// The record of a battle about to be fought, made afresh for every battle.
#include "com/game/world/GameDataObject.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SeaObject.h"

namespace {

// Takes down who meets whom and with how many soldiers before a battle is decided.
// setupBattleResultObject fills both sides through startSide and puts the new record in
// battleResultObj, where the tally, the experience and the reports later read it.
void startSide(BattleSideRecord& side, const SailorObject& leader) {
    side.characterNum = leader.characterNum;
    // These counts make up startingTroopsTotal, which caps the dead in the tally: 20 light and 10
    // heavy give 31 under a leader but 30 under a garrison commander.
    side.startingTroopsLight = leader.troopsLight;
    side.startingTroopsHeavy = leader.troopsHeavy;
    side.startingTroopsRanged = leader.troopsRanged;
    side.startingTroopsCavalry = leader.troopsCavalry;
    side.startingTroopsColossus = leader.troopsColossus;
    // A garrison's commander is no soldier of his own.
    side.startingTroopsTotal = side.startingTroopsLight + side.startingTroopsHeavy +
                               side.startingTroopsRanged + side.startingTroopsCavalry +
                               side.startingTroopsColossus + (leader.isGarrisonCommander() ? 0 : 1);
}

} // namespace

// The first captain becomes side A and the second side B; doBattleOver compares the winner's
// number with side A's to learn which side won.
void GameDataObject::setupBattleResultObject(const SailorObject& captainObjectA,
                                             const SailorObject& captainObjectB) {
    auto record = std::make_shared<BattleResultRecord>();
    record->monsterBattle = landMonsterBattle > 0;
    record->battleInProgress = true;
    // Without a destination only the number falls back on captain A's last province; the record's
    // province pointer stays null.
    record->provinceIdNum = destProvinceObj ? destProvinceObj->idNum : captainObjectA.lastProvinceIDNum;
    record->destProvinceObj = destProvinceObj;
    startSide(record->currentCaptainObject, captainObjectA);
    startSide(record->enemyCaptainObject, captainObjectB);
    battleResultObj = record;
}
