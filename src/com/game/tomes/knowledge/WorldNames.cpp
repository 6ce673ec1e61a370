/*
 * Supplies the realm's fixed name lists, each built on the first call of its method and then
 * shared by every later caller through a const reference. A name has no number stored beside it,
 * so its position is its id. New names therefore belong at the end, because an insertion in the
 * middle renames everything after it.
 */
#include "com/game/tomes/knowledge/WorldNames.h"

// Ids 1 to 33 run in the same order as the rows of ProvinceTexts, so id 20 is Redspire in both;
// reorder them together.
const std::vector<std::string>& WorldNames::provinceNames() {
    static const std::vector<std::string> names{
        "Unknown Land", "Frostmere",   "Hoarfell",      "Ironhold",    "Glacier Reach", "Bjornwald",
        "Murkfen",      "Whitecrag",   "Cogsborough",   "Elderwood",   "Thornwood",     "Bogmarsh",
        "Highbarrow",   "Harrowfield", "Windy Tor",     "Kingsreach",  "Stonewood",     "Port Braxis",
        "Grimsump",     "Goldmeadow",  "Redspire",      "Amber Gorge", "Mount Kell",    "Saint Aurel",
        "Barleyholm",   "Ochre Mesa",  "Howling Hills", "Gloomfen",    "Dustmarch",     "Primal Oasis",
        "Scorchvale",   "Leechwater",  "Eagle Cliffs",  "Necropolis",
    };
    return names;
}

const std::vector<std::string>& WorldNames::monsterNames() {
    static const std::vector<std::string> names{
        "No monster", "Great Silverback", "Platos", "Dual Sentinel", "Shitzurantula", "Yeti Project",
    };
    return names;
}

// The empty strings hold places: without slots 5 and 6, Gaiax would slide from 7 to 5.
const std::vector<std::string>& WorldNames::colossusNames() {
    static const std::vector<std::string> names{
        "", "Prime Ape", "Lion Regent",  "Iron Goliath", "Zeerzabahl",      "",
        "", "Gaiax",     "Grail Knight", "Spheracles",   "Shadow Guardian",
    };
    return names;
}

const std::vector<std::string>& WorldNames::wizardNames() {
    static const std::vector<std::string> names{
        "",
        "Bhaargle",
        "Magdrin Thistle",
        "Vorthax the Vile",
        "Mother Grubb",
        "Pip Wimble",
        "Dame Gertrude",
        "Lord Fauntley",
        "Mungo Barrow",
        "Sister Quillon",
        "Tobias Crumb",
        "Hogarth Slee",
        "The Great Zandini",
    };
    return names;
}

// Pairs with wizardNames by index: slot 4 makes Mother Grubb the Turnip Seller.
const std::vector<std::string>& WorldNames::wizardTitles() {
    static const std::vector<std::string> titles{
        "",
        "Archmage of the Dawn Spire",
        "Hedge Witch of the Middle Way",
        "Necromancer of the Black Tarn",
        "Turnip Seller",
        "Chimney Sweep",
        "Retired Governess",
        "Bankrupt Earl",
        "Gravedigger",
        "Nun of Little Patience",
        "Baker's Apprentice",
        "Travelling Dentist",
        "Stage Conjurer",
    };
    return titles;
}
