/*
 * Checks the random, list, number, text and copy helpers of snippets. Exact formulas are tested
 * with scripted draws, one known number at a time, and evenness with many draws from a seeded
 * source and a tolerance. The list tests show two different ideas of equality: check_array
 * compares objects by identity, while remove_from_array compares text forms. Helpers that take a
 * source consume draws in call order, so the order of calls matters wherever one script feeds
 * several of them.
 */
#include "com/twsTools/utils/snippets.h"
#include "com/twsTools/utils/ScriptedRandomSource.h"
#include "com/twsTools/utils/SeededRandomSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {
// Just below 1, the largest draw the generator can give.
const double ALMOST_ONE = 1.0 - 0x1.0p-53;

// The rows fit floor(r * (hi - lo + 1)) + lo, with both bounds first cut toward zero. For 1..3,
// 0.3333 * 3 stays below 1 and gives 1, while 0.3334 * 3 passes it and gives 2. With reversed
// bounds the width turns negative: for -10, -20 it is -9, so a tiny draw floors to -1 and gives
// -11, and the largest gives -19. The bound -20 is never reached.
TEST(snippetsRandomBetween, FormulaAtTheEdgesOfTheDraw) {
    struct Case {
        double lo, hi, r;
        int out;
    } cases[] = {
        {1, 1, 0.0, 1},
        {1, 1, ALMOST_ONE, 1},
        {1, 3, 0.0, 1},
        {1, 3, 0.3333, 1},
        {1, 3, 0.3334, 2},
        {1, 3, ALMOST_ONE, 3},
        {0, 100, ALMOST_ONE, 100},
        {2.9, 5.7, 0.0, 2},
        {2.9, 5.7, ALMOST_ONE, 5},
        {-2.9, 2.9, 0.0, -2},
        {-2.9, 2.9, ALMOST_ONE, 2},
        // Reversed bounds: strictly between, or min for a draw of exactly 0.
        {-10, -20, 0.0, -10},
        {-10, -20, 1e-9, -11},
        {-10, -20, ALMOST_ONE, -19},
        {-1, -20, ALMOST_ONE, -19},
        {-1, -20, 0.01, -2},
        {-50, -200, ALMOST_ONE, -199},
        {-5, -10, 0.5, -7},
    };
    for (const auto& c : cases) {
        ScriptedRandomSource s{c.r};
        EXPECT_EQ(snippets::randomBetween(c.lo, c.hi, s), c.out) << c.lo << ".." << c.hi << " r=" << c.r;
    }
}

// The tolerance is 8 percent of the even share: three values get 10000 draws each, give or take
// 800.
TEST(snippetsRandomBetween, EveryValueOfTheRangeEquallyOften) {
    SeededRandomSource s(3);
    struct Case {
        double lo, hi;
        int first, last;
    } cases[] = {{1, 3, 1, 3}, {-10, -20, -19, -11}, {2.9, 5.7, 2, 5}, {0, 0, 0, 0}};
    for (const auto& c : cases) {
        std::map<int, int> seen;
        const int draws = 30000;
        for (int i = 0; i < draws; ++i)
            ++seen[snippets::randomBetween(c.lo, c.hi, s)];
        // The map is ordered, so its ends are the smallest and largest value seen. Together with
        // the size check below, that rules out both strays and gaps.
        ASSERT_EQ(seen.begin()->first, c.first) << c.lo;
        ASSERT_EQ(seen.rbegin()->first, c.last) << c.lo;
        int n = c.last - c.first + 1;
        EXPECT_EQ(static_cast<int>(seen.size()), n);
        for (auto [value, count] : seen)
            EXPECT_NEAR(count, draws / n, draws / n * 0.08) << value;
    }
}

// Without a source argument both helpers draw from the first stream of the override, one after the
// other: floor(0.5 * 10) + 1 = 6, then 0.2 for the coin.
TEST(snippetsRandomBetween, DrawsFromTheGameStreamByDefault) {
    RandomStreams::Override use(std::make_shared<ScriptedRandomSource>(ScriptedRandomSource{0.5, 0.2}));
    EXPECT_EQ(snippets::randomBetween(1, 10), 6);
    EXPECT_TRUE(snippets::coinFlip(0.2));
}

// The comparison is r <= chance, so equality wins. A chance of 0 can therefore still come true on
// a draw of exactly 0, a negative chance cannot, and a chance of 1 or more always does, since
// draws stay below 1.
TEST(snippetsCoinFlip, TrueWhenTheDrawIsAtMostTheChance) {
    struct Case {
        double chance, r;
        bool out;
    } cases[] = {
        {0.5, 0.5, true}, {0.5, 0.5000001, false}, {1, ALMOST_ONE, true}, {1.5, ALMOST_ONE, true},
        {0, 0.0, true},   {0, 1e-12, false},       {-0.1, 0.0, false},    {0.2, 0.19, true},
    };
    for (const auto& c : cases) {
        ScriptedRandomSource s{c.r};
        EXPECT_EQ(snippets::coinFlip(c.chance, s), c.out) << c.chance << " r=" << c.r;
    }
    ScriptedRandomSource half{0.4, 0.6};
    EXPECT_TRUE(snippets::coinFlip(0.5, half));
    EXPECT_FALSE(snippets::coinFlip(0.5, half)) << "default chance is one half";
}

TEST(snippetsCoinFlip, OneTimeInFiveForAChanceOfAFifth) {
    SeededRandomSource s(11);
    int hits = 0;
    for (int i = 0; i < 50000; ++i)
        hits += snippets::coinFlip(0.2, s);
    // The standard deviation is about 89 hits, so 400 leaves more than four of them on each side.
    EXPECT_NEAR(hits, 10000, 400);
}

TEST(snippetsMinMax, ClampsAndWraps) {
    struct Case {
        double v, lo, hi;
        bool loop;
        int out;
    } cases[] = {
        {120, 1, 99, false, 99}, {0, 1, 99, false, 1},       {50, 1, 99, false, 50}, {99, 1, 99, false, 99},
        {0, 1, 4, true, 4},      {5, 1, 4, true, 1},         {4, 1, 4, true, 4},     {1, 1, 4, true, 1},
        {-3, 1, 4, true, 4},     {99.9, 1, 99.9, false, 99}, {0.9, 1, 4, false, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(snippets::minMax(c.v, c.lo, c.hi, c.loop), c.out) << c.v << " in " << c.lo << ".." << c.hi;
}

// The virtual destructor makes the type polymorphic, so the actual class can be found through a
// base handle. Removal by text form depends on that.
struct Screen {
    virtual ~Screen() = default;
};
struct TitleScreen : Screen {};
struct MapScreen : Screen {};

// A number and a text match when the text parses to that number, in either direction. The empty
// text parses to NaN, which equals nothing, so it does not match 0.
TEST(snippetsLists, CheckArrayComparesNumbersTextsAndHandles) {
    EXPECT_TRUE(snippets::check_array(std::vector<int>{3, 7}, std::string("7")));
    EXPECT_TRUE(snippets::check_array(std::vector<int>{3, 7}, 7.0));
    EXPECT_FALSE(snippets::check_array(std::vector<int>{3, 7}, "8"));
    EXPECT_FALSE(snippets::check_array(std::vector<int>{0}, "")) << "the empty text spells no number";
    EXPECT_TRUE(snippets::check_array(std::vector<std::string>{"12", "ranged"}, 12));
    EXPECT_TRUE(snippets::check_array(std::vector<std::string>{"12", "ranged"}, "ranged"));
    EXPECT_FALSE(snippets::check_array(std::vector<int>{}, 1));
    auto a = std::make_shared<TitleScreen>(), b = std::make_shared<TitleScreen>();
    std::vector<std::shared_ptr<Screen>> screens{a};
    EXPECT_TRUE(snippets::check_array(screens, std::shared_ptr<Screen>(a)));
    EXPECT_FALSE(snippets::check_array(screens, std::shared_ptr<Screen>(b))) << "objects by identity";
}

TEST(snippetsLists, RemoveTakesOnlyTheFirstMatchByTextForm) {
    std::vector<int> nums{5, 3, 5};
    auto& same = snippets::remove_from_array(nums, 5);
    // The list is edited in place and returned by reference, so calls can be chained on it.
    EXPECT_EQ(&same, &nums);
    EXPECT_EQ(nums, (std::vector<int>{3, 5}));
    snippets::remove_from_array(nums, "3");
    EXPECT_EQ(nums, (std::vector<int>{5}));
    snippets::remove_from_array(nums, 9);
    EXPECT_EQ(nums, (std::vector<int>{5}));
    std::vector<int> none;
    EXPECT_TRUE(snippets::remove_from_array(none, 1).empty());

    std::vector<std::string> words{"1.5", "x"};
    snippets::remove_from_array(words, 1.5);
    EXPECT_EQ(words, (std::vector<std::string>{"x"}));

    // A screen's text form names only its class.
    std::shared_ptr<Screen> map1 = std::make_shared<MapScreen>(), title = std::make_shared<TitleScreen>(),
                            map2 = std::make_shared<MapScreen>();
    std::vector<std::shared_ptr<Screen>> screens{title, map1, map2};
    // This MapScreen was never in the list, yet map1 is removed because both have the same text
    // form. Handing over map2 would take out map1 as well, so callers cannot pick one of several
    // screens of a class this way.
    snippets::remove_from_array(screens, std::shared_ptr<Screen>(std::make_shared<MapScreen>()));
    ASSERT_EQ(screens.size(), 2u);
    EXPECT_EQ(screens[0], title);
    EXPECT_EQ(screens[1], map2);
}

TEST(snippetsLists, RandomizeArrayEmptiesTheGivenListAndDrawsEachIndex) {
    std::vector<std::string> names{"a", "b", "c", "d"};
    // floor(r * remaining): 0.5*4 = 2 -> c; 0.0 -> a; 0.99*2 = 1 -> d; then b.
    ScriptedRandomSource s{0.5, 0.0, 0.99, 0.7};
    auto shuffled = snippets::randomizeArray(names, s);
    EXPECT_TRUE(names.empty());
    EXPECT_EQ(shuffled, (std::vector<std::string>{"c", "a", "d", "b"}));
    std::vector<int> empty;
    EXPECT_TRUE(snippets::randomizeArray(empty, s).empty());
    // All four scripted draws are gone: the last remaining element costs a draw although its index
    // can only be 0, and the empty list costs none.
    EXPECT_EQ(s.remaining(), 0u);

    // Every order of three equally often.
    SeededRandomSource seeded(21);
    std::map<std::vector<int>, int> orders;
    for (int i = 0; i < 12000; ++i) {
        // The list has to be rebuilt for each round, because randomizeArray leaves it empty.
        std::vector<int> v{1, 2, 3};
        ++orders[snippets::randomizeArray(v, seeded)];
    }
    // Three elements have six orders, so 12000 rounds give about 2000 each, with a standard
    // deviation near 41.
    EXPECT_EQ(orders.size(), 6u);
    for (auto& [order, count] : orders)
        EXPECT_NEAR(count, 2000, 200);
}

// Distance is |dx| + |dy|, so (3, 4) is 7 away and not 5. Percentages are rounded to two decimals,
// which turns 1 / 200000, or 0.0005 percent, into 0. The comparison is exact, so the result must
// be the very double that 33.33 spells.
TEST(snippetsNumbers, CityBlockDistanceAndPercentages) {
    EXPECT_EQ(snippets::findDistance(0, 0, 3, 4), 7);
    EXPECT_EQ(snippets::findDistance(10, -5, -2.5, 5), 22.5);
    struct Case {
        double part, base, out;
    } cases[] = {{1, 3, 33.33}, {2, 3, 66.67},  {1, 8, 12.5},   {3, 3, 100},
                 {0, 5, 0},     {1, 200000, 0}, {-1, 3, -33.33}};
    for (const auto& c : cases)
        EXPECT_EQ(snippets::get_percentage(c.part, c.base), c.out) << c.part << "/" << c.base;
    EXPECT_EQ(UNumber::toString(snippets::get_percentage(2, 3)), "66.67");
    // A zero base is not caught: it gives infinity, or NaN for 0 / 0. Only storing the result
    // through toInt turns it into 0.
    EXPECT_TRUE(std::isinf(snippets::get_percentage(5, 0)));
    EXPECT_TRUE(std::isnan(snippets::get_percentage(0, 0)));
    EXPECT_EQ(UNumber::toInt(snippets::get_percentage(5, 0)), 0) << "held as a whole number";
}

// The minus sign does not count as a digit, so -999 gets no comma, and 100000 shows that none is
// put in front of a full leading group.
TEST(snippetsTexts, AddCommasGroupsThreeDigits) {
    struct Case {
        double in;
        const char* out;
    } cases[] = {
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {1000, "1,000"},
        {10000, "10,000"},
        {100000, "100,000"},
        {1234567, "1,234,567"},
        {-999, "-999"},
        {-1000, "-1,000"},
        {99999, "99,999"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(snippets::addCommas(c.in), c.out) << c.out;
}

TEST(snippetsTexts, FirstCharacterCase) {
    EXPECT_EQ(snippets::firstToUpper("summer"), "Summer");
    EXPECT_EQ(snippets::firstToLower("Fourth"), "fourth");
    EXPECT_EQ(snippets::firstToUpper("Already"), "Already");
    EXPECT_EQ(snippets::firstToUpper("a"), "A");
    EXPECT_EQ(snippets::firstToUpper("mIXED words"), "MIXED words");
    // An absent text and an empty one both give the empty text, as neither has a first character
    // to change.
    for (auto absent : {std::optional<std::string>{}, std::optional<std::string>{""}}) {
        EXPECT_EQ(snippets::firstToUpper(absent), "");
        EXPECT_EQ(snippets::firstToLower(absent), "");
    }
}

TEST(snippetsCopies, CloneSharesNothingAtAnyDepth) {
    struct Power {
        std::string name;
        int level;
    };
    std::vector<std::vector<int>> slots{{1, 2}, {3}};
    auto copy = snippets::objClone(slots);
    // Changing an inner element and growing an inner list are both tried, since a copy of the
    // outer list alone would let either reach the source.
    copy[0][1] = 99;
    copy[1].push_back(4);
    EXPECT_EQ(slots, (std::vector<std::vector<int>>{{1, 2}, {3}}));
    std::vector<Power> powers{{"heal", 1}};
    auto powersCopy = snippets::objClone(powers);
    powersCopy[0].level = 3;
    EXPECT_EQ(powers[0].level, 1);
}
} // namespace
