#pragma once

#include <memory>

#include "platform/display/Sprite.h"

class SeaObject;

// The province display of the map.
class ProvincesOverlay : public platform::Sprite {
public:
    virtual void updateOverlay(const std::shared_ptr<SeaObject>& province) { shown = province; }

    std::shared_ptr<SeaObject> shown;
};
