#include "com/game/world/Sailor.h"
#include "com/game/world/SailorObject.h"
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
