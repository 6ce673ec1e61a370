/*
 * Measures the troop descriptions and titles, asking TroopTexts for each pairing of leader and
 * kind. The total of 40 guards the first pair of loops, which would pass unnoticed if either list
 * came back empty. The catapult's description takes no leader and is known by three phrases alone.
 */
#include "com/game/tomes/knowledge/TroopTexts.h"

#include "com/game/tomes/knowledge/TextForm.h"

#include <gtest/gtest.h>

namespace {

TEST(TroopTexts, DescriptionsHaveTheirForm) {
    int count = 0;
    for (int leader : TroopTexts::leaders()) {
        for (const auto& kind : TroopTexts::describedKinds()) {
            const auto text = TroopTexts::description(leader, kind);
            SCOPED_TRACE(text);
            ++count;
            EXPECT_GE(textform::length(text), 130u);
            EXPECT_LE(textform::length(text), 245u);
            EXPECT_GE(textform::sentences(text), 2);
            EXPECT_LE(textform::sentences(text), 3);
            EXPECT_EQ(text.find('\n'), std::string::npos);
        }
    }
    EXPECT_EQ(count, 40);
    const auto& catapult = TroopTexts::catapultDescription();
    EXPECT_NE(catapult.find("boulders"), std::string::npos);
    EXPECT_NE(catapult.find("great distances"), std::string::npos);
    EXPECT_NE(catapult.find("besieged"), std::string::npos);
}

TEST(TroopTexts, EveryLeaderHasTwoTitlesPerOrdinaryKind) {
    for (int leader : TroopTexts::leaders())
        for (const char* kind : {"light", "ranged", "heavy", "cavalry"}) {
            const auto titles = TroopTexts::titles(leader, kind);
            // Asserted, since the next line reads both places.
            ASSERT_EQ(titles.size(), 2u) << leader << kind;
            EXPECT_NE(titles[0], titles[1]);
        }
    // The colossus is no ordinary kind and has no titles here, and leader 5 gets none even for an
    // ordinary one.
    EXPECT_TRUE(TroopTexts::titles(1, "colossus").empty());
    EXPECT_TRUE(TroopTexts::titles(5, "light").empty());
}

} // namespace
