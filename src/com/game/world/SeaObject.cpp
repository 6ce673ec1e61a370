/*
 * Keeps a province's garrison as four counts by troop code plus a stored total, crewHere. The
 * total is not computed on reading, so code that changes a count directly must call tallyTroops
 * afterwards; addTroops and destroyArmy do so themselves.
 */
#include "com/game/world/SeaObject.h"

#include <utility>

#include "com/twsTools/utils/snippets.h"

namespace {
constexpr int STRONGHOLD_BATCHES = 4;
constexpr int STRONGHOLD_BATCH_SIZE = 3;
} // namespace

SeaObject::SeaObject(int id, std::string kind) : idNum(id), seaItemType(std::move(kind)), itemFrame(id) {}

int* SeaObject::garrisonCount(int troopType) {
    switch (troopType) {
    case GARRISON_LIGHT:
        return &troopsLight;
    case GARRISON_RANGED:
        return &troopsRanged;
    case GARRISON_HEAVY:
        return &troopsHeavy;
    case GARRISON_CAVALRY:
        return &troopsCavalry;
    default:
        return nullptr;
    }
}

void SeaObject::createStronghold() {
    isStronghold = true;
    // Each batch draws its own code: 2, 4, 2, 1 gives 6 ranged, 3 cavalry and 3 light, 12 in all.
    for (int batch = 0; batch < STRONGHOLD_BATCHES; ++batch)
        addTroops(0, STRONGHOLD_BATCH_SIZE);
}

void SeaObject::addTroops(int troopType, int crewToTransfer) {
    if (troopType == 0) troopType = snippets::randomBetween(GARRISON_LIGHT, GARRISON_CAVALRY);
    if (int* count = garrisonCount(troopType)) *count += crewToTransfer;
    tallyTroops();
}

void SeaObject::tallyTroops() {
    // Waiting soldiers are not counted.
    crewHere = troopsLight + troopsRanged + troopsHeavy + troopsCavalry;
}

void SeaObject::destroyArmy() {
    troopsLight = troopsRanged = troopsHeavy = troopsCavalry = 0;
    waitingTroopsLight = waitingTroopsRanged = waitingTroopsHeavy = waitingTroopsCavalry = 0;
    tallyTroops();
}
