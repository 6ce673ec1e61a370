#pragma once

#include <memory>

class SailorObject;
class SeaObject;

// A decided battle as its report sees it.
struct BattleOutcome {
    std::shared_ptr<SailorObject> winner;
    std::shared_ptr<SailorObject> loser;
    std::shared_ptr<SeaObject> province; // the battlefield; none for a field off the map
    int margin = 0;                      // side A's survivors in tenths
};
