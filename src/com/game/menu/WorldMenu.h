#pragma once
#include "com/game/menu/BaseMenu.h"

#include <memory>
#include <string>

class LandBattle;
class SailingWorld;

// The one menu alive during play: it owns the phase of the moment. This is
// what the shell relies on; the play conductor grows from here.
class WorldMenu : public BaseMenu {
public:
    WorldMenu();

    // The running land-battle phase, or none.
    std::shared_ptr<LandBattle> landBattle;
    // The map phase while the map is on screen, or none.
    std::shared_ptr<SailingWorld> sailingWorld;

    // Tears down the current phase and records the next one, here and in
    // GlobalVars::gamePhase. (Building the new phase, 300 ms later, comes
    // with the phases themselves.)
    void loadNextPhase(const std::string& nextPhase);
};
