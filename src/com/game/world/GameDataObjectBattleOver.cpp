// A decided battle applied to the campaign: experience, healing, the
// province, the retreat, the vanquished, and its report.
#include "com/game/seaItems/Ship.h"
#include "com/game/seaPhases/SailingWorld.h"
#include "com/game/world/BattleOutcome.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/RunningGame.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SaveGameObject.h"
#include "com/game/world/SeaObject.h"

namespace {

constexpr double BATTLE_UNLOCK = 500;
constexpr int GARRISON_BATTLES_AUTOMATIC = 1; // the policy from which garrison fights count as automatic
constexpr int ALL_BATTLES_AUTOMATIC = 2;      // the policy from which every battle away from a home does

bool isHomeOf(const SeaObject* province, const SailorObject& leader) {
    return province && province->idNum > 0 && province->idNum == leader.startingIsland;
}

// A march with land-taking onto the move's destination ends in its conquest
// when the marker can reach the province on the map.
bool marchConquers(const SailorObject& leader, const SeaObject& province) {
    const SailingWorld* map = RunningGame::map();
    return leader.ship && map && map->island(province.idNum);
}

bool standsOn(const SailorObject& leader, const SeaObject* province) {
    return province && leader.currentIsland && leader.currentIsland->idNum == province->idNum;
}

// The player's setting, not the way the battle was fought, tells which
// battles the player left to the dice: those are reported as news.
bool countsAsAutomatic(const SailorObject& winner, const SailorObject& loser, const SeaObject* province) {
    const int setting = RunningGame::saved().autoBattleSetting;
    bool automatic = false;
    if (setting >= GARRISON_BATTLES_AUTOMATIC &&
        (winner.isGarrisonCommander() || loser.isGarrisonCommander()))
        automatic = true;
    if (setting >= ALL_BATTLES_AUTOMATIC)
        automatic = !isHomeOf(province, winner) && !isHomeOf(province, loser);
    return automatic;
}

} // namespace

void GameDataObject::doBattleOver(const std::shared_ptr<SailorObject>& winner,
                                  const std::shared_ptr<SailorObject>& loser) {
    if (!winner || !loser) return;
    autoBattlePhase = 0;
    totalCurrentDamage = 0;
    totalEnemyDamage = 0;
    siegeBroken = false;
    isSiegeBattle = false;
    siegeInCastlePhase = false;

    if (permadeath && loser->isPlayer && !loser->isGarrisonCommander()) {
        destroyAllEnemiesComplete(false); // the player's fall ends the game; nothing is counted
        return;
    }
    // A battle without a record of its own is recorded as it stands, the winner as side A.
    if (!battleResultObj) setupBattleResultObject(*winner, *loser);
    BattleResultRecord& record = *battleResultObj;
    const std::shared_ptr<SeaObject> province = record.destProvinceObj;

    if (winner->isGarrisonCommander()) restoreGarrisonTroops(province, *winner);
    const bool wasAutoBattle = countsAsAutomatic(*winner, *loser, province.get());
    garrisonBattle = winner->isGarrisonCommander() || loser->isGarrisonCommander();
    handOffs.after(BATTLE_UNLOCK, [this] { unlockBattleInProgress(); });

    destProvinceObj = province;
    record.winnerNum = winner->characterNum;
    const bool sideAWon = record.currentCaptainObject.characterNum == winner->characterNum;
    if (sideAWon) record.winner = BattleResultRecord::SIDE_A_WON;
    tallyBattleDead();
    ++winner->landBattlesWon;
    ++loser->landBattlesLost;

    // A side the player fought by hand takes its experience from the card.
    const std::shared_ptr<SailorObject>& sideA = sideAWon ? winner : loser;
    const std::shared_ptr<SailorObject>& sideB = sideAWon ? loser : winner;
    if (!(sideA->isPlayer && !wasAutoBattle))
        sideA->addXP(tallyXP(record.enemyCaptainObject.deadTroopsTotal, sideAWon));
    if (!(sideB->isPlayer && !wasAutoBattle))
        sideB->addXP(tallyXP(record.currentCaptainObject.deadTroopsTotal, !sideAWon));
    winner->doFullHeal();
    loser->doFullHeal();

    settleBattleGround(winner, loser);
    if (!loser->isGarrisonCommander()) winner->addToVanquished(loser->characterNum);

    const BattleOutcome outcome{winner, loser, province, record.victoryMargin()};
    if (winner->isPlayer && !wasAutoBattle)
        showBattleWonCard(outcome);
    else if (loser->isPlayer && !wasAutoBattle)
        showBattleLostCard(outcome);
    else
        reportBattleNews(outcome);
}

void GameDataObject::settleBattleGround(const std::shared_ptr<SailorObject>& winner,
                                        const std::shared_ptr<SailorObject>& loser) {
    const std::shared_ptr<SeaObject> province = destProvinceObj;
    if (winner->isGarrisonCommander()) {
        // A garrison that held keeps its province and its survivors: taking
        // the province again would raze the garrison just restored.
    } else if (!winner->isMonster) {
        const std::shared_ptr<SeaObject> standing = winner->currentIsland;
        bool conquered = false;
        if (standing && !winner->checkOwnsIsland(standing->idNum)) {
            if (winner->isPlayer) playerActed = true;
            travelToLand(winner, standing, true, false);
            conquered = standing == province && marchConquers(*winner, *standing);
        }
        // A conquest razes the garrison it finds: had the winner already
        // taken the province, the soldiers he left there would fall with it.
        if (!conquered) winner->ownIsland(province);
    } else {
        if (!loser->isMonster && !loser->isGarrisonCommander()) retreatFromLand(loser);
        playerActed = true;
        endCurrentRound(); // held by the round engine while the battle lock or the card stands
    }

    if (!loser->isMonster) {
        if (!loser->isGarrisonCommander() && standsOn(*loser, province.get()))
            retreatFromLand(loser);
        else if (province && province->isStronghold && isHomeOf(province.get(), *winner))
            retreatFromLand(loser);
    } else {
        travelToLand(winner, winner->currentIsland, true, false);
    }
}

void GameDataObject::unlockBattleInProgress() {
    battleInProgress = false;
    if (battleResultObj) battleResultObj->battleInProgress = false;
}

void GameDataObject::forceKillLeader() {
    killLeader(killCaptainObject, forceKilledByName);
    captainMovedThisTurn = false;
}

void GameDataObject::withdrawToLastProvince() {
    travelToLand(currentCaptainObject, lastProvinceObj, false, true);
}

void GameDataObject::findFriendlyLand(const std::shared_ptr<SailorObject>& leader) {
    if (!leader) return;
    const std::shared_ptr<SeaObject> home = getIsland(leader->startingIsland);
    travelToLand(leader, home, false, true, false);
    if (!home) return;
    leader->currentIsland = home;
    if (leader->ship) leader->ship->currentProvinceNum = home->idNum;
}
