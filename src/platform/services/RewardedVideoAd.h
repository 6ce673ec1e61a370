#pragma once
#include <functional>
#include <string>

namespace platform {

struct AdReward {
    std::string type = "reward";
    int amount = 1;
};

// A rewarded video advert. This build has no advert network: on the mobile
// profiles the advert is our stand-in, whose network side (a load finishing or
// failing, the player earning the reward, the advert closing) is driven by the
// script calls below, from tests. Events run on the game thread, inside the
// script call that causes them; none runs inside a call of the game's side.
class RewardedVideoAd {
public:
    // Events; any may be left empty.
    std::function<void()> onLoaded;
    std::function<void(const std::string& message)> onLoadError;
    std::function<void(const AdReward&)> onRewardEarned;
    std::function<void()> onShown;
    std::function<void()> onDismissed;

    // The game's side.
    void setAdUnitId(std::string id) { adUnitId_ = std::move(id); }
    const std::string& adUnitId() const { return adUnitId_; }
    // Asks for an advert with the default request; ignored while one is on its
    // way or already loaded.
    void load();
    bool isLoaded() const { return loaded_; }
    // Shows a loaded advert (which is then used up); false when none is loaded.
    bool show();

    // The network's side (stand-in script). Each returns false, doing nothing,
    // when the advert is not in a state where that can happen.
    bool finishLoading();                              // a requested load arrives
    bool failLoading(std::string message = "no fill"); // a requested load fails
    bool earnReward(AdReward reward = {});             // while showing
    bool dismiss();                                    // while showing: the player closes it

    // What the game asked for, for tests.
    int loadRequests() const { return loadRequests_; }
    int showCount() const { return showCount_; }
    bool isLoading() const { return loading_; }
    bool isShowing() const { return showing_; }

private:
    std::string adUnitId_;
    bool loading_ = false;
    bool loaded_ = false;
    bool showing_ = false;
    int loadRequests_ = 0;
    int showCount_ = 0;
};

} // namespace platform
