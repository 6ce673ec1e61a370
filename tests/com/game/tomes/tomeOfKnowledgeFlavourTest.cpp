/*
 * Checks the exclamations, battle names, loading quotes, fighting sayings and leader pages handed
 * out by the tome, mostly against the lists they come from. Exact picks are pinned by a
 * RandomStreams::Override whose cosmetic stream replays chosen draws in call order. Spread and
 * form are checked over many calls after RandomStreams::seed. An override lasts as long as its
 * enclosing block, so the seeded parts stand outside it.
 */
#include "com/game/tomes/tomeOfKnowledge.h"

#include "com/game/tomes/knowledge/EpilogueTexts.h"
#include "com/game/tomes/knowledge/Exclamations.h"
#include "com/game/tomes/knowledge/FightingSayings.h"
#include "com/game/tomes/knowledge/LeaderBiographies.h"
#include "com/game/tomes/knowledge/LoadingQuoteTexts.h"
#include "com/twsTools/utils/RandomStreams.h"
#include "com/twsTools/utils/ScriptedRandomSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

namespace {

// Texts are looks: their picks come from the cosmetic stream, and a game
// stream with no draws to give proves none is taken from it.
std::shared_ptr<ScriptedRandomSource> noGameDraws() {
    return std::make_shared<ScriptedRandomSource>();
}

// Gives the middle of slot index when 0 to 1 is cut into n equal slots, so rounding can't push the
// pick into a neighbour. Index 4 of 11 gives 4.5 / 11, about 0.409, and 11 times that floors back
// to 4.
double drawFor(int index, int n) {
    return (index + 0.5) / n;
}

std::shared_ptr<ScriptedRandomSource> script(std::initializer_list<double> draws) {
    return std::make_shared<ScriptedRandomSource>(draws);
}

TEST(GoodBadVox, QuotedExclamationsInOrder) {
    EXPECT_EQ(
        Exclamations::joyful(),
        (std::vector<std::string>{"hurrah!", "huzzah!", "jolly good!", "good show!", "yarr!", "very good!",
                                  "first rate!", "marvellous!", "wondrous!", "tremendous!", "pip pip!"}));
    EXPECT_EQ(Exclamations::dismayed(),
              (std::vector<std::string>{"confound it!", "contemptible!", "despicable!", "loathsome!", "rats!",
                                        "tough times!", "egad!", "jeepers!", "phooey!", "oh pooh!",
                                        "oh shucks!", "travesty!", "oh woe!", "grievous!"}));
}

TEST(GoodBadVox, DrawsFromTheListTheFlagChooses) {
    // Each case holds both flags, the draw and the text. playSnd varies without changing which
    // list is read. The lists have 11 and 14 entries, so n must match the list that the first flag
    // picks.
    const std::vector<std::tuple<bool, bool, double, std::string>> cases{
        {true, true, 0.0, "hurrah!"},
        {true, false, drawFor(10, 11), "pip pip!"},
        {true, false, drawFor(4, 11), "yarr!"},
        {false, true, 0.0, "confound it!"},
        {false, false, drawFor(13, 14), "grievous!"},
        {false, true, drawFor(6, 14), "egad!"}};
    for (const auto& [good, playSnd, draw, expected] : cases) {
        RandomStreams::Override draws(noGameDraws(), script({draw}));
        EXPECT_EQ(tomeOfKnowledge::getGoodBadVox(good, playSnd), expected);
    }
}

TEST(BattleName, DrawsANounWithItsSeparator) {
    tomeOfKnowledge::setupTome();
    {
        // One draw per call, in this order: indexes 0, 24 and 38 of the 39 nouns. Each noun brings
        // its own separator, a space or "n ", so that it fits after an "a".
        RandomStreams::Override draws(noGameDraws(), script({0.0, drawFor(24, 39), drawFor(38, 39)}));
        EXPECT_EQ(tomeOfKnowledge::getBattleName(), " battle");
        EXPECT_EQ(tomeOfKnowledge::getBattleName(), "n argument");
        EXPECT_EQ(tomeOfKnowledge::getBattleName(), " hissy fit");
    }
    // Seeding comes after the block above has dropped its override, so these picks run on the
    // seeded stream. With even picks the chance that 2000 calls miss a given noun is about e to
    // the minus 52, so all 39 should turn up.
    RandomStreams::seed(9);
    std::set<std::string> seen;
    for (int i = 0; i < 2000; ++i) {
        const auto noun = tomeOfKnowledge::getBattleName();
        EXPECT_TRUE(noun.rfind(" ", 0) == 0 || noun.rfind("n ", 0) == 0) << noun;
        seen.insert(noun);
    }
    EXPECT_EQ(seen.size(), 39u);
}

TEST(LoadingQuotes, SurvivalAndArenaQuotesAreEntriesAsTheyStand) {
    const auto& tips = LoadingQuoteTexts::survivalTips();
    const auto& calls = LoadingQuoteTexts::arenaCalls();
    RandomStreams::Override draws(noGameDraws(),
                                  script({0.0, drawFor(12, 13), drawFor(3, 8), drawFor(7, 8)}));
    EXPECT_EQ(tomeOfKnowledge::getSurvivalQuote(), tips[0]);
    EXPECT_EQ(tomeOfKnowledge::getSurvivalQuote(), tips[12]);
    EXPECT_EQ(tomeOfKnowledge::getVeskSurvivalQuote(), calls[3]);
    EXPECT_EQ(tomeOfKnowledge::getVeskSurvivalQuote(), calls[7]);
}

TEST(LoadingQuotes, DoubledArenaCallComesUpTwiceAsOften) {
    const auto& calls = LoadingQuoteTexts::arenaCalls();
    RandomStreams::seed(12);
    std::map<std::string, int> counts;
    const int draws = 8000;
    for (int i = 0; i < draws; ++i)
        ++counts[tomeOfKnowledge::getVeskSurvivalQuote()];
    // Eight slots hold seven different calls, because one of them is listed twice.
    ASSERT_EQ(counts.size(), 7u);
    for (const auto& [call, count] : counts) {
        const auto slots = std::count(calls.begin(), calls.end(), call);
        // A call with one slot is expected 8000 * 1 / 8 = 1000 times and the doubled one 2000
        // times, give or take 150.
        EXPECT_NEAR(count, draws * slots / 8, 150) << call;
    }
}

TEST(LoadingQuotes, StrategySayingCarriesItsAuthorAfterABlankLine) {
    const auto& sayings = LoadingQuoteTexts::strategySayings();
    const std::string tail = "\n\n -" + LoadingQuoteTexts::strategyAuthor();
    {
        RandomStreams::Override draws(noGameDraws(), script({0.0, drawFor(63, 64)}));
        EXPECT_EQ(tomeOfKnowledge::getOceanQuote(), sayings[0] + tail);
        EXPECT_EQ(tomeOfKnowledge::getOceanQuote(), sayings[63] + tail);
    }
    RandomStreams::seed(4);
    for (int i = 0; i < 300; ++i) {
        const auto quote = tomeOfKnowledge::getOceanQuote();
        // Keeps the unsigned subtraction below from wrapping round, and shows that some saying
        // stands before the tail.
        ASSERT_GT(quote.size(), tail.size());
        EXPECT_EQ(quote.substr(quote.size() - tail.size()), tail);
        // The first line break has to be the one that opens the tail, so the saying itself is a
        // single line.
        EXPECT_EQ(quote.find('\n'), quote.size() - tail.size());
    }
}

TEST(FightingQuote, ByLevelWithTheOpeningApostrophe) {
    const auto& slots = FightingSayings::byLevel();
    // Levels 2 to 50 read the slot of the same number. The levels tried outside that range give
    // the opening apostrophe alone.
    const std::vector<std::pair<int, std::string>> cases{
        {0, "'"},  {1, "'"},  {2, "'" + slots[2]}, {17, "'" + slots[17]}, {50, "'" + slots[50]},
        {51, "'"}, {-1, "'"}, {400, "'"}};
    for (const auto& [level, expected] : cases)
        EXPECT_EQ(tomeOfKnowledge::getFightingQuote(level), expected) << level;
    for (int level = 2; level <= 50; ++level) {
        const auto quote = tomeOfKnowledge::getFightingQuote(level);
        EXPECT_EQ(quote.front(), '\'');
        // The closing apostrophe and the dash are part of the slot's own text; only the opening
        // apostrophe is added to it.
        EXPECT_NE(quote.find("' - "), std::string::npos) << quote;
    }
}

TEST(LeaderTexts, ByNumberWithEmptyFallbacks) {
    const auto& bios = LeaderBiographies::biographies();
    const auto& conquests = LeaderBiographies::conquestEpilogues();
    const auto& pages = EpilogueTexts::pages();
    // 5 and 6 lie between numbers that have texts and still give an empty string, so a plain range
    // check would not be enough.
    for (int n : {0, 5, 6, 11, -1, 12, 99}) {
        EXPECT_EQ(tomeOfKnowledge::getCaptainDescription(n), "") << n;
        EXPECT_EQ(tomeOfKnowledge::getConquerTheRealmWinBio(n), "") << n;
    }
    for (int n : {1, 2, 3, 4, 7, 8, 9, 10}) {
        EXPECT_EQ(tomeOfKnowledge::getCaptainDescription(n), bios[static_cast<std::size_t>(n)]);
        // The comparison above would also hold if the entry and the result were both empty.
        EXPECT_FALSE(tomeOfKnowledge::getCaptainDescription(n).empty());
        EXPECT_EQ(tomeOfKnowledge::getConquerTheRealmWinBio(n), conquests[static_cast<std::size_t>(n)]);
        EXPECT_FALSE(tomeOfKnowledge::getConquerTheRealmWinBio(n).empty());
    }
    for (int page = 0; page <= 8; ++page) {
        EXPECT_EQ(tomeOfKnowledge::getEndGameWinText(page), pages[static_cast<std::size_t>(page)]);
        EXPECT_FALSE(tomeOfKnowledge::getEndGameWinText(page).empty());
    }
    for (int page : {-1, 9, 10})
        EXPECT_EQ(tomeOfKnowledge::getEndGameWinText(page), "") << page;
}

} // namespace
