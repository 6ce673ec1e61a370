// How a soldier takes a power: the wound, the healing, the return from the
// grave. Hard figures (leaders, colossi, monsters) lose a share of their
// own health instead of the power's damage.
#include "com/game/GlobalVars.h"
#include "com/game/tomes/CharacterTypes.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/Sailor.h"
#include "com/game/world/SailorObject.h"

namespace {
// Applies a battle power to one figure by changing its health record and then its state on the
// field. The strikes share one wound rule that treats hard figures apart, while raising and
// healing work through the record's own healing methods.
bool hard(const Sailor& s) {
    return s.cType == CharacterTypes::CAPTAIN || s.cType == CharacterTypes::COLOSSUS_TROOP ||
           (s.myCaptainObject && s.myCaptainObject->isMonster);
}
// A captain or colossus must have its record set here, which the callers check first. Fractions
// are dropped: a share of 0.25 of 90 health is 22.
int woundFor(const Sailor& s, int damage, double share) {
    return hard(s) ? int(s.myCaptainObject->maxHealth * share) : damage;
}
constexpr double LIGHTNING_SHARE = 0.2, CRITTER_SHARE = 0.2, AIRSTRIKE_SHARE = 0.3, GAUNTLET_SHARE = 0.25;
constexpr int LIGHTNING_PUSH = 10;
} // namespace

void Sailor::doLightningBolted(int damage) {
    if (!myCaptainObject) return;
    takeDamage(woundFor(*this, damage, LIGHTNING_SHARE));
    // The push comes after the wound, and colossi and monsters keep their footing.
    if (!myCaptainObject->isMonster && cType != CharacterTypes::COLOSSUS_TROOP) doPushed(LIGHTNING_PUSH);
}

void Sailor::doCritter(int damage) {
    if (myCaptainObject) takeDamage(woundFor(*this, damage, CRITTER_SHARE));
}

void Sailor::doAirstrike(int damage) {
    if (myCaptainObject) takeDamage(woundFor(*this, damage, AIRSTRIKE_SHARE));
}

void Sailor::doIronGauntlet(int damage) {
    if (myCaptainObject) takeDamage(woundFor(*this, damage, GAUNTLET_SHARE));
}

void Sailor::doRaiseDead() {
    if (!myCaptainObject) return;
    t1.cancel();
    // The death flags are cleared before the figure is shown and sent to arrive again; the soldier
    // then goes back into its own side's count.
    isDead = sailorMustDie = false;
    isAlive = true;
    undead = returnFromGrave = true;
    myCaptainObject->doFullHeal();
    setVisible(true);
    setAlpha(1);
    beginArriving();
    if (GameDataObject* g = GlobalVars::gameDataObject.get())
        if (SailorObject* side =
                (myCaptainObject->isPlayer ? g->playerCaptainObject : g->computerCaptainObject).get())
            side->addCrew(cType);
    updateCrewBar();
}

void Sailor::doHeal(int damage) {
    (void)damage;
    if (!myCaptainObject) return;
    const int t = myCaptainObject->characterType;
    // Captains and colossi regain half their maximum, so 75 gives 37. For others 10000 is cut to
    // the maximum by changeHealth.
    if (t == CharacterTypes::CAPTAIN || t == CharacterTypes::COLOSSUS_TROOP)
        myCaptainObject->changeHealth(myCaptainObject->maxHealth / 2);
    else
        myCaptainObject->changeHealth(10000);
    isBleeding = false;
}

void Sailor::boostMorale(bool doTaunt, int boostTime) {
    (void)doTaunt;
    (void)boostTime;
    // Both arguments are ignored; the figure just returns to its standing pose.
    doStanding();
}
