/*
 * Picks the three speed-dependent waits, listed in field order: computer turn, player turn,
 * vanquish check.
 */
#include "com/game/world/RoundDelays.h"

RoundDelays RoundDelays::forTurnSpeed(int turnSpeed) {
    switch (turnSpeed) {
    case 1:
        return {250, 0, 250};
    case 2:
        return {500, 0, 500};
    case 3:
        return {1000, 0, 1000};
    default:
        return {200, 0, 250};
    }
}
