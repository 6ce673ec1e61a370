/*
 * Moves the diver one frame at a time by the phase of its screen. updateSpecial copies phase,
 * touch and water level into a SceneView, and moveInScene chooses the motion from that view alone,
 * so the movement itself needs no live screen. The speeds that beginDive sets carry on from the
 * fall into sinking, swimming and treading water, so each phase starts from what the one before it
 * left.
 */
#include "com/game/world/CliffDiver.h"

#include <cmath>
#include <numbers>

#include "com/game/GlobalVars.h"
#include "com/game/menu/CliffDivingMenu.h"
#include "com/game/menu/WorldMenu.h"
#include "com/twsTools/animation/particles/FXParticleLayer.h"
#include "com/twsTools/animation/particles/PEXParticles.h"
#include "com/twsTools/utils/SoundManager.h"
#include "com/twsTools/utils/snippets.h"

namespace {
// rotSpeed is in degrees a frame before HELD_TURN or FREE_TURN scales it: type 2 turns 18 a frame
// while held and 1.2 otherwise.
struct DiveStyle {
    double rotSpeed;
    int heldPose;
};

DiveStyle styleFor(int type) {
    switch (type) {
    case 1:
        return {-6, CliffDiver::ANIMFRAME_DIVING};
    case 2:
        return {12, CliffDiver::ANIMFRAME_DIVING};
    case 3:
        return {-18, CliffDiver::ANIMFRAME_SPINNING};
    default:
        return {0, CliffDiver::ANIMFRAME_DIVING};
    }
}

constexpr double DEGREES = 180 / std::numbers::pi;
constexpr int BURST_TEXTURE = 1;
constexpr double BURST_SECONDS = 1;
} // namespace

CliffDiver::CliffDiver(std::shared_ptr<SailorObject> record) : Character(std::move(record)) {
    setName("cliffDiver");
    setVisible(false);
    setAlpha(0);
    // The callback holds a bare this, so it is bound to the figure's life token, and killMe
    // cancels it as well.
    startUpTimer_ = platform::Timer::once(START_UP_MS, life.token(), [this] { continueAllIsReady(); });
}

void CliffDiver::continueAllIsReady() {
    // The figure turns about its middle, so the picture hangs from its centre.
    if (characterAnim) {
        const platform::Rect cell = characterAnim->localBounds();
        characterAnim->setPivotX(cell.width / 2);
        characterAnim->setPivotY(cell.height / 2);
    }
    setScaleX(-FIGURE_SCALE);
    setScaleY(FIGURE_SCALE);
    setAlpha(0);
    standOnCliff();
}

void CliffDiver::standOnCliff() {
    setRotationDegrees(0);
    realRotation = 0;
    surfaceTime = 0;
    doDiveAnim(ANIMFRAME_LEANING);
}

void CliffDiver::beginDive(int type) {
    xVel = LEAP_X_VEL;
    yVel = LEAP_Y_VEL;
    somersaltRotation = 0;
    didSomersalt = false;
    diveType = type;
    const DiveStyle style = styleFor(type);
    rotSpeed = style.rotSpeed;
    diveAnimFrame = style.heldPose;
}

void CliffDiver::doDiveAnim(int pose) {
    // Stored before the checks, so it tells the pose asked for even when there is no clip or the
    // frame is out of range.
    shownPose = pose;
    if (!characterAnim) return;
    if (pose >= 0 && pose < characterAnim->numFrames()) characterAnim->setCurrentFrame(pose);
}

double CliffDiver::rotationDegrees() const {
    return rotation() * DEGREES;
}

void CliffDiver::setRotationDegrees(double degrees) {
    setRotation(degrees / DEGREES);
}

void CliffDiver::updateSpecial() {
    WorldMenu* hub = GlobalVars::worldMenu.get();
    const CliffDivingMenu* screen = hub ? hub->cliffDivingMenu.get() : nullptr;
    if (!screen) return;
    SceneView scene;
    scene.phase = screen->gamePhase;
    scene.touchPressed = screen->touchPressed;
    scene.waterTop = screen->waterTop();
    moveInScene(scene);
}

void CliffDiver::moveInScene(const SceneView& scene) {
    const double surfaceLine = std::floor(scene.waterTop + SURFACE_BELOW_EDGE);
    if (scene.phase == CliffDivingMenu::DIVING) dive(scene);
    // Read after dive() has turned the figure and before swimUp(), which scales this value rather
    // than the live rotation.
    realRotation = rotationDegrees();
    if (scene.phase == CliffDivingMenu::SPLASH)
        sink();
    else if (scene.phase == CliffDivingMenu::SURFACE)
        swimUp();
    else if (scene.phase == CliffDivingMenu::END_DIVE)
        treadWater(surfaceLine);
}

void CliffDiver::dive(const SceneView& scene) {
    // The position moves by the old speed before gravity and wind change it: the first frame goes
    // up 2 and left 0.4, then yVel is -1.962 and xVel 4.1.
    setY(y() + yVel);
    setX(x() - DRIFT * xVel);
    yVel += gravity;
    xVel += wind;
    if (scene.touchPressed) {
        doDiveAnim(diveAnimFrame);
        // Counts the size of the turn, not its direction, and keeps its sum when the press is let
        // go. Type 1 adds 9 a held frame, so 40 frames reach exactly 360 and the 41st earns the
        // somersault.
        somersaltRotation += int(std::abs(HELD_TURN * rotSpeed));
        if (somersaltRotation > FULL_TURN && !didSomersalt) {
            celebrateSomersault();
            didSomersalt = true;
        }
        setRotationDegrees(rotationDegrees() + HELD_TURN * rotSpeed);
    } else {
        doDiveAnim(ANIMFRAME_DIVING);
        setRotationDegrees(rotationDegrees() + FREE_TURN * rotSpeed);
    }
}

void CliffDiver::celebrateSomersault() {
    if (GlobalVars::gameSounds) GlobalVars::gameSounds->playSound("gotStar1");
    if (auto layer = GlobalVars::fxParticleLayer) {
        const platform::Point at = snippets::localToLocal(*this, *layer);
        layer->addParticle(BURST_TEXTURE, at.x, at.y, PEXParticles::XP_BLAST, BURST_SECONDS);
    }
}

void CliffDiver::sink() {
    setY(y() + SINK * yVel);
    yVel *= SINK_DRAG;
    setX(x() - DRIFT * xVel);
}

void CliffDiver::swimUp() {
    setX(x() - SWIM_DRIFT * xVel);
    // The diver goes on sinking until the lift has used up the downward speed: from a yVel of 2,
    // the 23rd frame is the first to rise.
    yVel -= SWIM_LIFT;
    doDiveAnim(ANIMFRAME_SWIMMING);
    setY(y() + SINK * yVel);
    // A forward tilt eases back; any other grows until the diver treads water.
    realRotation *= realRotation > 0 ? 0.99 : 1.01;
    setRotationDegrees(realRotation);
}

void CliffDiver::treadWater(double surfaceLine) {
    setX(x() - TREAD_DRIFT * xVel);
    setRotationDegrees(0);
    ++surfaceTime;
    // With the line at 313, a diver at 330 rises by 2 a frame to 318, then is set on the line and
    // bobs one unit either way, about 63 frames a cycle.
    if (y() > surfaceLine + TREAD_DEPTH)
        setY(y() - TREAD_RISE);
    else
        setY(surfaceLine - std::sin(BOB_RATE * surfaceTime));
    doDiveAnim(ANIMFRAME_TREADWATER);
}

void CliffDiver::killMe() {
    startUpTimer_.cancel();
    Character::killMe();
}
