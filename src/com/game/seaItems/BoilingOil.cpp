/*
 * Runs the oil pot as a film strip whose first pictures are its states. The constructor leaves the
 * animation stopped on the cold picture, boilOil() sets the heated one, and pourOil() starts
 * playing. From then on onFrame() watches the playback, draws the spill into the battle's ground
 * texture and stops the strip once it is back at the start. tearDown() undoes all this when the
 * pot leaves the stage.
 */
#include "com/game/seaItems/BoilingOil.h"

#include "com/game/GlobalVars.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/seaPhases/LandBattle.h"
#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/animation/particles/FXParticleLayer.h"
#include "com/twsTools/animation/particles/PEXParticles.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/display/Event.h"
#include "platform/display/RenderTexture.h"
#include "platform/runtime/App.h"

namespace {
// Picture numbers in the animation, counted from 0; pouring plays from 2 to the last one.
constexpr int COLD = 0, HEATED = 1, POURING = 2;
constexpr double FLAME_OFFSET = 20;
} // namespace

BoilingOil::BoilingOil(int xpos, int ypos, double bScale, bool player) : isPlayer(player) {
    setTouchable(false);
    setPosition(xpos, ypos);
    auto clip = platform::AssetLibrary::create("BoilingOilMC");
    maxFrames = clip->totalFrames();
    boilingOilAnim = GameAssets::convertToMovieClip(*clip, POOL, POOL, 1, 0);
    const platform::Rect cell = boilingOilAnim->localBounds();
    // With the pivot at mid-width, the negative scale for the player's side mirrors the pot in
    // place instead of swinging it sideways.
    boilingOilAnim->setPivotX(cell.width / 2);
    boilingOilAnim->setPivotY(0);
    boilingOilAnim->setScaleX(isPlayer ? -bScale : bScale);
    boilingOilAnim->setScaleY(bScale);
    boilingOilAnim->setFps(FPS);
    boilingOilAnim->stop();
    addChild(boilingOilAnim);
    if (auto* app = platform::App::current()) app->juggler().add(boilingOilAnim);
    addEventListener(platform::Event::ENTER_FRAME, [this](platform::Event&) { onFrame(); });
    addEventListener(platform::Event::REMOVED_FROM_STAGE, [this](platform::Event&) { tearDown(); });
}

BoilingOil::~BoilingOil() {
    // The frame clock holds the animation: let go of it even when the pot never reached the stage.
    if (boilingOilAnim)
        if (auto* app = platform::App::current()) app->juggler().remove(boilingOilAnim.get());
}

void BoilingOil::boilOil() {
    boilingOilAnim->setCurrentFrame(HEATED);
    // The flame sits 20 to the side the pot faces: at x 100 it burns at 80 for the player and at
    // 120 otherwise.
    if (GlobalVars::fxParticleLayer)
        GlobalVars::fxParticleLayer->addParticle(1, x() + (isPlayer ? -FLAME_OFFSET : FLAME_OFFSET), y(),
                                                 PEXParticles::RED_FLAME, 1);
}

void BoilingOil::pourOil() {
    // Cleared so that the cold picture ends the playback only after this pour has reached its last
    // picture.
    reachedSpill_ = false;
    boilingOilAnim->setCurrentFrame(POURING);
    boilingOilAnim->play();
}

void BoilingOil::onFrame() {
    if (torndown_ || !boilingOilAnim) return;
    const int last = boilingOilAnim->numFrames() - 1;
    const int frame = boilingOilAnim->currentFrame();
    // The playing test matters because a strip merely resting on its last picture must not leave a
    // spill.
    if (frame == last && boilingOilAnim->isPlaying()) {
        reachedSpill_ = true;
        LandBattle* battle = GlobalVars::worldMenu ? GlobalVars::worldMenu->landBattle.get() : nullptr;
        if (battle && battle->sandTexture) battle->sandTexture->draw(*this);
    } else if (frame == COLD && reachedSpill_) {
        // The strip has come round to the cold picture after its spill, so it stops here, ready
        // for another boilOil() or pourOil().
        reachedSpill_ = false;
        boilingOilAnim->stop();
    }
}

void BoilingOil::tearDown() {
    if (torndown_) return;
    // Set before anything is removed, so a removal event raised by the steps below finds the work
    // already claimed.
    torndown_ = true;
    if (boilingOilAnim)
        if (auto* app = platform::App::current()) app->juggler().remove(boilingOilAnim.get());
    removeEventListeners();
    removeChildren(0, -1, true);
    boilingOilAnim = nullptr;
    TexturePack::deleteTexturePack(POOL);
    if (parent()) removeFromParent(true);
}
