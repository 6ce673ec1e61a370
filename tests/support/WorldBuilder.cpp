/*
 * Builds game state for tests by filling a game object and a sailing map that the caller owns and
 * the builder holds by reference. Provinces come first, since each leader's home is looked up
 * through the game; leaders are then appended, and the captain counts are taken from the finished
 * list. The whole-realm call runs these steps in that order. Saved progress and the menu go into
 * GlobalVars instead, so they are shared with whatever else reads those globals.
 */
#include "support/WorldBuilder.h"

#include <gtest/gtest.h>

#include "com/game/GlobalVars.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/GameModes.h"
#include "com/game/panels/OverlayPanel.h"
#include "com/game/seaItems/Island.h"
#include "com/game/seaItems/Ship.h"
#include "com/game/seaPhases/SailingWorld.h"
#include "com/game/tomes/CharacterTypes.h"
#include "com/game/tomes/tomeOfIslands.h"
#include "com/game/tomes/tomeOfOceans.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SaveGameObject.h"
#include "com/game/world/SeaObject.h"

namespace testsupport {

namespace {
constexpr int LAST_PROVINCE = 33;
} // namespace

const std::vector<int>& WorldBuilder::realmLeaders() {
    static const std::vector<int> numbers{1, 2, 3, 4, 7, 8, 9, 10};
    return numbers;
}

std::shared_ptr<SaveGameObject> WorldBuilder::conquestProgress() {
    auto saved = std::make_shared<SaveGameObject>();
    saved->gameMode = GameModes::CONQUER_THE_REALM;
    saved->startingAreasLarge = false;
    GlobalVars::saveGameObject = saved;
    return saved;
}

void WorldBuilder::seat(const std::shared_ptr<WorldMenu>& menu, const std::shared_ptr<SailingWorld>& map,
                        const std::shared_ptr<OverlayPanel>& panels) {
    menu->sailingWorld = map;
    menu->overlayPanel = panels;
    GlobalVars::currentMenu = menu;
    GlobalVars::worldMenu = menu;
}

WorldBuilder& WorldBuilder::tokens(TokenMaker maker) {
    tokens_ = std::move(maker);
    return *this;
}

WorldBuilder& WorldBuilder::provinces() {
    game_.oceanMap = std::make_shared<tomeOfOceans>();
    // Slot 0 holds null so that a token's index equals its province id: province 5 sits at index
    // 5, and the array ends with 34 entries.
    map_.islandsArray.assign(1, nullptr);
    for (int id = 0; id <= LAST_PROVINCE; ++id) {
        auto province = std::make_shared<SeaObject>(id, "island");
        tomeOfIslands::defineIsland(*province);
        tomeOfOceans::setStartPos(*province, id, true);
        game_.oceanMap->islands.push_back(province);
        // Id 0 gets a record in the ocean map but no token.
        if (id > 0)
            map_.islandsArray.push_back(tokens_ ? tokens_(province) : std::make_shared<Island>(province));
    }
    return *this;
}

std::shared_ptr<SailorObject> WorldBuilder::addLeader(int number, bool player, bool marker) {
    auto leader = std::make_shared<SailorObject>(number, CharacterTypes::CAPTAIN);
    leader->setIsPlayer(player);
    if (player) {
        game_.myCaptainObject = leader;
        game_.myCaptainNum = number;
    }
    if (marker) {
        // The list size is read before the leader is appended, so the record's id is his index in
        // captainsArray: 0 for the first leader, 3 for the fourth.
        auto record = std::make_shared<SeaObject>(static_cast<int>(game_.captainsArray.size()), "ship");
        leader->myShip = record;
        leader->ship = std::make_shared<Ship>(record);
        map_.shipsArray.push_back(leader->ship);
    }
    game_.captainsArray.push_back(leader);
    if (auto home = game_.getIsland(leader->startingIsland)) {
        game_.allCaptainsCheckOwnIsland(home, home->idNum, true);
        leader->currentIsland = home;
        if (leader->ship) leader->ship->currentProvinceNum = home->idNum;
    } else {
        // ADD_FAILURE marks the test as failed without ending it, so the leader is still returned
        // and stays in the list.
        ADD_FAILURE() << "leader " << number << " has no home province";
    }
    return leader;
}

void WorldBuilder::countLeaders() {
    game_.maxCaptains = game_.totalCaptains = static_cast<int>(game_.captainsArray.size());
}

WorldBuilder& WorldBuilder::realm(const Leaders& leaders) {
    provinces();
    for (int number : realmLeaders()) {
        // Only a leader added to an empty list can be the player's: number 1 on a fresh game, and
        // none of the eight if the game already holds leaders.
        const bool player = leaders.playerSeat && game_.captainsArray.empty();
        const bool armed = !player || leaders.playerArmed;
        auto leader = addLeader(number, player);
        leader->gold = leaders.gold;
        leader->troopsLight = armed ? leaders.light : 0;
        leader->troopsRanged = armed ? leaders.ranged : 0;
        leader->countCrew(true);
    }
    countLeaders();
    return *this;
}

} // namespace testsupport
