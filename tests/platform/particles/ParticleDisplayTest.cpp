/*
 * Runs a ParticleDisplay on a juggler and draws it into a texture, to check what it adds around
 * its particle system. The first test follows one timed emission to its completion, where the
 * handler takes the display away from both of its owners. The second checks blend mode, bounds and
 * pixels of a single particle.
 */
#include "platform/particles/ParticleDisplay.h"

#include "platform/display/RenderTexture.h"
#include "platform/display/Sprite.h"
#include "platform/tween/Juggler.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Four particles over a life of one second make four a second. Size and colour are the same at
// birth and death, so the expected pixels do not depend on the particle's age.
ParticleDefinition still() {
    ParticleDefinition d;
    d.maxParticles = 4;
    d.lifespan = 1;
    d.startSize = 8;
    d.finishSize = 8;
    d.startColor = {1, 0, 0, 1};
    d.finishColor = {1, 0, 0, 1};
    return d;
}

} // namespace

TEST(ParticleDisplay, RunsOnTheJugglerAndCanLeaveFromItsCompletion) {
    auto layer = std::make_shared<Sprite>();
    Juggler juggler;
    auto display = std::make_shared<ParticleDisplay>(still(), Texture::solid(4, 4, 0xFFFFFFFF), nullptr);
    layer->addChild(display);
    juggler.add(display);
    int completions = 0;
    // The handler is stored in the display, so capturing the shared pointer there would make the
    // display keep itself alive.
    ParticleDisplay* raw = display.get();
    display->setOnComplete([&] {
        ++completions;
        raw->stop(true);
        // This runs inside the juggler's own advanceTime. The layer still holds the display after
        // this call, which keeps `raw` valid for the next one.
        juggler.remove(raw);
        raw->removeFromParent(true);
    });
    display->setCapacity(2);
    display->setEmitterPosition(10, 10);
    display->start(0.5);
    display.reset(); // the layer and the juggler hold it now

    juggler.advanceTime(0.1);
    EXPECT_EQ(raw->system().numParticles(), 1u);
    juggler.advanceTime(0.2);
    EXPECT_EQ(raw->system().numParticles(), 2u); // capped
    // Emission ends at 0.5 s and a particle lives one second, so two seconds of steps are enough;
    // the limit ends the loop if completion never comes.
    for (int i = 0; i < 120 && completions == 0; ++i)
        juggler.advanceTime(1.0 / 60);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(layer->numChildren(), 0);
    EXPECT_EQ(juggler.size(), 0u);
}

TEST(ParticleDisplay, DrawsEachParticleAsItsTintedTextureWithTheDefinitionsBlend) {
    ParticleDefinition additive = still();
    additive.blendFuncDestination = 1;
    EXPECT_EQ(ParticleDisplay(additive, nullptr, nullptr).blendMode(), BlendMode::Add);

    auto display = std::make_shared<ParticleDisplay>(still(), Texture::solid(4, 4, 0xFFFFFFFF), nullptr);
    EXPECT_EQ(display->blendMode(), BlendMode::Normal);
    EXPECT_FALSE(display->touchable());
    EXPECT_EQ(display->hitTest({10, 10}), nullptr);

    display->setEmitterPosition(16, 16);
    display->start(0);
    display->advanceTime(0.01);
    ASSERT_EQ(display->system().numParticles(), 1u);
    Rect bounds = display->localBounds();
    // The particle is 8 wide around 16, so it covers 12 to 20. The bounds may be larger than that
    // but not smaller.
    EXPECT_LT(bounds.x, 16 - 4 + 1e-9);
    EXPECT_GT(bounds.right(), 16 + 4 - 1e-9);

    RenderTexture target(32, 32);
    target.draw(*display, nullptr, 1, BlendMode::Normal);
    const TexturePtr& pixels = target.texture();
    // The top byte of a pixel is its alpha and the lower three are its colour.
    std::uint32_t centre = pixels->pixelAt(16, 16);
    EXPECT_EQ(centre & 0xFFFFFF, 0xFF0000u); // red tint over white
    EXPECT_GT(centre >> 24, 0u);
    EXPECT_EQ(pixels->pixelAt(2, 2) >> 24, 0u);       // nothing far from the particle
    EXPECT_EQ(pixels->pixelAt(16 + 6, 16) >> 24, 0u); // 8 units wide, centred
}
