#pragma once

#include "com/game/misc/Buttons.h"
#include "com/game/panels/MapOverlay.h"

// The war council of standing policies, over the map. This is what the panel host relies
// on: it keeps the map from being touched and its "Done" brings the
// map's panels back. Its contents grow from here.
class TacticsOverlay : public MapOverlay {
public:
    TacticsOverlay()
        : MapOverlay("TacticsOverlay",
                     {"buttonCancel", Buttons::TYPE_RECTANGLE, Buttons::BUTTON_BLANK, 354, 334}) {}
};
