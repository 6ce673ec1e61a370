#include "com/game/misc/CollectableTypes.h"

std::string CollectableTypes::getCollectable(int kind) {
    switch (kind) {
    case GOLD:
        return "A chest of gold";
    case MERCENARIES:
        return "Mercenaries for hire";
    case ADVENTURE:
        return "A special adventure";
    case LAUREL:
        return "Golden Laurel";
    default:
        // The label every screen has always shown for a kind without an entry.
        return "nothingt";
    }
}
