// Blood on the battlefield: the splash's picture and arc from the looks
// stream, its flight counted in unpaused frames, and its one stamp into the
// battle's ground decals.
#include "com/game/misc/BloodSplat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "com/game/seaPhases/BattleFixture.h"
#include "com/twsTools/utils/ScriptedRandomSource.h"
#include "platform/display/RenderTexture.h"
#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"

namespace {

using battletest::BattleFixture;

// The draw that makes randomBetween(lo, hi) give n.
constexpr double between(int n, int lo, int hi) {
    return (n - lo + 0.5) / (hi - lo + 1);
}

class BloodSplatTest : public BattleFixture {
protected:
    std::shared_ptr<LandBattle> battle = std::make_shared<LandBattle>();
    std::shared_ptr<platform::Sprite> layer = std::make_shared<platform::Sprite>();
    void SetUp() override {
        BattleFixture::SetUp();
        hub->landBattle = battle; // the decals the splats stamp into; not on stage
        battle->sandTexture = std::make_shared<platform::RenderTexture>(1024, 768);
        harness.stage().addChild(layer);
        GlobalVars::gamePaused = false;
    }
    void TearDown() override {
        layer->removeFromParent(true);
        BattleFixture::TearDown();
    }
    std::uint64_t stamps() const { return battle->sandTexture->texture()->data()->version; }
    std::uint32_t groundAt(int x, int y) const {
        const auto& d = *battle->sandTexture->texture()->data();
        return d.pixels[std::size_t(y * d.width + x)];
    }
    // A splat made with exactly these looks draws.
    std::shared_ptr<BloodSplat> made(std::initializer_list<double> looks, bool moving = true,
                                     bool undead = false) {
        auto scripted = std::make_shared<ScriptedRandomSource>(looks);
        RandomStreams::Override guard(nullptr, scripted);
        auto splat = std::make_shared<BloodSplat>(moving, undead);
        EXPECT_EQ(scripted->remaining(), 0u);
        return splat;
    }
};

TEST_F(BloodSplatTest, ThePictureAndTheArcComeFromTheLooksStream) {
    // Flying: the instant coin fails, frame 1 to 5, spin, scale, sideways, upward, life.
    auto flyer = made({0.9, 0.99, 0.75, 0.5, 0.0, 0.999, 0.0});
    EXPECT_FALSE(flyer->isInstant);
    EXPECT_EQ(flyer->frame, 5);
    EXPECT_NEAR(flyer->rotation(), 90 * M_PI / 180, 1e-9);
    EXPECT_NEAR(flyer->scaleX(), 0.3 + 0.5 * 0.7, 1e-9);
    EXPECT_EQ(flyer->xVel, -10);
    EXPECT_EQ(flyer->yVel, -19) << "the reversed bounds never give -20";
    EXPECT_EQ(flyer->lifeSpanMax, 20);
    EXPECT_EQ(made({0.9, 0.0, 0.5, 0.5, 0.999, 0.0, 0.999})->yVel, -1) << "only a zero draw gives -1";
    EXPECT_EQ(made({0.9, 0.0, 0.5, 0.5, 0.999, 0.5, 0.999})->lifeSpanMax, 30);
    // Instant on the 40 % coin: frame 1 to 7, no spin, scale 1 to 1.2.
    auto instant = made({0.4, 0.99, 0.5, 0.3});
    EXPECT_TRUE(instant->isInstant);
    EXPECT_EQ(instant->frame, 7);
    EXPECT_DOUBLE_EQ(instant->rotation(), 0);
    EXPECT_NEAR(instant->scaleX(), 1.1, 1e-9);
    // Never moving: always instant, and no coin is drawn. The undead colour: 8 to 14.
    EXPECT_EQ(made({0.0, 0.0, 0.0}, false)->frame, 1);
    EXPECT_EQ(made({0.99, 0.0, 0.0}, false, true)->frame, 14);
    EXPECT_EQ(made({0.9, 0.0, 0.0, 0.0, 0.0, 0.5, 0.0}, true, true)->frame, 8) << "a flying undead splat too";
    // One picture per frame, shared by every later splat of that frame.
    EXPECT_TRUE(TexturePack::getTexturePack(GlobalVars::currentSection, "bloodSplat5"));
    EXPECT_TRUE(TexturePack::getTexturePack(GlobalVars::currentSection, "bloodSplat14"));
    EXPECT_FALSE(TexturePack::getTexturePack(GlobalVars::currentSection, "bloodSplat3"));
}

TEST_F(BloodSplatTest, AFlyingSplatLandsOnItsFrameWhereverItsArcTakesIt) {
    // Sideways +4, upward -10, a life of 25 frames.
    auto splat = made({0.9, 0.0, 0.5, 0.5, between(4, -10, 10), 0.5, between(25, 20, 30)});
    ASSERT_EQ(splat->xVel, 4);
    ASSERT_EQ(splat->yVel, -10);
    ASSERT_EQ(splat->lifeSpanMax, 25);
    splat->setPosition(300, 400);
    layer->addChild(splat);
    const auto before = stamps();
    harness.advanceFrames(10);
    EXPECT_DOUBLE_EQ(splat->x(), 340);
    EXPECT_DOUBLE_EQ(splat->y(), 400 - 10 * 10 + 45) << "gravity adds one a frame";
    // A pause holds it where it is.
    GlobalVars::gamePaused = true;
    harness.advanceFrames(30);
    EXPECT_EQ(splat->lifeSpan, 10);
    EXPECT_DOUBLE_EQ(splat->x(), 340);
    GlobalVars::gamePaused = false;
    harness.advanceFrames(15);
    EXPECT_EQ(splat->parent(), layer.get()) << "still flying after 25 frames";
    EXPECT_EQ(stamps(), before);
    harness.advanceFrames(1);
    EXPECT_TRUE(splat->hasLanded) << "landed on frame 26";
    EXPECT_EQ(splat->parent(), nullptr);
    EXPECT_EQ(stamps(), before + 1) << "one stamp into the ground";
    const double landX = 300 + 26 * 4, landY = 400 - 10 * 26 + 26 * 25 / 2.0;
    EXPECT_NE(groundAt(int(landX), int(landY)) >> 24, 0u) << "blood where it came down";
    splat->landed();
    EXPECT_EQ(stamps(), before + 1) << "a second landing does nothing";
}

TEST_F(BloodSplatTest, AnInstantSplatIsStampedWhereTheBattlePutsIt) {
    auto splat = made({0.0, between(4, 1, 7), 0.0, 0.0});
    splat->setPosition(512, 600);
    const auto before = stamps();
    EXPECT_EQ(groundAt(512, 600) >> 24, 0u);
    layer->addChild(splat);
    EXPECT_TRUE(splat->hasLanded);
    EXPECT_EQ(layer->numChildren(), 0) << "never seen as a picture of its own";
    EXPECT_EQ(stamps(), before + 1);
    EXPECT_NE(groundAt(512, 600) >> 24, 0u);
    const auto alpha = groundAt(512, 600) >> 24;
    EXPECT_LE(alpha, 255u);
}

} // namespace
