/*
 * Checks the form of the flavour texts, not their wording: the number of entries, their division
 * into sentences and paragraphs, their attributions and their lengths. Each test fetches one table
 * and asserts its size before anything else, because the later lines index fixed slots or rely on
 * the count. The measuring is left to the textform helpers.
 */
#include "com/game/tomes/knowledge/EpilogueTexts.h"
#include "com/game/tomes/knowledge/FightingSayings.h"
#include "com/game/tomes/knowledge/LeaderBiographies.h"
#include "com/game/tomes/knowledge/LoadingQuoteTexts.h"
#include "com/game/tomes/knowledge/TextForm.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

// These numbers index the biography and epilogue tables directly. Slots 0, 5 and 6 belong to
// nobody and stay empty, which is why eight leaders need eleven entries.
const std::vector<int> kLeaders{1, 2, 3, 4, 7, 8, 9, 10};

TEST(LoadingQuoteTexts, SurvivalTipsAdviceThenAttribution) {
    const auto& tips = LoadingQuoteTexts::survivalTips();
    ASSERT_EQ(tips.size(), 13u);
    int described = 0;
    int withOwnBreak = 0;
    for (const auto& tip : tips) {
        SCOPED_TRACE(tip);
        const auto split = tip.find("\n\n");
        // Fatal, since the cuts below make no sense without a separator.
        ASSERT_NE(split, std::string::npos);
        EXPECT_EQ(tip.find("\n\n", split + 2), std::string::npos);
        const auto advice = tip.substr(0, split);
        const auto attribution = tip.substr(split + 2);
        EXPECT_GE(textform::sentences(advice), 1);
        EXPECT_LE(textform::sentences(advice), 3);
        EXPECT_TRUE(textform::startsWith(attribution, "- "));
        // "- " takes two characters, so a name of at least three must follow.
        EXPECT_GT(attribution.size(), 4u);
        EXPECT_EQ(attribution.find('\n'), std::string::npos);
        // Each comparison adds 0 or 1, which turns the sum into a count of tips.
        described += attribution.find(", ") != std::string::npos;
        withOwnBreak += advice.find('\n') != std::string::npos;
    }
    // 13 / 2 is 6 in whole numbers, so at least seven of the thirteen tips must describe their
    // speaker.
    EXPECT_GT(described, 13 / 2) << "most name the speaker with a description";
    EXPECT_EQ(withOwnBreak, 1);
}

TEST(LoadingQuoteTexts, ArenaCallsShareOneAttributionAndOneCallIsDoubled) {
    const auto& calls = LoadingQuoteTexts::arenaCalls();
    ASSERT_EQ(calls.size(), 8u);
    const std::string tail = "\n\n - " + LoadingQuoteTexts::arenaAttribution();
    std::map<std::string, int> seen;
    for (const auto& slot : calls) {
        // Must stop the test on failure: the next line subtracts the tail's length, which would
        // wrap round for a shorter slot.
        ASSERT_TRUE(textform::endsWith(slot, tail)) << slot;
        const auto call = slot.substr(0, slot.size() - tail.size());
        EXPECT_FALSE(call.empty());
        EXPECT_LE(textform::length(call), 60u) << call;
        EXPECT_EQ(call.find('\n'), std::string::npos);
        ++seen[call];
    }
    // Eight slots with seven different calls leave room for exactly one pair: six calls seen once
    // and one seen twice.
    EXPECT_EQ(seen.size(), 7u);
    int doubled = 0;
    for (const auto& [call, count] : seen)
        doubled += count == 2;
    EXPECT_EQ(doubled, 1);
}

TEST(LoadingQuoteTexts, SixtyFourStrategySayings) {
    const auto& sayings = LoadingQuoteTexts::strategySayings();
    ASSERT_EQ(sayings.size(), 64u);
    for (const auto& saying : sayings) {
        EXPECT_EQ(saying.find('\n'), std::string::npos) << saying;
        EXPECT_GE(textform::sentences(saying), 1) << saying;
        EXPECT_LE(textform::sentences(saying), 3) << saying;
    }
    // A set drops repeats, so a full 64 proves that no saying occurs twice.
    EXPECT_EQ(std::set<std::string>(sayings.begin(), sayings.end()).size(), 64u);
    EXPECT_FALSE(LoadingQuoteTexts::strategyAuthor().empty());
}

TEST(FightingSayings, OneSayingPerLevelWithItsAuthor) {
    const auto& slots = FightingSayings::byLevel();
    ASSERT_EQ(slots.size(), 51u);
    // Slots are indexed by level, 0 to 50; the sayings begin at level 2.
    EXPECT_EQ(slots[0], "");
    EXPECT_EQ(slots[1], "");
    std::set<std::string> sayings;
    std::set<std::string> authors;
    for (std::size_t level = 2; level <= 50; ++level) {
        const auto& slot = slots[level];
        SCOPED_TRACE(slot);
        // The closing quote mark is part of the separator, so a plain dash inside a saying does
        // not split it. The author starts four characters further on.
        const auto split = slot.find("' - ");
        ASSERT_NE(split, std::string::npos);
        EXPECT_EQ(slot.find("' - ", split + 1), std::string::npos);
        const auto saying = slot.substr(0, split);
        const auto author = slot.substr(split + 4);
        EXPECT_GT(saying.size(), 10u);
        EXPECT_FALSE(author.empty());
        EXPECT_EQ(slot.find('\n'), std::string::npos);
        sayings.insert(saying);
        authors.insert(author);
    }
    // Levels 2 to 50 make 49 slots, so these sizes mean that neither a saying nor an author is
    // used twice.
    EXPECT_EQ(sayings.size(), 49u);
    EXPECT_EQ(authors.size(), 49u);
}

TEST(LeaderBiographies, BiographiesHaveTheirParagraphsAndLength) {
    const auto& bios = LeaderBiographies::biographies();
    ASSERT_EQ(bios.size(), 11u);
    for (int empty : {0, 5, 6})
        EXPECT_EQ(bios[empty], "");
    for (int leader : kLeaders) {
        const auto& bio = bios[static_cast<std::size_t>(leader)];
        SCOPED_TRACE(leader);
        // The || binds tighter than the ?:, so leaders 3 and 9 need three paragraphs and the
        // others two.
        EXPECT_EQ(textform::paragraphs(bio), leader == 3 || leader == 9 ? 3 : 2);
        EXPECT_GE(textform::length(bio), 450u);
        EXPECT_LE(textform::length(bio), 800u);
        // Three line breaks in a row would leave an extra blank line between paragraphs.
        EXPECT_EQ(bio.find("\n\n\n"), std::string::npos);
    }
}

TEST(LeaderBiographies, ConquestEpiloguesHaveThreeParagraphs) {
    const auto& epilogues = LeaderBiographies::conquestEpilogues();
    ASSERT_EQ(epilogues.size(), 11u);
    for (int empty : {0, 5, 6})
        EXPECT_EQ(epilogues[empty], "");
    for (int leader : kLeaders) {
        const auto& text = epilogues[static_cast<std::size_t>(leader)];
        SCOPED_TRACE(leader);
        EXPECT_EQ(textform::paragraphs(text), 3);
        EXPECT_GE(textform::length(text), 750u);
        EXPECT_LE(textform::length(text), 900u);
    }
}

TEST(EpilogueTexts, NinePagesOfOneParagraph) {
    const auto& pages = EpilogueTexts::pages();
    ASSERT_EQ(pages.size(), 9u);
    for (const auto& page : pages) {
        SCOPED_TRACE(page);
        // A page is one unbroken paragraph, so even a single line break fails.
        EXPECT_EQ(page.find('\n'), std::string::npos);
        EXPECT_GE(textform::length(page), 250u);
        EXPECT_LE(textform::length(page), 430u);
    }
}

} // namespace
