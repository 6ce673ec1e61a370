#pragma once
#include "platform/display/EventDispatcher.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/runtime/Timer.h"
#include "platform/services/AdvertsService.h"
#include "platform/services/RewardedVideoAd.h"

#include <memory>
#include <string>

class twsBtn;

// The game's side of the rewarded advert on the mobile profiles: it loads the
// advert ahead of time, darkens and silences the game while the advert plays,
// offers "Continue" 6 s after each request in case no advert comes, and hands
// the outcome to the running game. The display root makes it once the
// adverts service is ready and shows and hides it.
class AdsOverlay : public platform::Sprite {
public:
    static constexpr double PREPARE_MS = 500;
    static constexpr double EXIT_BUTTON_MS = 6000;
    static constexpr std::uint32_t BACKDROP_COLOUR = 0x000033;
    static constexpr double BACKDROP_ALPHA = 0.9;
    static constexpr double BACKDROP_SCALE = 1.05;
    static constexpr int TOP_EVERY_FRAMES = 10;

    // The service is the display root's unless one is given.
    explicit AdsOverlay(platform::AdvertsService* service = nullptr);
    ~AdsOverlay() override;

    std::string rewardID;
    std::shared_ptr<platform::RewardedVideoAd> rewardedVideoAd;
    bool adLoadedReward = false;
    bool triggerShowReward = false;
    std::shared_ptr<platform::Quad> blackQuad;
    std::shared_ptr<twsBtn> buttonExit;
    int adCounter = 0;

    // Shows the overlay and the rewarded advert, or asks for one to load.
    void showAd(bool showReward);
    // Closes the overlay; also what "Continue" does.
    void closeAdsOverlay();
    void addExitButton();
    // Makes and loads the rewarded advert (500 ms after construction).
    void prepareRewards();

private:
    platform::AdvertsService* service_;
    platform::Timer prepareTimer_;
    platform::EventDispatcher::ListenerId frameId_ = 0;

    platform::AdvertsService* service() const;
    void addBackdrop();
    // The backdrop covers the screen as it is now.
    void fitBackdrop();
    void removeExitButton();
    void putOnTop();
    void onFrame();
    static void handToGame(bool rewarded);
};
