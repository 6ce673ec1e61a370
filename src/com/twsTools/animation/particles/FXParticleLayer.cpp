/*
 * Starts particle systems on a layer that moves itself to the top of its parent, and takes them
 * down again. A request looks up the emitter definition and atlas picture, then puts a new system
 * both on the juggler, which advances it, and among the layer's children. A system that completes
 * and a call that clears the layer end in the same removal, which undoes both.
 */
#include "com/twsTools/animation/particles/FXParticleLayer.h"

#include "com/game/GlobalVars.h"
#include "com/twsTools/utils/RandomStreams.h"
#include "platform/assets/AssetPaths.h"
#include "platform/runtime/App.h"
#include "platform/runtime/Log.h"

#include <exception>

using platform::ParticleDisplay;

FXParticleLayer::FXParticleLayer() {
    setName("fxParticleLayer");
    setTouchable(false);
}

// Reads a name's file on first use and remembers the result even when it holds no definition, so a
// name that failed is not read again. Map entries stay put as others are added, so the returned
// pointer stays valid.
const platform::ParticleDefinition* FXParticleLayer::definition(const std::string& name) {
    auto found = definitions_.find(name);
    if (found == definitions_.end()) {
        auto file = platform::assetRoot() / "particles" / (name + ".pex");
        found = definitions_.emplace(name, platform::ParticleDefinition::fromFile(file)).first;
    }
    return found->second ? &*found->second : nullptr;
}

std::shared_ptr<ParticleDisplay> FXParticleLayer::addParticle(int pFrame, double x, double y,
                                                              const std::string& particleType,
                                                              double duration) {
    if (!GlobalVars::particlesOn) return nullptr;
    if (parent()) parent()->addChild(shared_from_this()); // effects start above everything

    platform::TexturePtr picture = atlas_.frame(pFrame);
    const platform::ParticleDefinition* def = definition(particleType);
    if (!picture || !def) {
        platform::logError("particles: no effect \"" + particleType + "\" with atlas frame " +
                           std::to_string(pFrame));
        return nullptr;
    }

    // Particle looks never touch the game's own random stream.
    auto system =
        std::make_shared<ParticleDisplay>(*def, picture, [] { return RandomStreams::cosmetic().next(); });
    system->setName(NAME_PREFIX + particleType);
    ParticleDisplay* raw = system.get();
    // The callback holds a raw pointer, since a shared one stored in the system itself would keep
    // it alive for good. The two tokens are checked before either object is touched.
    system->setOnComplete([this, raw, alive = system->lifeToken(), layerAlive = lifeToken()] {
        if (!alive.expired() && !layerAlive.expired()) removeSystem(*raw);
    });
    if (auto* app = platform::App::current()) app->juggler().add(system);

    system->setCapacity(MAX_LIVE_PARTICLES);
    system->setEmitterPosition(x, y);
    addChild(system);

    if (duration > 0 && duration < 1) duration = 1;
    system->start(duration);
    return system;
}

void FXParticleLayer::removeSystem(ParticleDisplay& system) {
    system.stop(true);
    if (auto* app = platform::App::current()) app->juggler().remove(&system);
    removeChild(&system, true);
}

void FXParticleLayer::killParticles() {
    // Removal changes the child list, so the loop walks a copy. Catching inside the loop lets the
    // remaining systems go when one throws.
    for (const auto& child : childrenSnapshot()) {
        try {
            if (auto* system = dynamic_cast<ParticleDisplay*>(child.get())) removeSystem(*system);
        } catch (const std::exception& e) {
            platform::logWarn(std::string("particles: clearing the layer: ") + e.what());
        }
    }
}
