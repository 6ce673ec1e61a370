// The totals of a battle once it is decided.
#include <algorithm>

#include "com/game/world/GameDataObject.h"
#include "com/twsTools/utils/UNumber.h"

namespace {

constexpr double WINNER_XP_PER_DEAD = 2.5;
constexpr double LOSER_XP_PER_DEAD = 1.25;
constexpr int LEAST_XP = 5;

void tallySide(BattleSideRecord& side, bool lost) {
    // Fallen catapults are machines, not soldiers: they are not counted.
    int dead = side.deadTroopsLight + side.deadTroopsHeavy + side.deadTroopsRanged + side.deadTroopsCavalry +
               side.deadTroopsColossus;
    if (lost) ++dead; // the beaten leader counts among his dead
    side.deadTroopsTotal = std::min(dead, side.startingTroopsTotal);
}

} // namespace

void GameDataObject::tallyBattleDead() {
    if (!battleResultObj) return;
    BattleResultRecord& record = *battleResultObj;
    // Until a winner is written, side A stands as the loser.
    const bool sideAWon = record.winner == BattleResultRecord::SIDE_A_WON;
    tallySide(record.currentCaptainObject, !sideAWon);
    tallySide(record.enemyCaptainObject, sideAWon);
}

int GameDataObject::tallyXP(int amount, bool winner) const {
    const int xp = UNumber::toInt(amount * (winner ? WINNER_XP_PER_DEAD : LOSER_XP_PER_DEAD));
    return std::max(xp, LEAST_XP);
}
