#pragma once

// The codes a parley (or the colossus card) hands back to the panel host,
// which turns each into the game's next step.
class ParleyResult {
public:
    ParleyResult() = delete;
    static constexpr int PARLEY_LAND_BATTLE = 1;
    static constexpr int PARLEY_OPEN_BORDERS = 2;
    static constexpr int PARLEY_WITHDRAW = 3;
    static constexpr int PARLEY_AUTO_BATTLE = 4;
    static constexpr int PARLEY_DUEL = 5;
};
