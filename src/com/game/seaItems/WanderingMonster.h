#pragma once

#include <string>

#include "platform/display/Sprite.h"

// The wandering monster's token on the world map; every rule about it is the turn engine's.
class WanderingMonster : public platform::Sprite {
public:
    WanderingMonster(int kind, int provinceNum);

    int mNum = 0; // the monster kind; it fights as leader number mNum + 11
    std::string monsterName;
    int currentProvinceNum = 0;
    int lastProvinceNum = 0;

    // Walks to the province's token in 0.2 to 0.5 s by distance, at once when instant.
    virtual void moveToProvince(int provinceId, bool instant = false);
    // Leaves the map.
    virtual void killMe();
};
