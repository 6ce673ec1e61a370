/*
 * Turns a fighting kind's code into fixed text through two independent switches, one for the key
 * and one for the label. ALL, LAND_MONSTER and CATAPULT have no case in either, so they give
 * "peasant", just as an unknown number does.
 */
#include "com/game/tomes/CharacterTypes.h"

std::string CharacterTypes::getCharacterType(int cType) {
    switch (cType) {
    case RANGED_TROOP:
        return "ranged";
    case LIGHT_TROOP:
        return "light";
    case HEAVY_TROOP:
        return "heavy";
    case CAPTAIN:
        return "captain";
    case CAVALRY_TROOP:
        return "cavalry";
    case COLOSSUS_TROOP:
        return "colossus";
    default:
        return "peasant";
    }
}

std::string CharacterTypes::getCharacterDesc(int cType) {
    switch (cType) {
    case RANGED_TROOP:
        return "Ranged troop";
    case LIGHT_TROOP:
        return "Light infantry troop";
    case HEAVY_TROOP:
        return "Heavy infantry troop";
    case CAPTAIN:
        return "Leader";
    case CAVALRY_TROOP:
        return "Mounted troop";
    case COLOSSUS_TROOP:
        return "Unique";
    default:
        return "peasant";
    }
}
