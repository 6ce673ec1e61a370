// A soldier at the battle's end: the winner's pose and the count of the hurt.
#include "com/game/world/Sailor.h"
#include "com/game/world/SailorObject.h"
#include "platform/tween/Tween.h"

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
