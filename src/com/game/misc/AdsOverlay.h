#pragma once
#include "platform/display/Sprite.h"

// The rewarded-advert overlay of the mobile profiles. This is the part the
// display root relies on (made once the adverts service is ready, shown and
// hidden on request); the advert exchange grows from here.
class AdsOverlay : public platform::Sprite {
public:
    AdsOverlay() { setName("adsOverlay"); }
    // Puts the overlay on top of the stage.
    virtual void showAd(bool showReward);
};
