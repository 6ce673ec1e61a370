/*
 * Checks the province finds, spell quotes and battle chatter against their text lists. Hired bands
 * and treasures are looked up by province number, with a sentence built from the place name for
 * numbers outside 1 to 33. Scripted draws settle the coin flip of province 18 and the two picks
 * behind each battle line, and seeded runs confirm how often each side comes up.
 */
#include "com/game/tomes/tomeOfKnowledge.h"

#include "com/game/tomes/knowledge/BattleChatterTexts.h"
#include "com/game/tomes/knowledge/ProvinceFindTexts.h"
#include "com/game/tomes/knowledge/SpellQuoteTexts.h"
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

double drawFor(int index, int n) {
    return (index + 0.5) / n;
}

// Builds the expected text from a copy, so the shared list stays unchanged. The entry must contain
// "{n}": without it find gives npos and replace throws std::out_of_range.
std::string withCount(int province, int count) {
    std::string text = ProvinceFindTexts::mercenaries()[static_cast<std::size_t>(province)];
    return text.replace(text.find("{n}"), 3, std::to_string(count));
}

bool contains(const std::vector<std::string>& list, const std::string& line) {
    return std::find(list.begin(), list.end(), line) != list.end();
}

TEST(Mercenaries, EachProvinceInsertsTheBandOnce) {
    // Each case is province, number hired and number shown. Province 18 shows one fewer than was
    // hired, so 12 becomes 11; the other provinces show the number as given.
    const std::vector<std::tuple<int, int, int>> cases{{1, 10, 10}, {2, 25, 25},  {17, 13, 13}, {18, 12, 11},
                                                       {18, 10, 9}, {18, 25, 24}, {19, 10, 10}, {33, 25, 25}};
    for (const auto& [province, hired, shown] : cases)
        EXPECT_EQ(tomeOfKnowledge::getMercenaries(province, "ignored", hired), withCount(province, shown))
            << province;
    for (int province = 1; province <= 33; ++province) {
        const auto text = tomeOfKnowledge::getMercenaries(province, "ignored", 17);
        const int shown = province == 18 ? 16 : 17;
        // The spaces on both sides make sure the number stands alone and is not part of a longer
        // one.
        EXPECT_NE(text.find(" " + std::to_string(shown) + " "), std::string::npos) << text;
        EXPECT_EQ(text.find("{n}"), std::string::npos);
        EXPECT_EQ(text.find("ignored"), std::string::npos);
    }
}

TEST(Mercenaries, OtherProvincesGetTheFieldHire) {
    // Outside 1 to 33 the place name is used and the count is shown unchanged.
    for (int province : {0, 34, -2, 99})
        EXPECT_EQ(tomeOfKnowledge::getMercenaries(province, "Somewhere", 15),
                  "In a field at Somewhere, you hire 15 new soldiers to join the cause.");
}

TEST(TreasureTrove, FixedTextsAndTheFallback) {
    for (int province : {0, 34, -1}) {
        EXPECT_EQ(tomeOfKnowledge::getTreasureTrove(province, "Somewhere", 175),
                  "In the deep wilderness of Somewhere your soldiers discover a huge chest of gold!");
    }
    auto source = std::make_shared<ScriptedRandomSource>();
    RandomStreams::Override draws(noGameDraws(), source);
    for (int province = 1; province <= 33; ++province) {
        // Province 18 picks between two texts with a draw, which would break both the fixed
        // comparison and the zero count at the end.
        if (province == 18) continue;
        const auto text = tomeOfKnowledge::getTreasureTrove(province, "ignored", 100);
        EXPECT_EQ(text, ProvinceFindTexts::treasures()[static_cast<std::size_t>(province)]);
        EXPECT_EQ(tomeOfKnowledge::getTreasureTrove(province, "ignored", 250), text)
            << "the amount is never shown";
        EXPECT_EQ(text.find("100"), std::string::npos);
    }
    EXPECT_EQ(source->used(), 0u) << "only province 18 draws";
}

TEST(TreasureTrove, ProvinceEighteenFlipsACoin) {
    // Draws up to and including 0.5 take the first text and higher ones the second; 0.5 and 0.51
    // test the two sides of that edge.
    auto source = std::make_shared<ScriptedRandomSource>(std::initializer_list<double>{0.2, 0.8, 0.5, 0.51});
    RandomStreams::Override draws(noGameDraws(), source);
    const auto& texts = ProvinceFindTexts::grimsumpTreasure();
    EXPECT_EQ(tomeOfKnowledge::getTreasureTrove(18, "x", 100), texts[0]);
    EXPECT_EQ(tomeOfKnowledge::getTreasureTrove(18, "x", 100), texts[1]);
    EXPECT_EQ(tomeOfKnowledge::getTreasureTrove(18, "x", 100), texts[0]);
    EXPECT_EQ(tomeOfKnowledge::getTreasureTrove(18, "x", 100), texts[1]);
}

TEST(TreasureTrove, ProvinceEighteenDiffersAboutHalfTheTime) {
    RandomStreams::seed(18);
    int first = 0;
    for (int i = 0; i < 2000; ++i)
        first += tomeOfKnowledge::getTreasureTrove(18, "x", 100) == ProvinceFindTexts::grimsumpTreasure()[0];
    // An even coin gives about 1000 first texts in 2000 calls, with 100 allowed either way.
    EXPECT_NEAR(first, 1000, 100);
}

TEST(SpellQuotes, PowerOrdersByLeaderOtherTextsUnchanged) {
    tomeOfKnowledge::setupTome();
    // Text that isn't a power order must come back as it is, for any leader number tried. The
    // match is exact on case: "RaiseDead" passes through, while "raiseDead" is an order.
    for (const std::string& text :
         {std::string(""), std::string("Prime Ape, SMASH!"), tomeOfKnowledge::getSummonColossusString(10),
          std::string("fireball"), std::string("RaiseDead"), std::string("call Lightning")})
        for (int leader : {0, 1, 5, 10, 12})
            EXPECT_EQ(tomeOfKnowledge::getSpellQuotes(leader, text), text);
    for (const auto& order : SpellQuoteTexts::powerOrders()) {
        std::set<std::string> lines;
        for (int leader : {1, 2, 3, 4, 7, 8, 9, 10}) {
            const auto line = tomeOfKnowledge::getSpellQuotes(leader, order);
            // A known order is never echoed back; a leader without a line for it gives an empty
            // string, which the set below leaves out.
            EXPECT_NE(line, order);
            EXPECT_EQ(line, SpellQuoteTexts::line(leader, order));
            if (!line.empty()) lines.insert(line);
        }
        // Counts the different filled lines among eight leaders: one for raiseDead, seven for
        // leadership, and eight for the other orders, where each leader must then have a line of
        // its own.
        EXPECT_EQ(lines.size(), order == "raiseDead" ? 1u : order == "leadership" ? 7u : 8u) << order;
    }
    EXPECT_FALSE(tomeOfKnowledge::getSpellQuotes(10, "raiseDead").empty());
    EXPECT_FALSE(tomeOfKnowledge::getSpellQuotes(8, "leadership").empty());
}

TEST(RandomChatter, ChoosesTheListThenTheLine) {
    const auto& generic = BattleChatterTexts::genericLines();
    const auto& arglaxx = BattleChatterTexts::leaderLines(1);
    const auto& antares = BattleChatterTexts::leaderLines(10);
    struct Case {
        int leader;
        double listDraw, lineDraw;
        std::string expected;
    };
    // The first draw chooses the list, with the cut at 0.9: 0.895 stays with the leader's lines
    // and 0.905 goes to the generic ones. The second picks the line, so its n must be the size of
    // that list: 15 for leader 1, 24 for leader 10, 64 for generic. Leaders 0, 5, 6, 11 and 12 get
    // generic lines even on a low first draw.
    const std::vector<Case> cases{
        {1, 0.0, drawFor(3, 15), arglaxx[3]},     {1, 0.895, drawFor(14, 15), arglaxx[14]},
        {1, 0.905, drawFor(10, 64), generic[10]}, {1, 0.99, drawFor(0, 64), generic[0]},
        {10, 0.5, drawFor(23, 24), antares[23]},  {0, 0.1, drawFor(63, 64), generic[63]},
        {5, 0.1, drawFor(7, 64), generic[7]},     {6, 0.2, drawFor(8, 64), generic[8]},
        {11, 0.3, drawFor(9, 64), generic[9]},    {12, 0.3, drawFor(9, 64), generic[9]}};
    for (const auto& c : cases) {
        auto source =
            std::make_shared<ScriptedRandomSource>(std::initializer_list<double>{c.listDraw, c.lineDraw});
        RandomStreams::Override draws(noGameDraws(), source);
        EXPECT_EQ(tomeOfKnowledge::getRandomChatter("battle", c.leader), c.expected)
            << c.leader << " " << c.listDraw;
        // Both draws must be used up, even for leaders that have no lines of their own.
        EXPECT_EQ(source->remaining(), 0u);
    }
}

TEST(RandomChatter, DefaultLeaderAndOtherPlaces) {
    RandomStreams::seed(3);
    for (int i = 0; i < 200; ++i) {
        EXPECT_TRUE(
            contains(BattleChatterTexts::genericLines(), tomeOfKnowledge::getRandomChatter("battle")));
        EXPECT_TRUE(
            contains(BattleChatterTexts::genericLines(), tomeOfKnowledge::getRandomChatter("battle", 5)));
    }
    // Places other than "battle" give an empty string, even for a leader with lines.
    EXPECT_EQ(tomeOfKnowledge::getRandomChatter("sail", 1), "");
    EXPECT_EQ(tomeOfKnowledge::getRandomChatter("", 0), "");
}

TEST(RandomChatter, LeaderSpeaksItsOwnLinesNineTimesInTen) {
    RandomStreams::seed(41);
    int own = 0;
    const int calls = 4000;
    for (int i = 0; i < calls; ++i) {
        const auto line = tomeOfKnowledge::getRandomChatter("battle", 1);
        const bool mine = contains(BattleChatterTexts::leaderLines(1), line);
        EXPECT_TRUE(mine || contains(BattleChatterTexts::genericLines(), line)) << line;
        own += mine;
    }
    // The expected count is 4000 * 9 / 10 = 3600, with 80 allowed either way.
    EXPECT_NEAR(own, calls * 9 / 10, 80);
}

} // namespace
