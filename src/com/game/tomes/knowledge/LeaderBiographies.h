#pragma once

#include <string>
#include <vector>

// The lords' life stories, and how each one rules once the realm is conquered.
class LeaderBiographies {
public:
    LeaderBiographies() = delete;

    // 11 slots by leader number; 0, 5 and 6 are empty.
    static const std::vector<std::string>& biographies();
    static const std::vector<std::string>& conquestEpilogues();
};
