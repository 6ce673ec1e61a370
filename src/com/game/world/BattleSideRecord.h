#pragma once

// One side of a battle: who fought, with what, and what fell.
struct BattleSideRecord {
    int characterNum = 0;
    int startingTroopsLight = 0;
    int startingTroopsHeavy = 0;
    int startingTroopsRanged = 0;
    int startingTroopsCavalry = 0;
    int startingTroopsColossus = 0;
    int startingTroopsTotal = 0;
    int deadTroopsLight = 0;
    int deadTroopsHeavy = 0;
    int deadTroopsRanged = 0;
    int deadTroopsCavalry = 0;
    int deadTroopsColossus = 0;
    int deadTroopsTotal = 0;
    int colossusHealth = 2;
};
