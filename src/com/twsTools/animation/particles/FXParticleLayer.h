#pragma once
#include "com/twsTools/animation/particles/ParticleAtlas.h"
#include "platform/display/Sprite.h"
#include "platform/particles/ParticleDefinition.h"
#include "platform/particles/ParticleDisplay.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

// The stage-wide layer of particle systems, above every screen. Each system
// comes from a named emitter definition and one frame of the particle atlas,
// emits at a stage point for a while and removes itself once its last
// particle has died.
class FXParticleLayer : public platform::Sprite {
public:
    static constexpr std::size_t MAX_LIVE_PARTICLES = 100;
    static constexpr const char* NAME_PREFIX = "_particle";

    FXParticleLayer();

    // Starts a system of `particleType` with atlas frame `pFrame` (from 1) at
    // (x, y) for `duration` seconds: between 0 and 1 becomes 1, zero or less
    // is endless. Null, adding nothing, while particles are switched off.
    std::shared_ptr<platform::ParticleDisplay>
    addParticle(int pFrame, double x, double y, const std::string& particleType, double duration = 1);
    // Stops and removes every running system at once, finished or not.
    void killParticles();

    const ParticleAtlas& atlas() const { return atlas_; }

private:
    ParticleAtlas atlas_;
    std::map<std::string, std::optional<platform::ParticleDefinition>> definitions_;

    const platform::ParticleDefinition* definition(const std::string& name);
    void removeSystem(platform::ParticleDisplay& system);
};
