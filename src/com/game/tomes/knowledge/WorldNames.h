#pragma once

#include <string>
#include <vector>

// The proper names of the realm: provinces, wandering monsters, colossi, and the
// wizards and crystal-ball callers. tomeOfKnowledge copies them into its lists.
class WorldNames {
public:
    WorldNames() = delete;

    // 34 entries by province id; slot 0 is the place word of a leader without a home.
    static const std::vector<std::string>& provinceNames();
    // 6 entries by monster kind; slot 0 is "No monster".
    static const std::vector<std::string>& monsterNames();
    // 11 entries by leader number; slots 0, 5 and 6 are empty.
    static const std::vector<std::string>& colossusNames();
    // 13 entries: slot 0 empty, 1 to 3 the wizards by alignment, 4 to 12 the callers.
    static const std::vector<std::string>& wizardNames();
    static const std::vector<std::string>& wizardTitles();
};
