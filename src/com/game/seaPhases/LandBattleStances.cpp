/*
 * Plays the show for a side's stance: a sound, a reaction from each figure not dead, and an emblem
 * that grows, lingers and fades. The two stances differ in sound, reaction and clip frame, then
 * share showPsycheUpAnim, whose finished tween leads on to hidePsycheUpAnim. Both sides use the
 * one psycheUpAnim member, so a new stance replaces the emblem of the last, whichever side it
 * belonged to.
 */
#include "com/game/GlobalVars.h"
#include "com/game/seaPhases/LandBattle.h"
#include "com/game/world/Sailor.h"
#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/utils/SoundManager.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/display/Image.h"
#include "platform/runtime/App.h"
#include "platform/tween/Tween.h"

namespace {
constexpr int PSYCHE_UP_FRAME = 1, HOLD_FAST_FRAME = 2;
// The emblem stands over the side's half of the field, high up.
constexpr double EMBLEM_ABOVE_CENTRE = 200, EMBLEM_FROM_MIDDLE = 250;
constexpr double EMBLEM_SMALL = 0.25, EMBLEM_IN_SECONDS = 0.5, EMBLEM_SHOWN_SECONDS = 1;
constexpr double EMBLEM_LARGE = 1.5, EMBLEM_OUT_SECONDS = 0.5;
} // namespace

// The stances' shows; the caller has set the stance and its morale.

void LandBattle::doPsycheUp(bool isHero) {
    if (GlobalVars::gameSounds) GlobalVars::gameSounds->playSound("colossusParry2");
    for (const auto& figure : isHero ? mySailorsArray : enemySailorsArray)
        if (figure && !figure->isDead) figure->doPsycheUp();
    showPsycheUpAnim(PSYCHE_UP_FRAME, isHero);
}

void LandBattle::doHoldFast(bool isHero) {
    if (GlobalVars::gameSounds) GlobalVars::gameSounds->playSound("colossusParry1");
    for (const auto& figure : isHero ? mySailorsArray : enemySailorsArray)
        if (figure && !figure->isDead) figure->doHoldFast();
    showPsycheUpAnim(HOLD_FAST_FRAME, isHero);
}

void LandBattle::showPsycheUpAnim(int pFrame, bool isHero) {
    // The tweens go first: the old emblem's completion callback works on the member, so left
    // running it would start fading the new emblem early.
    if (psycheUpAnim) {
        platform::Tween::killTweensOf(psycheUpAnim.get());
        psycheUpAnim->removeFromParent(true);
        psycheUpAnim = nullptr;
    }
    auto clip = platform::AssetLibrary::create(PSYCHE_UP_CLIP);
    clip->gotoAndStop(pFrame);
    psycheUpAnim = GameAssets::convertToImage(*clip, section, PSYCHE_UP_SEQUENCE + std::to_string(pFrame),
                                              pFrame, pFrame);
    // The drawing need not start at its own origin, so the offset counts too: x -40 and width 100
    // put the pivot at 10.
    const platform::Rect b = psycheUpAnim->localBounds();
    psycheUpAnim->setPivotX(b.x + b.width / 2);
    psycheUpAnim->setPivotY(b.y + b.height / 2);
    const platform::Viewport v = platform::App::current()->viewport();
    // Measured from the side's own screen edge, so on a wider screen the emblem moves outwards
    // with that edge.
    psycheUpAnim->setPosition(isHero ? v.screenLeft() + GlobalVars::stageWC - EMBLEM_FROM_MIDDLE
                                     : v.screenRight() - GlobalVars::stageWC + EMBLEM_FROM_MIDDLE,
                              GlobalVars::stageHC - EMBLEM_ABOVE_CENTRE);
    psycheUpAnim->setScale(EMBLEM_SMALL);
    psycheUpAnim->setAlpha(0);
    addChild(psycheUpAnim);
    platform::Tween::to(*psycheUpAnim, EMBLEM_IN_SECONDS, {{"scaleX", 1}, {"scaleY", 1}, {"alpha", 1}},
                        "easeOutSine")
        ->owner(battleLife_.token())
        .onComplete([this] { hidePsycheUpAnim(); });
}

void LandBattle::hidePsycheUpAnim() {
    if (!psycheUpAnim) return;
    // Faded, it stays where it is until the next stance replaces it.
    platform::Tween::to(*psycheUpAnim, EMBLEM_OUT_SECONDS,
                        {{"scaleX", EMBLEM_LARGE}, {"scaleY", EMBLEM_LARGE}, {"alpha", 0}}, "easeInSine")
        ->delay(EMBLEM_SHOWN_SECONDS)
        .owner(battleLife_.token());
}
