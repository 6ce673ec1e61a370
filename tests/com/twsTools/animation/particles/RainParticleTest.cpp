/*
 * Checks a rain drop's look, its direction and its life cycle on a 1024 by 768 stage without real
 * time passing. A drop is made with a callback that stands for its pool, then goes through
 * initRain, addChild and startRain, and the app's clock is advanced frame by frame until the
 * callback gets the drop back. The global stage centre is shared state, so it is set before each
 * test and reset after it.
 */
#include "com/twsTools/animation/particles/RainParticle.h"

#include "com/game/GlobalVars.h"
#include "com/twsTools/utils/RandomStreams.h"
#include "com/twsTools/utils/ScriptedRandomSource.h"
#include "platform/runtime/App.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace {
// Milliseconds in one frame at 60 frames a second, about 16.67.
const double FRAME = 1000.0 / 60;

class RainParticleTest : public ::testing::Test {
protected:
    platform::App app;
    std::vector<RainParticle*> returned;
    std::shared_ptr<platform::Sprite> layer = std::make_shared<platform::Sprite>();

    void SetUp() override {
        GlobalVars::resetForNewRun();
        // Half of the stage's width and height: the centre that the direction cases are measured
        // from.
        GlobalVars::stageWC = 512;
        GlobalVars::stageHC = 384;
        app.stage().addChild(layer);
    }
    void TearDown() override { GlobalVars::resetForNewRun(); }
    std::shared_ptr<RainParticle> makeDrop() {
        // The pool takes the drop off its layer when it comes back.
        return std::make_shared<RainParticle>(0, 0, [this](RainParticle& drop) {
            // Plain pointers are enough here, as the tests hold the shared pointer for as long as
            // they compare.
            returned.push_back(&drop);
            drop.removeFromParent();
        });
    }
};

TEST_F(RainParticleTest, OpacityIsDrawnOnceFromTheLooksStream) {
    // One scripted number for each of the two drops: 0.0 gives the faintest streak, 0.33, and 0.5
    // gives 0.66.
    auto script = std::make_shared<ScriptedRandomSource>(ScriptedRandomSource{0.0, 0.5});
    RandomStreams::Override looks(nullptr, script);
    auto faint = makeDrop();
    auto middling = makeDrop();
    EXPECT_DOUBLE_EQ(faint->rainQuad->alpha(), 0.33);
    EXPECT_DOUBLE_EQ(middling->rainQuad->alpha(), 0.66);
    EXPECT_EQ(faint->rainQuad->quadWidth(), 2);
    EXPECT_EQ(faint->rainQuad->quadHeight(), 30);
}

TEST_F(RainParticleTest, StreakPointsAwayFromTheStageCentre) {
    auto drop = makeDrop();
    // Each start lies 300 units from the centre along an axis or both: (212, 684) is 300 left and
    // 300 below, so its direction is (-1, 1) divided by the square root of 2.
    struct Case {
        double x, y, dirX, dirY;
    } cases[] = {{812, 384, 1, 0}, {512, 84, 0, -1}, {212, 684, -0.7071067811865476, 0.7071067811865476}};
    for (const Case& c : cases) {
        drop->initRain(c.x, c.y);
        EXPECT_EQ(drop->x(), c.x);
        EXPECT_EQ(drop->lineHeight, 30);
        EXPECT_DOUBLE_EQ(drop->_segLength, 1);
        // The drop's own downward axis, in the layer's space.
        platform::Matrix m = drop->transformationMatrix();
        platform::Point tip = m.transform({0, 1});
        EXPECT_NEAR(tip.x - c.x, c.dirX, 1e-9) << c.x << "," << c.y;
        EXPECT_NEAR(tip.y - c.y, c.dirY, 1e-9) << c.x << "," << c.y;
    }
}

TEST_F(RainParticleTest, ALifeLastsTenFramesAndTheDropComesBackForItsNextLife) {
    auto drop = makeDrop();
    drop->initRain(700, 100);
    double turn = drop->rotation();
    for (int life = 0; life < 2; ++life) {
        layer->addChild(drop);
        drop->startRain();
        EXPECT_EQ(drop->streakLength(), 30) << "each life shows the full streak";
        EXPECT_EQ(drop->lineHeight, 40);
        // Each frame takes 4 off the streak, 30 to 26 and so on, until it stays at 2 for frames
        // seven to nine.
        const double lengths[] = {26, 22, 18, 14, 10, 6, 2, 2, 2};
        for (double expected : lengths) {
            app.advance(FRAME);
            EXPECT_EQ(drop->streakLength(), expected);
        }
        EXPECT_TRUE(returned.size() == std::size_t(life)) << "still alive after nine frames";
        app.advance(FRAME);
        ASSERT_EQ(returned.size(), std::size_t(life + 1));
        EXPECT_EQ(returned.back(), drop.get());
        EXPECT_FALSE(drop->running());
        EXPECT_EQ(drop->x(), 700) << "it keeps its place";
        EXPECT_EQ(drop->rotation(), turn) << "and its turn";
    }
    app.advance(FRAME * 5);
    EXPECT_EQ(returned.size(), 2u) << "a drop waiting in its pool does nothing";
}
} // namespace
