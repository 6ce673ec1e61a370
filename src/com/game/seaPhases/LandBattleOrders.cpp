// The battle's order intake: the player's orders from the command bar and
// the computer's decisions arrive here, are stored for the stages of the
// turn, and the player's moves the turn on.
#include "com/game/GlobalVars.h"
#include "com/game/misc/BattlePhases.h"
#include "com/game/misc/CatapultArcs.h"
#include "com/game/misc/CatapultTargets.h"
#include "com/game/seaPhases/LandBattle.h"
#include "com/game/tomes/CharacterTypes.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/SailorObject.h"
#include "com/twsTools/animation/particles/FXParticleLayer.h"
#include "com/twsTools/animation/particles/PEXParticles.h"
#include "com/twsTools/utils/SoundManager.h"
#include "platform/display/MovieClip.h"

namespace {
// An order without troops (a stance, a power) lets the bar settle first.
constexpr double NO_TROOPS_ORDER_MS = 500;

// Takes in orders and keeps them in the battle's fields until the stages read them. The two sides
// differ in control: the player's orders advance the turn, at once or after a short pause, while
// the computer's are only stored and wait for a stage to use them. The checks at the end answer
// from the captains' records whether a troop kind is used up and whether a side is beaten, and
// areAnyTroopsAreAlive recounts both crews before it judges.
GameDataObject* game() {
    return GlobalVars::gameDataObject.get();
}
void recountBoth(GameDataObject& g) {
    if (g.playerCaptainObject) g.playerCaptainObject->countCrew(false);
    if (g.computerCaptainObject) g.computerCaptainObject->countCrew(false);
}
} // namespace

void LandBattle::updateHeroOrders(const std::string& orders, int troopsSelected, int troopsTargeted) {
    GameDataObject* g = game();
    // A land monster is one target: no kind to aim at.
    if (g && g->landMonsterBattle > 0) troopsTargeted = 0;
    heroOrders = orders;
    heroTroopsSelected = troopsSelected;
    heroTroopsTargeted = troopsTargeted;
    if (g) recountBoth(*g);
    // An order of kind 0 normally takes the pause, but not when the archers aim at the enemy
    // captain: that one goes on at once like an order with troops.
    if (troopsSelected == 0 && !archersTargetingEnemyCaptain) {
        leaderOrRangedDecisionMade = false;
        peasantSelected = true;
        continueAfter(NO_TROOPS_ORDER_MS);
        return;
    }
    // The aim holds for one order only. It is cleared before the stage runs, so a following order
    // of kind 0 takes the pause again.
    archersTargetingEnemyCaptain = false;
    doNextBattleStage();
}

// In a siege the troop kinds are not stored; the order is passed on with the neutral target and
// arc instead.
void LandBattle::updateEnemyOrders(const std::string& orders, int troopsSelected, int troopsTargeted) {
    enemyOrders = orders;
    if (isSiegeBattle) {
        updateSiegeOrders(CatapultTargets::MISC, CatapultArcs::MISC, false, orders);
        return;
    }
    enemyTroopsSelected = troopsSelected;
    enemyTroopsTargeted = troopsTargeted;
    // In the melee the player's soldiers meet the kind the computer sends.
    if (battlePhase == BattlePhases::MELEE_PHASE) heroTroopsTargeted = troopsSelected;
}

void LandBattle::updateSiegeOrders(const std::string& cTarget, const std::string& cPower, bool heroTurn,
                                   const std::string& orders) {
    if (!heroTurn) {
        enemySiegeOrders = orders;
        enemyCatapultTarget = cTarget;
        enemyCatapultPower = cPower;
        return;
    }
    heroSiegeOrders = orders;
    heroCatapultTarget = cTarget;
    heroCatapultPower = cPower;
    doNextBattleStage();
}

// Kinds without a counter here, such as 0 or the captain, give false, and so does a side without a
// record. False therefore does not promise that anyone can fight, and the melee still has to test
// its lists.
bool LandBattle::checkTroopsAreDead(int ts, bool isHero) const {
    const GameDataObject* g = game();
    const SailorObject* side =
        g ? (isHero ? g->playerCaptainObject : g->computerCaptainObject).get() : nullptr;
    if (!side) return false;
    switch (ts) {
    case CharacterTypes::RANGED_TROOP:
        return side->troopsRanged <= 0;
    case CharacterTypes::LIGHT_TROOP:
        return side->troopsLight <= 0;
    case CharacterTypes::HEAVY_TROOP:
        return side->troopsHeavy <= 0;
    case CharacterTypes::CAVALRY_TROOP:
        return side->troopsCavalry <= 0;
    case CharacterTypes::COLOSSUS_TROOP:
        return side->troopsColossus <= 0;
    default:
        return false;
    }
}

// Returns the enemy's state only; the player's is left in mySquadAlive. Both flags can be lowered
// here but are never raised, so a beaten side stays beaten.
bool LandBattle::areAnyTroopsAreAlive() {
    GameDataObject* g = game();
    if (!g) return enemySquadAlive;
    recountBoth(*g);
    if (const SailorObject* hero = g->playerCaptainObject.get())
        if (hero->currentCrew <= 0 || (hero->currentCrew <= 1 && (!playerLeaderInBattle || leaderFled(true))))
            mySquadAlive = false;
    if (const SailorObject* enemy = g->computerCaptainObject.get()) {
        if (!enemy->isMonster && enemy->currentCrew <= 0) enemySquadAlive = false;
        if (!enemy->isAlive) enemySquadAlive = false;
        if (enemy->currentCrew <= 1 && (!computerLeaderInBattle || leaderFled(false)))
            enemySquadAlive = false;
    }
    return enemySquadAlive;
}

