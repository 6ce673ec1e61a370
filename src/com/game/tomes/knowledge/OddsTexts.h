#pragma once

#include <string>
#include <vector>

// The odds advisor's quips by percentage band, and the colossus battle cries.
class OddsTexts {
public:
    OddsTexts() = delete;

    struct Band {
        int highest; // the band holds every percentage above the previous band's highest up to this one
        std::string quip;
    };

    // The 20 bands from the lowest; the last one is open above.
    static const std::vector<Band>& bands();
    // The quip of the band that holds the percentage.
    static const std::string& quipFor(int percent);
    // 11 entries by leader number; 0, 5 and 6 are empty.
    static const std::vector<std::string>& colossusCries();
};
