#pragma once
#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/tween/Animatable.h"

namespace platform {

// A particle system on the display tree: each live particle is drawn as the
// one texture (region), centred on the particle, scaled to its size, turned
// and tinted by its colour, with the definition's blend mode. Put it on a
// juggler to advance it each frame; it ignores touches.
class ParticleDisplay : public DisplayObject, public Animatable {
public:
    ParticleDisplay(ParticleDefinition definition, TexturePtr texture, ParticleSystem::RandomSource random);

    ParticleSystem& system() { return system_; }
    const ParticleSystem& system() const { return system_; }
    const TexturePtr& texture() const { return texture_; }

    // The system's controls, here for the callers that only hold the display.
    void start(double duration) { system_.start(duration); }
    void stop(bool clearParticles = false) { system_.stop(clearParticles); }
    void setCapacity(std::size_t capacity) { system_.setCapacity(capacity); }
    void setEmitterPosition(double x, double y) { system_.setEmitterPosition(x, y); }
    // See ParticleSystem::onComplete.
    void setOnComplete(std::function<void()> fn) { system_.onComplete = std::move(fn); }

    void advanceTime(double seconds) override;

    Rect localBounds() const override;
    DisplayObject* hitTest(Point) override { return nullptr; }
    void render(Painter& painter, const RenderState& state) override;
    void dispose() override;

private:
    ParticleSystem system_;
    TexturePtr texture_;
};

} // namespace platform
