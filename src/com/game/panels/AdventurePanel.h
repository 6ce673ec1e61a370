#pragma once

#include "platform/display/Sprite.h"

// The adventure screen: one adventure by number (100 to 205; 99 is the
// tournament invitation) until the player answers it.
class AdventurePanel : public platform::Sprite {
public:
    explicit AdventurePanel(int number) : adventureNumber(number) { setName("AdventurePanel"); }

    int adventureNumber = 0;
};
