// What a blow does to a soldier's body: a slide back across the ground, a
// small hop, or a throw through the air with bounces. A figure marked to
// die dies once it lies still. The slide and the flight run in the figure's
// own frame step.
#include <algorithm>
#include <numbers>

#include "com/game/tomes/CharacterTypes.h"
#include "com/game/world/Sailor.h"
#include "com/game/world/SailorField.h"
#include "com/game/world/SailorObject.h"
#include "com/twsTools/utils/snippets.h"
#include "platform/tween/Tween.h"

using namespace sailorfield;

namespace {
constexpr int MAX_STRENGTH = 5;
constexpr double LEADER_SLIDE = 2;
constexpr double THROW_CHANCE = 0.5, HOP_CHANCE = 0.4, HOP_ABOVE = 5, HOP_SECONDS_PER_UNIT = 0.25;
constexpr int DUEL_THROW = 10, MAX_X_SPEED = 20;
constexpr double MONSTER_SLIDE = 10;
constexpr double SLIDE_DECAY = 0.9, SLIDE_STOP = 0.3;
constexpr double GRAVITY = 0.8, LANDING_SLACK = 5, BOUNCE_LIFT = 7, BOUNCE_SPEED = 0.3, BOUNCE_DRAG = 0.76;
constexpr int MAX_SPIN_DEGREES = 30;
} // namespace

// The tests run from the special cases to the common one, and the first that fits returns: a
// duelling colossus dies, a living leader staggers, the coin or a duel throws the figure. What is
// left slides, perhaps with a hop. The slide is carried out later by slideStep, the throw by
// flightStep.
void Sailor::doPushed(int damageDone) {
    if (isFleeing) return;
    // Half the damage, cut to 5, so blows of 10 and more push alike. Damage 7 gives 3, and the
    // slide is then drawn between 1 and 9.
    const int p = std::min(int(damageDone * 0.5), MAX_STRENGTH);
    if (pushDistance > 0 || airBorne) return;
    platform::Tween::killTweensOf(this);
    animate(myCaptainObject->ANIMFRAME_FALLING);
    pushDistance = snippets::randomBetween(int(p * 0.5), p * 3, rules());
    const bool duel = colossusDuel();
    if (cType == CharacterTypes::COLOSSUS_TROOP && myTarget && duel) {
        doDeath();
        return;
    }
    // The return comes before the sign is turned below, so a leader slides to the right: from 2
    // down to the stop, 19 steps and about 17 units.
    if (cType == CharacterTypes::CAPTAIN && !isDead) {
        pushDistance = LEADER_SLIDE;
        return;
    }
    if (snippets::coinFlip(THROW_CHANCE, rules()) && !isDead && cType != CharacterTypes::COLOSSUS_TROOP) {
        throwCharacter(p * 3);
        return;
    }
    // In a duel a living figure the coin left on the ground is thrown all the same, with a fixed
    // strength in place of the damage.
    if (duel && !isDead) {
        throwCharacter(DUEL_THROW);
        return;
    }
    // A push of 8 lifts the figure by 6 to 14 units in 2 seconds and lowers it in the same time,
    // while the slide is halved to 4.
    if (pushDistance > HOP_ABOVE && snippets::coinFlip(HOP_CHANCE, rules())) {
        const double rise = snippets::randomBetween(pushDistance, pushDistance * 2, rules());
        platform::Tween::to(*this, pushDistance * HOP_SECONDS_PER_UNIT, {{"y", y() + 2 - rise}},
                            "easeOutExpo")
            ->yoyo(true)
            .repeat(1);
        pushDistance /= 2;
    }
    const GameDataObject* g = game();
    if (g && g->computerCaptainObject && g->computerCaptainObject->isMonster) pushDistance *= MONSTER_SLIDE;
    // Every troop slides toward the field's left edge, whichever side it is on.
    if (pushDistance > 0) pushDistance = -pushDistance;
}

// Marks the figure to die and leaves the death to sailorLanded. Strength 15 gives a sideways speed
// of 2 to 15, either way, and a climb of 5 to 32.
void Sailor::throwCharacter(int damageDone) {
    if (isFleeing) return;
    platform::Tween::killTweensOf(this);
    sailorMustDie = true;
    airBorne = true;
    bouncesMax = snippets::randomBetween(1, 4, rules());
    animate(myCaptainObject->ANIMFRAME_FALLING);
    xVel = std::min(snippets::randomBetween(2, damageDone, rules()), MAX_X_SPEED);
    if (snippets::coinFlip(0.5, rules())) xVel = -xVel;
    yLandingPos = y() + 2;
    yVel = 2 + snippets::randomBetween(int(damageDone * 0.2), int(damageDone * 2), rules());
    yVelMax = yVel;
    airRotation =
        snippets::randomBetween(-MAX_SPIN_DEGREES, MAX_SPIN_DEGREES, rules()) * std::numbers::pi / 180;
}

bool Sailor::slideStep() {
    if (pushDistance == 0) return false;
    // The castle's leader staggers where he stands: a slide along the
    // rampart's top would carry him off its end into the air.
    const LandBattle* b = battle();
    const bool onTheWalls = cType == CharacterTypes::CAPTAIN && b && b->isSiegeBattle && !b->siegeBroken &&
                            myCaptainObject && b->fortWalls == myCaptainObject->characterNum;
    // Only the move is left out. The distance still decays, so he gets up after as many steps as
    // on the ground.
    if (!onTheWalls) setX(x() + pushDistance);
    pushDistance *= SLIDE_DECAY;
    if (std::abs(pushDistance) > SLIDE_STOP) return false;
    pushDistance = 0;
    if (sailorMustDie) {
        doDeath();
        return true;
    }
    doStanding();
    return false;
}

// Positive yVel climbs, as y grows downward; gravity takes 0.8 off at each call until the figure
// falls past its landing line.
void Sailor::flightStep() {
    if (!airBorne) return;
    setRotation(rotation() + airRotation);
    setY(y() - yVel);
    yVel -= GRAVITY;
    setX(x() + xVel);
    if (y() <= yLandingPos + LANDING_SLACK) return;
    setRotation(0);
    airRotation = 0;
    if (LandBattle* b = battle(); b && GlobalVars::fancyEffectsOn)
        b->addBigBloodStain(int(x()), int(y()), cType);
    // Each rebound starts from 0.3 of the last launch: 20, then 6, then 1.8. The figure is also
    // put back above the line, clear of the landing test.
    yVelMax *= BOUNCE_SPEED;
    yVel = yVelMax;
    setY(yLandingPos - BOUNCE_LIFT);
    xVel *= BOUNCE_DRAG;
    ++bounces;
    // With bouncesMax at 2 and the count starting from 0, the third touch ends the flight.
    if (bounces > bouncesMax) {
        airBorne = false;
        sailorLanded();
    }
}

void Sailor::sailorLanded() {
    airBorne = false;
    // airBorne has to be off by now, because doDeath puts off the death of a figure still in the
    // air.
    if (sailorMustDie) doDeath();
    const SailorObject& me = *myCaptainObject;
    animate(snippets::coinFlip(0.5, rules()) ? me.ANIMFRAME_DEAD : me.ANIMFRAME_DEAD2);
    if (colossusDuel()) shakeBattle(500, 30, 10);
}
