/*
 * Creates a blood mark that is either stamped as soon as it joins a layer or flies in an arc
 * first. Both kinds end in landed, which draws the splat into the battle's sand texture and then
 * removes the sprite, so the mark stays without a live object. The random draws come from the
 * cosmetic stream.
 */
#include "com/game/misc/BloodSplat.h"

#include "com/game/GlobalVars.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/seaPhases/LandBattle.h"
#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/utils/RandomStreams.h"
#include "com/twsTools/utils/snippets.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/display/Event.h"
#include "platform/display/Image.h"
#include "platform/display/RenderTexture.h"

#include <numbers>

namespace {
constexpr double FLYING_SCALE_MIN = 0.3, FLYING_SCALE_SPREAD = 0.7;
constexpr double INSTANT_SCALE_SPREAD = 0.2;
constexpr double STAMP_ALPHA_MIN = 0.5, STAMP_ALPHA_SPREAD = 0.5;
constexpr int SPIN = 180, SIDEWAYS = 10, UPWARD_SLOW = -1, UPWARD_FAST = -20;
constexpr double GRAVITY = 1;
} // namespace

BloodSplat::BloodSplat(bool moving, bool undead)
    : isMoving(moving), isUndead(undead), section(GlobalVars::currentSection) {
    setName("bloodSplat");
    setTouchable(false);
    RandomSource& looks = RandomStreams::cosmetic();
    // A splat that does not move is instant without a coin flip; a moving one may still turn out
    // instant.
    isInstant = !isMoving || snippets::coinFlip(INSTANT_CHANCE, looks);
    // Undead splats share one range of frames whether they fly or not; red ones in flight have
    // their own upper limit.
    frame = isUndead    ? snippets::randomBetween(UNDEAD_FIRST, UNDEAD_LAST, looks)
            : isInstant ? snippets::randomBetween(RED_FIRST, RED_LAST, looks)
                        : snippets::randomBetween(RED_FIRST, RED_FLYING_LAST, looks);
    auto clip = platform::AssetLibrary::create(CLIP);
    clip->gotoAndStop(frame);
    bloodSplatImage =
        GameAssets::convertToImage(*clip, section, SEQUENCE + std::to_string(frame), frame, frame);
    const platform::Rect b = bloodSplatImage->localBounds();
    // The pivot is the middle of the picture, so turning and scaling do not shift it.
    bloodSplatImage->setPivotX(b.x + b.width / 2);
    bloodSplatImage->setPivotY(b.y + b.height / 2);
    addChild(bloodSplatImage);
    if (isInstant) {
        setScale(1 + looks.next() * INSTANT_SCALE_SPREAD);
    } else {
        setRotation(snippets::randomBetween(-SPIN, SPIN, looks) * std::numbers::pi / 180);
        setScale(FLYING_SCALE_MIN + looks.next() * FLYING_SCALE_SPREAD);
        xVel = snippets::randomBetween(-SIDEWAYS, SIDEWAYS, looks);
        // Bounds given largest first: -19 to -2, always upward.
        yVel = snippets::randomBetween(UPWARD_SLOW, UPWARD_FAST, looks);
    }
    lifeSpanMax = snippets::randomBetween(LIFE_MIN, LIFE_MAX, looks);
    if (isInstant) {
        // Stamped where the battle puts it, the moment it joins the layer.
        addEventListener(platform::Event::ADDED, [this](platform::Event&) {
            if (parent()) landed();
        });
    } else {
        addEventListener(platform::Event::ENTER_FRAME, [this](platform::Event&) { onFrame(); });
    }
}

// Landing needs both an outlived span and a downward speed. With yVel starting at -19 and a
// lifeSpanMax of 5, the splat lands on frame 20, when yVel reaches 1, and not on frame 6.
void BloodSplat::onFrame() {
    if (hasLanded || GlobalVars::gamePaused) return;
    setX(x() + xVel);
    setY(y() + yVel);
    yVel += GRAVITY;
    ++lifeSpan;
    if (lifeSpan > lifeSpanMax && yVel > 0) landed();
}

void BloodSplat::landed() {
    if (hasLanded) return;
    // Set before anything is drawn or removed, so a second call cannot stamp twice.
    hasLanded = true;
    LandBattle* battle = GlobalVars::worldMenu ? GlobalVars::worldMenu->landBattle.get() : nullptr;
    // The stamp's alpha runs from 0.5 up to 1. Drawing must come before the picture is removed
    // below; with no battle or texture the splat goes without leaving a mark.
    if (battle && battle->sandTexture)
        battle->sandTexture->draw(*this, nullptr,
                                  STAMP_ALPHA_MIN + RandomStreams::cosmetic().next() * STAMP_ALPHA_SPREAD);
    removeEventListeners();
    if (bloodSplatImage) bloodSplatImage->removeFromParent(true);
    bloodSplatImage = nullptr;
    removeFromParent(true);
}
