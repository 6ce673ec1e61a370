/*
 * Checks Base64 in both directions: known pairs, round trips over many lengths, and the decoder's
 * handling of foreign characters, padding and unfinished groups. The two helpers convert between
 * text and the byte vectors that the coder works on.
 */
#include "com/twsTools/utils/Base64.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::uint8_t> bytes(std::string_view s) {
    return {s.begin(), s.end()};
}
std::string text(const std::vector<std::uint8_t>& b) {
    return {b.begin(), b.end()};
}

// The test vectors of RFC 4648, section 10.
TEST(Base64, EncodesTheStandardVectorsWithPadding) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, coded] : cases) {
        EXPECT_EQ(Base64::encode(bytes(plain)), coded) << plain;
        EXPECT_EQ(text(Base64::decode(coded)), plain) << coded;
    }
}

TEST(Base64, EveryByteValueRoundTripsAndUsesTheWholeAlphabet) {
    std::vector<std::uint8_t> all;
    for (int i = 0; i < 256; ++i)
        all.push_back(static_cast<std::uint8_t>(i));
    // The lengths run 0, 37, 74 up to 222 and leave remainders 0, 1 and 2 when divided by 3, so
    // each form of padding occurs.
    for (std::size_t n = 0; n <= all.size(); n += 37) {
        std::vector<std::uint8_t> part(all.begin(), all.begin() + static_cast<long>(n));
        const std::string coded = Base64::encode(part);
        // Whole groups of four, rounded up: 37 bytes give 39 / 3 * 4 = 52 characters.
        EXPECT_EQ(coded.size(), (n + 2) / 3 * 4);
        EXPECT_EQ(Base64::decode(coded), part) << n;
    }
    // These 24 bits split into the six-bit values 62, 63, 62, 63, the last two places of the
    // alphabet.
    EXPECT_EQ(Base64::encode(std::vector<std::uint8_t>{0xFB, 0xFF, 0xBF}), "+/+/");
    EXPECT_EQ(Base64::encode(all).find_first_not_of(
                  "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos);
}

TEST(Base64, DecodingSkipsWhatIsNotInTheAlphabet) {
    // A '=' in the first or second place of a group is skipped like any foreign character and does
    // not move the place on.
    const std::string clean = "Zm9vYmFy";
    const std::string cases[] = {
        "Zm9v\nYmFy",       "Zm9v\r\nYmFy\r\n", " Zm 9v\tYm Fy ", "Zm9v*YmFy!",
        "Zm9v\xC3\xA9YmFy", "=Zm9vYmFy",        "Z=m9vYmFy",      "Zm9vY=mFy==",
    };
    for (const auto& c : cases)
        EXPECT_EQ(Base64::decode(c), Base64::decode(clean)) << c;
}

TEST(Base64, PaddingInTheThirdOrFourthPlaceEndsTheText) {
    EXPECT_EQ(text(Base64::decode("Zg==Zm9v")), "f");
    EXPECT_EQ(text(Base64::decode("Zm8=Zm9v")), "fo");
    // One '=' in the third place is enough; the second is not waited for.
    EXPECT_EQ(text(Base64::decode("Zm9vZg=")), "foof");
}

TEST(Base64, ATextEndingInsideAGroupKeepsTheBytesItCompletes) {
    EXPECT_EQ(text(Base64::decode("Zm9vY")), "foo"); // one character makes no byte
    // Two characters carry 12 bits, enough for one byte; three carry 18, enough for two.
    EXPECT_EQ(text(Base64::decode("Zm9vYg")), "foob");
    EXPECT_EQ(text(Base64::decode("Zm9vYmE")), "fooba");
    EXPECT_TRUE(Base64::decode("").empty());
    EXPECT_TRUE(Base64::decode("====\n").empty());
}

} // namespace
