/*
 * Makes menus from their class names through one table of names and factories, which building,
 * checking and listing all read, so the three cannot disagree. A further menu needs its include
 * and one entry in that table.
 */
#include "com/game/menu/MenuRegistry.h"

#include "com/game/menu/CaptainIntroMenu.h"
#include "com/game/menu/GatewayMenu.h"
#include "com/game/menu/MainMenu.h"
#include "com/game/menu/PirateCouncilMenu.h"
#include "com/game/menu/PublisherMenu.h"
#include "com/game/menu/QuickBattleMenu.h"
#include "com/game/menu/SettingsMenu.h"
#include "com/game/menu/ThankyouMenu.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/MenuName.h"

#include <functional>
#include <utility>

namespace {
using Factory = std::function<std::shared_ptr<BaseMenu>()>;

// The menu type is fixed by the template argument, so the lambda captures nothing, and the pair
// holds its own copy of the name.
template <class T> std::pair<std::string, Factory> entry(const std::string& name) {
    return {name, [] { return BaseMenu::create<T>(); }};
}

// Filled at the first call and kept from then on, in the order written, which is also the order
// names() gives.
const std::vector<std::pair<std::string, Factory>>& factories() {
    static const std::vector<std::pair<std::string, Factory>> table = {
        entry<MainMenu>(MenuName::MAIN_MENU),
        entry<SettingsMenu>(MenuName::SETTINGS_MENU),
        entry<WorldMenu>(MenuName::WORLD_MENU),
        entry<PublisherMenu>(MenuName::PUBLISHER_MENU),
        entry<CaptainIntroMenu>(MenuName::CAPTAIN_INTRO_MENU),
        entry<PirateCouncilMenu>(MenuName::PIRATE_COUNCIL_MENU),
        entry<ThankyouMenu>(MenuName::THANK_YOU_MENU),
        entry<QuickBattleMenu>(MenuName::QUICK_BATTLE_MENU),
        entry<GatewayMenu>(MenuName::GATEWAY_MENU),
    };
    return table;
}
} // namespace

std::shared_ptr<BaseMenu> MenuRegistry::build(const std::string& className) {
    // The match is exact, including case, and no menu is created until it is found.
    for (const auto& [name, make] : factories())
        if (name == className) return make();
    return nullptr;
}

bool MenuRegistry::knows(const std::string& className) {
    for (const auto& f : factories())
        if (f.first == className) return true;
    return false;
}

std::vector<std::string> MenuRegistry::names() {
    std::vector<std::string> out;
    for (const auto& f : factories())
        out.push_back(f.first);
    return out;
}
