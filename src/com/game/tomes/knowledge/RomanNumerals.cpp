/*
 * Turns an integer into roman numerals by taking the largest step that still fits, again and
 * again, and appending its letters.
 */
#include "com/game/tomes/knowledge/RomanNumerals.h"

#include <array>
#include <utility>

std::string RomanNumerals::toRoman(int n) {
    // Without this test, zero and negative numbers would match no step and come out as an empty
    // label.
    if (n <= 0) return "0";
    // The values must fall: with 500 ahead of 900, 900 would give DCD instead of CM. Pairs such as
    // CM are steps of their own, so 1994 runs through M, CM, XC and IV to MCMXCIV.
    static constexpr std::array<std::pair<int, const char*>, 13> steps{{{1000, "M"},
                                                                        {900, "CM"},
                                                                        {500, "D"},
                                                                        {400, "CD"},
                                                                        {100, "C"},
                                                                        {90, "XC"},
                                                                        {50, "L"},
                                                                        {40, "XL"},
                                                                        {10, "X"},
                                                                        {9, "IX"},
                                                                        {5, "V"},
                                                                        {4, "IV"},
                                                                        {1, "I"}}};
    std::string out;
    for (const auto& [value, numeral] : steps) {
        // Repeats a step while it fits, so 30 gives XXX. Nothing caps the thousands: 4000 gives
        // MMMM.
        while (n >= value) {
            out += numeral;
            n -= value;
        }
    }
    return out;
}
