// The automatic battle: a fight settled on the map by timed phases of dice.
#include "com/game/GlobalVars.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/PopupTypes.h"
#include "com/game/panels/OverlayPanel.h"
#include "com/game/seaItems/Island.h"
#include "com/game/seaItems/Ship.h"
#include "com/game/seaPhases/ArmyMuster.h"
#include "com/game/seaPhases/SailingWorld.h"
#include "com/game/tomes/CharacterTypes.h"
#include "com/game/world/AutoBattleDelays.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/RunningGame.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SaveGameObject.h"
#include "com/game/world/SeaObject.h"
#include "com/twsTools/utils/UNumber.h"
#include "com/twsTools/utils/snippets.h"
#include "platform/tween/Tween.h"

namespace {

constexpr int SIEGES_FOUGHT_AUTOMATICALLY = 3; // the policy that leaves no siege to the parley
constexpr double SWAY_UNITS = 40;
constexpr double SWAY_SECONDS = 0.3;
constexpr int SWAY_REPEATS = 2;
constexpr double SWAY_REACH = 250; // markers further apart than this do not sway together
constexpr std::uint32_t FLASH_WHITE = 0xFFFFFF;
constexpr std::uint32_t FLASH_GREY = 0xCCCCCC;
constexpr int BATTLE_SOUNDS = 5;

// A hit of one soldier: 0 up to his kind's rank plus the kind's weight.
constexpr int LIGHT_WEIGHT = 1;
constexpr int HEAVY_WEIGHT = 2;
constexpr int RANGED_WEIGHT = 1;
constexpr int CAVALRY_WEIGHT = 3;
constexpr int COLOSSUS_LEAST_BLOW = 8;
constexpr int COLOSSUS_MOST_BLOW = 16;
constexpr int LEADER_LEAST_BLOW = 5;
constexpr int LEADER_MOST_BLOW = 10;

constexpr int COLOSSUS_FALL_LEAST_ROLL = 20;
constexpr int COLOSSUS_FALL_ROLL = 100;
constexpr int COLOSSUS_FALL_DAMAGE = 50; // the blows the falling colossus takes with it
constexpr int CAVALRY_CHARGE_DAMAGE = 3;
constexpr double LOSSES_PER_DAMAGE = 0.18;
constexpr int FIRST_FALLING_PHASE = 3;
constexpr int FALL_ROLL = 40;
constexpr int FALL_PER_PHASE = 5;
constexpr int FALL_AT = 35;

AutoBattleDelays pace() {
    return AutoBattleDelays::forTurnSpeed(GlobalVars::turnSpeed);
}

// The damage of every soldier of one kind that hits on a roll within the side's chance.
int volley(int soldiers, int chance, int rank, int weight) {
    int damage = 0;
    for (int i = 0; i < soldiers; ++i)
        if (snippets::randomBetween(1, 100) <= chance) damage += snippets::randomBetween(0, rank + weight);
    return damage;
}

std::shared_ptr<Island> battlefieldToken(const std::shared_ptr<SeaObject>& province) {
    SailingWorld* map = RunningGame::map();
    return map && province ? map->island(province->idNum) : nullptr;
}

void flashBattlefield(const std::shared_ptr<SeaObject>& province, std::uint32_t colour) {
    if (auto token = battlefieldToken(province)) token->changeIslandColor(colour);
}

bool standsOn(const SailorObject& leader, const SeaObject& province) {
    return leader.ship && leader.ship->currentProvinceNum == province.idNum;
}

} // namespace

void GameDataObject::doAutoBattle() {
    if (!currentCaptainObject || !enemyCaptainObject) {
        endCurrentRound(); // nobody to fight: the move ends the turn
        return;
    }
    SailorObject& a = *currentCaptainObject;
    SailorObject& b = *enemyCaptainObject;

    // A siege of the player's is never left to the dice unless the policy says so.
    if (RunningGame::saved().autoBattleSetting < SIEGES_FOUGHT_AUTOMATICALLY && destProvinceObj &&
        destProvinceObj->isStronghold && (a.isPlayer || b.isPlayer)) {
        if (GlobalVars::worldMenu && GlobalVars::worldMenu->overlayPanel)
            GlobalVars::worldMenu->overlayPanel->showParleyPanel();
        return;
    }
    if (a.characterName == b.characterName) {
        exploreLand(true); // no fight against oneself: another target
        return;
    }

    setupBattleResultObject(a, b);

    SailingWorld* map = RunningGame::map();
    if (destProvinceObj) {
        if (standsOn(a, *destProvinceObj)) {
            a.ship->dobattleStancePlayer(true);
            circleFoe(a.ship, true);
        }
        if (a.ship && b.ship &&
            (b.lastProvinceIDNum == destProvinceObj->idNum || standsOn(b, *destProvinceObj))) {
            b.ship->dobattleStancePlayer(false);
            if (snippets::findDistance(a.ship->x(), a.ship->y(), b.ship->x(), b.ship->y()) <= SWAY_REACH)
                circleFoe(b.ship, false);
        }
    }

    battleInProgress = true;
    battleResultObj->battleInProgress = true;
    roundNewsText = a.characterTitle + " and " + b.characterTitle + " do battle at " +
                    (destProvinceObj ? destProvinceObj->itemName : std::string()) + ".";

    if (map) {
        map->hideMarchingLine();
        if (auto token = battlefieldToken(destProvinceObj)) {
            map->selectedProvince = token;
            token->changeIslandColor(FLASH_WHITE);
        }
    }

    totalEnemyDamage = 0;
    totalCurrentDamage = 0;
    autoBattleStep = handOffs.held(pace().toFirstPhase, [this] { doAutoBattlePhase(); });

    // The din of battle is for the ears only: it draws on the cosmetic stream.
    playRoundSound("autoBattle" +
                   std::to_string(snippets::randomBetween(1, BATTLE_SOUNDS, RandomStreams::cosmetic())));
    if (map && destProvinceObj) map->playIconAnim("war", destProvinceObj->xpos, destProvinceObj->ypos);
}

void GameDataObject::circleFoe(const std::shared_ptr<Ship>& ship, bool clockwise) {
    if (!ship) return;
    const double x = ship->x() + (clockwise ? -SWAY_UNITS : SWAY_UNITS);
    platform::Tween::to(*ship, SWAY_SECONDS, {{"x", x}}, "easeInBack")->yoyo(true).repeat(SWAY_REPEATS);
}

void GameDataObject::doAutoBattlePhase() {
    if (!currentCaptainObject || !enemyCaptainObject) return;
    SailorObject& a = *currentCaptainObject;
    SailorObject& b = *enemyCaptainObject;
    ++autoBattlePhase;

    const double powerA = a.getArmyPower();
    const double powerB = b.getArmyPower();
    const int chanceA = UNumber::ceilToInt(powerA / (powerA + powerB) * 100);
    const int chanceB = UNumber::ceilToInt(powerB / (powerA + powerB) * 100);

    totalEnemyDamage += volley(a.troopsLight, chanceA, a.lightTroopsLevel, LIGHT_WEIGHT);
    totalCurrentDamage += volley(b.troopsLight, chanceB, b.lightTroopsLevel, LIGHT_WEIGHT);
    totalEnemyDamage += volley(a.troopsHeavy, chanceA, a.heavyTroopsLevel, HEAVY_WEIGHT);
    totalCurrentDamage += volley(b.troopsHeavy, chanceB, b.heavyTroopsLevel, HEAVY_WEIGHT);
    totalEnemyDamage += volley(a.troopsRanged, chanceA, a.rangedTroopsLevel, RANGED_WEIGHT);
    totalCurrentDamage += volley(b.troopsRanged, chanceB, b.rangedTroopsLevel, RANGED_WEIGHT);
    totalEnemyDamage += volley(a.troopsCavalry, chanceA, a.cavalryTroopsLevel, CAVALRY_WEIGHT);
    totalCurrentDamage += volley(b.troopsCavalry, chanceB, b.cavalryTroopsLevel, CAVALRY_WEIGHT);

    if (a.troopsColossus > 0)
        totalEnemyDamage += snippets::randomBetween(COLOSSUS_LEAST_BLOW, COLOSSUS_MOST_BLOW);
    if (b.troopsColossus > 0)
        totalCurrentDamage += snippets::randomBetween(COLOSSUS_LEAST_BLOW, COLOSSUS_MOST_BLOW);
    if (!a.isGarrisonCommander())
        totalEnemyDamage += snippets::randomBetween(LEADER_LEAST_BLOW, LEADER_MOST_BLOW);
    if (!b.isGarrisonCommander())
        totalCurrentDamage += snippets::randomBetween(LEADER_LEAST_BLOW, LEADER_MOST_BLOW);

    // The totals run on from phase to phase, and each phase deals the whole of them again.
    if (totalEnemyDamage > 0) doAutoBattleDamage(b, totalEnemyDamage);
    if (totalCurrentDamage > 0) doAutoBattleDamage(a, totalCurrentDamage);

    flashBattlefield(destProvinceObj, autoBattlePhase % 2 == 0 ? FLASH_WHITE : FLASH_GREY);
    autoBattleStep = handOffs.held(pace().toPhaseEnd, [this] { doAutoBattlePhaseComplete(); });
}

void GameDataObject::doAutoBattleDamage(SailorObject& whichCaptainObject, int totalDamage) {
    SailorObject& side = whichCaptainObject;
    int d = totalDamage;

    if (snippets::randomBetween(COLOSSUS_FALL_LEAST_ROLL, COLOSSUS_FALL_ROLL) <= d &&
        side.troopsColossus > 0) {
        RunningGame::popup("The " + side.colossusName + " has fallen in battle!", PopupTypes::LAUREL);
        d -= COLOSSUS_FALL_DAMAGE;
        side.changeCrew(-1, CharacterTypes::COLOSSUS_TROOP);
    }

    // The horsemen meet the blows first, one rider for every three; the count
    // is read anew after each loss, so about half of them fall.
    if (side.troopsCavalry > 0) {
        for (int rider = 0; rider <= side.troopsCavalry; ++rider) {
            d -= CAVALRY_CHARGE_DAMAGE;
            side.changeCrew(-1, CharacterTypes::CAVALRY_TROOP);
        }
    }

    if (d > 0) side.changeCrew(-UNumber::ceilToInt(d * LOSSES_PER_DAMAGE), 0);

    if (autoBattlePhase >= FIRST_FALLING_PHASE &&
        snippets::randomBetween(1, FALL_ROLL) + FALL_PER_PHASE * (autoBattlePhase - 2) >= FALL_AT)
        side.isAlive = false;
}

void GameDataObject::doAutoBattlePhaseComplete() {
    if (!battleInProgress || !currentCaptainObject || !enemyCaptainObject) return;
    const std::shared_ptr<SailorObject> a = currentCaptainObject;
    const std::shared_ptr<SailorObject> b = enemyCaptainObject;
    if (!a->isAlive || !b->isAlive) {
        a->isAlive = true;
        b->isAlive = true;
        // Recounted at the cap as a fought battle musters its armies: what
        // the cap sends home is no battle dead, and a garrison keeps it.
        ArmyMuster::atTheCap(*a, battleResultObj.get());
        ArmyMuster::atTheCap(*b, battleResultObj.get());
        // The larger army carries the field; the attacker holds it on a tie.
        if (a->currentCrew >= b->currentCrew)
            doBattleOver(a, b);
        else
            doBattleOver(b, a);
        return;
    }
    flashBattlefield(destProvinceObj, FLASH_WHITE);
    autoBattleStep = handOffs.held(pace().toNextPhase, [this] { doAutoBattlePhase(); });
}
