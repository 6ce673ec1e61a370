#pragma once
#include "platform/display/Sprite.h"

// The mission card the gateway shows before and after play. This is the part
// the game set-up relies on; the card itself grows from here.
class MissionAnim : public platform::Sprite {
public:
    // The conquest start card's row of leaders: each leader of the running
    // game, in turn order, is noted in the saved line-up (cArray), which the
    // next set-up of the conquest plays with.
    void addCaptains();
};
