#pragma once
#include <string>

// A boulder's flight: high for full damage, low for half; the computer's
// "misc" flies and hits as low.
class CatapultArcs {
public:
    CatapultArcs() = delete;
    static inline const std::string HIGH = "high";
    static inline const std::string LOW = "low";
    static inline const std::string MISC = "misc";
};
