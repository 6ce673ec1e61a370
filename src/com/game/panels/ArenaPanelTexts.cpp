// What the tournament screen says at each stage.
#include "com/game/panels/ArenaPanel.h"

// Holds the tournament's wording as four parallel tables of eight strings, plus four loose scene
// lines. The same index picks the matching entry in each table: index 5 gives "Round III :
// Jousting", its challenge line, its rules and the name "jousting". Indices 3 to 6 are the four
// events and 7 is the close, so reordering one table means reordering all four.
const std::array<std::string, 8> ArenaPanel::headingsArray{
    "",
    "",
    "",
    "Round I : Cliff Diving",
    "Round II : Noble Deeds",
    "Round III : Jousting",
    "Round IV : Single Combat",
    "The Tournament Is Over",
};
// Index 0 is unused so that the tables read by stage number.
const std::array<std::string, 8> ArenaPanel::subheadingsArray{
    "",
    "",
    "",
    "Test your bravery with a daring dive!",
    "Perform a chivalric noble deed for the common people.",
    "Knock your fellow crusader from their horse!",
    "Draw swords and do battle in single combat.",
    "A triumphant day of pageantry and spectacle has come to an end.",
};
// Adjacent literals join into one entry, so the commas alone separate stages. A comma lost between
// two entries would merge them, shift the later texts down by one and leave the last slot empty,
// and it would still build.
const std::array<std::string, 8> ArenaPanel::instructionsArray{
    "",
    "",
    "",
    "The first event of the day is cliff diving. The lords now climb to the great cliff above the loch of "
    "Eagle Cliffs, at the western end of the castle.\nEach lord gets three attempts to try and land the "
    "perfect dive.",
    "Part of being a great lord is going above and beyond. In this event, each lord performs a random noble "
    "deed for one of the commoners in the town. Points are awarded for the degree of heroism and chivalry.",
    "The next event is the dangrous and thrilling joust. Two mounted knights charge at each other, aiming to "
    "knock the other off with a bow. There are three tilts. One point for staying on your horse, two for "
    "making contact and three for knocking your rival off their horse.",
    "The final event of the day harkens to Kessary's gladiatorial past. Two lords face off in single combat "
    "with melee weapons. Score points for each hit on your foe, bonus points for knocking them into the water.",
    "The tournament comes to a close and a new champion is crowned. After the ceremony, a huge feast is held "
    "in the great hall and much ale is consumed. The lords leave the next morning, and once again war is "
    "regrettably resumed.",
};
// Unlike the other tables, this one is also empty at index 7, since the closing stage has no event
// to name.
const std::array<std::string, 8> ArenaPanel::eventNamesArray{
    "", "", "", "cliff diving", "noble deeds", "jousting", "single combat", "",
};

const std::string ArenaPanel::AUTUMN_LINE =
    "Red leaves fall gently over the tournament grounds of Kingsreach.";
const std::string ArenaPanel::BLOOM_LINE =
    "The flowers are in bloom on this beautiful morning at the tournament grounds of Kingsreach.";
// The leading space lets this line, like the next, follow directly after the full stop of a season
// line.
const std::string ArenaPanel::VILLAIN_HERE_LINE =
    " The dreaded Antares has come, and a feeling of malice hangs over the day, though every lord has sworn "
    "an oath not to draw blood.";
const std::string ArenaPanel::VILLAIN_AWAY_LINE =
    " Antares the Undying has declined the invitation, and the relieved crowd is in a festive mood.";
