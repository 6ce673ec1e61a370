#pragma once

#include <memory>

#include "platform/display/Sprite.h"

class SailorObject;

// The commander display: the acting leader's card.
class CaptainOverlay : public platform::Sprite {
public:
    virtual void init(const std::shared_ptr<SailorObject>& leader) { shown = leader; }
    virtual void updateComanderOverlay() {}

    std::shared_ptr<SailorObject> shown;
};
