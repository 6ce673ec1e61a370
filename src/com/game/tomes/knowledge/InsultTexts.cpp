/*
 * Supplies the raw vocabulary for insults as three independent lists, plus a fourth list of comic
 * job titles that stands apart from them. Nothing is joined or picked at random here: each
 * accessor builds its list on first use and returns the same read-only vector afterwards. Taking
 * one entry from each insult list gives 16 x 24 x 33 = 12,672 slot combinations.
 */
#include "com/game/tomes/knowledge/InsultTexts.h"

// 16 complete clauses that start with a capital and carry no closing punctuation, so whatever
// follows one has to bring its own comma or mark.
const std::vector<std::string>& InsultTexts::openingPhrases() {
    // The second entry uses the typographic apostrophe U+2019 where the others use the plain ASCII
    // one. In UTF-8 it takes three bytes, so that string's size() is two more than its character
    // count, which matters to code that measures or cuts text by bytes.
    static const std::vector<std::string> list{"Prepare for a taste of me blade",
                                               "We\u2019ll rip and burn yer Jolly Roger",
                                               "Ye got no more brain than a sea turtle",
                                               "Enough with your bilge! Belay that talk",
                                               "Swab the deck",
                                               "Ye'll hang by the gibbet",
                                               "I'll plunder yer coffer",
                                               "Enough with yer bilge",
                                               "I'll reduce yer ship to rubble",
                                               "I'll keelhaul ye",
                                               "Dead men tell no tales",
                                               "I'll feed ye to the sharks",
                                               "Prepare for yer doom",
                                               "I'll skewer yer gizzards",
                                               "A black spot upon ye",
                                               "Surrender or die"};
    return list;
}

// 24 entries. The first 22 carry their own "ye", so text placed before them must not add another.
// The last two, "bottom dwelling" and "weevil eating", come without it and read as plain
// adjectives.
const std::vector<std::string>& InsultTexts::epithets() {
    static const std::vector<std::string> list{
        "ye lilly-livered",   "ye pox-faced",       "ye grog snarfing",     "ye parrot loving",
        "ye scurvy infested", "ye yellow bellied",  "ye mutinous",          "ye hook handed",
        "ye one-eyed",        "ye bow-legged",      "ye lice infested",     "ye slovenly",
        "ye half-perished",   "ye warthog faced",   "ye barnacle bottomed", "ye parrot strangling",
        "ye flea ridden",     "ye rotten timbered", "ye mermaid marrying",  "ye cargo thieving",
        "ye powder wetting",  "ye ocean cursed",    "bottom dwelling",      "weevil eating"};
    return list;
}

// 33 slots hold 32 different nouns, in the singular and without an article. With an even draw over
// the slots, the doubled noun has 2 chances in 33 and the others 1 in 33, so removing duplicates
// from this list would change the odds.
const std::vector<std::string>& InsultTexts::nouns() {
    // "gut ache" stands twice, so it comes up twice as often.
    static const std::vector<std::string> list{
        "scurvy dog",    "swine",         "privateer",         "scoundrel",   "blowfish",
        "hog's head",    "salty swab",    "sorry sea dog",     "land lubber", "kraken feeder",
        "monkey paw",    "freebooter",    "harbour hog",       "milk maid",   "bildge swiller",
        "sluggard",      "ne'er do well", "layabout",          "vagrant",     "drunkard",
        "lout",          "yahoo",         "ballast pig",       "shark bait",  "rascal",
        "cannon fodder", "galley slave",  "rapscallion",       "gut ache",    "gut ache",
        "blaggard",      "sea bass",      "poop-deck polisher"};
    return list;
}

// 17 titles in title case, without an article, ready to stand beside a name. They are not part of
// the insult vocabulary, and their capitals would look out of place inside one.
const std::vector<std::string>& InsultTexts::advisorJobs() {
    static const std::vector<std::string> list{"Military Enthusiast",
                                               "Dogsbody",
                                               "Tactical Guru",
                                               "Nuisance",
                                               "Portly Child",
                                               "Fan of History",
                                               "Doctor of Hamburgerology",
                                               "Prince of Pizzas",
                                               "Enigmatic Boy",
                                               "Food Connoissuer",
                                               "Legendary General",
                                               "God of Magic",
                                               "Legendary Eater",
                                               "Great Warrior",
                                               "Powerful Sorcerer",
                                               "Pie Thief",
                                               "Wise Tactician"};
    return list;
}
