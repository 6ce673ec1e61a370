// The rules of single combat as tables: the computer's choice by its draw
// and place, its stroke by style, which strokes land, the edges, the vault's
// fall test, the heal and the pose set a duel lends.
#include <gtest/gtest.h>

#include <string>

#include "com/game/tomes/CharacterTypes.h"
#include "com/game/world/DuelRules.h"
#include "com/game/world/SailorObject.h"

namespace {

using Choice = DuelRules::Choice;

// A draw up to 6 looks only at the edge: strike, or vault when it is near, whatever the wounds.
// From 7 on, a leader at 4 of 10 health heals if he has a heal left, even near the edge; at 5, or
// with no heals, a coin decides between strike and vault. So draw 9 at health 4 without heals asks
// the coin, and heads means strike.
TEST(DuelRulesTest, TheComputerChoosesByItsDrawItsEdgeItsWoundsAndItsHeals) {
    struct Case {
        int d;
        bool nearEdge;
        int health, heals;
        bool strikeFlip;
        Choice expected;
        bool flipAsked;
    };
    const Case cases[] = {
        {1, false, 10, 2, true, Choice::Strike, false}, {6, false, 3, 2, false, Choice::Strike, false},
        {1, true, 10, 2, true, Choice::Vault, false},   {6, true, 2, 0, true, Choice::Vault, false},
        {7, false, 4, 1, false, Choice::Heal, false},   {10, true, 4, 2, false, Choice::Heal, false},
        {7, false, 5, 2, true, Choice::Strike, true},   {7, false, 5, 2, false, Choice::Vault, true},
        {9, false, 4, 0, true, Choice::Strike, true},   {10, false, 1, 0, false, Choice::Vault, true},
    };
    for (const Case& c : cases) {
        // The coin is passed as a function so that it is tossed only when needed; a needless toss
        // would use up a random draw, and this flag catches it.
        bool asked = false;
        const Choice got = DuelRules::computerChoice(c.d, c.nearEdge, c.health, 10, c.heals, [&] {
            asked = true;
            return c.strikeFlip;
        });
        const std::string why = "d " + std::to_string(c.d) + " health " + std::to_string(c.health) +
                                " heals " + std::to_string(c.heals);
        EXPECT_EQ(got, c.expected) << why;
        EXPECT_EQ(asked, c.flipAsked) << why;
    }
}

// Style 1 slashes up to 8 and leaves 9 and 10 to the coin, heads for a slash. Style 2 slashes only
// up to 3; its coin is held at tails here, so 9 and 10 give a cut as well.
TEST(DuelRulesTest, TheStyleChoosesTheStrokeAndANineOrTenIsEvenChance) {
    for (int e = 1; e <= 10; ++e) {
        bool asked = false;
        auto heads = [&] {
            asked = true;
            return true;
        };
        const std::string slasher = DuelRules::computerStroke(1, e, heads);
        EXPECT_EQ(slasher, "slash") << e << " (heads on 9 and 10)";
        EXPECT_EQ(asked, e >= 9) << e;
        const std::string cutter = DuelRules::computerStroke(2, e, [] { return false; });
        EXPECT_EQ(cutter, e <= 3 ? "slash" : "cut") << e;
    }
    // Heads and the plain rule both give style 1 a slash, so only tails shows that the coin's
    // answer is used.
    EXPECT_EQ(DuelRules::computerStroke(1, 9, [] { return false; }), "cut");
}

// The upper parry stops a slash and the lower one a cut; the stroke lands when the guard is the
// other one.
TEST(DuelRulesTest, AComputersStrokeLandsOnlyOnTheOtherGuard) {
    EXPECT_TRUE(DuelRules::computerStrokeLands("cut", "parryUp"));
    EXPECT_TRUE(DuelRules::computerStrokeLands("slash", "parryDown"));
    EXPECT_FALSE(DuelRules::computerStrokeLands("slash", "parryUp"));
    EXPECT_FALSE(DuelRules::computerStrokeLands("cut", "parryDown"));
}

TEST(DuelRulesTest, TheEdgesLieAtMinus1050AndPlus950AndTheVaultFallsPast1100) {
    // The arena is not centred on zero, so the left edge is the right one moved by the shift.
    // Standing exactly on an edge is not yet beyond it, and near means less than 100 from the edge
    // behind.
    const int L = DuelRules::EDGE + DuelRules::ARENA_SHIFT, R = DuelRules::EDGE;
    struct Edge {
        double x;
        bool beyond;
    };
    for (const Edge& e : {Edge{960, true}, Edge{950, false}, Edge{-1060, true}, Edge{-1040, false},
                          Edge{-1050, false}, Edge{0, false}})
        EXPECT_EQ(DuelRules::beyondEdge(e.x, L, R), e.beyond) << e.x;
    EXPECT_TRUE(DuelRules::beyondBackEdge(-1051, true, L, R)) << "facing right, the left edge is behind";
    EXPECT_FALSE(DuelRules::beyondBackEdge(960, true, L, R));
    EXPECT_TRUE(DuelRules::beyondBackEdge(960, false, L, R));
    EXPECT_TRUE(DuelRules::nearBackEdge(-951, true, L, R));
    EXPECT_FALSE(DuelRules::nearBackEdge(-950, true, L, R));
    EXPECT_TRUE(DuelRules::nearBackEdge(851, false, L, R));
    EXPECT_FALSE(DuelRules::nearBackEdge(850, false, L, R));

    // The vault's limits, unlike the edges, are symmetric: past 880 leaping right or past -880
    // leaping left.
    EXPECT_TRUE(DuelRules::vaultFails(881, true));
    EXPECT_FALSE(DuelRules::vaultFails(880, true));
    EXPECT_TRUE(DuelRules::vaultFails(-881, false));
    EXPECT_FALSE(DuelRules::vaultFails(-880, false));
    EXPECT_FALSE(DuelRules::vaultFails(881, false)) << "a leap away from the edge";
}

// Healing adds its amount and stops at the maximum: 9 + 2 = 11 becomes 10.
TEST(DuelRulesTest, AHealWorksBelowItsChanceAndNeverPassesTheMaximum) {
    EXPECT_TRUE(DuelRules::healWorks(1, 60));
    EXPECT_TRUE(DuelRules::healWorks(59, 60));
    EXPECT_FALSE(DuelRules::healWorks(60, 60)) << "59 in 100, not 60";
    EXPECT_EQ(DuelRules::healed(9, 2, 10), 10);
    EXPECT_EQ(DuelRules::healed(10, 2, 10), 10);
    EXPECT_EQ(DuelRules::healed(3, 2, 10), 5);
}

// The duel's setup overwrites the leader's own frame fields, so the copy must be taken before it
// and put back after. The checks in between prove that the setup changed something; without them a
// setup that did nothing would pass. The 7 is set by hand to show that the leader's own value
// returns.
TEST(DuelRulesTest, ThePoseSetComesBackAsItWas) {
    SailorObject leader(3, CharacterTypes::CAPTAIN);
    leader.ANIMFRAME_DEAD = 7;
    leader.ANIMFRAME_DUEL_FALL = 0;
    const auto land = DuelRules::PoseSet::of(leader);
    leader.setupAnimframesDuel();
    EXPECT_EQ(leader.ANIMFRAME_STANDING, 1);
    EXPECT_EQ(leader.ANIMFRAME_DUEL_FALL, 17);
    land.restore(leader);
    EXPECT_EQ(leader.ANIMFRAME_STANDING, 0);
    EXPECT_EQ(leader.ANIMFRAME_FINAL, land.final);
    EXPECT_EQ(leader.ANIMFRAME_DUEL_FALL, 0);
    EXPECT_EQ(leader.ANIMFRAME_DEAD, 7);
}

} // namespace
