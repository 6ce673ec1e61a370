// The deed table and its happy endings, checked against the forms the
// screen's picture is drawn for.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

#include "com/game/tomes/tomeOfNobleDeeds.h"

namespace {

// The size test must come first: with a tail longer than the text the unsigned subtraction would
// wrap and compare would throw.
bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

} // namespace

TEST(tomeOfNobleDeeds, EveryDeedHasAShortImperativeTitleAnOpenDeedAndAMishapThatEndsIt) {
    ASSERT_EQ(tomeOfNobleDeeds::deedCount(), 120);
    std::set<std::string> titles, deeds;
    for (int n = 0; n < tomeOfNobleDeeds::deedCount(); ++n) {
        SCOPED_TRACE("deed " + std::to_string(n));
        const auto row = tomeOfNobleDeeds::getDeed(n);
        // Stops the test on a missing row, because the checks below dereference it.
        ASSERT_TRUE(row);
        EXPECT_GE(row->title.size(), 10u) << row->title;
        EXPECT_LE(row->title.size(), 25u) << row->title;
        // The cast is needed because std::isupper is undefined for negative values, which a plain
        // char can hold.
        EXPECT_TRUE(std::isupper(static_cast<unsigned char>(row->title[0]))) << row->title;
        EXPECT_GE(row->deedText.size(), 38u) << row->deedText;
        EXPECT_LE(row->deedText.size(), 104u) << row->deedText;
        EXPECT_EQ(row->deedText.rfind("You ", 0), 0u) << "told to the player: " << row->deedText;
        EXPECT_TRUE(endsWith(row->deedText, "...")) << "left open: " << row->deedText;
        EXPECT_GE(row->failureText.size(), 28u) << row->failureText;
        EXPECT_LE(row->failureText.size(), 119u) << row->failureText;
        const char first = row->failureText[0];
        EXPECT_TRUE(std::islower(static_cast<unsigned char>(first)) || row->failureText.rfind("...", 0) == 0)
            << "goes on from the deed: " << row->failureText;
        titles.insert(row->title);
        deeds.insert(row->deedText);
    }
    EXPECT_EQ(titles.size(), 120u) << "every title is its own";
    EXPECT_EQ(deeds.size(), 120u);
    // Deeds are numbered from 0, so 119 is the last valid one, and a number outside the range
    // yields an empty result, not a neighbouring row.
    EXPECT_FALSE(tomeOfNobleDeeds::getDeed(-1));
    EXPECT_FALSE(tomeOfNobleDeeds::getDeed(120));
}

TEST(tomeOfNobleDeeds, FifteenHappyEndingsEachOnItsOwnLineAndOneNamesTheTown) {
    int namingTown = 0;
    std::set<std::string> lines;
    // Unlike the deeds, the happy endings count from 1. The checks after the loop expect an empty
    // string for 0 and 16, the numbers on either side of the range.
    for (int n = 1; n <= tomeOfNobleDeeds::SUCCESS_LINES; ++n) {
        const std::string line = tomeOfNobleDeeds::successLine(n);
        SCOPED_TRACE(line);
        EXPECT_EQ(line.rfind("\n...", 0), 0u) << "a new line, then three dots";
        // The limits of 38 and 82 count visible characters, dots included: a string of 39
        // characters shows 38.
        const std::size_t shown = line.size() - 1; // the line break is not seen
        EXPECT_GE(shown, 38u);
        EXPECT_LE(shown, 82u);
        if (line.find("Kingsreach") != std::string::npos) ++namingTown;
        lines.insert(line);
    }
    // Holds only if SUCCESS_LINES is 15 and no two endings are equal.
    EXPECT_EQ(lines.size(), 15u);
    EXPECT_EQ(namingTown, 1) << "one names the tournament's town";
    EXPECT_EQ(tomeOfNobleDeeds::successLine(0), "");
    EXPECT_EQ(tomeOfNobleDeeds::successLine(16), "");
}
