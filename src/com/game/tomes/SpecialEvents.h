#pragma once

#include <string>

// The special effect an adventure's outcome may carry, as a code the
// adventure screen compares.
class SpecialEvents {
public:
    SpecialEvents() = delete;
    static inline const std::string NONE = "";
    static inline const std::string CATAPULT = "1";      // the leader gains a catapult
    static inline const std::string DO_BATTLE = "2";     // kept free: no adventure carries it
    static inline const std::string ENEMY_DELAYED = "3"; // an enemy of the player loses 2 or 3 turns
    static inline const std::string KNIGHT = "4";        // a cavalry troop joins the army
};
