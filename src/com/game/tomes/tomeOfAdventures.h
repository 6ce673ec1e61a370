#pragma once

#include "com/game/tomes/AdventureRecord.h"

class SailorObject;

// The adventures that befall an army on the map: 99 is the invitation to
// the seasonal tournament, 100 to maxAdventures the random ones. Some read
// differently for one leader, or for a leader of evil heart.
class tomeOfAdventures {
public:
    tomeOfAdventures() = delete;
    static constexpr int TOURNAMENT_INVITATION = 99;
    static constexpr int FIRST_RANDOM = 100;
    static inline const int maxAdventures = 205;

    // A new record of adventure aNum as the leader cObj meets it. A number
    // without an entry gives a record with no texts and no outcomes.
    static AdventureRecord getAdventure(int aNum, const SailorObject& cObj);
};
