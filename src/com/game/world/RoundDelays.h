#pragma once

// The pacing of the round engine's hand-offs in milliseconds. The first three
// follow the player's turn-speed setting (1 fast, 2 medium, 3 slow; any other
// value, such as the 0 of a settings store written without it, has its own
// column); the rest are the same at every speed.
struct RoundDelays {
    double computerTurnToVanquishCheck = 500;
    double playerTurnToVanquishCheck = 0;
    double vanquishCheckToNextTurn = 500;

    static constexpr double NEXT_TURN = 250;             // prepareNextTurn to the next turn or the new day
    static constexpr double NEW_DAY_TO_FIRST_TURN = 200; // on the frame clock
    static constexpr double MAP_ENTRY_FIRST_DAY = 3000;
    static constexpr double MAP_ENTRY = 1000;
    static constexpr double DELAYED_LEADER = 1000; // on the frame clock
    static constexpr double CARD = 500;            // the player's delay card, the rebellion card
    static constexpr double END_RETRY = 1000;      // an end of turn waiting for an automatic battle

    static RoundDelays forTurnSpeed(int turnSpeed);
};
