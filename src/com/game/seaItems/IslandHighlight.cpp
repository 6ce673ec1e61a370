/*
 * Raises and fades one province's hover shape so that the latest hovered province stands out. The
 * highlights coordinate through the map's lastHighlightedProvince: itemSelected writes its own id
 * there, and every other highlight sees the change in its frame handler and fades itself. The
 * sprite must be a direct child of the map, or neither step does anything.
 */
#include "com/game/seaItems/IslandHighlight.h"

#include "com/game/seaPhases/SailingWorld.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/RunningGame.h"
#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/utils/AlphaImage.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Clip.h"
#include "platform/tween/Tween.h"

namespace {
constexpr double DRAWN_SCALE = 0.5, SHOWN_SCALE = 2;
} // namespace

IslandHighlight::IslandHighlight(int iFrame, double xp, double yp) : itemFrame(iFrame), xpos(xp), ypos(yp) {
    setName("IslandHighlight");
    setPosition(xp, yp);
    std::unique_ptr<platform::Clip> shape = platform::AssetLibrary::create("IslandMC");
    shape->setScale(DRAWN_SCALE);
    shape->gotoAndStop(iFrame);
    itemDisplayObject = GameAssets::convertToAlphaImage(
        *shape, "highlights", "HighlightSprite" + std::to_string(iFrame), iFrame, iFrame);
    itemDisplayObject->setPivotX(itemDisplayObject->width() / 2);
    itemDisplayObject->setPivotY(itemDisplayObject->height() / 2);
    itemDisplayObject->setScale(SHOWN_SCALE);
    itemDisplayObject->setColor(TINT);
    itemDisplayObject->setTouchable(false);
    itemDisplayObject->setAlpha(0);
    addChild(itemDisplayObject);
    setTouchable(false);
    addEventListener(platform::Event::ENTER_FRAME, lifeToken(), [this](platform::Event&) { onEnterFrame(); });
}

void IslandHighlight::itemSelected() {
    const GameDataObject* game = RunningGame::game();
    auto* map = dynamic_cast<SailingWorld*>(parent());
    if ((game && game->isColossusQuest) || !map || map->lastHighlightedProvince == itemFrame) return;
    // Claimed before the alpha test, so the other highlights drop even when this one is still
    // fading and isn't raised again.
    map->lastHighlightedProvince = itemFrame;
    if (itemDisplayObject->alpha() != 0) return; // still fading: it keeps its course
    itemDisplayObject->setAlpha(RAISED_ALPHA);
    platform::Tween::to(*itemDisplayObject, FADE_SECONDS, {{"alpha", SETTLED_ALPHA}}, "easeOutSine");
}

void IslandHighlight::itemDeselected() {
    fadeOut_ = platform::Tween::to(*itemDisplayObject, FADE_SECONDS, {{"alpha", 0}}, "easeOutSine");
}

void IslandHighlight::onEnterFrame() {
    const auto* map = dynamic_cast<const SailingWorld*>(parent());
    // Another province rose: this one drops, once (a fade begun is left to run its 0.3 s).
    const bool fading = fadeOut_ && !fadeOut_->isFinished();
    // The comparison includes 0.5 because a settled highlight rests exactly there and would
    // otherwise stay lit. On the first frames of a fade alpha may still pass this test, so the
    // fading check keeps the tween from being restarted.
    if (map && map->lastHighlightedProvince != itemFrame && itemDisplayObject->alpha() >= SETTLED_ALPHA &&
        !fading)
        itemDeselected();
}
