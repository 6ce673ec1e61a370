/*
 * Keeps two separate pools of short cries, one glad and one upset, each built on its first use and
 * shared read-only afterwards.
 */
#include "com/game/tomes/knowledge/Exclamations.h"

// 11 entries, in lower case and with their own exclamation mark, so a sentence built around one
// needs no further punctuation.
const std::vector<std::string>& Exclamations::joyful() {
    static const std::vector<std::string> list{"hurrah!",   "huzzah!",     "jolly good!", "good show!",
                                               "yarr!",     "very good!",  "first rate!", "marvellous!",
                                               "wondrous!", "tremendous!", "pip pip!"};
    return list;
}

// 14 entries against the 11 joyful ones, so an index drawn for one list must not be reused on the
// other.
const std::vector<std::string>& Exclamations::dismayed() {
    static const std::vector<std::string> list{"confound it!", "contemptible!", "despicable!", "loathsome!",
                                               "rats!",        "tough times!",  "egad!",       "jeepers!",
                                               "phooey!",      "oh pooh!",      "oh shucks!",  "travesty!",
                                               "oh woe!",      "grievous!"};
    return list;
}
