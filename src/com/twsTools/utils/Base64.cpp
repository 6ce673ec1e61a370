/*
 * Turns bytes into Base64 text and back. Encoding takes three bytes at a time and maps each 6-bit
 * slice through ALPHABET. Decoding goes through LOOKUP, the inverse table built from the same
 * string at compile time, and puts out each byte as soon as its bits are complete.
 */
#include "com/twsTools/utils/Base64.h"

#include <array>

namespace {

constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int NOT_IN_ALPHABET = -1;

constexpr std::array<int, 256> makeLookup() {
    std::array<int, 256> table{};
    table.fill(NOT_IN_ALPHABET);
    for (std::size_t i = 0; i < ALPHABET.size(); ++i)
        table[static_cast<unsigned char>(ALPHABET[i])] = static_cast<int>(i);
    return table;
}
constexpr std::array<int, 256> LOOKUP = makeLookup();

} // namespace

std::string Base64::encode(std::span<const std::uint8_t> data) {
    std::string out;
    // Rounds up to whole groups: 4 bytes reserve (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((data.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= data.size(); i += 3) {
        // Bytes 77, 97, 110 give n = 0x4D616E, which splits into 19, 22, 5, 46 and so "TWFu".
        const std::uint32_t n = (data[i] << 16) | (data[i + 1] << 8) | data[i + 2];
        out += ALPHABET[(n >> 18) & 63];
        out += ALPHABET[(n >> 12) & 63];
        out += ALPHABET[(n >> 6) & 63];
        out += ALPHABET[n & 63];
    }
    const std::size_t rest = data.size() - i;
    // The 8 bits left are filled up with four zero bits to make two characters: 77 alone gives
    // "TQ==".
    if (rest == 1) {
        const std::uint32_t n = data[i] << 16;
        out += ALPHABET[(n >> 18) & 63];
        out += ALPHABET[(n >> 12) & 63];
        out += "==";
    } else if (rest == 2) {
        const std::uint32_t n = (data[i] << 16) | (data[i + 1] << 8);
        out += ALPHABET[(n >> 18) & 63];
        out += ALPHABET[(n >> 12) & 63];
        out += ALPHABET[(n >> 6) & 63];
        out += '=';
    }
    return out;
}

std::vector<std::uint8_t> Base64::decode(std::string_view str) {
    std::vector<std::uint8_t> out;
    // Only an estimate: "TQ" without padding reserves 0 yet yields one byte, and the vector then
    // grows.
    out.reserve(str.size() / 4 * 3);
    std::array<int, 4> group{};
    int filled = 0;
    for (const char c : str) {
        if (c == '=') {
            if (filled >= 2) break; // padding: the text ends here
            continue;
        }
        const int sextet = LOOKUP[static_cast<unsigned char>(c)];
        if (sextet == NOT_IN_ALPHABET) continue;
        group[filled++] = sextet;
        if (filled == 2) out.push_back(static_cast<std::uint8_t>((group[0] << 2) | (group[1] >> 4)));
        if (filled == 3) out.push_back(static_cast<std::uint8_t>(((group[1] & 15) << 4) | (group[2] >> 2)));
        if (filled == 4) {
            out.push_back(static_cast<std::uint8_t>(((group[2] & 3) << 6) | group[3]));
            // The old sextets may stay in group, since each place is written again before it is
            // read.
            filled = 0;
        }
    }
    return out;
}
