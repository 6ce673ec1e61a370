/*
 * Follows special effects played as movie clips, from addSpecialFX to their removal. The layer
 * draws the numbered library clip into the "specialFX" texture pool, plays it inside sfxContainer,
 * shows it for half a second, fades it for about as long and then disposes of it. Effects of one
 * number share the filed frames, which are freed when the last of them ends. A plain box clip
 * stands in for the art, and the tests step the app's clock to named moments.
 */
#include "com/twsTools/animation/particles/GameParticleLayer.h"
#include "com/twsTools/animation/particles/SpecialFX.h"

#include "com/game/GlobalVars.h"
#include "com/twsTools/TestClips.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "platform/display/Quad.h"
#include "platform/runtime/App.h"

#include <gtest/gtest.h>

#include <memory>

using platform::MovieClip;

namespace {
const double FRAME = 1000.0 / 60;

class GameParticleLayerTest : public ::testing::Test {
protected:
    // The order of these members matters: the registry is emptied and the art hidden before
    // anything is drawn, and both are undone last, after the layer, the app and the painter are
    // gone.
    cliptest::EmptyRegistry registry;
    cliptest::WithoutArt standIns;
    // A three-frame explosion of 40 by 20 units about its registration point.
    cliptest::RegisteredBoxes explosion{
        "SpecialFXMC_6", {{0, 0, 40, 20}, {0, 0, 40, 20}, {0, 0, 40, 20}}, 0xFF6600};
    platform::App app;
    std::shared_ptr<GameParticleLayer> layer = std::make_shared<GameParticleLayer>();

    void SetUp() override {
        GlobalVars::resetForNewRun();
        app.stage().addChild(layer);
    }
    void TearDown() override { GlobalVars::resetForNewRun(); }
    // Takes a moment on the app's clock, not a length: from 200, advanceTo(1040) moves on by 840
    // milliseconds.
    void advanceTo(double ms) { app.advance(ms - app.now()); }
};

TEST_F(GameParticleLayerTest, PlaysTheNumberedClipCentredOnThePointFromItsFirstFrame) {
    // The last two arguments come back below as the scale, 2, and the frames per second, 30.
    auto clip = layer->addSpecialFX(SpecialFX::ANIME_EXPLOSION, 300, 200, 0, 2, 30);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "fx6");
    EXPECT_EQ(clip->parent(), layer->sfxContainer.get());
    EXPECT_EQ(layer->specialFX, clip);
    EXPECT_EQ(clip->numFrames(), 3);
    // Movie clip frames count from 0, while the library clip it was drawn from counts from 1.
    EXPECT_EQ(clip->currentFrame(), 0);
    EXPECT_TRUE(clip->isPlaying());
    EXPECT_TRUE(clip->loop());
    EXPECT_EQ(clip->fps(), 30);
    EXPECT_EQ(clip->scaleX(), 2);
    EXPECT_EQ(clip->alpha(), 1);
    EXPECT_TRUE(app.juggler().contains(clip.get()));
    EXPECT_TRUE(TexturePack::getTexturePack("specialFX", "specialFXMC_fx6"));
    // Centred: the middle of its picture sits on the point.
    platform::Rect b = clip->getBounds(&app.stage());
    // The box begins at its registration point, so placing the clip at 300, 200 without a shift
    // would put a corner there and not the middle.
    EXPECT_NEAR(b.x + b.width / 2, 300, 1e-9);
    EXPECT_NEAR(b.y + b.height / 2, 200, 1e-9);

    // Three frames last 50 milliseconds and a picture at 30 per second about 33, so the clip must
    // have moved on by now.
    app.advance(FRAME * 3);
    EXPECT_GT(clip->currentFrame(), 0) << "it plays on the frame clock";
}

TEST_F(GameParticleLayerTest, AnEffectShowsHalfASecondThenFadesAndFreesItsFrames) {
    auto clip = layer->addSpecialFX(SpecialFX::ANIME_EXPLOSION, 100, 100);
    advanceTo(495);
    EXPECT_EQ(clip->alpha(), 1);
    advanceTo(760);
    EXPECT_GT(clip->alpha(), 0);
    // At 760 about half of the fade is over. The wide bounds leave the exact curve open.
    EXPECT_LT(clip->alpha(), 0.75) << "fading";
    // The fade starts inside a frame and takes that frame's time at once,
    // so it may end up to a frame before the second is out.
    advanceTo(975);
    EXPECT_EQ(clip->parent(), layer->sfxContainer.get()) << "still fading";
    // Two frames and more past the full second, so the end does not hang on which frame the fade
    // began in.
    advanceTo(1040);
    EXPECT_EQ(layer->sfxContainer->numChildren(), 0);
    EXPECT_TRUE(clip->isDisposed());
    EXPECT_FALSE(app.juggler().contains(clip.get()));
    EXPECT_FALSE(TexturePack::getTexturePack("specialFX", "specialFXMC_fx6"));
    EXPECT_EQ(layer->specialFX, nullptr);
}

TEST_F(GameParticleLayerTest, EffectsOfOneNumberShareOneDrawingAndEachEndsOnItsOwnClock) {
    auto first = layer->addSpecialFX(SpecialFX::ANIME_EXPLOSION, 100, 100);
    // Kept as a baseline, because a clip of several frames takes several drawings.
    const int draws = explosion.log->draws();
    advanceTo(200);
    auto second = layer->addSpecialFX(SpecialFX::ANIME_EXPLOSION, 400, 100);
    EXPECT_EQ(explosion.log->draws(), draws) << "drawn once, reused from the pool";
    EXPECT_EQ(second->currentFrame(), 0) << "the second starts from its first frame";
    // Counts the effects on screen under one texture key; the frames may go when none is left.
    EXPECT_EQ(layer->showing("specialFXMC_fx6"), 2);

    // The first effect began at 0 and is over by 1000; the second began at 200 and runs until
    // about 1200.
    advanceTo(1040);
    EXPECT_TRUE(first->isDisposed());
    EXPECT_FALSE(second->isDisposed());
    auto pack = TexturePack::getTexturePack("specialFX", "specialFXMC_fx6");
    ASSERT_TRUE(pack) << "the frames stay while the other effect shows them";
    // Freeing the frames along with the first effect would have left this one with a disposed
    // texture.
    EXPECT_FALSE(second->texture()->disposed());
    advanceTo(1240);
    EXPECT_TRUE(second->isDisposed());
    EXPECT_FALSE(TexturePack::getTexturePack("specialFX", "specialFXMC_fx6"));
}

TEST_F(GameParticleLayerTest, AnEffectStartsAboveWhatIsOnScreen) {
    auto menu = std::make_shared<platform::Quad>(1024, 768);
    app.stage().addChild(menu); // a menu opened after the layer
    layer->addSpecialFX(SpecialFX::ANIME_EXPLOSION, 10, 10);
    // The menu was added later and lay on top, so starting an effect must raise the whole layer
    // again.
    EXPECT_EQ(app.stage().getChildIndex(layer.get()), app.stage().numChildren() - 1);
}

TEST_F(GameParticleLayerTest, AFreedPoolNeitherStopsTheEffectNorTheFrame) {
    auto clip = layer->addSpecialFX(SpecialFX::ANIME_EXPLOSION, 100, 100, 0, 0.5, 15);
    // Disposes the textures while the clip is still playing from them. The frames that follow, and
    // the clean-up at the end of the effect, must cope with a pack that is already gone.
    TexturePack::deleteTexturePack("specialFX"); // the map leaves and frees the pool
    app.advance(FRAME * 5);
    EXPECT_TRUE(clip->texture()->disposed());
    advanceTo(1040);
    EXPECT_TRUE(clip->isDisposed());
    layer->killParticles(); // nothing to stop
    // The key was freed with its pool, so this request has to draw new frames and must not pick up
    // the disposed ones.
    auto again = layer->addSpecialFX(SpecialFX::ANIME_EXPLOSION, 100, 100);
    EXPECT_FALSE(again->texture()->disposed()) << "drawn afresh";
}
} // namespace
