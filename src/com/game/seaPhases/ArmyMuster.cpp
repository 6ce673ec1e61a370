#include "com/game/seaPhases/ArmyMuster.h"

#include <algorithm>

#include "com/game/world/BattleResultRecord.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SeaObject.h"

namespace {

// An army's five troop kinds, or what a side has booked dead of each.
struct Kinds {
    int light = 0, heavy = 0, ranged = 0, cavalry = 0, colossus = 0;
    int total() const { return light + heavy + ranged + cavalry + colossus; }
    Kinds minus(const Kinds& other) const {
        return {light - other.light, heavy - other.heavy, ranged - other.ranged, cavalry - other.cavalry,
                colossus - other.colossus};
    }
};

Kinds armyOf(const SailorObject& leader) {
    return {leader.troopsLight, leader.troopsHeavy, leader.troopsRanged, leader.troopsCavalry,
            leader.troopsColossus};
}

Kinds bookedOn(const BattleSideRecord& side) {
    return {side.deadTroopsLight, side.deadTroopsHeavy, side.deadTroopsRanged, side.deadTroopsCavalry,
            side.deadTroopsColossus};
}

// What the recount booked on a side since `before` never fought: off the
// dead, and off the army the side is recorded to have started with.
void unbookTheSentHome(BattleSideRecord& side, const Kinds& before) {
    const Kinds sent = bookedOn(side).minus(before);
    if (sent.total() == 0) return;
    side.deadTroopsLight = before.light;
    side.deadTroopsHeavy = before.heavy;
    side.deadTroopsRanged = before.ranged;
    side.deadTroopsCavalry = before.cavalry;
    side.deadTroopsColossus = before.colossus;
    side.startingTroopsLight = std::max(0, side.startingTroopsLight - sent.light);
    side.startingTroopsHeavy = std::max(0, side.startingTroopsHeavy - sent.heavy);
    side.startingTroopsRanged = std::max(0, side.startingTroopsRanged - sent.ranged);
    side.startingTroopsCavalry = std::max(0, side.startingTroopsCavalry - sent.cavalry);
    side.startingTroopsColossus = std::max(0, side.startingTroopsColossus - sent.colossus);
    side.startingTroopsTotal = std::max(0, side.startingTroopsTotal - sent.total());
}

} // namespace

void ArmyMuster::atTheCap(SailorObject& leader, BattleResultRecord* record) {
    const Kinds army = armyOf(leader);
    const Kinds bookedA = record ? bookedOn(record->currentCaptainObject) : Kinds{};
    const Kinds bookedB = record ? bookedOn(record->enemyCaptainObject) : Kinds{};
    leader.countCrew(false);
    if (record) {
        unbookTheSentHome(record->currentCaptainObject, bookedA);
        unbookTheSentHome(record->enemyCaptainObject, bookedB);
    }
    // A garrison's soldiers without room wait at home, as those refused when
    // it formed do: a defence that holds gets every one of them back.
    if (leader.isGarrisonCommander() && leader.currentIsland) {
        const Kinds sent = army.minus(armyOf(leader));
        SeaObject& province = *leader.currentIsland;
        province.waitingTroopsLight += sent.light;
        province.waitingTroopsHeavy += sent.heavy;
        province.waitingTroopsRanged += sent.ranged;
        province.waitingTroopsCavalry += sent.cavalry;
    }
}
