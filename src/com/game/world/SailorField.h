#pragma once
// What a battlefield figure reads of the battle around it: the running land
// battle, the game, the two random streams by their use, and the field's
// edges. Shared by the soldier's rule files.
#include "com/game/GlobalVars.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/seaPhases/LandBattle.h"
#include "com/game/world/GameDataObject.h"
#include "com/twsTools/utils/RandomStreams.h"
#include "platform/runtime/App.h"

namespace sailorfield {

inline LandBattle* battle() {
    return GlobalVars::worldMenu ? GlobalVars::worldMenu->landBattle.get() : nullptr;
}
inline GameDataObject* game() {
    return GlobalVars::gameDataObject.get();
}
inline bool inSiege() {
    const LandBattle* b = battle();
    return b && b->isSiegeBattle;
}
inline bool colossusDuel() {
    const LandBattle* b = battle();
    return b && b->colossusBattleInProgress;
}
// Draws that shape the fight: its timings, rolls, pushes and flights.
inline RandomSource& rules() {
    return RandomStreams::game();
}
// Draws only heard or seen: strike sounds, screams and blood.
inline RandomSource& looks() {
    return RandomStreams::cosmetic();
}
inline platform::Viewport view() {
    return platform::App::current()->viewport();
}

} // namespace sailorfield
