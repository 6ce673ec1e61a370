#include "platform/services/AdvertsService.h"

#include "platform/runtime/Log.h"

#include <string>

namespace platform {

void AdvertsService::initialise(std::string_view network, std::function<void()> onInitialised) {
    if (!isNetworkSupported(network)) {
        logInfo("adverts: not supported here; no adverts");
        return;
    }
    onInitialised_ = std::move(onInitialised);
    // Stays false once ready has been reported, so a later call swaps the callback but cannot make
    // it run.
    initialising_ = !initialised_;
    logInfo("adverts: stand-in service set up for \"" + std::string(network) + "\"");
}

std::shared_ptr<RewardedVideoAd> AdvertsService::createRewardedVideoAd() {
    if (!isRewardedVideoSupported()) return nullptr;
    lastAd_ = std::make_shared<RewardedVideoAd>();
    return lastAd_;
}

bool AdvertsService::reportInitialised() {
    if (!initialising_) return false;
    initialising_ = false;
    initialised_ = true;
    if (onInitialised_) onInitialised_();
    return true;
}

} // namespace platform
