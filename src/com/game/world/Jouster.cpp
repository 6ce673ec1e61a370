/*
 * Builds a mounted knight hidden off to one side, then keeps his horse in step with the joust
 * screen. The constructor makes the horse and sets two timers, one to scale the knight and one to
 * show him. On each update the phase is read once, used to adjust horseSpeed, and passed on to
 * hold or run the horse clip. removeAssets cancels both timers and takes the horse off the juggler
 * and the display.
 */
#include "com/game/world/Jouster.h"

#include <algorithm>

#include "com/game/GlobalVars.h"
#include "com/game/menu/JoustMenu.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/world/SailorObject.h"
#include "com/twsTools/animation/GameAssets.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Clip.h"
#include "platform/display/MovieClip.h"
#include "platform/runtime/App.h"

Jouster::Jouster(std::shared_ptr<SailorObject> gObject) : Character(std::move(gObject)) {
    setVisible(false);
    setAlpha(0);
    setPosition(START_X, START_Y);
    buildHorse();
    tlod = platform::Timer::once(SCALE_MS, life.token(), [this] {
        const bool mine = myCaptainObject && myCaptainObject->isPlayer;
        // The scale is set 500 ms before the figure is shown, so he is not seen unscaled or
        // unmirrored.
        setScaleX(mine ? FIGURE_SCALE : -FIGURE_SCALE);
        setScaleY(FIGURE_SCALE);
        doJoustAnim(ANIMFRAME_WAITINGHORSE);
    });
    tlod2 = platform::Timer::once(SHOW_MS, life.token(), [this] {
        setVisible(true);
        setAlpha(1);
        doJoustAnim(ANIMFRAME_WAITINGHORSE);
    });
}

void Jouster::buildHorse() {
    auto clip = platform::AssetLibrary::create("JoustingHorseMC");
    const int leader = myCaptainObject ? myCaptainObject->characterNum : 0;
    horseAnim =
        GameAssets::convertToMovieClip(*clip, HORSE_POOL, "horse" + std::to_string(leader), 1, HORSE_FRAMES);
    horseAnim->setName("horseAnim");
    horseAnim->setFps(HORSE_FPS);
    horseAnim->setLoop(true);
    horseAnim->pause();
    horseAnim->setCurrentFrame(0);
    horseAnim->setPosition(HORSE_X, HORSE_Y);
    addChildAt(horseAnim, 0);
    if (auto* app = platform::App::current()) app->juggler().add(horseAnim);
}

std::string Jouster::joustState() {
    WorldMenu* hub = GlobalVars::worldMenu.get();
    return hub && hub->joustMenu ? hub->joustMenu->gamePhase : std::string();
}

void Jouster::updateSpecial() {
    const std::string state = joustState();
    if (state == JoustMenu::CHARGING) {
        // At 0.1 an update, a horse starting from 0 needs about 200 updates to reach the default
        // top speed of 20.
        if (horseSpeed < horseSpeedMax) horseSpeed += SPEED_RISE;
        backupHorseSpeed = horseSpeed;
        doJoustAnim(ANIMFRAME_RIDINGHORSE);
    } else if (state == JoustMenu::IMPACT) {
        // Returns to the last speed of the charge, undoing any change made to horseSpeed since.
        horseSpeed = backupHorseSpeed;
    } else if (state == JoustMenu::END_TILT) {
        // Each update takes off 0.2%, which alone would never reach 0, so anything under 0.3 is
        // cut to a stop. From 20 that takes about 2,100 updates.
        if (horseSpeed > 0) horseSpeed *= SPEED_DECAY;
        if (horseSpeed < SPEED_STOP) horseSpeed = 0;
    }
    runHorse(state);
}

void Jouster::runHorse(const std::string& state) {
    if (!horseAnim) return;
    if (state == JoustMenu::WAITING) {
        horseAnim->pause();
        horseAnim->setCurrentFrame(0);
        return;
    }
    if (!horseAnim->isPlaying()) horseAnim->play();
    // Frame 0 is the standing horse: the gallop loops over the others.
    if (horseAnim->currentFrame() == 0) horseAnim->setCurrentFrame(1);
}

void Jouster::doJoustAnim(int anim) {
    if (!characterAnim) return;
    if (anim >= 0 && anim < characterAnim->numFrames()) characterAnim->setCurrentFrame(anim);
}

void Jouster::animateTiltResult(int anim, bool won) {
    doJoustAnim(anim);
    // A winner goes back to the waiting pose and a loser takes the lost one. The life token drops
    // the change if the figure has gone by then.
    platform::Timer::once(TILT_POSE_MS, life.token(), [this, won] {
        doJoustAnim(won ? ANIMFRAME_WAITINGHORSE : ANIMFRAME_JOUST_LOST);
    }).detach();
}

int Jouster::addImpactChance(int amt) {
    // The lower bound also lifts the initial 0: adding 0 to a new figure gives 1, and adding 10 to
    // 95 gives 99.
    impactChance = std::clamp(impactChance + amt, MIN_CHANCE, MAX_CHANCE);
    return impactChance;
}

void Jouster::removeAssets() {
    if (assetsRemoved_) return;
    assetsRemoved_ = true;
    tlod.cancel();
    tlod2.cancel();
    if (horseAnim) {
        horseAnim->stop();
        if (auto* app = platform::App::current()) app->juggler().remove(horseAnim.get());
        horseAnim->removeFromParent(true);
        horseAnim = nullptr;
    }
}
