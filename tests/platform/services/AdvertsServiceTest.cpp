/*
 * Plays the advert network's part by hand: the service and its adverts only record requests, and
 * the test then calls reportInitialised, finishLoading, failLoading, earnReward or dismiss to make
 * the answer arrive. Each of these returns whether the event could happen in the current state,
 * and a refused one calls no callback. An advert goes from load to finished loading to show, and
 * each show uses up one load.
 */
#include "platform/services/AdvertsService.h"

#include <gtest/gtest.h>

using platform::AdReward;
using platform::AdvertsService;
using platform::RewardedVideoAd;

TEST(AdvertsService, DesktopIsNotSupportedAndNeverReportsReady) {
    AdvertsService service = AdvertsService::desktop();
    EXPECT_FALSE(service.isSupported());
    EXPECT_FALSE(service.isNetworkSupported("admob"));
    bool ready = false;
    // The callback is accepted even without support, but no later report calls it.
    service.initialise("admob", [&] { ready = true; });
    EXPECT_FALSE(service.reportInitialised());
    EXPECT_FALSE(ready);
    EXPECT_FALSE(service.isRewardedVideoSupported());
    EXPECT_EQ(service.createRewardedVideoAd(), nullptr);
}

TEST(AdvertsService, StandInReportsReadyOnceAfterInitialise) {
    AdvertsService service = AdvertsService::mobileStandIn();
    EXPECT_TRUE(service.isSupported());
    EXPECT_TRUE(service.isNetworkSupported("admob"));
    EXPECT_FALSE(service.reportInitialised()); // not set up yet

    int ready = 0;
    service.initialise("admob", [&] { ++ready; });
    EXPECT_TRUE(service.isInitialising());
    EXPECT_EQ(ready, 0); // never inside the set-up call
    EXPECT_TRUE(service.reportInitialised());
    EXPECT_FALSE(service.reportInitialised());
    EXPECT_EQ(ready, 1);

    // Support is looked at when an advert is created, so switching it changes the next call's
    // result from null to an advert.
    service.setRewardedVideoSupported(false);
    EXPECT_EQ(service.createRewardedVideoAd(), nullptr);
    service.setRewardedVideoSupported(true);
    auto ad = service.createRewardedVideoAd();
    ASSERT_NE(ad, nullptr);
    EXPECT_EQ(service.lastRewardedVideoAd(), ad);
}

namespace {

// What the advert overlay does with its advert, as a record of events.
struct Watcher {
    // The callbacks hold a pointer to this object, so it must stay in place for as long as the
    // advert can raise events.
    std::vector<std::string> events;
    void attach(RewardedVideoAd& ad) {
        ad.onLoaded = [this] { events.push_back("loaded"); };
        ad.onLoadError = [this](const std::string& m) { events.push_back("load error: " + m); };
        ad.onRewardEarned = [this](const AdReward& r) {
            events.push_back("reward " + std::to_string(r.amount));
        };
        ad.onShown = [this] { events.push_back("shown"); };
        ad.onDismissed = [this] { events.push_back("dismissed"); };
    }
};

} // namespace

TEST(RewardedVideoAd, LoadShowRewardDismissThenANewLoadForTheNextRequest) {
    AdvertsService service = AdvertsService::mobileStandIn();
    auto ad = service.createRewardedVideoAd();
    Watcher w;
    w.attach(*ad);
    ad->setAdUnitId("unit-android");
    EXPECT_EQ(ad->adUnitId(), "unit-android");

    EXPECT_FALSE(ad->show()); // nothing loaded yet
    ad->load();
    EXPECT_TRUE(ad->isLoading());
    EXPECT_FALSE(ad->isLoaded());
    EXPECT_TRUE(ad->finishLoading());
    EXPECT_TRUE(ad->isLoaded());

    EXPECT_TRUE(ad->show());
    EXPECT_FALSE(ad->isLoaded()); // used up
    // A reward counts only while the advert is showing, so it comes before the dismissal; the same
    // call afterwards is refused.
    EXPECT_TRUE(ad->earnReward({"troops", 10}));
    EXPECT_TRUE(ad->dismiss());
    EXPECT_FALSE(ad->dismiss());
    EXPECT_FALSE(ad->earnReward());

    // Not reloaded on dismissal: the next request must load again.
    EXPECT_FALSE(ad->show());
    ad->load();
    EXPECT_TRUE(ad->finishLoading());
    EXPECT_TRUE(ad->show());
    // Only shows that succeeded are counted: four calls, two of them refused, give 2.
    EXPECT_EQ(ad->showCount(), 2);
    EXPECT_EQ(ad->loadRequests(), 2);
    // Refused calls leave no trace here, and the list ends at the second "shown" because that
    // showing is never dismissed.
    EXPECT_EQ(w.events,
              (std::vector<std::string>{"loaded", "shown", "reward 10", "dismissed", "loaded", "shown"}));
}

TEST(RewardedVideoAd, NetworkEventsOnlyHappenWhereTheyCan) {
    AdvertsService service = AdvertsService::mobileStandIn();
    auto ad = service.createRewardedVideoAd();
    Watcher w;
    w.attach(*ad);

    EXPECT_FALSE(ad->finishLoading()); // nothing was asked for
    EXPECT_FALSE(ad->failLoading());
    ad->load();
    ad->load(); // already on its way
    // Both calls are counted as requests, yet they share one load: a single failure ends it and
    // nothing is left to finish.
    EXPECT_EQ(ad->loadRequests(), 2);
    EXPECT_TRUE(ad->failLoading("timeout"));
    EXPECT_FALSE(ad->isLoaded());
    EXPECT_FALSE(ad->finishLoading()); // that load is over
    EXPECT_FALSE(ad->earnReward());    // not showing
    EXPECT_EQ(w.events, std::vector<std::string>{"load error: timeout"});
}
