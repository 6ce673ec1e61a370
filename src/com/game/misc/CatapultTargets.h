#pragma once
#include <string>

// The wall section a catapult or ram aims at; "misc" lets the computer's
// shot pick one (or sends its siege stage to the castle catapults).
class CatapultTargets {
public:
    CatapultTargets() = delete;
    static inline const std::string LEFT = "left";     // the far tower
    static inline const std::string MIDDLE = "middle"; // the main wall with the gate
    static inline const std::string RIGHT = "right";   // the near tower
    static inline const std::string MISC = "misc";
};
