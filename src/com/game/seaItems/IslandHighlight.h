#pragma once

#include "platform/display/Sprite.h"

// The hover highlight of one province, in map-local units; it rests
// transparent until its province is hovered.
class IslandHighlight : public platform::Sprite {
public:
    IslandHighlight(int iFrame, double xp, double yp);

    int itemFrame = 0; // the province id
    double xpos = 0, ypos = 0;
};
