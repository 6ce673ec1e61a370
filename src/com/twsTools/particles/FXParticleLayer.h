#pragma once
#include "platform/display/Sprite.h"

// The stage-wide layer of particle systems. This is the part the display
// root relies on (the layer itself, above every menu); the particle
// systems grow from here.
class FXParticleLayer : public platform::Sprite {
public:
    FXParticleLayer() {
        setName("fxParticleLayer");
        setTouchable(false);
    }
    // Stops and removes every running particle system at once.
    void killParticles() { removeChildren(0, -1, true); }
};
