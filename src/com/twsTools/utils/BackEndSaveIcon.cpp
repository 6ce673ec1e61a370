// The save icon: a small picture at the top right while a save is written.
#include "com/twsTools/utils/BackEnd.h"

#include "com/game/GlobalVars.h"
#include "platform/runtime/App.h"
#include "platform/tween/Tween.h"

void BackEnd::createSaveGameIcon() {
    // The picture comes from the texture pools, which are not part of the
    // game yet; until then there is no icon to show.
}

void BackEnd::showSaveGameIcon() {
    createSaveGameIcon();
    platform::App* app = platform::App::current();
    if (!saveGameIcon || !app) return;
    platform::Tween::killTweensOf(saveGameIcon.get());
    hideIconTimer_.cancel();
    const platform::Viewport v = app->viewport();
    saveGameIcon->setAlpha(1);
    saveGameIcon->setScale(1);
    saveGameIcon->setPosition(v.screenRight() - SAVE_ICON_MARGIN, v.screenTop() + SAVE_ICON_MARGIN);
    saveGameIcon->setVisible(true);
    app->stage().addChild(saveGameIcon);
    if (!GlobalVars::gameInProgress) {
        hideSaveGameIcon();
        return;
    }
    hideIconTimer_ = platform::Timer::once(SAVE_ICON_SHOWN_MS, lifeToken(), [this] { hideSaveGameIcon(); });
}

void BackEnd::hideSaveGameIcon() {
    if (!saveGameIcon) return;
    platform::Tween::to(*saveGameIcon, SAVE_ICON_HIDE_S, {{"alpha", 0}, {"scaleX", 0.5}, {"scaleY", 0.5}},
                        "easeOutBack")
        ->owner(lifeToken())
        .onComplete([this] { removeSaveGameIcon(); });
}

void BackEnd::removeSaveGameIcon() {
    if (!saveGameIcon) return;
    saveGameIcon->setVisible(false);
    saveGameIcon->removeFromParent();
}
