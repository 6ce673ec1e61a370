/*
 * Pins down the parley speeches, insults, advisor jobs, battle odds and colossus cries. Parley
 * results are checked cell by cell against a table of expected kinds, then at its edges and in the
 * one tested cell that draws at random. Scripted cosmetic draws fix single picks and let a test
 * count how many were used, while seeded runs check frequencies and form. The odds tests first
 * collect one quip per band and then compare edge cases with that list.
 */
#include "com/game/tomes/tomeOfKnowledge.h"

#include "com/game/tomes/knowledge/InsultTexts.h"
#include "com/game/world/SailorObject.h"
#include "com/twsTools/utils/RandomStreams.h"
#include "com/twsTools/utils/ScriptedRandomSource.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace {

// Texts are looks: their picks come from the cosmetic stream, and a game
// stream with no draws to give proves none is taken from it.
std::shared_ptr<ScriptedRandomSource> noGameDraws() {
    return std::make_shared<ScriptedRandomSource>();
}

// A draw that makes randomBetween(0, n - 1) give index i.
double drawFor(int index, int n) {
    // Half a step in keeps the draw off the slot's edges: index 4 of 16 gives 4.5 / 16 = 0.28125,
    // and 16 times that floors back to 4.
    return (index + 0.5) / n;
}

const ParleySpeeches kDefault{"Avast!", "Yarr."};
const ParleySpeeches kEmpty{"", ""};

// Kinds of table cell: E gives two empty speeches, D the default pair, One the same filled pair
// whatever the flag, and FH filled pairs that differ between friendly and hostile.
enum class Expect { E, D, One, FH };

// The outer key is the acting leader and the position in each row is the leader met. Leaders
// meeting themselves are E, which makes the diagonal a quick check when a row is edited.
TEST(ParleyChatter, CellsByActingLeaderAndLeaderMet) {
    // Acting rows by number; 0 and below share row 1.
    const std::map<int, std::vector<Expect>> layout{
        //       1          2          3          4          5/6        7          8          9          10
        {1,
         {Expect::E, Expect::FH, Expect::FH, Expect::FH, Expect::D, Expect::FH, Expect::FH, Expect::FH,
          Expect::One}},
        {2,
         {Expect::FH, Expect::E, Expect::FH, Expect::FH, Expect::D, Expect::FH, Expect::FH, Expect::FH,
          Expect::One}},
        {3,
         {Expect::FH, Expect::FH, Expect::E, Expect::FH, Expect::D, Expect::FH, Expect::FH, Expect::FH,
          Expect::One}},
        {4,
         {Expect::FH, Expect::FH, Expect::FH, Expect::E, Expect::E, Expect::FH, Expect::FH, Expect::FH,
          Expect::One}},
        {7,
         {Expect::FH, Expect::FH, Expect::FH, Expect::FH, Expect::E, Expect::E, Expect::FH, Expect::FH,
          Expect::One}},
        {8,
         {Expect::FH, Expect::FH, Expect::FH, Expect::FH, Expect::D, Expect::FH, Expect::E, Expect::FH,
          Expect::One}},
        {9,
         {Expect::FH, Expect::FH, Expect::FH, Expect::FH, Expect::E, Expect::FH, Expect::FH, Expect::E,
          Expect::One}},
        {10,
         {Expect::FH, Expect::One, Expect::One, Expect::FH, Expect::D, Expect::One, Expect::One, Expect::One,
          Expect::E}},
    };
    // Runs parallel to the nine cells of a row, so both must keep the same order and length. 5 and
    // 6 share the fifth cell and are each tested against it.
    const std::vector<std::vector<int>> columns{{1}, {2}, {3}, {4}, {5, 6}, {7}, {8}, {9}, {10}};
    // Every draw gives 1, so the cell with two hostile pairs always takes its second.
    RandomStreams::Override draws(noGameDraws(), std::make_shared<ScriptedRandomSource>());
    for (const auto& [row, cells] : layout) {
        for (std::size_t c = 0; c < columns.size(); ++c) {
            for (int other : columns[c]) {
                const auto friendly = tomeOfKnowledge::getParleyChatter(row, other, true);
                // The hostile call for 8 meeting 4 is left out because that cell draws a random
                // number and the script here is empty. The friendly pair stands in for it, and a
                // later test covers the hostile side.
                const auto hostile = (row == 8 && other == 4)
                                         ? friendly
                                         : tomeOfKnowledge::getParleyChatter(row, other, false);
                SCOPED_TRACE(std::to_string(row) + " meets " + std::to_string(other));
                switch (cells[c]) {
                case Expect::E:
                    EXPECT_EQ(friendly, kEmpty);
                    EXPECT_EQ(hostile, kEmpty);
                    break;
                case Expect::D:
                    EXPECT_EQ(friendly, kDefault);
                    EXPECT_EQ(hostile, kDefault);
                    break;
                case Expect::One:
                    EXPECT_FALSE(friendly[0].empty());
                    EXPECT_FALSE(friendly[1].empty());
                    EXPECT_EQ(friendly, hostile);
                    break;
                case Expect::FH:
                    EXPECT_FALSE(friendly[0].empty());
                    EXPECT_FALSE(friendly[1].empty());
                    // For 8 meeting 4 hostile is just a copy of friendly, so asking for a
                    // difference would fail.
                    if (!(row == 8 && other == 4)) {
                        EXPECT_NE(friendly, hostile);
                    }
                    break;
                }
            }
        }
    }
}

TEST(ParleyChatter, NumbersOutsideTheTable) {
    // Acting numbers 5, 6, 11 and 12 get the default pair, as do met numbers 0, 11 and 12. Numbers
    // below 1 differ by side: an acting -3 is read as row 1, so meeting 1 it gives the empty pair.
    // A met 5 or 6 depends on the row: empty for 4, 7 and 9, default for 1, 2, 3, 8 and 10.
    const std::vector<std::tuple<int, int, bool, ParleySpeeches>> cases{
        {5, 2, false, kDefault}, {6, 1, true, kDefault},   {11, 3, false, kDefault}, {12, 2, true, kDefault},
        {2, 0, false, kDefault}, {2, 12, true, kDefault},  {10, 0, false, kDefault}, {4, 11, false, kDefault},
        {1, 1, false, kEmpty},   {10, 10, true, kEmpty},   {0, 1, false, kEmpty},    {-3, 1, true, kEmpty},
        {4, 5, false, kEmpty},   {7, 6, true, kEmpty},     {9, 5, true, kEmpty},     {1, 6, false, kDefault},
        {8, 5, true, kDefault},  {10, 6, false, kDefault}, {3, 5, false, kDefault},  {2, 6, true, kDefault}};
    for (const auto& [acting, other, friendly, expected] : cases)
        EXPECT_EQ(tomeOfKnowledge::getParleyChatter(acting, other, friendly), expected)
            << acting << " meets " << other;
}

TEST(ParleyChatter, LowActingNumbersUseRowOne) {
    for (int acting : {0, -1, -40}) {
        EXPECT_EQ(tomeOfKnowledge::getParleyChatter(acting, 2, false),
                  tomeOfKnowledge::getParleyChatter(1, 2, false));
        EXPECT_EQ(tomeOfKnowledge::getParleyChatter(acting, 9, true),
                  tomeOfKnowledge::getParleyChatter(1, 9, true));
    }
    // Row 0 must also keep the two separate pairs of row 1. The comparisons above would pass even
    // if the flag were ignored.
    EXPECT_NE(tomeOfKnowledge::getParleyChatter(0, 2, false), tomeOfKnowledge::getParleyChatter(0, 2, true));
}

TEST(ParleyChatter, FlagDecidesOnlyWhereTheCellHasTwoPairs) {
    // Meeting 10 gives each of these leaders a single pair, so the flag must make no difference.
    // Acting as 10, only 1 and 4 are checked for two pairs.
    for (int acting : {1, 2, 3, 4, 7, 8, 9})
        EXPECT_EQ(tomeOfKnowledge::getParleyChatter(acting, 10, true),
                  tomeOfKnowledge::getParleyChatter(acting, 10, false));
    for (int other : {1, 4})
        EXPECT_NE(tomeOfKnowledge::getParleyChatter(10, other, true),
                  tomeOfKnowledge::getParleyChatter(10, other, false));
}

TEST(ParleyChatter, TemplarMeetingTheLegionHasTwoHostileAlternatives) {
    // randomBetween(1, 3) gives 3 for a draw in [2/3, 1): the first alternative.
    auto source = std::make_shared<ScriptedRandomSource>(std::initializer_list<double>{0.9, 0.0, 0.5, 0.7});
    // The draws give 3, 1, 2 and 3: for example 0.5 * 3 = 1.5 floors to 1, plus 1 is 2. Both 1 and
    // 2 lead to the second alternative, so the four calls below must stay in this order.
    RandomStreams::Override draws(noGameDraws(), source);
    const auto first = tomeOfKnowledge::getParleyChatter(8, 4, false);
    const auto secondA = tomeOfKnowledge::getParleyChatter(8, 4, false);
    const auto secondB = tomeOfKnowledge::getParleyChatter(8, 4, false);
    const auto firstAgain = tomeOfKnowledge::getParleyChatter(8, 4, false);
    // Each hostile call takes exactly one draw. The count must still be 4 after the friendly call
    // further down.
    EXPECT_EQ(source->used(), 4u);
    EXPECT_EQ(first, firstAgain);
    EXPECT_EQ(secondA, secondB);
    EXPECT_NE(first, secondA);
    const auto friendly = tomeOfKnowledge::getParleyChatter(8, 4, true);
    EXPECT_EQ(source->used(), 4u) << "the friendly pair draws nothing";
    EXPECT_NE(friendly, first);
    EXPECT_NE(friendly, secondA);
}

TEST(ParleyChatter, FirstAlternativeComesUpAboutOneCallInThree) {
    RandomStreams::seed(77);
    // Fetches the first alternative under its own script, where 0.99 gives 3. The override ends
    // with the lambda, so the loop below runs on the seeded stream.
    const auto reference = [] {
        RandomStreams::Override draws(
            noGameDraws(), std::make_shared<ScriptedRandomSource>(std::initializer_list<double>{0.99}));
        return tomeOfKnowledge::getParleyChatter(8, 4, false);
    }();
    int first = 0;
    const int calls = 3000;
    for (int i = 0; i < calls; ++i)
        first += tomeOfKnowledge::getParleyChatter(8, 4, false) == reference;
    // One result in three leads to the first alternative, so about 1000 of 3000 calls are
    // expected, with 120 allowed either way.
    EXPECT_NEAR(first, calls / 3, 120);
}

TEST(Insult, ComposesPhraseEpithetAndNoun) {
    auto source = std::make_shared<ScriptedRandomSource>(
        std::initializer_list<double>{drawFor(4, 16), drawFor(6, 24), drawFor(1, 33)});
    // An insult takes three draws in a fixed order: opening phrase of 16, epithet of 24, noun of
    // 33. The comma, the space and the exclamation mark are added between and after them, while
    // "ye" belongs to the epithet.
    RandomStreams::Override draws(noGameDraws(), source);
    EXPECT_EQ(tomeOfKnowledge::getInsult(), "Swab the deck, ye mutinous swine!");
    // The override still holds this source, so pushed draws serve the next call. Three must be
    // added per insult.
    source->push({drawFor(15, 16), drawFor(23, 24), drawFor(32, 33)});
    EXPECT_EQ(tomeOfKnowledge::getInsult(), "Surrender or die, weevil eating poop-deck polisher!");
    source->push({0.0, 0.0, drawFor(29, 33)});
    EXPECT_EQ(tomeOfKnowledge::getInsult(), "Prepare for a taste of me blade, ye lilly-livered gut ache!");
}

TEST(Insult, AlwaysHasItsForm) {
    RandomStreams::seed(5);
    const auto& openings = InsultTexts::openingPhrases();
    const auto& epithets = InsultTexts::epithets();
    const auto& nouns = InsultTexts::nouns();
    // Looks for an opening, epithet and noun that rebuild the whole insult. It goes on after a
    // prefix that fits but leaves no known noun, since one epithet might begin like another.
    const auto composes = [&](const std::string& insult) {
        for (const auto& o : openings)
            for (const auto& e : epithets)
                if (insult.rfind(o + ", " + e + " ", 0) == 0) {
                    // The 3 covers the comma and space after the opening and the space after the
                    // epithet.
                    const auto rest = insult.substr(o.size() + e.size() + 3);
                    for (const auto& n : nouns)
                        if (rest == n + "!") return true;
                }
        return false;
    };
    for (int i = 0; i < 300; ++i) {
        const auto insult = tomeOfKnowledge::getInsult();
        EXPECT_TRUE(composes(insult)) << insult;
    }
}

TEST(AdvisorJob, DrawsEachOfTheSeventeen) {
    auto source =
        std::make_shared<ScriptedRandomSource>(std::initializer_list<double>{0.0, drawFor(9, 17), 0.9999});
    // With 17 jobs the draws reach index 0, index 9 and, as 0.9999 * 17 = 16.998, the last index
    // 16.
    RandomStreams::Override draws(noGameDraws(), source);
    EXPECT_EQ(tomeOfKnowledge::getLFKJob(), "Military Enthusiast");
    EXPECT_EQ(tomeOfKnowledge::getLFKJob(), "Food Connoissuer");
    EXPECT_EQ(tomeOfKnowledge::getLFKJob(), "Wise Tactician");
}

TEST(BattleOdds, PercentageLineAndBand) {
    // a and b are the two powers, and percent is a's share of their sum, rounded up: 1 against 2
    // is 33.3 and gives 34, 1 against 1000 gives 1. Two zero powers give 0. A share a hair above a
    // whole number also moves up, which is why 7 against 93 expects 8.
    struct Case {
        int a, b, percent;
        int band; // index of the band's quip
    };
    // 55 and 56 come out a hair high from a round pair (55 of 100 gives 56), so
    // their edges are met through pairs that fall just below.
    const std::vector<Case> cases{
        {1, 1000, 1, 0},  {0, 10, 0, 0},     {0, 0, 0, 0},      {10, 0, 100, 19}, {2, 98, 2, 0},
        {3, 97, 3, 1},    {7, 93, 8, 1},     {14, 86, 15, 2},   {8, 92, 8, 1},    {15, 85, 15, 2},
        {16, 84, 16, 3},  {20, 80, 20, 3},   {21, 79, 21, 4},   {25, 75, 25, 4},  {26, 74, 26, 5},
        {30, 70, 30, 5},  {31, 69, 31, 6},   {36, 64, 36, 7},   {40, 60, 40, 7},  {41, 59, 41, 8},
        {45, 55, 45, 8},  {46, 54, 46, 9},   {49, 51, 49, 9},   {50, 50, 50, 10}, {1, 1, 50, 10},
        {51, 49, 51, 11}, {109, 91, 55, 11}, {111, 89, 56, 12}, {61, 39, 61, 13}, {66, 34, 66, 14},
        {71, 29, 71, 15}, {76, 24, 76, 16},  {80, 20, 80, 16},  {81, 19, 81, 17}, {90, 10, 90, 17},
        {91, 9, 91, 18},  {98, 2, 98, 18},   {99, 1, 99, 19},   {2, 1, 67, 14},   {1, 2, 34, 6}};
    // The powers add up to 100, so the share is about the given percent. A result one too high
    // does no harm, as the samples below stay in their bands either way.
    const auto quipOf = [](int percent) {
        return tomeOfKnowledge::getBattleOddsForPowers(percent, 100 - percent);
    };
    std::vector<std::string> quips;
    // One sample per band in rising order, so that a quip's position here is the band index used
    // in the cases.
    for (int p : {1, 5, 10, 18, 22, 28, 33, 38, 43, 47, 50, 53, 58, 63, 68, 73, 78, 85, 95, 100}) {
        const auto text = quipOf(p).text;
        quips.push_back(text.substr(text.find('\n') + 1));
    }
    // All 20 quips must differ, or a wrong band could go unnoticed in the comparisons below.
    EXPECT_EQ(std::set<std::string>(quips.begin(), quips.end()).size(), 20u);
    for (const auto& c : cases) {
        const auto odds = tomeOfKnowledge::getBattleOddsForPowers(c.a, c.b);
        SCOPED_TRACE(std::to_string(c.a) + " against " + std::to_string(c.b));
        EXPECT_EQ(odds.percent, c.percent);
        // Zero has a sentence of its own, though it shares band 0 and its quip with 1 and 2
        // percent.
        const std::string line = c.percent == 0
                                     ? "You have zero chance of victory!\n"
                                     : "You have a " + std::to_string(c.percent) + " % chance of victory.\n";
        EXPECT_EQ(odds.text, line + quips[static_cast<std::size_t>(c.band)]);
    }
}

TEST(BattleOdds, ReadsBothArmiesPowers) {
    SailorObject player;
    player.characterName = "Garrison Commander";
    player.troopsRanged = 6; // power 7
    SailorObject enemy;
    enemy.characterName = "Garrison Commander";
    enemy.troopsRanged = 92; // power 93
    const auto odds = tomeOfKnowledge::getBattleOdds(player, enemy);
    EXPECT_EQ(odds.percent, 8);
    EXPECT_EQ(odds.text.substr(0, odds.text.find('\n') + 1), "You have a 8 % chance of victory.\n");
    // The first argument is the side whose chance is given. 8 and 93 add up to 101 because each
    // share is rounded up by itself, and 7 of 100 comes out just above 7.
    const auto reverse = tomeOfKnowledge::getBattleOdds(enemy, player);
    EXPECT_EQ(reverse.percent, 93);
}

TEST(ColossusCry, ByLeaderNumber) {
    tomeOfKnowledge::setupTome();
    for (int n : {0, 5, 6, 11, -1, 40})
        EXPECT_EQ(tomeOfKnowledge::getSummonColossusString(n), "") << n;
    int naming = 0;
    for (int n : {1, 2, 3, 4, 7, 8, 9, 10}) {
        const auto cry = tomeOfKnowledge::getSummonColossusString(n);
        EXPECT_FALSE(cry.empty());
        // Adds 1 when the cry contains the name stored under the same leader number, so the cries
        // and the names must share their numbering.
        naming += cry.find(tomeOfKnowledge::colossusNamesArray[n]) != std::string::npos;
    }
    EXPECT_GE(naming, 5) << "most cries name the colossus";
}

} // namespace
