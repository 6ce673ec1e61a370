#pragma once
#include "platform/display/Sprite.h"
#include "platform/runtime/Timer.h"

// The offer of one upgrade between survival rounds, shown inside the
// mission card. For now it offers nothing: once on screen it hands straight
// back to the card, which draws the round card. The grid of the nine
// upgrades grows from here.
class SurvivalUpgradePanel : public platform::Sprite {
public:
    SurvivalUpgradePanel();
    ~SurvivalUpgradePanel() override;

    // Hands back to the mission card of the gateway.
    void endSurvivalUpgradePanel();
    void killMe();

private:
    platform::Timer handBack_;
    bool killed_ = false;
};
