#include "com/game/misc/BloodSplat.h"

BloodSplat::BloodSplat(bool isMoving, bool isUndead) : isMoving(isMoving), isUndead(isUndead) {
    setName("bloodSplat");
    setTouchable(false);
}
