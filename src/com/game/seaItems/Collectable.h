#pragma once

#include "platform/display/Sprite.h"

// The one collectable lying on the world map; its frame is its kind.
class Collectable : public platform::Sprite {
public:
    Collectable(int kind, int provinceNum) : cType(kind), currentProvinceNum(provinceNum) {
        setName("Collectable");
    }

    int cType = 0; // a CollectableTypes kind
    int currentProvinceNum = 0;
    int pulses = 0; // glows given so far

    // Its glow pulses once.
    virtual void doPulse() { ++pulses; }
    // Leaves the map; the running game forgets it.
    virtual void killMe();
};
