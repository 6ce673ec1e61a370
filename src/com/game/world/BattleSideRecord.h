#pragma once

// One side of a battle: who fought, with what, and what fell. Every removal
// of soldiers while a battle record exists is booked here once, as dead.
struct BattleSideRecord {
    int characterNum = 0; // the side's leader number
    int startingTroopsLight = 0;
    int startingTroopsHeavy = 0;
    int startingTroopsRanged = 0;
    int startingTroopsCavalry = 0;
    int startingTroopsColossus = 0;
    // The five kinds, and the leader unless the side is a garrison's.
    int startingTroopsTotal = 0;
    int deadTroopsLight = 0;
    int deadTroopsHeavy = 0;
    int deadTroopsRanged = 0;
    int deadTroopsCavalry = 0;
    int deadTroopsColossus = 0;
    // Written by the tally: the five kinds, the losing side's leader, at most the starting total.
    int deadTroopsTotal = 0;
    // A colossus's health when it leaves the field of a siege, for its return.
    int colossusHealth = 2;
};
