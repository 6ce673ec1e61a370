#pragma once
#include "platform/services/RewardedVideoAd.h"

#include <functional>
#include <memory>
#include <string_view>

namespace platform {

// The adverts service. On the desktop it is not supported: it never reports
// ready and makes no adverts. On the mobile profiles it is a stand-in that
// supports rewarded video; its "initialised" report and its adverts' network
// events come from the script calls, from tests.
class AdvertsService {
public:
    static AdvertsService desktop() { return AdvertsService(false); }
    static AdvertsService mobileStandIn() { return AdvertsService(true); }

    bool isSupported() const { return supported_; }
    // The stand-in accepts any network name; the desktop none.
    bool isNetworkSupported(std::string_view network) const { return supported_ && !network.empty(); }
    // Sets the service up; `onInitialised` runs when the service reports ready
    // (never on the desktop). A second call replaces the callback.
    void initialise(std::string_view network, std::function<void()> onInitialised);
    bool isRewardedVideoSupported() const { return supported_ && rewardedVideo_; }
    // A new rewarded advert, or null when rewarded video is not supported.
    std::shared_ptr<RewardedVideoAd> createRewardedVideoAd();

    // Stand-in script.
    // Reports ready once, after initialise; false when it cannot or already did.
    bool reportInitialised();
    void setRewardedVideoSupported(bool on) { rewardedVideo_ = on; }
    bool isInitialising() const { return initialising_; }
    // The advert made last (the one the game holds), or null.
    std::shared_ptr<RewardedVideoAd> lastRewardedVideoAd() const { return lastAd_; }

private:
    explicit AdvertsService(bool supported) : supported_(supported) {}

    bool supported_;
    bool rewardedVideo_ = true;
    bool initialising_ = false;
    bool initialised_ = false;
    std::function<void()> onInitialised_;
    std::shared_ptr<RewardedVideoAd> lastAd_;
};

} // namespace platform
