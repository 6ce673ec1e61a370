#pragma once
#include "com/game/menu/BaseMenu.h"

#include <memory>
#include <string>

class LandBattle;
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
};
