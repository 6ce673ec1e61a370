/*
 * Gives static access to the shared objects in GlobalVars and copes with their absence. The
 * pointers are borrowed from their owners and can be null, so callers test them and should not
 * keep them. The reference getters fall back on a default record instead, and the settings and
 * event getters build on these.
 */
#include "com/game/world/RunningGame.h"
#include "com/game/seaPhases/SailingWorld.h"

#include "com/game/GlobalVars.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/SaveGameObject.h"

GameDataObject* RunningGame::game() {
    return GlobalVars::gameDataObject.get();
}

const GameDataObject& RunningGame::gameOrFresh() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const GameDataObject fresh;
    return GlobalVars::gameDataObject ? *GlobalVars::gameDataObject : fresh;
}

const SaveGameObject& RunningGame::saved() {
    static const SaveGameObject fresh;
    return GlobalVars::saveGameObject ? *GlobalVars::saveGameObject : fresh;
}

int RunningGame::gameMode() {
    return saved().gameMode;
}

BaseMenu* RunningGame::currentMenu() {
    return GlobalVars::currentMenu.get();
}

SailingWorld* RunningGame::map() {
    // The world menu holds its map after the map's tear-down, until the next
    // one replaces it; the rules never talk to a torn-down map.
    SailingWorld* map = GlobalVars::worldMenu ? GlobalVars::worldMenu->sailingWorld.get() : nullptr;
    return map && !map->tornDown() ? map : nullptr;
}

int RunningGame::armySalarySetting() {
    constexpr int UNPAID_LEADER = 10, NO_WAGES = 3;
    const GameDataObject* g = game();
    // This test comes first, so leader 10 gets 3 whatever the saved setting holds.
    if (g && g->myCaptainNum == UNPAID_LEADER) return NO_WAGES;
    return saved().armySalarySetting;
}

int RunningGame::specialEventNumber() {
    const GameDataObject* g = game();
    return g && g->specialEventObject ? g->specialEventObject->eventNumber : 0;
}

void RunningGame::popup(const std::string& text, int kind) {
    if (BaseMenu* menu = currentMenu()) menu->addPopupText(text, kind);
}
