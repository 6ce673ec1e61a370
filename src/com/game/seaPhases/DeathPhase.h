#pragma once
#include "com/game/seaPhases/SeaPhase.h"

#include <memory>

class twsBtn;

// The screen that ends a lost survival game, hosted by the gateway. For now
// it silences the game and offers "End Game", which leads back to the title;
// the verdict and its round grow from here.
class DeathPhase : public SeaPhase {
public:
    static constexpr double BUTTON_FROM_BOTTOM = 54;

    std::shared_ptr<twsBtn> buttonQuit;

    void initSpecials() override;
    void activateButtons();
    void deactivateButtons();
    void clickHandler(const platform::Touch& touch) override;
    void removeAssets() override;
};
