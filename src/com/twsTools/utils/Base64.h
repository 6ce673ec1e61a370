#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The standard Base64 alphabet ("A"-"Z", "a"-"z", "0"-"9", "+", "/") with "="
// padding and no line breaks; the save file carries its record in it.
class Base64 {
public:
    Base64() = delete;

    // 4 characters for every 3 bytes or part of 3; no bytes give "".
    static std::string encode(std::span<const std::uint8_t> data);

    // Forgiving on purpose, so that a file someone opened in an editor still
    // loads: characters outside the alphabet (blanks, line breaks, anything
    // else) are skipped wherever they stand, and so is an "=" in the first or
    // second place of a group. An "=" in the third or fourth place ends the
    // text. A text that stops inside a group gives the bytes that its
    // characters complete.
    static std::vector<std::uint8_t> decode(std::string_view str);
};
