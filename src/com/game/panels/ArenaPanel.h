#pragma once

#include "platform/display/Sprite.h"

// The tournament screen, a stage at each opening.
class ArenaPanel : public platform::Sprite {
public:
    ArenaPanel() { setName("ArenaPanel"); }

    // Put on screen: the player is at the arena, a tournament that is not
    // yet running gets a fresh record, and the stage moves on by one.
    virtual void open();
};
