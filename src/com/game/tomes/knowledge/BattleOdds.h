#pragma once

#include <string>

// The odds advisor's estimate: the advisor's text and side a's win percentage.
struct BattleOdds {
    std::string text;
    int percent = 0;
};
