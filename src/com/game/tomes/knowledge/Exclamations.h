#pragma once

#include <string>
#include <vector>

// What the lords at the council call out when an award pleases or dismays them.
class Exclamations {
public:
    Exclamations() = delete;

    static const std::vector<std::string>& joyful();
    static const std::vector<std::string>& dismayed();
};
