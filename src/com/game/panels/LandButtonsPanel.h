#pragma once

#include "platform/display/Sprite.h"
#include "platform/runtime/Timer.h"

// The land battle's command bar. This is what the panel host relies on:
// on arrival it slides the battle scrolls in and, before the battle has
// begun, asks the battle to begin 3000 ms later. The orders grow from here.
class LandButtonsPanel : public platform::Sprite {
public:
    static constexpr double BEGIN_BATTLE_DELAY_MS = 3000;

    LandButtonsPanel();

    // Tears the bar down with its pending start; safe to repeat.
    virtual void killMe();

private:
    bool arrived_ = false, tornDown_ = false;
    platform::Timer beginTimer_;
    void init();
};
