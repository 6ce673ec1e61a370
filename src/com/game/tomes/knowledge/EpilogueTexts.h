#pragma once

#include <string>
#include <vector>

// The pages that close the campaign after its final victory, in reading order.
class EpilogueTexts {
public:
    EpilogueTexts() = delete;

    // 9 pages, one paragraph each.
    static const std::vector<std::string>& pages();
};
