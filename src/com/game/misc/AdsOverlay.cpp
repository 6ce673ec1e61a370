/*
 * Runs a rewarded advert from loading to closing. A timer set at construction prepares the advert,
 * whose events then set flags, pay out or close the overlay. showAd either plays a loaded advert
 * or asks for a load and leaves a request flag; the frame handler sees both flags set and calls
 * showAd again. Closing clears the flags, so a load that finishes late does not reopen anything.
 */
#include "com/game/misc/AdsOverlay.h"

#include "com/game/GlobalVars.h"
#include "com/game/menu/GamePortal.h"
#include "com/game/misc/Buttons.h"
#include "com/game/misc/GameProfile.h"
#include "com/game/world/GameDataObject.h"
#include "com/twsTools/animation/twsBtn.h"
#include "com/twsTools/utils/SoundManager.h"
#include "platform/runtime/App.h"

using platform::Event;

AdsOverlay::AdsOverlay(platform::AdvertsService* service) : service_(service) {
    setName("adsOverlay");
    addEventListener(GlobalVars::SCREEN_METRICS_CHANGED, [this](Event&) { fitBackdrop(); });
    // The backdrop and the exit button are placed relative to this point, which is why fitBackdrop
    // shifts the quad by half its size.
    setPosition(GlobalVars::stageWC, GlobalVars::stageHC);
    rewardID = GlobalVars::gameProfile == GameProfile::ANDROID ? GlobalVars::adMobAndroid_adString_reward
                                                               : GlobalVars::adMobIOS_adString_reward;
    prepareTimer_ = platform::Timer::once(PREPARE_MS, lifeToken(), [this] { prepareRewards(); });
}

AdsOverlay::~AdsOverlay() {
    // The service may still hold the advert; its events must not reach us.
    if (rewardedVideoAd) {
        rewardedVideoAd->onLoaded = nullptr;
        rewardedVideoAd->onLoadError = nullptr;
        rewardedVideoAd->onRewardEarned = nullptr;
        rewardedVideoAd->onDismissed = nullptr;
    }
}

// A service passed to the constructor wins over the portal's. The result is null when there is
// neither, so callers must check it.
platform::AdvertsService* AdsOverlay::service() const {
    if (service_) return service_;
    return GlobalVars::gamePortal ? &GlobalVars::gamePortal->adverts() : nullptr;
}

void AdsOverlay::handToGame(bool rewarded) {
    // No running game, nobody to hand the outcome to.
    if (const auto& game = GlobalVars::gameDataObject) game->addRewardTroops(rewarded);
}

void AdsOverlay::prepareRewards() {
    platform::AdvertsService* adverts = service();
    if (!adverts || !adverts->isRewardedVideoSupported()) return;
    rewardedVideoAd = adverts->createRewardedVideoAd();
    if (!rewardedVideoAd) return;
    rewardedVideoAd->setAdUnitId(rewardID);
    rewardedVideoAd->load();
    // The advert's events may come after the overlay has gone, so each handler tests this token
    // before it does anything.
    const platform::LifeToken alive = lifeToken();
    rewardedVideoAd->onLoaded = [this, alive] {
        if (!alive.expired()) adLoadedReward = true;
    };
    // A failed load reports no reward but leaves the overlay up; the exit button is then the way
    // out.
    rewardedVideoAd->onLoadError = [alive](const std::string&) {
        if (!alive.expired()) handToGame(false);
    };
    // Earning and dismissal are separate events: this one only hands out the reward, and the
    // overlay stays until the other arrives.
    rewardedVideoAd->onRewardEarned = [alive](const platform::AdReward&) {
        if (!alive.expired()) handToGame(true);
    };
    rewardedVideoAd->onDismissed = [this, alive] {
        if (!alive.expired()) closeAdsOverlay();
    };
}

void AdsOverlay::putOnTop() {
    if (auto* app = platform::App::current()) app->stage().addChild(shared_from_this());
}

void AdsOverlay::addBackdrop() {
    if (blackQuad) blackQuad->removeFromParent(true);
    // Touchable, so nothing beneath can be pressed while the overlay is up.
    blackQuad = std::make_shared<platform::Quad>(0, 0, BACKDROP_COLOUR);
    blackQuad->setName("adsBackdrop");
    blackQuad->setAlpha(BACKDROP_ALPHA);
    fitBackdrop();
    // Index 0 keeps the backdrop beneath an exit button that is already there.
    addChildAt(blackQuad, 0);
}

// Without an app it falls back to 1024 by 768, giving a quad of 1075.2 by 806.4 placed at -537.6,
// -403.2, so the extra 5 percent is shared evenly between the sides.
void AdsOverlay::fitBackdrop() {
    if (!blackQuad) return;
    double w = 1024, h = 768;
    if (auto* app = platform::App::current()) {
        const platform::Viewport view = app->viewport();
        w = view.screenWidthInStage();
        h = view.screenHeightInStage();
    }
    blackQuad->setSize(BACKDROP_SCALE * w, BACKDROP_SCALE * h);
    blackQuad->setPosition(-blackQuad->quadWidth() / 2, -blackQuad->quadHeight() / 2);
}

void AdsOverlay::showAd(bool showReward) {
    putOnTop();
    addBackdrop();
    // showAd can run several times for one advert; a nonzero id means the listener is already
    // there, so onFrame still runs once per frame.
    if (!frameId_) frameId_ = addEventListener(Event::ENTER_FRAME, [this](Event&) { onFrame(); });
    // The overlay never turns anything back on.
    if (GlobalVars::gameSounds) GlobalVars::gameSounds->stopAllSounds();

    // Rewarded video is the one kind of advert in the game.
    if (showReward && rewardedVideoAd) {
        if (rewardedVideoAd->isLoaded()) {
            adLoadedReward = true;
            rewardedVideoAd->show();
        } else {
            triggerShowReward = true;
            rewardedVideoAd->load();
        }
    }

    // With requests at 0 and 4 seconds, the button is removed at 4, comes back at 6 from the first
    // timer and is replaced at 10 by the second.
    removeExitButton();
    // Each request has its own timer; none moves an earlier one.
    platform::Timer::once(EXIT_BUTTON_MS, lifeToken(), [this] { addExitButton(); }).detach();
}

void AdsOverlay::onFrame() {
    // The count must pass 10, so the overlay is raised on every 11th frame.
    if (++adCounter > TOP_EVERY_FRAMES) {
        adCounter = 0;
        putOnTop();
    }
    if (adLoadedReward && triggerShowReward) {
        // Cleared before the call, because showAd sets it again if the advert turns out not to be
        // loaded.
        triggerShowReward = false;
        showAd(true);
    }
}

void AdsOverlay::removeExitButton() {
    if (!buttonExit) return;
    // Moved to a local first, so the member is already null while the button is being taken down.
    auto button = std::move(buttonExit);
    button->removeFromParent(true);
}

void AdsOverlay::addExitButton() {
    removeExitButton();
    buttonExit = std::make_shared<twsBtn>(
        Buttons::BUTTON_EXIT, "Continue", [this](const platform::Touch&) { closeAdsOverlay(); },
        Buttons::TYPE_RECTANGLE);
    buttonExit->setName("buttonExit");
    buttonExit->setPosition(0, GlobalVars::stageHC - 40);
    addChild(buttonExit);
}

void AdsOverlay::closeAdsOverlay() {
    adLoadedReward = false;
    triggerShowReward = false;
    removeExitButton();
    if (frameId_) removeEventListener(Event::ENTER_FRAME, frameId_);
    frameId_ = 0;
    if (blackQuad) {
        blackQuad->removeFromParent(true);
        blackQuad.reset();
    }
    // The portal's own overlay is put away through the portal; any other instance just leaves its
    // parent. Nothing of this object is used after that.
    if (GlobalVars::gamePortal && GlobalVars::gamePortal->adsOverlay.get() == this) {
        GlobalVars::gamePortal->hideAdsOverlay();
    } else {
        removeFromParent();
    }
}
