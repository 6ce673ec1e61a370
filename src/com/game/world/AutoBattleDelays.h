#pragma once

// The pacing of an automatic battle in milliseconds, by the player's turn
// speed (1 fast, 2 medium, 3 slow); any other value plays at the fast pace.
struct AutoBattleDelays {
    double toFirstPhase = 100; // from the start to the first phase
    double toPhaseEnd = 150;   // from a phase's rolls to its end
    double toNextPhase = 120;  // from a phase's end to the next phase

    static constexpr AutoBattleDelays forTurnSpeed(int turnSpeed) {
        switch (turnSpeed) {
        case 2:
            return {200, 150, 160};
        case 3:
            return {250, 200, 240};
        default:
            return {100, 150, 120};
        }
    }
};
