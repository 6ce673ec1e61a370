#pragma once

#include "com/game/seaItems/SeaItem.h"
#include "platform/display/Geometry.h"

// A leader's marker on the world map.
class Ship : public SeaItem {
public:
    using SeaItem::SeaItem;

    int currentProvinceNum = 0; // the province it stands on; the turn engine writes it

    // Glows (pulsing) or stops glowing.
    virtual void doSelected(bool selected);
    // Stops its moves and goes, linearly, to 50 units above the point; at once when the time is 0.
    virtual void doMoveTo(platform::Point point, double seconds);
    virtual void dobattleStancePlayer(bool attacker) { (void)attacker; }
    virtual void doRetreatStance() {}

    bool glowing = false;
};
