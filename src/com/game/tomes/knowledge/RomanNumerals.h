#pragma once

#include <string>

// Standard roman numerals, for the chapter, level and rank labels.
class RomanNumerals {
public:
    RomanNumerals() = delete;

    // The numeral of n from 1 to 3999; "0" for 0 and below.
    static std::string toRoman(int n);
};
