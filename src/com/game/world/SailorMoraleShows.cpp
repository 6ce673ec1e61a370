// The morale shows. War drums and a wrecked enemy catapult set the troops
// taunting: hops on the spot, the light and ranged men waving their arms.
// A leader's rallying call makes them sway, then sparkle, then shuffle
// aside to make room. The draws are looks only; a push cuts a show off.
#include "com/game/tomes/CharacterTypes.h"
#include "com/game/world/Sailor.h"
#include "com/game/world/SailorField.h"
#include "com/game/world/SailorObject.h"
#include "com/twsTools/animation/particles/GameParticleLayer.h"
#include "com/twsTools/animation/particles/SpecialFX.h"
#include "com/twsTools/utils/snippets.h"
#include "platform/tween/Tween.h"

using namespace sailorfield;

namespace {
constexpr int HOP_MIN = 5, HOP_MAX = 15, SWAY_SPAN = 10;
constexpr int TAUNT_ODDS = 3, TAUNT_ABOVE = 20, SHOW_FX_FPS = 10;
constexpr double SHOW_FX_SCALE = 1;
} // namespace

void Sailor::boostMorale(bool doTaunt, int boostTime) {
    if (!myCaptainObject) return;
    const int repeats = boostTime * BOOST_REPEATS_PER_UNIT;
    const char* ease = "easeOutSine";
    if (doTaunt) {
        if (cType == CharacterTypes::LIGHT_TROOP || cType == CharacterTypes::RANGED_TROOP)
            animate(myCaptainObject->ANIMFRAME_SPECIAL);
        const double hop = snippets::randomBetween(HOP_MIN, HOP_MAX, looks());
        platform::Tween::to(*this, BOOST_HALF_SECONDS, {{"y", y() - hop}}, ease)
            ->yoyo()
            .repeat(repeats)
            .owner(life.token())
            .onComplete([this] { boostMoraleComplete(); });
        if (snippets::randomBetween(1, TAUNT_ODDS, looks()) == TAUNT_ODDS && GlobalVars::gameParticleLayer)
            GlobalVars::gameParticleLayer->addSpecialFX(
                SpecialFX::TAUNT_CIRCLE, int(x()), int(y()) - TAUNT_ABOVE, 0, SHOW_FX_SCALE, SHOW_FX_FPS);
        return;
    }
    const double sway = snippets::randomBetween(-SWAY_SPAN, SWAY_SPAN, looks());
    platform::Tween::to(*this, BOOST_HALF_SECONDS, {{"x", x() - sway}}, ease)
        ->yoyo()
        .repeat(repeats)
        .owner(life.token())
        .onComplete([this] { boostMoraleComplete(); });
    after(INSPIRED_MS, [this] { beInspired(); });
    after(INSPIRED_STEP_ASIDE_MS, [this] { getOutOfTheWay(false); });
}

void Sailor::beInspired() {
    if (GlobalVars::gameParticleLayer)
        GlobalVars::gameParticleLayer->addSpecialFX(SpecialFX::ICE_SPARKLE, int(x()), int(y()), 0,
                                                    SHOW_FX_SCALE, SHOW_FX_FPS);
}

void Sailor::boostMoraleComplete() {
    doStanding();
}
