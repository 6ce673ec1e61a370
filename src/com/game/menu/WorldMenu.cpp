#include "com/game/menu/WorldMenu.h"

#include "com/game/GlobalVars.h"
#include "com/game/seaPhases/LandBattle.h"

WorldMenu::WorldMenu() {
    setName("WorldMenu");
}

void WorldMenu::loadNextPhase(const std::string& nextPhase) {
    if (landBattle) {
        landBattle->removeFromParent(true);
        landBattle = nullptr;
    }
    gamePhase = nextPhase;
    GlobalVars::gamePhase = nextPhase;
}
