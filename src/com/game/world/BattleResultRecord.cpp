#include "com/game/world/BattleResultRecord.h"

#include <algorithm>
#include <cmath>

#include "com/twsTools/utils/UNumber.h"

int BattleResultRecord::victoryMargin() const {
    const BattleSideRecord& a = currentCaptainObject;
    if (a.startingTroopsTotal <= 0) return 0; // nobody took the field: no margin to speak of
    const double survivors = a.startingTroopsTotal - a.deadTroopsTotal;
    // The share is kept to two decimals before it is cut to tenths.
    const double percent = UNumber::roundHalfUp(survivors / a.startingTroopsTotal * 100 * 100) / 100;
    return std::clamp(static_cast<int>(std::floor(percent * 0.1)), 0, 10);
}
