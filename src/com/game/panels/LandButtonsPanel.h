#pragma once

#include <string>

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

    // --- What the battle's turn asks of the bar ---
    // Rebuilds the bar at its first button set, for an order of the player.
    virtual void setupMiniPanel();
    // Builds the buttons for the battle's present phase.
    virtual void activateButtons();
    // Switches the buttons off (a fallen leader, the end).
    virtual void deactivateButtons();
    // The side's leader speaks: a power's quote, a summoning line.
    virtual void showCaptain(bool isHero, const std::string& text);
    // The computer's orders of the turn (meleeChoice: its melee order).
    virtual void doComputerEnemyAI(bool meleeChoice);
    // The bar waits for the player; the order buttons come with the bar itself.
    bool buttonsActive = false;
    int miniPanelBuilds = 0;

private:
    bool arrived_ = false, tornDown_ = false;
    platform::Timer beginTimer_;
    void init();
};
