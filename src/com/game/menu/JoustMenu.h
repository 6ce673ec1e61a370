#pragma once
#include "com/game/menu/BaseMenu.h"

// The tournament's joust: a screen of its own that the world menu builds
// as a phase; it becomes the current menu when it is made. (The lists, the
// jousters and the result handed to the turn engine come with the joust.)
class JoustMenu : public BaseMenu {
public:
    JoustMenu() { setName("JoustMenu"); }
};
