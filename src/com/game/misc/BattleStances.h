#pragma once
#include <string>

// A side's stance for one battle turn.
class BattleStances {
public:
    BattleStances() = delete;
    static inline const std::string NONE = "none";
    static inline const std::string AGGRESSIVE = "aggressive";
    static inline const std::string DEFENSIVE = "defensive";
};
