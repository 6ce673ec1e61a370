#pragma once
#include "com/game/menu/BaseMenu.h"
#include "platform/runtime/Timer.h"

#include <memory>

class DeathPhase;

// The screen between the menus and play, and between one stretch of play
// and the next. It has no picture and no buttons of its own: on entry it
// hosts the game-over phase, the chapter card or the mission card, and when
// the mission card is done it opens the play screen, with a fresh game
// record for the mission where the mode needs one. The cards reach it only
// through GlobalVars::gatewayMenu.
class GatewayMenu : public BaseMenu {
public:
    static inline const std::string POOL = "setupMenu";
    // Campaign and conquest wait this long after the new game record is
    // built before they open the play screen.
    static constexpr double WORLD_MENU_DELAY_MS = 500;

    GatewayMenu();
    ~GatewayMenu() override;

    // The game-over phase while it is hosted.
    std::shared_ptr<DeathPhase> deathPhase;

    void setupScreen() override;
    void drawScreen() override;
    // The mission card hands over to play.
    void createWorldMenu();
    void gotoWorldMenu();
    void loadDeathPhase();
    void removeAssets() override;
    // The gateway has no controls of its own.
    void activateButtons() override {}
    void deactivateButtons() override {}
    void clickHandler(const platform::Touch& touch) override { (void)touch; }

    bool worldMenuPending() const { return worldMenuTimer_.active(); }

private:
    platform::Timer worldMenuTimer_;
    // Tears down a play screen that is still alive.
    void killLiveWorldMenu();
};
