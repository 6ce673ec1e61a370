// The desktop help picture of the map: an invisible button over the
// display's help mark toggles a picture that names the display's fields and
// the commands. It catches every touch beneath it while shown.

#include "com/game/GlobalVars.h"
#include "com/game/misc/GameProfile.h"
#include "com/game/panels/LeadersOverlay.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/RunningGame.h"
#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/animation/twsBtn.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "com/twsTools/utils/SoundManager.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Clip.h"
#include "platform/display/Image.h"
#include "platform/runtime/App.h"
#include "platform/tween/Tween.h"

namespace {

platform::Viewport viewport() {
    if (auto* app = platform::App::current()) return app->viewport();
    return {};
}

} // namespace

void LeadersOverlay::makeHelpButton() {
    auto* app = platform::App::current();
    if (!app) return;
    // Made once (a button is a picture of its own), then placed anew for
    // each turn's frame and raised over whatever went up since. One taken
    // off the stage meanwhile went with it.
    if (buttonHelp && !buttonHelp->parent()) buttonHelp = nullptr;
    if (!buttonHelp) {
        buttonHelp = std::make_shared<twsBtn>(
            Buttons::BUTTON_BLANK, "", [this](const platform::Touch& t) { clickHandler(t); },
            Buttons::TYPE_INVISIBLE, ButtonTransitions::NONE);
        buttonHelp->setName("buttonHelp");
        buttonHelp->setWidth(HELP_W);
        buttonHelp->setHeight(HELP_H);
    }
    // Over the display's help mark, clear of the command bar's row.
    const platform::Clip* mark = leadersOverlayPicMC ? leadersOverlayPicMC->part("help") : nullptr;
    platform::Point spot{HELP_W / 2, HELP_H / 2};
    if (mark) {
        const platform::Rect b = mark->boundsInParent();
        spot = {b.x + b.width / 2, b.y + b.height / 2 + PICTURE_DROP};
    }
    const platform::Point onStage = localToGlobal(spot);
    buttonHelp->setPosition(onStage.x, onStage.y);
    buttonHelp->setVisible(visible());
    app->stage().addChild(buttonHelp);
}

void LeadersOverlay::clickHandler(const platform::Touch& touch) {
    const auto picture = touch.target.lock();
    const platform::DisplayObject* pressed = picture ? picture->parent() : nullptr;
    const GameDataObject* game = RunningGame::game();
    if (!visible() || helpDelay > 0 || !pressed || pressed->alpha() < 1) return;
    if (!game || !game->playerTurn || GlobalVars::gameProfile != GameProfile::DESKTOP) return;
    helpDelay = HELP_DELAY_FRAMES;
    toggleHelp();
}

void LeadersOverlay::toggleHelp() {
    if (helpShowing)
        hideHelp();
    else
        showHelp();
}

void LeadersOverlay::showHelp() {
    auto* app = platform::App::current();
    if (!app) return;
    helpShowing = true;
    if (GlobalVars::gameSounds) GlobalVars::gameSounds->playSound(twsBtn::CLICK_SOUND);
    removeHelpPicture();
    const platform::Viewport v = viewport();
    auto clip = platform::AssetLibrary::create(HELP_CLIP);
    if (platform::Clip* quad = clip->part("helpQuad")) {
        quad->setX(quad->x() + HELP_QUAD_DX);
        quad->setWidth(v.screenWidthInStage() + 2);
    }
    helpPanel = GameAssets::convertToImage(*clip, HELP_POOL, HELP_POOL);
    helpPanel->setName("helpPanel");
    helpPanel->setPosition(v.screenLeft() - 1, 0);
    helpPanel->setTouchable(true); // catches every touch beneath it
    app->stage().addChild(helpPanel);
    platform::Tween::from(*helpPanel, HELP_FADE, {{"alpha", 0}}, "easeOutSine")->owner(lifeToken());
    // The same spot closes it again.
    if (buttonHelp) app->stage().setChildIndex(buttonHelp.get(), app->stage().numChildren() - 1);
}

void LeadersOverlay::hideHelp() {
    helpShowing = false;
    if (!helpPanel) return;
    platform::Tween::killTweensOf(helpPanel.get());
    platform::Tween::to(*helpPanel, HELP_FADE, {{"alpha", 0}}, "easeOutSine")
        ->owner(lifeToken())
        .onComplete([this] { removeHelpPicture(); });
}

void LeadersOverlay::removeHelpPicture() {
    if (helpPanel) {
        platform::Tween::killTweensOf(helpPanel.get());
        helpPanel->removeFromParent(true);
    }
    helpPanel = nullptr;
    TexturePack::deleteTexturePack(HELP_POOL);
}
