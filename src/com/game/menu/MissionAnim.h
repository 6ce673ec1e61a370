#pragma once
#include "platform/display/Sprite.h"

// The mission card of the campaign. This is the part the menus rely on (a
// card the gateway shows as its own child); its pages and the way on to the
// world map grow from here.
class MissionAnim : public platform::Sprite {
public:
    MissionAnim() { setName("missionAnim"); }
};
