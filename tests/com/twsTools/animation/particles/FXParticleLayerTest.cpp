/*
 * Runs the particle layer on a real App, one sixtieth of a second at a time, and follows its
 * particle systems from start to removal. addParticle puts a system both on the layer, which shows
 * it, and on the app's juggler, which moves it on; whether it ends by itself or through
 * killParticles, it must leave both. The tests also pin the shared atlas, the cap on live
 * particles and the rule for durations. The global settings are reset around each test because the
 * particle switch is one of them.
 */
#include "com/twsTools/animation/particles/FXParticleLayer.h"
#include "com/twsTools/animation/particles/PEXParticles.h"

#include "com/game/GlobalVars.h"
#include "platform/display/Quad.h"
#include "platform/runtime/App.h"

#include <gtest/gtest.h>

#include <memory>

using platform::ParticleDisplay;

namespace {
// Milliseconds, the unit app.advance takes.
const double FRAME = 1000.0 / 60;

class FXParticleLayerTest : public ::testing::Test {
protected:
    // Declared before the layer, so the app exists when SetUp adds to its stage and is destroyed
    // after the fixture has let go of the layer.
    platform::App app;
    std::shared_ptr<FXParticleLayer> layer;

    void SetUp() override {
        GlobalVars::resetForNewRun();
        layer = std::make_shared<FXParticleLayer>();
        app.stage().addChild(layer);
    }
    void TearDown() override { GlobalVars::resetForNewRun(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            app.advance(FRAME);
    }
};

TEST_F(FXParticleLayerTest, AtlasRegionsAreNamedByZeroBasedFrameInTwoDigits) {
    EXPECT_EQ(ParticleAtlas::regionName(1), "ParticleMC0000");
    EXPECT_EQ(ParticleAtlas::regionName(11), "ParticleMC0010");
    EXPECT_EQ(ParticleAtlas::regionName(16), "ParticleMC0015");
    for (int frame : {1, 2, 5, 6, 10, 11, 13, 16}) {
        auto region = layer->atlas().frame(frame);
        ASSERT_TRUE(region) << frame;
        EXPECT_EQ(region->data(), layer->atlas().texture()->data()) << "one atlas for every system";
        // Shifting by 24 leaves the alpha byte alone: the middle of a cell must hold some paint,
        // whatever its colour, and the corner none.
        EXPECT_GT(region->pixelAt(ParticleAtlas::CELL / 2, ParticleAtlas::CELL / 2) >> 24, 0u) << frame;
        EXPECT_EQ(region->pixelAt(0, 0) >> 24, 0u) << "a clear edge: " << frame;
    }
}

TEST_F(FXParticleLayerTest, WithParticlesOffNothingIsAddedAndNoneReturned) {
    GlobalVars::particlesOn = false;
    // Callers have to allow for this null: with the switch off there is no system to configure.
    EXPECT_EQ(layer->addParticle(2, 100, 100, PEXParticles::BIG_EXPLOSION, 0.5), nullptr);
    EXPECT_EQ(layer->numChildren(), 0);
    EXPECT_EQ(app.juggler().size(), 0u);
}

TEST_F(FXParticleLayerTest, StartsANamedCappedSystemAtTheStagePointAboveEverything) {
    auto menu = std::make_shared<platform::Quad>(10, 10);
    app.stage().addChild(menu);
    auto system = layer->addParticle(11, 300, 40.5, PEXParticles::HEAVY_SNOW_STORM, 0);
    ASSERT_TRUE(system);
    EXPECT_EQ(app.stage().getChildIndex(layer.get()), app.stage().numChildren() - 1) << "raised to the top";
    EXPECT_EQ(system->name(), "_particleparticleHeavySnowStorm");
    EXPECT_EQ(system->parent(), layer.get());
    EXPECT_EQ(system->texture(), layer->atlas().frame(11));
    EXPECT_EQ(system->system().capacity(), 100u);
    EXPECT_EQ(system->system().emitterX(), 300);
    EXPECT_EQ(system->system().emitterY(), 40.5);
    EXPECT_TRUE(app.juggler().contains(system.get()));

    // The snow would keep 250 flakes alive; the layer holds it at 100.
    std::size_t most = 0;
    // Eight seconds, sampled after every frame so that a brief rise above the cap cannot slip by.
    // The highest count must be exactly 100, which also shows that the cap was reached.
    for (int f = 0; f < 60 * 8; ++f) {
        frames(1);
        most = std::max(most, system->system().numParticles());
    }
    EXPECT_EQ(most, 100u);
}

TEST_F(FXParticleLayerTest, DurationsBelowASecondEmitForOneAndZeroForEver) {
    struct Case {
        double duration;
        // Durations of 0.1 to 1 all emit for 1 second and longer ones for their own length; 0 and
        // negative values never stop.
        double emitsSeconds; // < 0: for ever
    } cases[] = {{0.1, 1}, {0.25, 1}, {0.5, 1}, {1, 1}, {2, 2}, {20, 20}, {0, -1}, {-3, -1}};
    for (const Case& c : cases) {
        auto system = layer->addParticle(6, 512, 0, PEXParticles::CONFETTI_FALL, c.duration);
        ASSERT_TRUE(system);
        if (c.emitsSeconds < 0) {
            // Thirty seconds stand for ever here, well past the longest finite case of 20.
            frames(60 * 30);
            EXPECT_TRUE(system->system().isEmitting()) << c.duration;
        } else {
            int due = int(c.emitsSeconds * 60);
            // Looks one frame before the end and one frame after it. For 1 second that is frames
            // 59 and 61, which leaves room for rounding in the summed frame times.
            frames(due - 1);
            EXPECT_TRUE(system->system().isEmitting()) << c.duration;
            frames(2);
            EXPECT_FALSE(system->system().isEmitting()) << c.duration;
        }
        // Clears the endless systems too, so each case starts with an empty layer.
        layer->killParticles();
    }
}

TEST_F(FXParticleLayerTest, AFinishedSystemLeavesTheLayerAndTheFrameClock) {
    auto system = layer->addParticle(2, 100, 100, PEXParticles::BIG_EXPLOSION, 0.5);
    ASSERT_TRUE(system);
    frames(60); // the emission ends after 1 s; the last sparks live about 0.9 s more
    EXPECT_EQ(layer->numChildren(), 1);
    // 150 frames in all make 2.5 seconds, past the 1 second of emission and the 0.9 or so that the
    // last sparks live.
    frames(90);
    EXPECT_EQ(layer->numChildren(), 0);
    // The test's own pointer keeps the system alive after the layer has dropped it, so its final
    // state can still be read.
    EXPECT_FALSE(app.juggler().contains(system.get()));
    EXPECT_EQ(system->system().numParticles(), 0u);
    EXPECT_TRUE(system->isDisposed());
}

TEST_F(FXParticleLayerTest, KillParticlesRemovesEveryRunningSystemInOneCall) {
    // The 0.1 is raised to a full second, so this flame and the blood splat are still running when
    // everything is killed after 30 frames.
    layer->addParticle(1, 10, 10, PEXParticles::RED_FLAME, 0.1);
    auto snow = layer->addParticle(11, 0, 0, PEXParticles::HEAVY_SNOW_STORM, 0);
    layer->addParticle(10, 20, 20, PEXParticles::BLOOD_SPLAT, 0.1);
    auto other = std::make_shared<platform::Quad>(5, 5);
    // It sits between the systems in the child list, so the removal has to pass over it and still
    // reach the smoke added after it.
    layer->addChild(other); // not a particle system: left alone
    layer->addParticle(13, 30, 30, PEXParticles::CAMPFIRE_SMOKE, 4);
    frames(30);
    layer->killParticles();
    EXPECT_EQ(layer->numChildren(), 1);
    EXPECT_EQ(layer->getChildAt(0), other.get());
    // The kill must take the systems off the juggler as well, or they would go on being advanced
    // without being shown.
    EXPECT_EQ(app.juggler().size(), 0u);
    EXPECT_EQ(snow->system().numParticles(), 0u);
    frames(10);
    layer->killParticles(); // again, on an empty layer
    EXPECT_EQ(layer->numChildren(), 1);
}
} // namespace
