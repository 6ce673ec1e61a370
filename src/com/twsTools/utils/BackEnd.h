#pragma once
#include "platform/display/Sprite.h"

// The game's persistence service. This is the part the saved progress relies
// on: writing the player's settings to the settings store. The save file and
// the rest of the service grow from here.
class BackEnd : public platform::Sprite {
public:
    BackEnd() { setName("BackEnd"); }

    // Writes every stored setting of GlobalVars to the settings store at once.
    virtual void saveSettings();
};
