/*
 * Follows a rewarded advert from preparation to closing: the service reports ready, the portal
 * makes the overlay, the overlay loads an advert after a short delay, and a request shows it at
 * once or as soon as it has loaded. Earned rewards and load failures end up in the game object,
 * which is replaced here by one that records them. The tests play the advert service themselves
 * through the fake advert's calls, and the timers run only when the harness is advanced.
 */
#include "com/game/misc/AdsOverlay.h"

#include "com/game/GlobalVars.h"
#include "com/game/menu/GamePortal.h"
#include "com/game/menu/PortalFixture.h"
#include "com/game/world/GameDataObject.h"
#include "com/twsTools/animation/twsBtn.h"
#include "com/twsTools/utils/SoundManager.h"
#include "platform/display/Quad.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Records the argument and then runs the real method, so the cooldown and the troops flag can be
// checked as well as the call.
class RecordingGame : public GameDataObject {
public:
    std::vector<bool> rewards;
    void addRewardTroops(bool freeGold) override {
        rewards.push_back(freeGold);
        GameDataObject::addRewardTroops(freeGold);
    }
};

// Only counts and notes the calls; neither override passes them on to SoundManager.
class CountingSounds : public SoundManager {
public:
    int stopAlls = 0;
    std::vector<std::string> played;
    void stopAllSounds() override { ++stopAlls; }
    void playSound(const std::string& id, double, int, double) override { played.push_back(id); }
};

class AdsOverlayTest : public PortalFixture {
protected:
    std::shared_ptr<RecordingGame> game;
    std::shared_ptr<CountingSounds> sounds = std::make_shared<CountingSounds>();

    // The android game at its title, the adverts service ready, the overlay's
    // advert prepared.
    void toAndroidWithAdverts(bool rewardedVideo = true) {
        testsupport::GameHarness::Options options;
        options.profile = "android";
        toTitle(options);
        // A failed ASSERT leaves only this helper, not the test that called it, so the test would
        // go on with whatever was set up so far.
        ASSERT_EQ(GlobalVars::gameProfile, GameProfile::ANDROID);
        EXPECT_FALSE(portal().adsOverlay) << "not before the service is ready";
        // Has to be set before the service reports ready, because the overlay comes into being
        // with that report.
        portal().adverts().setRewardedVideoSupported(rewardedVideo);
        ASSERT_TRUE(portal().adverts().reportInitialised());
        ASSERT_TRUE(portal().adsOverlay);
        // Put in after the title is reached, so sounds from the start-up are not counted.
        GlobalVars::gameSounds = sounds;
        game = std::make_shared<RecordingGame>();
        GlobalVars::gameDataObject = game;
        h->advance(AdsOverlay::PREPARE_MS + 20);
    }
    AdsOverlay& overlay() { return *portal().adsOverlay; }
    // Needs an advert to exist already: not before the overlay's preparation delay, and not at all
    // without rewarded video.
    platform::RewardedVideoAd& ad() { return *portal().adverts().lastRewardedVideoAd(); }
    // The last child of the stage is drawn over all the others, so being on top means having the
    // highest index.
    bool onTop() {
        auto& stage = h->stage();
        return overlay().parent() == &stage && stage.getChildIndex(&overlay()) == stage.numChildren() - 1;
    }
};

TEST_F(AdsOverlayTest, OnTheDesktopThereIsNoOverlayAndARequestDoesNothing) {
    toTitle();
    EXPECT_FALSE(portal().adverts().reportInitialised());
    EXPECT_FALSE(portal().adsOverlay);
    portal().showAdsOverlay(true);
    EXPECT_EQ(h->find("adsOverlay"), nullptr);
}

TEST_F(AdsOverlayTest, PreparesTheAndroidAdvertHalfASecondAfterItIsMade) {
    testsupport::GameHarness::Options options;
    options.profile = "android";
    toTitle(options);
    ASSERT_TRUE(portal().adverts().reportInitialised());
    EXPECT_EQ(overlay().x(), 512);
    EXPECT_EQ(overlay().y(), 384);
    EXPECT_EQ(overlay().rewardID, GlobalVars::adMobAndroid_adString_reward);
    // The two steps bracket the half second: no advert at 480 ms, one at 520 ms.
    h->advance(480);
    EXPECT_FALSE(portal().adverts().lastRewardedVideoAd());
    h->advance(40);
    ASSERT_TRUE(portal().adverts().lastRewardedVideoAd());
    EXPECT_EQ(ad().adUnitId(), GlobalVars::adMobAndroid_adString_reward);
    EXPECT_EQ(ad().loadRequests(), 1);
    EXPECT_FALSE(overlay().onStage()) << "idle off the stage while it loads";
    ASSERT_TRUE(ad().finishLoading());
    EXPECT_TRUE(overlay().adLoadedReward);
}

TEST_F(AdsOverlayTest, ALoadedAdvertShowsAtOnceRewardsAndClosesWhenDismissed) {
    toAndroidWithAdverts();
    ad().finishLoading();
    portal().showAdsOverlay(true);
    EXPECT_TRUE(onTop());
    EXPECT_EQ(ad().showCount(), 1);
    EXPECT_TRUE(ad().isShowing());
    EXPECT_EQ(sounds->stopAlls, 1) << "every request silences the game";
    ASSERT_TRUE(overlay().blackQuad);
    auto& quad = *overlay().blackQuad;
    EXPECT_EQ(quad.color(), 0x000033u);
    EXPECT_DOUBLE_EQ(quad.alpha(), 0.9);
    // Five percent larger than the stage, which makes 1075.2 by 806.4 and leaves an overhang of
    // 25.6 at the sides and 19.2 above and below.
    EXPECT_DOUBLE_EQ(quad.quadWidth(), 1.05 * 1024);
    EXPECT_DOUBLE_EQ(quad.quadHeight(), 1.05 * 768);
    // Centred on the stage: it catches touches everywhere.
    EXPECT_EQ(h->stage().hitTest({5, 5}), &quad);
    EXPECT_EQ(h->stage().hitTest({1019, 763}), &quad);

    ASSERT_TRUE(ad().earnReward());
    EXPECT_EQ(game->rewards, std::vector<bool>{true});
    EXPECT_EQ(game->freeGoldCoolDown, 6);
    EXPECT_FALSE(game->giveTroopsReward) << "on the first day the soldiers join at once, no event waits";
    EXPECT_EQ(sounds->played, std::vector<std::string>{"squadCheer"});
    ASSERT_TRUE(ad().dismiss());
    EXPECT_FALSE(overlay().onStage());
    EXPECT_FALSE(overlay().blackQuad);
    EXPECT_FALSE(overlay().adLoadedReward);
    EXPECT_EQ(sounds->stopAlls, 1) << "nothing of the overlay turns sound back on";
    EXPECT_EQ(ad().loadRequests(), 1) << "no reload on dismissal";
}

// After a dismissal nothing is loaded, so the next request starts the load itself and remembers
// through triggerShowReward that a showing is owed.
TEST_F(AdsOverlayTest, ASecondRequestWaitsForTheLoadAndShowsItAsSoonAsItArrives) {
    toAndroidWithAdverts();
    ad().finishLoading();
    portal().showAdsOverlay(true);
    ad().earnReward();
    ad().dismiss();

    const double requested = now();
    portal().showAdsOverlay(true);
    EXPECT_TRUE(overlay().triggerShowReward);
    EXPECT_EQ(ad().loadRequests(), 2);
    EXPECT_EQ(ad().showCount(), 1);
    h->advance(2000);
    ASSERT_TRUE(ad().finishLoading());
    EXPECT_EQ(ad().showCount(), 1) << "shown by the next frame's step";
    h->advanceFrames(1);
    EXPECT_EQ(ad().showCount(), 2);
    EXPECT_FALSE(overlay().triggerShowReward);
    // One for the first request, one for the second, and one for the deferred showing.
    EXPECT_EQ(sounds->stopAlls, 3);
    ad().earnReward();
    EXPECT_EQ(game->rewards, (std::vector<bool>{true, true}));

    // The first request's button still comes 6 s after it; the deferred
    // showing adds a timer of its own and moves no earlier one.
    h->advance(requested + 5990 - now());
    EXPECT_FALSE(overlay().buttonExit);
    h->advance(30);
    ASSERT_TRUE(overlay().buttonExit);
    // Keeps the first button alive after the overlay has replaced it, so its destroyed state can
    // be read.
    auto first = overlay().buttonExit;
    // The deferred showing came about 2 s after the request, so its own 6 s end near 8 s. The
    // clock goes from 6.02 s to 8.12 s.
    h->advance(2100);
    EXPECT_NE(overlay().buttonExit, first) << "the second timer makes a fresh button";
    EXPECT_TRUE(first->destroyed());
}

TEST_F(AdsOverlayTest, ContinueLeavesAWaitingOverlayAndALateAdvertShowsNothing) {
    toAndroidWithAdverts();
    portal().showAdsOverlay(true);
    h->advance(5980);
    EXPECT_EQ(h->find("buttonExit"), nullptr) << "no way back before 6 s";
    h->advance(40);
    auto* button = dynamic_cast<twsBtn*>(h->find("buttonExit"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->bType, Buttons::TYPE_RECTANGLE);
    EXPECT_EQ(button->x(), 0);
    EXPECT_EQ(button->y(), 384 - 40);
    h->advance(600); // past the button's arrival
    ASSERT_TRUE(h->clickButton("buttonExit"));
    EXPECT_FALSE(overlay().onStage());
    EXPECT_FALSE(overlay().triggerShowReward);
    EXPECT_TRUE(game->rewards.empty()) << "no reward for leaving";

    // Leaving cleared the owed showing, so the late advert is merely kept. The request after it
    // finds the advert loaded and needs no new load.
    ad().finishLoading();
    h->advanceFrames(5);
    EXPECT_EQ(ad().showCount(), 0);
    portal().showAdsOverlay(true);
    EXPECT_EQ(ad().showCount(), 1) << "the next request shows it at once";
}

TEST_F(AdsOverlayTest, ALoadErrorHandsTheFailureToARunningGameOnly) {
    toAndroidWithAdverts();
    ad().failLoading();
    EXPECT_EQ(game->rewards, std::vector<bool>{false});
    EXPECT_EQ(game->freeGoldCoolDown, 6);
    EXPECT_FALSE(game->giveTroopsReward);

    // Only the global is cleared. The test's own pointer keeps the recorder alive, so its list can
    // show that nothing was added.
    GlobalVars::gameDataObject.reset();
    portal().showAdsOverlay(true);
    ad().failLoading();
    EXPECT_EQ(game->rewards, std::vector<bool>{false}) << "no game, nothing handed on";
    EXPECT_TRUE(overlay().onStage()) << "the backdrop stays until Continue";
}

TEST_F(AdsOverlayTest, WithoutRewardedVideoARequestShowsOnlyTheBackdropAndContinue) {
    toAndroidWithAdverts(false);
    // With no advert object there is nothing to load or show later, which is why the request
    // leaves triggerShowReward unset. Continue still arrives on its timer.
    EXPECT_FALSE(overlay().rewardedVideoAd);
    portal().showAdsOverlay(true);
    EXPECT_TRUE(overlay().blackQuad);
    EXPECT_FALSE(overlay().triggerShowReward);
    h->advance(6100);
    EXPECT_TRUE(overlay().buttonExit);
}

TEST_F(AdsOverlayTest, KeepsItselfOnTopEveryEleventhFrame) {
    toAndroidWithAdverts();
    portal().showAdsOverlay(true);
    h->advanceFrames(1);
    // Starts the count from a known value: the intruder stays above for ten frames, and on the
    // eleventh the overlay moves back up and the counter returns to 0.
    overlay().adCounter = 0;
    auto intruder = std::make_shared<platform::Quad>(10, 10);
    h->stage().addChild(intruder);
    h->advanceFrames(10);
    EXPECT_FALSE(onTop());
    h->advanceFrames(1);
    EXPECT_TRUE(onTop());
    EXPECT_EQ(overlay().adCounter, 0);
    // Showing it again must not add a second frame listener, which would advance the counter twice
    // per frame.
    portal().showAdsOverlay(true);
    EXPECT_EQ(overlay().listenerIds(platform::Event::ENTER_FRAME).size(), 1u)
        << "one step however often shown";
}
} // namespace
