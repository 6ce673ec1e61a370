#pragma once
#include "platform/display/Sprite.h"

#include <string>

// The land-battle phase. This is what the menus read of a running battle;
// the battle itself grows from here.
class LandBattle : public platform::Sprite {
public:
    // The stage of the battle; "battleOver" once it has ended.
    std::string battlePhase;
    // Fought as a siege (and the siege not yet broken in survival mode).
    bool isSiegeBattle = false;
};
