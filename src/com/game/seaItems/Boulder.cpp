/*
 * Flies one catapult stone from launch to landing. The constructor builds the stone and its shadow
 * and hides them; launchBoulder() settles damage and hit, moves the aim if the shot missed, and
 * starts the tweens. The end of the curve calls doBoulderLand(), which shows the result, reports
 * it to the battle and ends in killMe(). The hit roll draws on the game's random stream and the
 * looks on the cosmetic one, and the two must stay apart. A boulder has to be owned by a
 * shared_ptr, because killMe() calls shared_from_this().
 */
#include "com/game/seaItems/Boulder.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "com/game/GlobalVars.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/CatapultArcs.h"
#include "com/game/seaPhases/LandBattle.h"
#include "com/game/tomes/CharacterTypes.h"
#include "com/game/world/Sailor.h"
#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/animation/particles/GameParticleLayer.h"
#include "com/twsTools/animation/particles/SpecialFX.h"
#include "com/twsTools/utils/RandomStreams.h"
#include "com/twsTools/utils/UNumber.h"
#include "com/twsTools/utils/snippets.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/display/Image.h"
#include "platform/tween/Tween.h"

namespace {
// A miss falls short of the aim: horizontally and downward, by arc.
constexpr int MISS_OFFSET_X = 120, HIGH_MISS_OFFSET_Y = 40, LOW_MISS_OFFSET_Y = 20;
constexpr int HIGH_PEAK_MIN = 250, HIGH_PEAK_MAX = 350, LOW_PEAK_MIN = 70, LOW_PEAK_MAX = 140;
constexpr double SHAKE_MS = 250, SHAKE_EVERY_MS = 30, SHAKE_DISTANCE = 5;
constexpr int FX_FPS = 50, DAMAGE_FRAME = 1;
constexpr std::uint32_t DAMAGE_COLOUR = 0xFFFFFF;

LandBattle* battle() {
    return GlobalVars::worldMenu ? GlobalVars::worldMenu->landBattle.get() : nullptr;
}
bool isHigh(const std::string& arc) {
    return arc == CatapultArcs::HIGH;
}
} // namespace

int Boulder::hitChance(bool atCastle, const std::string& arc) {
    if (!atCastle) return FIELD_HIT_CHANCE;
    return isHigh(arc) ? WALL_HIGH_HIT_CHANCE : WALL_LOW_HIT_CHANCE;
}

bool Boulder::rollHit(bool atCastle, const std::string& arc, bool colossus, RandomSource& rules) {
    // A draw above the chance misses: at 80, a draw of 80 hits and 81 misses.
    const bool missed = snippets::randomBetween(1, 100, rules) > hitChance(atCastle, arc);
    if (!missed) return true;
    // The second draw is made only for a missed colossus, so other shots take one draw from the
    // rules' stream. On the field a colossus is struck 80 + 20 * 0.8 = 96 times in 100.
    return colossus && snippets::coinFlip(COLOSSUS_SECOND_CHANCE, rules);
}

int Boulder::damageFor(const std::string& arc, int fullDamage) {
    // Dividing by 2.0 keeps the half for the rounding: 25 becomes 12.5 and then 13.
    return isHigh(arc) ? fullDamage : UNumber::ceilToInt(fullDamage / 2.0);
}

double Boulder::flightSeconds(double fromX, double toX) {
    // Time grows with horizontal distance alone: 200 pixels take 0.5 seconds, and from 400 on the
    // one-second cap holds.
    return std::min(LONGEST_FLIGHT_SECONDS, std::abs(fromX - toX) * SECONDS_PER_PIXEL);
}

Boulder::Boulder(int x, int y, int tx, int ty, int ammo, bool castle, int cDam)
    : xpos(x), ypos(y), targetX(tx), targetY(ty), ammoType(ammo), atCastle(castle), catapultDamage(cDam) {
    setName(SEQUENCE);
    setTouchable(false);
    auto clip = platform::AssetLibrary::create(CLIP);
    // The art's first picture is level 0's stone.
    clip->gotoAndStop(ammoType + 1);
    clip->setScaleX(SCALE);
    clip->setScaleY(SCALE);
    const LandBattle* b = battle();
    const std::string pool = b ? b->section : std::string(SEQUENCE);
    // The ammo type is part of the name, so stones of different levels do not share one picture in
    // the pool.
    const std::string sequence = SEQUENCE + std::to_string(ammoType);
    itemDisplayObject = GameAssets::convertToImage(*clip, pool, sequence);
    // The stone's registration point is its centre: it turns about it.
    itemShadowImage = std::make_shared<platform::Image>(itemDisplayObject->texture());
    itemShadowImage->setPivotX(itemDisplayObject->pivotX());
    itemShadowImage->setPivotY(itemDisplayObject->pivotY());
    itemShadowImage->setScaleX(itemDisplayObject->scaleX());
    itemShadowImage->setScaleY(itemDisplayObject->scaleY() / 2);
    itemShadowImage->setColor(0x000000);
    itemShadowImage->setAlpha(SHADOW_ALPHA);
    addChild(itemShadowImage);
    addChild(itemDisplayObject);
    doItemReady();
}

Boulder::~Boulder() = default;

void Boulder::doItemReady() {
    setVisible(false);
}

// Decides whether the aim is a colossus by reading boulderTarget as an index into the besieging
// side's list. An empty text, trailing letters, a negative or too large index, or an empty slot
// all count as no colossus.
bool Boulder::targetIsColossus() const {
    const LandBattle* b = battle();
    if (!b || boulderTarget.empty()) return false;
    char* end = nullptr;
    const long index = std::strtol(boulderTarget.c_str(), &end, 10);
    if (*end != '\0' || index < 0) return false;
    // When the player is besieged the attackers are the enemy's sailors, otherwise the player's
    // own.
    const auto& list = b->playerBesieged ? b->enemySailorsArray : b->mySailorsArray;
    if (index >= static_cast<long>(list.size()) || !list[index]) return false;
    return list[index]->cType == CharacterTypes::COLOSSUS_TROOP;
}

void Boulder::launchBoulder(const std::string& catapultPower, const std::string& bTarget) {
    boulderTarget = bTarget;
    // The two images move, not the boulder itself, so all flight coordinates are local to it.
    for (auto* image : {itemDisplayObject.get(), itemShadowImage.get()})
        image->setPosition(xpos, ypos);
    setVisible(true);

    // Whether it hits is the battle's business; where a miss falls and how it flies is only seen.
    RandomSource& looks = RandomStreams::cosmetic();
    const bool high = isHigh(catapultPower);
    damageAmt = damageFor(catapultPower, catapultDamage);
    // Rolled before the miss below moves the aim, which depends on the result.
    hitTheTarget = rollHit(atCastle, catapultPower, targetIsColossus(), RandomStreams::game());
    const int offsetY = high ? HIGH_MISS_OFFSET_Y : LOW_MISS_OFFSET_Y;
    const int peak = high ? snippets::randomBetween(HIGH_PEAK_MIN, HIGH_PEAK_MAX, looks)
                          : snippets::randomBetween(LOW_PEAK_MIN, LOW_PEAK_MAX, looks);
    if (!hitTheTarget) {
        // A miss lands 120 to 150 pixels nearer the launching side. From 100 towards 500, a draw
        // of 130 brings the aim to 370.
        const int back = snippets::randomBetween(MISS_OFFSET_X, 1.25 * MISS_OFFSET_X, looks);
        targetX += targetX > xpos ? -back : back;
        targetY += snippets::randomBetween(offsetY, 2 * offsetY, looks);
    }

    // Measured to the moved aim, so that miss flies 270 pixels in 0.675 seconds.
    flightTime = flightSeconds(xpos, targetX);
    const double spin = snippets::randomBetween(-180, 180, looks) * std::numbers::pi / 180;
    // With no horizontal distance there is nothing to tween, so the stone lands at once.
    if (flightTime <= 0) {
        doBoulderLand();
        return;
    }
    const double midX = UNumber::toInt((xpos + targetX) / 2);
    // Only x is tweened, so the shadow slides along the launch height while the stone rises and
    // falls.
    platform::Tween::to(*itemShadowImage, flightTime, {{"x", double(targetX)}}, "linear")
        ->owner(life_.token());
    platform::Tween::to(*itemDisplayObject, flightTime, {{"rotation", spin}}, "easeOutQuad")
        ->owner(life_.token());
    // The curve passes a point halfway along and peak pixels above the launch, then ends at the
    // aim. Its completion is what triggers the landing; life_ owns the three tweens and killMe()
    // ends it.
    platform::Tween::along(
        *itemDisplayObject, flightTime,
        platform::CurvedPath::through({{midX, ypos - peak}, {double(targetX), double(targetY)}}), "linear")
        ->owner(life_.token())
        .onComplete([this] { doBoulderLand(); });
}

void Boulder::doBoulderLand() {
    // One landing per boulder, so the battle cannot be told of the same shot twice.
    if (landed_) return;
    landed_ = true;
    setVisible(false);
    // Effects and damage text are placed in global coordinates, which are worked out while the
    // boulder is still on the display.
    const platform::Point at = localToGlobal({double(targetX), double(targetY)});
    if (GameParticleLayer* fx = GlobalVars::gameParticleLayer.get()) {
        if (hitTheTarget) {
            if (GlobalVars::worldMenu)
                snippets::shakeScreen(GlobalVars::worldMenu, SHAKE_MS, SHAKE_EVERY_MS, SHAKE_DISTANCE);
            fx->addSpecialFX(SpecialFX::ANIME_EXPLOSION, int(at.x), int(at.y), 0, scaleY(), FX_FPS);
        } else {
            fx->addSpecialFX(SpecialFX::MISS_CLOUD, int(at.x), int(at.y), 0, scaleY(), FX_FPS);
        }
    } else if (hitTheTarget && GlobalVars::worldMenu) {
        snippets::shakeScreen(GlobalVars::worldMenu, SHAKE_MS, SHAKE_EVERY_MS, SHAKE_DISTANCE);
    }
    if (hitTheTarget && GlobalVars::worldMenu)
        GlobalVars::worldMenu->addStatText(int(at.x), int(at.y), damageAmt, DAMAGE_COLOUR, DAMAGE_FRAME);
    // Misses are reported too, with the moved aim and the unreduced damageAmt, so the receiver has
    // to check hitTheTarget.
    if (LandBattle* b = battle())
        b->doBoulderLanded(hitTheTarget, targetX, targetY, damageAmt, atCastle, boulderTarget);
    killMe();
}

void Boulder::killMe() {
    if (killed_) return;
    killed_ = true;
    // The hook for derived stones runs first, while the images and listeners still exist.
    removeSpecialStuff();
    life_.end();
    removeEventListeners();
    // Leaving the parent may drop the last other reference; this one keeps the object alive until
    // the function returns.
    auto keep = shared_from_this();
    removeChildren(0, -1, true);
    itemDisplayObject = itemShadowImage = nullptr;
    if (parent()) removeFromParent(true);
}
