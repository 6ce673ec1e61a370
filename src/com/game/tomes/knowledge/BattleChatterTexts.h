#pragma once

#include <string>
#include <vector>

// What leaders and soldiers call out in the thick of a land battle.
class BattleChatterTexts {
public:
    BattleChatterTexts() = delete;

    // Leader cNum's own lines; empty for a number without lines of its own.
    static const std::vector<std::string>& leaderLines(int cNum);
    // Shouts and jokes any soldier may utter.
    static const std::vector<std::string>& genericLines();
};
