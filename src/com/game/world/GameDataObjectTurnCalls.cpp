// What the turns ask of the rules around them: a leader's fall and retreat.

#include <algorithm>
#include <string>

#include "com/game/misc/PopupTypes.h"
#include "com/game/seaItems/Island.h"
#include "com/game/seaItems/Ship.h"
#include "com/game/seaPhases/SailingWorld.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/RunningGame.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SeaObject.h"

namespace {

// Number of the last province; killLeader walks the map's islands from 1 up to and including it.
constexpr int LAST_PROVINCE = 33;
// In milliseconds, since it goes to the hand-offs' millisecond timer.
constexpr double KILL_TURN_END = 500;

bool contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

} // namespace

// --- Battle outcome, falls and retreats ---

void GameDataObject::killLeader(const std::shared_ptr<SailorObject>& leader,
                                const std::string& eliminatorName) {
    // The zero written to startingIsland further down is the marker tested here, so a repeated
    // call cannot queue a second end of round.
    if (!leader || leader->startingIsland == 0) return; // an earlier call has eliminated him
    const int number = leader->characterNum;
    if (!contains(vanquishedArray, number)) {
        vanquishedArray.push_back(number);
        RunningGame::popup(isColossusQuest
                               ? leader->colossusName + " has been defeated!"
                               : "The " + leader->characterTitle + " have been eliminated from the game!",
                           PopupTypes::NORMAL);
    }
    // Done apart from the map loop, so that he leaves his current island even when there is no
    // map.
    if (leader->currentIsland) std::erase(leader->currentIsland->leadersHere, number);
    SailingWorld* map = RunningGame::map();
    if (map) {
        // He is struck from leadersHere in each province, but a province is cleared just where he
        // is its owner. Ownership is read from the provinces themselves, not from his
        // islandsOwnedArray.
        for (int id = 1; id <= LAST_PROVINCE; ++id) {
            const auto token = map->island(id);
            if (!token || !token->seaObject) continue;
            std::erase(token->seaObject->leadersHere, number);
            if (token->seaObject->itemOwner == number) token->clearIsland();
        }
    }
    leader->eliminatedBy = eliminatorName;
    leader->eliminated = true;
    leader->isAlive = false;
    leader->islandsOwnedArray.clear();
    leader->startingIsland = 0;
    if (map) map->removeLeader(number);
    playerActed = true;
    // The round ends 500 ms later from a timer, after this call has returned and with the leader's
    // record already emptied.
    handOffs.after(KILL_TURN_END, [this] { endCurrentRound(); });
}

void GameDataObject::retreatFromLand(const std::shared_ptr<SailorObject>& leader, bool goHome) {
    (void)goHome; // every retreat goes home
    if (!leader || leader->isGarrison) return;
    SailingWorld* map = RunningGame::map();
    // The icons use the ship's position before travelToLand is called, so this block must stay
    // ahead of it. It also runs for a leader whose home is then not found.
    if (map && leader->ship) {
        map->playIconAnim("defeat", leader->ship->x(), leader->ship->y());
        leader->ship->doRetreatStance();
        map->playIconAnim("rebel", leader->ship->x(), leader->ship->y());
    }
    const auto home = getIsland(leader->startingIsland);
    if (!home) return;
    RunningGame::popup("A weary " + leader->characterName + " flees to his home stronghold at " +
                           home->itemName + "!",
                       PopupTypes::LAUREL);
    travelToLand(leader, home);
    // Only the retreat of myCaptainObject moves the map's selection; other leaders flee without
    // changing it.
    if (map && leader == myCaptainObject) map->updateSelectedProvince(map->island(home->idNum), home);
    leader->currentIsland = home;
}
