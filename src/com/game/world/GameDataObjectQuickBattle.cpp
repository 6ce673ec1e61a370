// The two armies of a quick battle, by the size chosen in its menu.
#include "com/game/tomes/CharacterTypes.h"
#include "com/game/tomes/tomeOfKnowledge.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/SailorObject.h"

namespace {

// Soldiers of each kind for army sizes 1 to 4; any other size fields the smallest.
int troopsPerKind(int size) {
    switch (size) {
    case 2:
        return 6;
    case 3:
        return 12;
    case 4:
        return 25;
    default:
        return 1;
    }
}

void raiseQuickBattleArmy(SailorObject& leader, int size) {
    const int t = troopsPerKind(size);
    leader.maxCrew = tomeOfKnowledge::getMaxCrew();
    leader.troopsHeavy = leader.troopsCavalry = leader.troopsLight = leader.troopsRanged = 0;
    leader.troopsColossus = 0;
    // Recount the empty army first, so that the cap counts only what is added now.
    leader.countCrew(true);
    if (size == 4) leader.changeCrew(1, CharacterTypes::COLOSSUS_TROOP);
    // Cavalry comes last and is the kind the cap cuts.
    leader.changeCrew(t, CharacterTypes::HEAVY_TROOP);
    leader.changeCrew(t, CharacterTypes::LIGHT_TROOP);
    leader.changeCrew(t, CharacterTypes::RANGED_TROOP);
    leader.changeCrew(t, CharacterTypes::CAVALRY_TROOP);
}

} // namespace

void GameDataObject::setQuickBattleArmies(int size) {
    if (myCaptainObject) {
        SailorObject& player = *myCaptainObject;
        raiseQuickBattleArmy(player, size);
        player.currentHealth = player.maxHealth;
        player.currentEssence = player.maxEssence;
        player.countCrew(true);
    }
    if (enemyCaptainObject) {
        raiseQuickBattleArmy(*enemyCaptainObject, size);
        enemyCaptainObject->countCrew(true);
    }
}
