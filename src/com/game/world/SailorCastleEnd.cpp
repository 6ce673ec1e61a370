// A soldier at the battle's end: the winner's pose, and the run past or
// away from a castle whose walls have fallen.
#include "com/game/misc/BattleOrders.h"
#include "com/game/world/Sailor.h"
#include "com/game/world/SailorField.h"
#include "com/game/world/SailorObject.h"
#include "com/twsTools/utils/snippets.h"
#include "platform/tween/Tween.h"

using namespace sailorfield;

namespace {
constexpr double RUN_S = 2.5, RUN_SPREAD_S = 0.5, PAST_EDGE = 300;
constexpr double HOP = 12, HOP_S = 0.18;
} // namespace

void Sailor::doVictory() {
    if (!myCaptainObject || isDead) return;
    platform::Tween::killTweensOf(this);
    isMoving = false;
    myOrders = "waiting";
    animate(myCaptainObject->ANIMFRAME_SPECIAL);
}

bool Sailor::checkInjured() const {
    return myCaptainObject && myCaptainObject->currentHealth < myCaptainObject->maxHealth;
}

void Sailor::stormTheCastle(bool onRight) {
    if (!myCaptainObject || isDead) return;
    platform::Tween::killTweensOf(this);
    myOrders = BattleOrders::FLEE;
    isMoving = true;
    flipAnim(onRight ? "right" : "left");
    const auto v = view();
    const double edge = onRight ? v.screenRight() + PAST_EDGE : v.screenLeft() - PAST_EDGE;
    // Timing only: the run changes nothing of the record.
    const double s = RUN_S + RUN_SPREAD_S * looks().next();
    platform::Tween::to(*this, s, {{"x", edge}}, "easeInQuad")->owner(life.token());
    // A bounce on the way, as the winners cheer.
    platform::Tween::to(*this, HOP_S, {{"y", y() - HOP}}, "easeOutQuad")
        ->repeat(-1)
        .yoyo()
        .owner(life.token());
}

void Sailor::fleeTheCastle(bool onRight) {
    if (!myCaptainObject || isDead) return;
    platform::Tween::killTweensOf(this);
    myOrders = BattleOrders::FLEE;
    isMoving = true;
    flipAnim(onRight ? "right" : "left");
    const auto v = view();
    const double edge = onRight ? v.screenRight() + PAST_EDGE : v.screenLeft() - PAST_EDGE;
    const double s = RUN_S + RUN_SPREAD_S * looks().next();
    platform::Tween::to(*this, s, {{"x", edge}}, "easeInQuart")->owner(life.token());
}
