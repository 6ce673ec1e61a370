#pragma once
#include "platform/display/Sprite.h"

// The mission card the gateway shows before and after play. This is the part
// the menus and the game set-up rely on: a card the gateway holds as its own
// child, and the conquest start card's row of leaders; its pages and the way
// on to the world map grow from here.
class MissionAnim : public platform::Sprite {
public:
    MissionAnim();

    // The conquest start card's row of leaders: each leader of the running
    // game, in turn order, is noted in the saved line-up (cArray), which the
    // next set-up of the conquest plays with.
    void addCaptains();
};
