#include "com/game/misc/AdsOverlay.h"

#include "platform/runtime/App.h"

void AdsOverlay::showAd(bool showReward) {
    (void)showReward;
    if (auto* app = platform::App::current()) app->stage().addChild(shared_from_this());
}
