#pragma once

#include "platform/display/Sprite.h"

// One splash of blood on the battlefield, placed by the battle in its debris
// layer. This is what the battle's blood requests rely on: the splash knows
// whether it may fly and whether it wears the undead colour. Its picture,
// its flight and its stamp into the ground grow from here.
class BloodSplat : public platform::Sprite {
public:
    explicit BloodSplat(bool isMoving = true, bool isUndead = false);

    bool isMoving;
    bool isUndead;
};
