/*
 * Plays small shows of posture by tweening a soldier's x or y around the spot where he stands.
 * Each starter returns at once without myCaptainObject, whose frame numbers it reads, then hands
 * the figure to a yoyo tween owned by life.token(); when that ends, a small completion method
 * calls doStanding. Sizes and effects are drawn from the cosmetic stream, so that a show does not
 * shift the draws that decide the battle.
 */
#include "com/game/GlobalVars.h"
#include "com/game/tomes/CharacterTypes.h"
#include "com/game/world/Sailor.h"
#include "com/game/world/SailorObject.h"
#include "com/twsTools/animation/particles/GameParticleLayer.h"
#include "com/twsTools/animation/particles/SpecialFX.h"
#include "com/twsTools/utils/RandomStreams.h"
#include "com/twsTools/utils/snippets.h"
#include "platform/tween/Tween.h"

// The two stance shows: a soldier psyched up rises on his toes with his
// weapon raised; one holding fast steps back toward his own side. Each is
// one step there and back, then he stands; a push meanwhile cuts it off.

void Sailor::doPsycheUp() {
    if (!myCaptainObject) return;
    animate(myCaptainObject->ANIMFRAME_ATTACK_1);
    const double rise = snippets::randomBetween(STANCE_STEP_MIN, STANCE_STEP_MAX, RandomStreams::cosmetic());
    // Screen y grows downward, so subtracting the rise lifts him.
    platform::Tween::to(*this, STANCE_STEP_SECONDS, {{"y", y() - rise}}, "easeOutSine")
        ->repeat(1)
        .yoyo()
        .owner(life.token())
        .onComplete([this] { doPsycheUpComplete(); });
}

void Sailor::doPsycheUpComplete() {
    doStanding();
}

void Sailor::doHoldFast() {
    if (!myCaptainObject) return;
    animate(myCaptainObject->ANIMFRAME_WALK_2);
    const double step = snippets::randomBetween(STANCE_STEP_MIN, STANCE_STEP_MAX, RandomStreams::cosmetic());
    // Back toward his own side: the player's stand on the left.
    platform::Tween::to(*this, STANCE_STEP_SECONDS, {{"x", isPlayer ? x() - step : x() + step}},
                        "easeOutSine")
        ->repeat(1)
        .yoyo()
        .owner(life.token())
        .onComplete([this] { doHoldFastComplete(); });
}

void Sailor::doHoldFastComplete() {
    doStanding();
}

void Sailor::boostMorale(bool doTaunt, int boostTime) {
    if (!myCaptainObject) return;
    RandomSource& looks = RandomStreams::cosmetic();
    // The tween plays one leg more than its repeat count: a boostTime of 3 gives 15 repeats, so 16
    // legs, and the last one brings him back to his spot.
    const int halfSteps = boostTime * 5;
    if (doTaunt) {
        if (cType == CharacterTypes::LIGHT_TROOP || cType == CharacterTypes::RANGED_TROOP)
            animate(myCaptainObject->ANIMFRAME_SPECIAL);
        const double hop = snippets::randomBetween(5, 15, looks);
        platform::Tween::to(*this, BOOST_STEP_SECONDS, {{"y", y() - hop}}, "easeOutSine")
            ->repeat(halfSteps)
            .yoyo()
            .owner(life.token())
            .onComplete([this] { boostMoraleComplete(); });
        // The draw stands before the layer test, so the cosmetic stream moves on alike with or
        // without a particle layer.
        if (snippets::randomBetween(1, 3, looks) == 3 && GlobalVars::gameParticleLayer)
            GlobalVars::gameParticleLayer->addSpecialFX(SpecialFX::TAUNT_CIRCLE, int(x()), int(y() - 20), 0,
                                                        1, 10);
        return;
    }
    // The sign picks the side: a sway of -10 carries him 10 to the right, 10 carries him 10 to the
    // left, and 0 leaves him in place.
    const double sway = snippets::randomBetween(-10, 10, looks);
    platform::Tween::to(*this, BOOST_STEP_SECONDS, {{"x", x() - sway}}, "easeOutSine")
        ->repeat(halfSteps)
        .yoyo()
        .owner(life.token())
        .onComplete([this] { boostMoraleComplete(); });
}

void Sailor::boostMoraleComplete() {
    doStanding();
}
