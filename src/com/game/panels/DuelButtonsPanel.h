#pragma once

#include "platform/display/Sprite.h"

// The duel's command bar. This is what the panel host relies on: on arrival
// it slides the battle scrolls in. The duel's moves grow from here.
class DuelButtonsPanel : public platform::Sprite {
public:
    DuelButtonsPanel();

    // Tears the bar down; safe to repeat.
    virtual void killMe();

private:
    bool arrived_ = false, tornDown_ = false;
};
