#pragma once
#include "com/game/menu/BaseMenu.h"

// The tournament's cliff dive: a screen of its own that the world menu
// builds as a phase, like the joust. (The cliff, the divers and the result
// handed to the turn engine come with the dive.)
class CliffDivingMenu : public BaseMenu {
public:
    CliffDivingMenu() { setName("CliffDivingMenu"); }
};
