/*
 * Holds the texts for provinces, spells and battle to bounds of length and number. The province
 * lists are indexed by province number, so a place without a text must still exist and be empty.
 * The tests gather what they read into sets, because a set smaller than the count betrays two
 * equal texts. expectForm does the shared measuring for provinces and spells, while the battle
 * lines have a check of their own that counts no sentences.
 */
#include "com/game/tomes/knowledge/ProvinceFindTexts.h"

#include "com/game/tomes/knowledge/BattleChatterTexts.h"
#include "com/game/tomes/knowledge/SpellQuoteTexts.h"
#include "com/game/tomes/knowledge/TextForm.h"
#include "com/game/tomes/knowledge/WorldNames.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

// Bounds are inclusive at both ends, and the trace attaches the text itself to a failure.
void expectForm(const std::string& text, std::size_t shortest, std::size_t longest, int fewest, int most) {
    SCOPED_TRACE(text);
    EXPECT_GE(textform::length(text), shortest);
    EXPECT_LE(textform::length(text), longest);
    EXPECT_GE(textform::sentences(text), fewest);
    EXPECT_LE(textform::sentences(text), most);
    EXPECT_EQ(text.find('\n'), std::string::npos);
}

TEST(ProvinceFindTexts, MercenaryTextsHaveTheirForm) {
    const auto& list = ProvinceFindTexts::mercenaries();
    ASSERT_EQ(list.size(), 34u);
    EXPECT_EQ(list[0], "");
    std::set<std::string> distinct;
    for (int province = 1; province <= 33; ++province) {
        // A copy, because the mark is cut out before measuring.
        std::string text = list[static_cast<std::size_t>(province)];
        const auto mark = text.find(ProvinceFindTexts::countMark);
        // Has to stop the test here: erase() throws when it is handed npos as its position.
        ASSERT_NE(mark, std::string::npos) << province;
        EXPECT_EQ(text.find(ProvinceFindTexts::countMark, mark + 1), std::string::npos) << "one number only";
        // Three characters are cut, so countMark has to be that long. Blanks on either side of it
        // stay and count towards the length.
        text.erase(mark, 3);
        expectForm(text, 110, 330, 1, 3);
        EXPECT_NE(text.find(WorldNames::provinceNames()[static_cast<std::size_t>(province)]),
                  std::string::npos)
            << "names its own province: " << text;
        distinct.insert(text);
    }
    EXPECT_EQ(distinct.size(), 33u);
    EXPECT_NE(list[ProvinceFindTexts::grimsump].find("his {n} assistants"), std::string::npos);
}

TEST(ProvinceFindTexts, TreasureTextsHaveTheirForm) {
    const auto& list = ProvinceFindTexts::treasures();
    // 33 provinces and the empty place 0. The 34 further down is a different sum: 32 texts from
    // this list and two for grimsump, whose own place here is empty.
    ASSERT_EQ(list.size(), 34u);
    EXPECT_EQ(list[0], "");
    EXPECT_EQ(list[ProvinceFindTexts::grimsump], "");
    std::vector<std::string> all;
    for (int province = 1; province <= 33; ++province)
        if (province != ProvinceFindTexts::grimsump) all.push_back(list[static_cast<std::size_t>(province)]);
    const auto& grimsump = ProvinceFindTexts::grimsumpTreasure();
    ASSERT_EQ(grimsump.size(), 2u);
    all.insert(all.end(), grimsump.begin(), grimsump.end());
    EXPECT_EQ(all.size(), 34u);
    for (const auto& text : all)
        expectForm(text, 110, 470, 1, 4);
    EXPECT_EQ(std::set<std::string>(all.begin(), all.end()).size(), 34u);
    EXPECT_NE(grimsump[1].find("nothing of any value"), std::string::npos);
}

TEST(SpellQuoteTexts, SixtyFourLinesOfTheirForm) {
    int count = 0;
    std::set<std::string> distinct;
    for (int leader : {1, 2, 3, 4, 7, 8, 9, 10}) {
        for (const auto& order : SpellQuoteTexts::powerOrders()) {
            const auto line = SpellQuoteTexts::line(leader, order);
            // raiseDead belongs to leader 10 alone and leadership to the other seven, so each
            // leader goes without one of the two. With both among nine orders, 8 leaders x 8 lines
            // make the 64 below.
            const bool held = order == "raiseDead" ? leader == 10 : !(order == "leadership" && leader == 10);
            EXPECT_EQ(!line.empty(), held) << leader << " " << order;
            // An absent line would fail the lower bound of 24 characters.
            if (line.empty()) continue;
            ++count;
            distinct.insert(line);
            expectForm(line, 24, 111, 1, 2);
        }
    }
    EXPECT_EQ(count, 64);
    EXPECT_EQ(distinct.size(), 64u);
    EXPECT_EQ(SpellQuoteTexts::line(5, "warDrums"), "");
}

TEST(BattleChatterTexts, ListsHoldTheirCountsAndForm) {
    const std::map<int, std::size_t> counts{{1, 15}, {2, 17}, {3, 12}, {4, 21},
                                            {7, 15}, {8, 19}, {9, 17}, {10, 24}};
    std::size_t total = 0;
    const auto check = [](const std::vector<std::string>& lines) {
        for (const auto& line : lines) {
            EXPECT_GE(textform::length(line), 5u) << line;
            EXPECT_LE(textform::length(line), 74u) << line;
            EXPECT_EQ(line.find('\n'), std::string::npos);
        }
        // Repeats are ruled out within one list; two leaders may still share a line.
        EXPECT_EQ(std::set<std::string>(lines.begin(), lines.end()).size(), lines.size());
    };
    for (const auto& [leader, count] : counts) {
        const auto& lines = BattleChatterTexts::leaderLines(leader);
        EXPECT_EQ(lines.size(), count) << leader;
        check(lines);
        total += lines.size();
    }
    EXPECT_EQ(total, 140u);
    EXPECT_EQ(BattleChatterTexts::genericLines().size(), 64u);
    check(BattleChatterTexts::genericLines());
    // Numbers without a leader, inside the range and beyond it, give an empty list.
    for (int other : {0, 5, 6, 11})
        EXPECT_TRUE(BattleChatterTexts::leaderLines(other).empty());
}

} // namespace
