/*
 * Checks the spoils of a battle: xp, gold, laurels and the lines of text that report them. A
 * scripted source takes the place of the random streams before BattleLoot is asked, so that a
 * range of gold can be checked at both its ends with exact numbers. The first test walks a table
 * of outcomes, the second checks the wording of the loot line.
 */
#include "com/game/world/BattleLoot.h"

#include <gtest/gtest.h>

#include <memory>

#include "com/game/world/GameDataObject.h"
#include "com/twsTools/utils/RandomStreams.h"
#include "com/twsTools/utils/ScriptedRandomSource.h"

namespace {
// Every draw at its low end (0) or its high end.
std::shared_ptr<ScriptedRandomSource> draws(double d) {
    return std::make_shared<ScriptedRandomSource>(std::initializer_list<double>{d});
}
// Just under 1, to reach the last value of a range: in the row of 9 to 28 gold it must give 28.
constexpr double TOP = 0.999999;
} // namespace

TEST(BattleLoot, ByBattleKindAndTally) {
    GameDataObject game;
    struct Case {
        const char* what;
        bool won, siege, monster;
        int dead;
        int xp, goldLow, goldHigh, laurels;
        const char* reason;
    } cases[] = {
        {"won, the leader alone fell", true, false, false, 1, 25, 9, 28, 0, "Victory in battle."},
        {"won, 12 fell", true, false, false, 12, 120, 97, 116, 0, "Victory in battle."},
        {"won siege", true, true, false, 12, 120, 500, 1000, 1, "Victory in battle."},
        {"won over a monster", true, false, true, 1, 400, 1000, 1000, 3, "Victory over monster!"},
        {"lost, 9 fell", false, false, false, 9, 11, 6, 25, 0, "Defeat in battle."},
        {"lost, 1 fell", false, false, false, 1, 5, 2, 21, 0, "Defeat in battle."},
        {"lost to a monster", false, false, true, 30, 25, 100, 250, 0, "Defeated by monster."},
    };
    for (const Case& c : cases) {
        for (double d : {0.0, TOP}) {
            auto source = draws(d);
            // A second equal value, so that a further draw would land at the same end.
            source->push(d);
            RandomStreams::Override guard(source);
            // The 400 is passed for every victory here, but just the monster row expects it as xp;
            // 12 fallen give 120 with or without a siege.
            const BattleLoot loot = c.won ? BattleLoot::forVictory(game, c.dead, c.siege, c.monster, 400)
                                          : BattleLoot::forDefeat(game, c.dead, c.monster);
            EXPECT_EQ(loot.xpGained, c.xp) << c.what;
            EXPECT_EQ(loot.gold, d == 0 ? c.goldLow : c.goldHigh) << c.what;
            EXPECT_EQ(loot.laurels, c.laurels) << c.what;
            EXPECT_EQ(loot.xpText, c.reason) << c.what;
        }
    }
}

// The guards share one scope and live until the test ends, each with a fresh single draw; they are
// undone in reverse order.
TEST(BattleLoot, LootLines) {
    GameDataObject game;
    RandomStreams::Override guard(draws(0.0));
    EXPECT_EQ(BattleLoot::forVictory(game, 1, false, false, 0).goldText,
              "You scavenged 9 gold from the battlefield!");
    RandomStreams::Override again(draws(0.0));
    EXPECT_EQ(BattleLoot::forVictory(game, 1, true, false, 0).goldText,
              "You sack the castle for 1 Golden Laurel and 500 gold!");
    RandomStreams::Override third(draws(0.0));
    EXPECT_EQ(BattleLoot::forVictory(game, 1, false, true, 0).goldText,
              "You earned 3 Golden Laurels and 1000 gold!");
    RandomStreams::Override fourth(draws(0.0));
    EXPECT_EQ(BattleLoot::forDefeat(game, 1, false).goldText, "You scavenged 2 gold from the battlefield.");
}
