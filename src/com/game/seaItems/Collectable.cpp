/*
 * Puts a collectable on the map, drops it in beside a province and pulses its glow. The
 * constructor builds the centred picture and the glow filter, but the glow is attached only when
 * moveToProvince() places the item. doPulse() then drives the filter through setGlowAlpha().
 * killMe() takes it all apart once and finally has the game clear its collectable.
 */
#include "com/game/seaItems/Collectable.h"

#include "com/game/GlobalVars.h"
#include "com/game/misc/CollectableTypes.h"
#include "com/game/seaItems/Island.h"
#include "com/game/seaPhases/SailingWorld.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/RunningGame.h"
#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "com/twsTools/utils/SoundManager.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Clip.h"
#include "platform/display/Image.h"
#include "platform/display/filters/GlowFilter.h"

Collectable::Collectable(int kind, int pNum) : cType(kind), currentProvinceNum(pNum), lastProvinceNum(pNum) {
    setName("Collectable");
    setTouchable(false);
    glowFilter = std::make_shared<platform::GlowFilter>(GLOW_COLOUR, GLOW_ALPHA * GLOW_SHOWN, GLOW_BLUR);
    collectableName = CollectableTypes::getCollectable(kind);
    // The section is settled before the picture is made, because killMe() deletes the texture pack
    // by the same section and sequence.
    if (const SailingWorld* map = RunningGame::map()) section = map->section;
    std::unique_ptr<platform::Clip> clip = platform::AssetLibrary::create("CollectableMC");
    // The kind is also the clip's frame number.
    clip->gotoAndStop(kind);
    itemDisplayObject = GameAssets::convertToImage(*clip, section, sequence(), kind, kind);
    itemDisplayObject->setPivotX(itemDisplayObject->width() / 2);
    itemDisplayObject->setPivotY(itemDisplayObject->height() / 2);
    addChild(itemDisplayObject);
}

Collectable::~Collectable() {
    // The pulse's callbacks hold a bare this, so it must not outlive the object.
    if (pulse_) pulse_->kill();
}

void Collectable::setGlowAlpha(double value) {
    // The field keeps the plain value that the tween reads back; only the filter receives it
    // scaled by GLOW_SHOWN.
    glowAlpha = value;
    if (glowFilter) glowFilter->setStrength(value * GLOW_SHOWN);
}

void Collectable::moveToProvince(int pNum, bool instant) {
    (void)instant; // it always drops in
    if (GlobalVars::gameSounds) GlobalVars::gameSounds->playSound("collectableAppears");
    currentProvinceNum = pNum;
    const SailingWorld* map = RunningGame::map();
    // With no map or no such island the item keeps its old position, but the drop and the glow
    // still run.
    if (const auto province = map ? map->island(pNum) : nullptr)
        setPosition(province->x() + PLACED_RIGHT, province->y());
    // The tween runs from DROP_SCALE to the present scale, so the item ends at its normal size.
    platform::Tween::from(*this, DROP_SECONDS, {{"scaleX", DROP_SCALE}, {"scaleY", DROP_SCALE}},
                          "easeOutBounce")
        ->delay(DROP_DELAY);
    if (itemDisplayObject) itemDisplayObject->setFilter(glowFilter);
    doPulse();
}

void Collectable::doPulse() {
    if (!isAlive || !glowFilter) return;
    // The old pulse goes first, or two tweens would write to glowAlpha at once.
    if (pulse_) pulse_->kill();
    setGlowAlpha(PULSE_LOW);
    pulse_ = platform::Tween::value(
        &glowAlpha, PULSE_SECONDS, [this] { return glowAlpha; }, [this](double v) { setGlowAlpha(v); },
        PULSE_HIGH, "easeInOutSine");
    pulse_->yoyo(true).repeat(1).repeatDelay(PULSE_PAUSE).owner(lifeToken());
}

void Collectable::killMe() {
    if (!isAlive) return;
    auto self = shared_from_this(); // alive to the end of its own tear-down
    // Cleared before the rest, so a nested killMe() or doPulse() returns at once.
    isAlive = false;
    if (pulse_) pulse_->kill();
    pulse_ = nullptr;
    if (itemDisplayObject) {
        itemDisplayObject->setFilter(nullptr);
        // Tweens are stopped while the picture still exists, before its texture and the reference
        // to it go.
        platform::Tween::killTweensOf(itemDisplayObject.get());
    }
    glowFilter = nullptr;
    platform::Tween::killTweensOf(this);
    TexturePack::deleteTexturePack(section, sequence());
    removeEventListeners();
    removeChildren(0, -1, true);
    itemDisplayObject = nullptr;
    removeFromParent(true);
    if (GameDataObject* game = RunningGame::game()) game->clearCollectable();
}
