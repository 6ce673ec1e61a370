#pragma once
#include "com/game/menu/BaseMenu.h"

#include <memory>
#include <string>

class LandBattle;
class OverlayPanel;
class SailorObject;
class SailingWorld;
class Weather;

// The one menu alive during play: it owns the phase of the moment. This is
// what the shell relies on; the play conductor grows from here.
class WorldMenu : public BaseMenu {
public:
    WorldMenu();

    // Makes itself the running game's hub while it is on screen.
    void setupScreen() override;

    // The running land-battle phase, or none.
    std::shared_ptr<LandBattle> landBattle;
    // The map phase while the map is on screen, or none.
    std::shared_ptr<SailingWorld> sailingWorld;
    // The running game's weather, none before the map data are ready.
    std::shared_ptr<Weather> weather;

    // The map builder is done: the mission record is rebuilt from the saved
    // chapter and mission and a new weather layer replaces the old one.
    // (Opening the map on it comes with the play conductor.)
    virtual void oceansAreParsed();

    // Tears down the current phase and records the next one, here and in
    // GlobalVars::gamePhase. (Building the new phase, 300 ms later, comes
    // with the phases themselves.)
    void loadNextPhase(const std::string& nextPhase);

    // --- What the turn engine asks of the play conductor ---
    // The in-game panel host, kept for the menu's life.
    std::shared_ptr<OverlayPanel> overlayPanel;
    // The crystal ball's leader while it shows, or none.
    std::shared_ptr<SailorObject> crystalBallLeader;
    // Entering or coming back to the map: the map view is shown (built when
    // missing), the player counts as having acted and the rounds begin again.
    virtual void returnToGameWorld();
    // With forceEndRound, as when the level-up page closes: the turn of the
    // slot at which the page opened ends.
    virtual void resumeGame(bool forceEndRound = false);
    // Pauses and shows the crystal ball for that leader.
    virtual void doCrystalBall(const std::shared_ptr<SailorObject>& leader);
    // Removes the ball and lets the game go on; the fallen-leader check runs
    // again unless the ball ends the game.
    virtual void endCrystalBallPanel(bool forcePirateCouncil = false);
    // Pauses and switches the game to the named phase (the land battle, a duel).
    virtual void endCurrentPhase(const std::string& nextPhase);
    // The mission is over: the map phase goes and the gateway menu shows the mission card.
    virtual void endCampaignPhase();
};
