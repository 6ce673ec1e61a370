#pragma once

#include "platform/display/Sprite.h"

// The parley between the acting leader and the one he meets.
class ParleyPanel : public platform::Sprite {
public:
    // Takes the parley away: the map's panels come back and the game goes on.
    virtual void killMe();
};
