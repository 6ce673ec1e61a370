#pragma once

#include <string>
#include <vector>

// The sayings shown when the player's leader reaches a new level, one per level.
class FightingSayings {
public:
    FightingSayings() = delete;

    // 51 slots by leader level; 0 and 1 are empty. Each saying ends with its
    // closing apostrophe, " - " and its author.
    static const std::vector<std::string>& byLevel();
};
