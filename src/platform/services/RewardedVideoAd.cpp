/*
 * Moves an advert through loading, loaded and showing, refusing steps that do not fit its current
 * flags.
 */
#include "platform/services/RewardedVideoAd.h"

namespace platform {

void RewardedVideoAd::load() {
    // Counted before the guard, so ignored requests are in the total too.
    ++loadRequests_;
    if (loaded_ || loading_) return;
    loading_ = true;
}

bool RewardedVideoAd::show() {
    if (!loaded_ || showing_) return false;
    // Spent before onShown runs, so that handler can already load the next advert while this one
    // shows.
    loaded_ = false;
    showing_ = true;
    ++showCount_;
    if (onShown) onShown();
    return true;
}

bool RewardedVideoAd::finishLoading() {
    if (!loading_) return false;
    loading_ = false;
    loaded_ = true;
    if (onLoaded) onLoaded();
    return true;
}

bool RewardedVideoAd::failLoading(std::string message) {
    if (!loading_) return false;
    loading_ = false;
    if (onLoadError) onLoadError(message);
    return true;
}

bool RewardedVideoAd::earnReward(AdReward reward) {
    if (!showing_) return false;
    if (onRewardEarned) onRewardEarned(reward);
    return true;
}

bool RewardedVideoAd::dismiss() {
    if (!showing_) return false;
    showing_ = false;
    if (onDismissed) onDismissed();
    return true;
}

} // namespace platform
