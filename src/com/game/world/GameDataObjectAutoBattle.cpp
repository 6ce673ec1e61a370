// The automatic battle: a fight settled on the map by timed phases of dice.
#include "com/game/misc/PopupTypes.h"
#include "com/game/tomes/CharacterTypes.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/RunningGame.h"
#include "com/game/world/SailorObject.h"
#include "com/twsTools/utils/UNumber.h"
#include "com/twsTools/utils/snippets.h"

namespace {

constexpr int COLOSSUS_FALL_LEAST_ROLL = 20;
constexpr int COLOSSUS_FALL_ROLL = 100;
constexpr int COLOSSUS_FALL_DAMAGE = 50; // the blows the falling colossus takes with it
constexpr int CAVALRY_CHARGE_DAMAGE = 3;
constexpr double LOSSES_PER_DAMAGE = 0.18;
constexpr int FIRST_FALLING_PHASE = 3;
constexpr int FALL_ROLL = 40;
constexpr int FALL_PER_PHASE = 5;
constexpr int FALL_AT = 35;

} // namespace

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
