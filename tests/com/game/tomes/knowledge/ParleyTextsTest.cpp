/*
 * Checks the fixed texts of speeches, insults and odds by their form and their number. The tests
 * walk the grid of leaders or a list, measure the texts through textform and count what they meet,
 * so a lost, doubled or overlong text shows up as a wrong total or a failed bound. The two grid
 * tests lean on one another: the first counts 101 pairs of speeches, the second finds 202 distinct
 * texts. List sizes are asserted before fixed positions are read, since a short list would
 * otherwise be read past its end.
 */
#include "com/game/tomes/knowledge/ParleyTexts.h"

#include "com/game/tomes/knowledge/InsultTexts.h"
#include "com/game/tomes/knowledge/OddsTexts.h"
#include "com/game/tomes/knowledge/TextForm.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

using Kind = ParleyTexts::CellKind;

// Leader numbers run from 1 to 10 with 5 and 6 left out, so loops over this list pass those two
// slots by.
const std::vector<int> kLeaders{1, 2, 3, 4, 7, 8, 9, 10};

// How each leader may be addressed: name, title or an epithet of its faction.
const std::map<int, std::vector<std::string>> kAddress{
    {1, {"Arglaxx"}}, {2, {"Lionel", "Majesty"}}, {3, {"Helmguard"}}, {4, {"He Chaos"}},
    {7, {"Bors"}},    {8, {"Belgrave"}},          {9, {"Wolfgang"}},  {10, {"Antares"}}};

// One of the leader's words anywhere in the speech is enough, matched in exact case. A leader
// without an entry in kAddress makes at() throw, so a number added to kLeaders needs words there
// too.
bool addresses(const std::string& speech, int leader) {
    for (const auto& word : kAddress.at(leader))
        if (speech.find(word) != std::string::npos) return true;
    return false;
}

// Both speeches of a pair must keep the bounds, but only the first has to address the other
// leader. The speaker's number serves the failure message alone.
void expectWrittenPair(const ParleySpeeches& pair, int speaker, int other) {
    for (const auto& text : pair) {
        EXPECT_FALSE(text.empty()) << speaker << "/" << other;
        // Characters are counted, not bytes, so a typographic apostrophe of three UTF-8 bytes
        // takes one of the 210.
        EXPECT_LE(textform::length(text), 210u) << text;
        EXPECT_GE(textform::sentences(text), 1) << text;
        EXPECT_LE(textform::sentences(text), 3) << text;
    }
    EXPECT_TRUE(addresses(pair[0], other)) << pair[0];
}

TEST(ParleyTexts, EveryWrittenPairHasItsFormAndTheCountIsWhole) {
    int pairs = 0;
    for (int row : kLeaders) {
        for (int column : kLeaders) {
            const auto& cell = ParleyTexts::cell(row, column);
            switch (cell.kind) {
            case Kind::FriendlyHostile:
                expectWrittenPair(cell.friendly, row, column);
                expectWrittenPair(cell.hostile, row, column);
                // Whole pairs are compared, so one differing speech satisfies this; the next test
                // is the one that forbids a repeated text.
                EXPECT_NE(cell.friendly, cell.hostile);
                pairs += 2;
                // The first speech decides whether an alternative exists. The cell then yields
                // three pairs instead of two.
                if (!cell.hostileAlternative[0].empty()) {
                    expectWrittenPair(cell.hostileAlternative, row, column);
                    EXPECT_NE(cell.hostileAlternative, cell.hostile);
                    ++pairs;
                }
                break;
            case Kind::Single:
                expectWrittenPair(cell.friendly, row, column);
                ++pairs;
                break;
            default:
                break;
            }
        }
    }
    // Sum over 8 x 8 = 64 cells, the diagonal included: 2 or 3 for a friendly and hostile cell, 1
    // for a single one, 0 for other kinds.
    EXPECT_EQ(pairs, 101);
}

TEST(ParleyTexts, NoTwoWrittenTextsAreTheSame) {
    std::map<std::string, int> seen;
    for (int row : kLeaders) {
        for (int column : kLeaders) {
            const auto& cell = ParleyTexts::cell(row, column);
            if (cell.kind != Kind::FriendlyHostile && cell.kind != Kind::Single) continue;
            // A Single cell is searched in all three places as well, so a stray new text in its
            // hostile fields would push the total past 202.
            for (const auto* pair : {&cell.friendly, &cell.hostile, &cell.hostileAlternative})
                for (const auto& text : *pair)
                    if (!text.empty()) {
                        // A new key starts at 0, so the first sighting gives 1, while a repeat
                        // gives 2 and fails.
                        EXPECT_EQ(++seen[text], 1) << text;
                    }
        }
    }
    EXPECT_EQ(seen.size(), 202u);
}

TEST(InsultTexts, ListsHoldTheirCountsAndQuotedEntries) {
    const auto& openings = InsultTexts::openingPhrases();
    const auto& epithets = InsultTexts::epithets();
    const auto& nouns = InsultTexts::nouns();
    ASSERT_EQ(openings.size(), 16u);
    ASSERT_EQ(epithets.size(), 24u);
    ASSERT_EQ(nouns.size(), 33u);
    EXPECT_EQ(openings[1], "We\u2019ll rip and burn yer Jolly Roger");
    EXPECT_EQ(openings[3], "Enough with your bilge! Belay that talk");
    EXPECT_EQ(openings[15], "Surrender or die");
    EXPECT_EQ(epithets[0], "ye lilly-livered");
    EXPECT_EQ(epithets[22], "bottom dwelling");
    EXPECT_EQ(epithets[23], "weevil eating");
    // The first 22 of the 24 epithets bring their own "ye "; the last two, checked above, do not.
    for (std::size_t i = 0; i < 22; ++i)
        EXPECT_TRUE(textform::startsWith(epithets[i], "ye ")) << epithets[i];
    EXPECT_EQ(nouns[0], "scurvy dog");
    EXPECT_EQ(nouns[14], "bildge swiller");
    EXPECT_EQ(nouns[31], "sea bass");
    int gutAche = 0;
    for (const auto& noun : nouns) {
        EXPECT_FALSE(noun.empty());
        gutAche += noun == "gut ache";
    }
    // One noun stands in the list twice and both count towards the 33, so dropping repeats would
    // break the test.
    EXPECT_EQ(gutAche, 2);
}

TEST(InsultTexts, AdvisorJobs) {
    const std::vector<std::string> expected{"Military Enthusiast",
                                            "Dogsbody",
                                            "Tactical Guru",
                                            "Nuisance",
                                            "Portly Child",
                                            "Fan of History",
                                            "Doctor of Hamburgerology",
                                            "Prince of Pizzas",
                                            "Enigmatic Boy",
                                            "Food Connoissuer",
                                            "Legendary General",
                                            "God of Magic",
                                            "Legendary Eater",
                                            "Great Warrior",
                                            "Powerful Sorcerer",
                                            "Pie Thief",
                                            "Wise Tactician"};
    // Vector equality pins the order and the number of the jobs as well as their wording.
    EXPECT_EQ(InsultTexts::advisorJobs(), expected);
}

TEST(OddsTexts, TwentyBandsWithQuipsOfTheirForm) {
    const auto& bands = OddsTexts::bands();
    ASSERT_EQ(bands.size(), 20u);
    const std::vector<int> highest{2, 8, 15, 20, 25, 30, 35, 40, 45, 49, 50, 55, 60, 65, 70, 75, 80, 90, 98};
    // The 19 bounds belong to the first 19 bands and leave the twentieth band's bound open.
    for (std::size_t i = 0; i < highest.size(); ++i)
        EXPECT_EQ(bands[i].highest, highest[i]) << i;
    for (const auto& band : bands) {
        EXPECT_GE(textform::length(band.quip), 30u) << band.quip;
        EXPECT_LE(textform::length(band.quip), 120u) << band.quip;
        EXPECT_GE(textform::sentences(band.quip), 1) << band.quip;
        EXPECT_LE(textform::sentences(band.quip), 2) << band.quip;
        EXPECT_EQ(band.quip.find('\n'), std::string::npos);
    }
    // The last quip alone ends in a blank, which trimming the texts would lose.
    EXPECT_TRUE(textform::endsWith(bands.back().quip, " "));
    for (std::size_t i = 0; i + 1 < bands.size(); ++i)
        EXPECT_FALSE(textform::endsWith(bands[i].quip, " "));
}

TEST(OddsTexts, ColossusCries) {
    const auto& cries = OddsTexts::colossusCries();
    // Eleven slots, 0 to 10, let a leader's number index the list directly; 0, 5 and 6 belong to
    // no leader and stay empty.
    ASSERT_EQ(cries.size(), 11u);
    for (int n : {0, 5, 6})
        EXPECT_EQ(cries[n], "");
    for (int n : kLeaders) {
        EXPECT_FALSE(cries[n].empty());
        EXPECT_LE(textform::length(cries[n]), 30u) << cries[n];
    }
}

} // namespace
