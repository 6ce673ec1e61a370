#pragma once

#include "com/game/misc/Buttons.h"
#include "com/game/panels/MapOverlay.h"

// The garrison of a province the player owns, over the map. This is what the panel host relies on: it keeps
// the map from being touched and its "Done" brings the map's panels back. Its contents grow from here.
class GarrisonOverlay : public MapOverlay {
public:
    GarrisonOverlay()
        : MapOverlay("garrisonPanel",
                     {"buttonCancel", Buttons::TYPE_RECTANGLE, Buttons::BUTTON_BLANK, 354, 334}) {}
};
