#pragma once
#include "platform/display/Sprite.h"

// The stage-wide layer of numbered special-effect clips. This is the part
// the display root relies on (the layer itself, above every menu); the
// effects grow from here.
class GameParticleLayer : public platform::Sprite {
public:
    GameParticleLayer() {
        setName("gameParticleLayer");
        setTouchable(false);
    }
    // Effects end on their own; there is nothing to stop.
    void killParticles() {}
};
