/*
 * Holds the state of one campaign: the clock, the leaders, the ocean map and the commander raised
 * for a province that defends itself. Leaders are found by searching captainsArray for their
 * number, islands by using their number as an index into the map. A garrison's soldiers are moved
 * into a temporary commander by setupPeasantCaptainObject and moved back by restoreGarrisonTroops,
 * and the waiting counts on the province hold those who found no room in between.
 */
#include "com/game/world/GameDataObject.h"

#include <algorithm>

#include "com/game/seaPhases/SailingWorld.h"
#include "com/game/tomes/CharacterTypes.h"
#include "com/game/tomes/tomeOfKnowledge.h"
#include "com/game/tomes/tomeOfOceans.h"
#include "com/game/tomes/tomeOfTime.h"
#include "com/game/world/RunningGame.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SeaObject.h"

GameDataObject::GameDataObject() {
    // The clock must be initialised first, as the two copies below are taken from it.
    tomeOfTime::initClock();
    currentDay = tomeOfTime::currentDay;
    currentHour = tomeOfTime::currentHour;
}

std::shared_ptr<SailorObject> GameDataObject::getCaptain(int cNum) const {
    for (const auto& leader : captainsArray)
        if (leader && leader->characterNum == cNum) return leader;
    return nullptr;
}

std::string GameDataObject::getCaptainTitle(int cNum) const {
    const auto leader = getCaptain(cNum);
    return leader ? leader->characterTitle : "An unknown faction";
}

bool GameDataObject::checkLeaderInGame(int cNum) const {
    return getCaptain(cNum) != nullptr;
}

int GameDataObject::getCaptainsRemaining() const {
    int remaining = static_cast<int>(captainsArray.size());
    // Starts at 1, so slot 0 is counted whatever its state. Of five leaders with slots 2 and 3
    // eliminated, 3 remain.
    for (std::size_t i = 1; i < captainsArray.size(); ++i)
        if (captainsArray[i] && captainsArray[i]->eliminated) --remaining;
    return remaining;
}

bool GameDataObject::allCaptainsCheckOwnIsland(const std::shared_ptr<SeaObject>& seaObj, int islandNum,
                                               bool doOwn) {
    for (const auto& leader : captainsArray) {
        if (!leader || leader->startingIsland != islandNum) continue;
        // Without doOwn, or without an island object, this only reports whether a leader starts
        // here. The search stops at the first match.
        if (doOwn && seaObj) {
            leader->ownIsland(seaObj);
            seaObj->createStronghold();
        }
        return true;
    }
    return false;
}

void GameDataObject::setupOceans() {
    // The map is stored before it is built, so getIsland can already reach it during
    // startBuilding.
    oceanMap = std::make_shared<tomeOfOceans>();
    oceanMap->startBuilding();
}

void GameDataObject::newDayBegins() {
    currentRound = 0;
}

std::shared_ptr<SeaObject> GameDataObject::getIsland(int idNum) const {
    // Null before setupOceans has run and for a number outside the map, so callers must test the
    // result.
    if (!oceanMap || idNum < 0 || idNum >= static_cast<int>(oceanMap->islands.size())) return nullptr;
    return oceanMap->islands[idNum];
}

void GameDataObject::freeUpLand(int idNum, int characterNum) {
    // Strikes the island from the lists of the other leaders. The island's own owner field is not
    // touched.
    for (const auto& leader : captainsArray)
        if (leader && leader->characterNum != characterNum) std::erase(leader->islandsOwnedArray, idNum);
}

namespace {

// One soldier at a time joins the commander; those refused stay back in the province.
void joinCommander(SailorObject& commander, int kind, int& garrisonCount, int& waiting) {
    int* armyCount = commander.troopCount(kind);
    for (int soldiers = garrisonCount; soldiers > 0; --soldiers) {
        // A refusal is noticed by the count not changing. With 12 soldiers and room for 10, the
        // army gains 10, waiting gains 2 and the garrison drops to 0.
        const int before = *armyCount;
        commander.addCrew(kind);
        if (*armyCount == before) ++waiting;
    }
    garrisonCount = 0;
}

} // namespace

void GameDataObject::setupPeasantCaptainObject(int cLev, const std::shared_ptr<SeaObject>& provinceObj,
                                               bool isPlayer) {
    (void)cLev; // a garrison's commander has no level of its own
    if (!provinceObj) return;
    auto commander =
        std::make_shared<SailorObject>(provinceObj->itemOwner, CharacterTypes::CAPTAIN, nullptr, true);
    commander->isPlayer = isPlayer;
    commander->currentIsland = provinceObj;
    commander->provinceColor = tomeOfKnowledge::getProvinceColor(provinceObj->itemOwner);

    // The army takes no more than its cap; a larger garrison keeps the rest at
    // home, so a held province gets every soldier back.
    SeaObject& p = *provinceObj;
    joinCommander(*commander, CharacterTypes::LIGHT_TROOP, p.troopsLight, p.waitingTroopsLight);
    joinCommander(*commander, CharacterTypes::HEAVY_TROOP, p.troopsHeavy, p.waitingTroopsHeavy);
    joinCommander(*commander, CharacterTypes::RANGED_TROOP, p.troopsRanged, p.waitingTroopsRanged);
    joinCommander(*commander, CharacterTypes::CAVALRY_TROOP, p.troopsCavalry, p.waitingTroopsCavalry);
    // Replaces an earlier commander and does not enter captainsArray, so getCaptain does not find
    // this one.
    peasantCaptainObject = commander;
}

void GameDataObject::restoreGarrisonTroops(const std::shared_ptr<SeaObject>& provinceObj,
                                           const SailorObject& cObject) {
    if (!provinceObj) return;
    SeaObject& p = *provinceObj;
    // The counts are set, not added to, because the garrison was emptied when the commander was
    // raised. If 7 of 10 fighters survive and 2 waited at home, the province has 9.
    p.troopsLight = cObject.troopsLight + p.waitingTroopsLight;
    p.troopsHeavy = cObject.troopsHeavy + p.waitingTroopsHeavy;
    p.troopsRanged = cObject.troopsRanged + p.waitingTroopsRanged;
    p.troopsCavalry = cObject.troopsCavalry + p.waitingTroopsCavalry;
    // Cleared once used; joinCommander adds to these, so leftovers would be counted again after
    // the next battle.
    p.waitingTroopsLight = p.waitingTroopsHeavy = p.waitingTroopsRanged = p.waitingTroopsCavalry = 0;
    // The total is brought up to date before the island is redrawn.
    p.tallyTroops();
    if (SailingWorld* map = RunningGame::map()) map->redrawIsland(p.idNum, p.provinceColor);
}
