#pragma once

// The game modes, compared with gameMode of the saved progress.
class GameModes {
public:
    GameModes() = delete;
    static constexpr int QUICK_BATTLE = 1;
    static constexpr int SURVIVAL = 2;
    static constexpr int CONQUER_THE_REALM = 3;
    static constexpr int CAMPAIGN = 4;
};
