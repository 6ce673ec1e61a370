#pragma once

#include "com/game/misc/Buttons.h"
#include "com/game/panels/MapOverlay.h"

// The troop market, over the map. This is what the panel host relies
// on: it keeps the map from being touched and its "Done" brings the
// map's panels back. Its contents grow from here.
class BuyTroopsOverlay : public MapOverlay {
public:
    BuyTroopsOverlay()
        : MapOverlay("buyTroopsOverlay",
                     {"buttonCancel", Buttons::TYPE_ROUND, Buttons::BUTTON_EXIT, 354, 300}) {}
};
