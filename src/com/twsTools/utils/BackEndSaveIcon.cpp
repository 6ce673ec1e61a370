// The save icon: a small picture at the top right while a save is written.
#include "com/twsTools/utils/BackEnd.h"

#include "com/game/GlobalVars.h"
#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/runtime/App.h"
#include "platform/tween/Tween.h"

void BackEnd::createSaveGameIcon() {
    std::unique_ptr<platform::Clip> clip = platform::AssetLibrary::create(SAVE_ICON_CLIP);
    auto icon = GameAssets::convertToImage(*clip, SAVE_ICON_POOL, SAVE_ICON_SEQUENCE);
    // The pivot goes to the middle of the local bounds, so the scaling in hideSaveGameIcon shrinks
    // the picture around its centre. With b.x = -10 and b.width = 40 the pivot lies at x = 10.
    const platform::Rect b = icon->localBounds();
    icon->setPivotX(b.x + b.width / 2);
    icon->setPivotY(b.y + b.height / 2);
    if (saveGameIcon) {
        // Keep the one object (it may be on the stage); only its picture is new.
        saveGameIcon->setTexture(icon->texture());
        saveGameIcon->setPivotX(icon->pivotX());
        saveGameIcon->setPivotY(icon->pivotY());
    } else {
        saveGameIcon = icon;
    }
}

void BackEnd::showSaveGameIcon() {
    // Showing a loading screen frees every pool, the icon's too.
    if (!saveGameIcon || !TexturePack::getTexturePack(SAVE_ICON_POOL, SAVE_ICON_SEQUENCE))
        createSaveGameIcon();
    platform::App* app = platform::App::current();
    if (!saveGameIcon || !app) return;
    // An earlier save may still have its hide tween running or its timer pending; either would
    // take the icon away during this showing. Alpha and scale are set only after the tween is
    // stopped, because it leaves them anywhere down to 0 and 0.5.
    platform::Tween::killTweensOf(saveGameIcon.get());
    hideIconTimer_.cancel();
    saveGameIcon->setAlpha(1);
    saveGameIcon->setScale(1);
    placeSaveGameIcon();
    saveGameIcon->setVisible(true);
    app->stage().addChild(saveGameIcon);
    // With no game in progress the fade starts at once and no timer is set.
    if (!GlobalVars::gameInProgress) {
        hideSaveGameIcon();
        return;
    }
    hideIconTimer_ = platform::Timer::once(SAVE_ICON_SHOWN_MS, lifeToken(), [this] { hideSaveGameIcon(); });
}

void BackEnd::placeSaveGameIcon() {
    platform::App* app = platform::App::current();
    if (!saveGameIcon || !app) return;
    const platform::Viewport v = app->viewport();
    saveGameIcon->setPosition(v.screenRight() - SAVE_ICON_MARGIN, v.screenTop() + SAVE_ICON_MARGIN);
}

// The icon stays on the stage while it fades; only the end of the tween calls removeSaveGameIcon.
void BackEnd::hideSaveGameIcon() {
    if (!saveGameIcon) return;
    platform::Tween::to(*saveGameIcon, SAVE_ICON_HIDE_S, {{"alpha", 0}, {"scaleX", 0.5}, {"scaleY", 0.5}},
                        "easeOutBack")
        ->owner(lifeToken())
        .onComplete([this] { removeSaveGameIcon(); });
}

// Takes the icon off the stage but keeps the object, so the next showing can use it again.
void BackEnd::removeSaveGameIcon() {
    if (!saveGameIcon) return;
    saveGameIcon->setVisible(false);
    saveGameIcon->removeFromParent();
}
