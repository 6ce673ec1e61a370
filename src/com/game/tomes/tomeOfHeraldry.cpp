#include "com/game/tomes/tomeOfHeraldry.h"

// The art scripts parse the rows below (assets/art/generators/people.py):
// keep one row per line in this order of fields.
const std::vector<LeaderLook>& tomeOfHeraldry::looks() {
    static const std::vector<LeaderLook> table{
        // number, colour, trim, feature, skin, hair
        {1, 0xFF0000, 0xC8A070, "mane", 0xC8905A, 0x3A2414},
        {2, 0x000099, 0xFFCC00, "crown", 0xF2D3A8, 0xC9A24A},
        {3, 0x003300, 0x019B00, "plume", 0xE8C49A, 0x5A5048},
        {4, 0xFF6600, 0xFFD800, "horns", 0xB87A50, 0x1A1010},
        {7, 0x006633, 0xE8F0F4, "beard", 0xF4D8C0, 0xC8602A},
        {8, 0x0033CC, 0xF4F1E8, "mitre", 0xE8B98A, 0xD8D8D0},
        {9, 0x0080FF, 0x7A4A1E, "hat", 0xEAC29A, 0x6A4A2A},
        {10, 0x990000, 0x360033, "hood", 0xC8C8B8, 0xE8E8E0},
    };
    return table;
}

const LeaderLook* tomeOfHeraldry::lookOf(int number) {
    for (const LeaderLook& look : looks())
        if (look.number == number) return &look;
    return nullptr;
}

std::uint32_t tomeOfHeraldry::colourOf(int number) {
    const LeaderLook* look = lookOf(number);
    return look ? look->colour : NO_OWNER_COLOUR;
}

std::string tomeOfHeraldry::featureOf(int number) {
    const LeaderLook* look = lookOf(number);
    return look ? look->feature : "";
}
