// A leader's garrisons: the automatic transfers from the army and their total.
#include "com/game/seaPhases/SailingWorld.h"
#include "com/game/tomes/CharacterTypes.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/RunningGame.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SaveGameObject.h"
#include "com/game/world/SeaObject.h"
#include "com/twsTools/utils/UNumber.h"
#include "com/twsTools/utils/snippets.h"

namespace {

constexpr int HOME_CHANCE = 15;          // per cent of the attempts that go home instead
constexpr int HOME_GARRISON_WANTED = 90; // a home garrison below this may be picked
constexpr int GARRISON_FULL = 100;
constexpr int KIND_DRAWS = 200;

// The army kind that a garrison code stands for.
int armyKindOf(int garrisonCode) {
    switch (garrisonCode) {
    case SeaObject::GARRISON_LIGHT:
        return CharacterTypes::LIGHT_TROOP;
    case SeaObject::GARRISON_RANGED:
        return CharacterTypes::RANGED_TROOP;
    case SeaObject::GARRISON_HEAVY:
        return CharacterTypes::HEAVY_TROOP;
    default:
        return CharacterTypes::CAVALRY_TROOP;
    }
}

// The player's share of the army for a policy of 0 to 3 (0: none).
double policyShare(int setting) {
    return setting > 0 ? 0.1 * setting : 0;
}

} // namespace

void SailorObject::transferArmies(bool tookLand) {
    const GameDataObject* g = RunningGame::game();
    if (!g || g->currentDay == 1) return;
    const int owned = static_cast<int>(islandsOwnedArray.size());
    const double share = 0.1 + UNumber::random() * 0.85;
    const int attempts = UNumber::ceilToInt(owned * share) + 1;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        const int index = snippets::randomBetween(0, owned - 1);
        const int roll = snippets::randomBetween(1, 100);
        std::shared_ptr<SeaObject> target;
        const std::shared_ptr<SeaObject> home = g->getIsland(startingIsland);
        if (roll <= HOME_CHANCE && home && home->crewHere < HOME_GARRISON_WANTED)
            target = home;
        else if (index >= 0 && index < owned)
            target = g->getIsland(islandsOwnedArray[index]);
        if (target && target->crewHere < GARRISON_FULL) transferArmyToProvince(target, tookLand);
    }
}

void SailorObject::transferArmyToProvince(const std::shared_ptr<SeaObject>& islandObj, bool tookLand) {
    if (!islandObj || currentCrew < 3) return;
    double share = 0;
    if (isPlayer) {
        const SaveGameObject& saved = RunningGame::saved();
        share = policyShare(tookLand ? saved.newGarrisonSetting : saved.garrisonAllocationSetting);
        if (share <= 0) return;
    } else {
        share = 0.3 + UNumber::random() * 0.8;
    }
    const int most = UNumber::toInt(currentCrew * share);
    const int count = most < 1 ? 1 : snippets::randomBetween(1, most);

    int code = 0;
    for (int draw = 0; draw < KIND_DRAWS && code == 0; ++draw) {
        const int candidate = snippets::randomBetween(SeaObject::GARRISON_LIGHT, SeaObject::GARRISON_CAVALRY);
        if (*troopCount(armyKindOf(candidate)) >= 1) code = candidate;
    }
    if (code == 0) return;

    // Soldiers march from the army into the garrison: the garrison gains exactly
    // those the army gave up, of the kind that was drawn, and no one is lost or
    // made on the way.
    const int kind = armyKindOf(code);
    const int before = *troopCount(kind);
    changeCrew(-count, kind);
    const int moved = before - *troopCount(kind);
    if (moved <= 0) return;

    islandObj->tallyTroops();
    const bool wasEmpty = islandObj->crewHere == 0;
    islandObj->addTroops(code, moved);
    if (wasEmpty)
        if (SailingWorld* map = RunningGame::map())
            map->redrawIsland(islandObj->idNum, islandObj->provinceColor);
}

void SailorObject::tallyGarrisons() {
    const GameDataObject* g = RunningGame::game();
    int sum = 0;
    for (int id : islandsOwnedArray) {
        const std::shared_ptr<SeaObject> province = g ? g->getIsland(id) : nullptr;
        if (!province) continue;
        province->tallyTroops();
        if (id != 0) sum += province->crewHere;
    }
    garrisonTroops = sum;
}
