/*
 * Checks how a dig's roll and site become an outcome, scripting the draws wherever luck sets the
 * troops lost or the gold found. Small builders make the site: plain, under a storm, or in a
 * campaign mission. Most tests hand a roll straight to outcomeFor, while the roll itself, with its
 * bonus, cap and storm rule, has its own test. A scripted source has to be installed through an
 * Override before the call that draws from it.
 */
#include "com/game/world/DigTable.h"

#include <gtest/gtest.h>

#include <memory>

#include "com/twsTools/utils/RandomStreams.h"
#include "com/twsTools/utils/ScriptedRandomSource.h"

namespace {

// The draw that makes randomBetween(lo, hi) give `value`.
double drawFor(int value, int lo, int hi) {
    // The half aims at the middle of the value's slot, clear of rounding at its borders: 55 from 0
    // to 100 gives 55.5 / 101, which scales back to 55.5 and not to a bare 55.
    return (value - lo + 0.5) / (hi - lo + 1);
}

struct Row {
    const char* what;
    int roll;
    DigSite site;
    int icon;
    const char* heading;
    int gold, dead;
    bool laurel;
};

DigSite site(bool alone = false, int army = 20) {
    DigSite s;
    s.provinceId = 7;
    s.provinceName = "Kelmarsh";
    s.isAlone = alone;
    s.army = army;
    return s;
}
// The army stays at 20 even when the leader is alone, so the storm row without dead rests on
// isAlone and not on an empty army.
DigSite storm(bool alone) {
    DigSite s = site(alone);
    s.stormInForce = true;
    return s;
}
// In a campaign, missions 1 and 2 turn the token of the top rolls into a gold rush; mission 3 has
// the token again.
DigSite rushMission(int mission) {
    DigSite s = site();
    s.campaign = true;
    s.mission = mission;
    return s;
}

} // namespace

// A lone leader has no troops to lose, so rolls that would bring fumes or a collapse end in a
// fruitless search. With the low draw, roll 10 kills 2 + ceil(2 x 0.075) = 3 and roll 11 kills 1 +
// ceil(4 x 0.05) = 2.
TEST(DigTable, EachRollFindsItsRow) {
    // Draws after the roll: the death draw (from its low end) or the gold (its low end).
    const Row rows[] = {
        {"fumes", 10, site(), DigTable::ICON_FUMES, "Noxious fumes", 0, 3, false},
        {"collapse", 11, site(), DigTable::ICON_COLLAPSE, "Tragedy in the mines", 0, 2, false},
        {"collapse top", 20, site(), DigTable::ICON_COLLAPSE, "Tragedy in the mines", 0, 2, false},
        {"alone past the fumes", 0, site(true), DigTable::ICON_NOTHING, "A fruitless search", 0, 0, false},
        {"alone past the mine", 20, site(true), DigTable::ICON_NOTHING, "A fruitless search", 0, 0, false},
        {"nothing", 30, site(), DigTable::ICON_NOTHING, "A fruitless search", 0, 0, false},
        {"few coins", 40, site(), DigTable::ICON_COINS, "Beggar's canyon", 2, 0, false},
        {"small find", 50, site(), DigTable::ICON_COINS, "A waste of time", 15, 0, false},
        {"small vein", 70, site(), DigTable::ICON_VEIN, "Minor celebrations", 31, 0, false},
        {"cache", 80, site(), DigTable::ICON_CACHE, "Riches unearthed", 50, 0, false},
        {"trove", 87, site(), DigTable::ICON_TROVE, "Treasure trove", 100, 0, false},
        {"rush", 94, site(), DigTable::ICON_RUSH, "Gold rush!", 250, 0, false},
        {"token", 95, site(), DigTable::ICON_LAUREL, "A remarkable find!", 0, 0, true},
        {"chapter 1 mission 1 rush", 100, rushMission(1), DigTable::ICON_RUSH, "Gold rush!", 250, 0, false},
        {"chapter 1 mission 2 rush", 95, rushMission(2), DigTable::ICON_RUSH, "Gold rush!", 250, 0, false},
        {"mission 3 token", 95, rushMission(3), DigTable::ICON_LAUREL, "A remarkable find!", 0, 0, true},
        {"storm", 1, storm(false), DigTable::ICON_STORM, "Mud, Sweat and Tears", 0, 3, false},
        {"storm alone", 1, storm(true), DigTable::ICON_STORM, "Mud, Sweat and Tears", 0, 0, false},
    };
    for (const Row& r : rows) {
        // A fresh source for each row keeps one row's draws from shifting the next row's.
        auto source = std::make_shared<ScriptedRandomSource>();
        source->push(0.0); // the low end of any draw
        RandomStreams::Override guard(source);
        const DigOutcome o = DigTable::outcomeFor(r.roll, r.site);
        EXPECT_EQ(o.icon, r.icon) << r.what;
        EXPECT_EQ(o.heading, r.heading) << r.what;
        EXPECT_EQ(o.gold, r.gold) << r.what;
        EXPECT_EQ(o.dead, r.dead) << r.what;
        EXPECT_EQ(o.laurel, r.laurel) << r.what;
        EXPECT_FALSE(o.mainText.empty()) << r.what;
        EXPECT_FALSE(o.result.empty()) << r.what;
    }
}

TEST(DigTable, StormTextsTellAloneFromNot) {
    RandomStreams::Override guard(std::make_shared<ScriptedRandomSource>(std::initializer_list<double>{0.0}));
    const DigOutcome crowd = DigTable::outcomeFor(1, storm(false));
    const DigOutcome alone = DigTable::outcomeFor(1, storm(true));
    EXPECT_NE(crowd.mainText, alone.mainText);
    EXPECT_EQ(crowd.result, "3 troops die from exposure to the elements.");
    EXPECT_EQ(alone.result, "Harsh conditions have made it impossible to dig.");
}

TEST(DigTable, DeathDrawsFollowTheArmy) {
    struct Case {
        int roll, army, draw, dead;
        const char* line;
    } cases[] = {
        {5, 20, 2, 3, "3 troops die from the poisonous fumes."},  // 2 + ceil(2 x 0.075)
        {5, 20, 20, 4, "4 troops die from the poisonous fumes."}, // 2 + ceil(20 x 0.075)
        {15, 100, 100, 6, "6 troops die in the accident."},       // 1 + ceil(100 x 0.05)
    };
    for (const Case& c : cases) {
        // The fumes draw from 2 up to the army and the collapse from 4, and the scripted draw must
        // be scaled to the same range.
        const int lo = c.roll <= 10 ? 2 : 4;
        auto source = std::make_shared<ScriptedRandomSource>();
        source->push(drawFor(c.draw, lo, c.army));
        RandomStreams::Override guard(source);
        const DigOutcome o = DigTable::outcomeFor(c.roll, site(false, c.army));
        EXPECT_EQ(o.dead, c.dead) << c.roll;
        EXPECT_EQ(o.result, c.line) << c.roll;
    }
}

// The bonus is added to a draw of 0 to 100 and the sum stops at 100: 80 + 40 = 120 becomes 100. A
// storm overrides both, so 99 with a bonus of 40 still gives 1.
TEST(DigTable, TheRollTakesArchaeologyAndTheStorm) {
    struct Case {
        int draw, bonus;
        bool storm;
        int roll;
    } cases[] = {{0, 40, false, 40}, {80, 40, false, 100}, {55, 0, false, 55}, {99, 40, true, 1}};
    for (const Case& c : cases) {
        RandomStreams::Override guard(
            std::make_shared<ScriptedRandomSource>(std::initializer_list<double>{drawFor(c.draw, 0, 100)}));
        DigSite s = site();
        s.archaeologyBonus = c.bonus;
        s.stormInForce = c.storm;
        EXPECT_EQ(DigTable::roll(s), c.roll) << c.draw;
    }
}

TEST(DigTable, AnArtefactSearchYieldsOnlyTheArtefact) {
    DigSite s = site();
    s.campaign = true;
    s.artefactLocation = 7;
    const DigOutcome found = DigTable::outcomeFor(100, s);
    EXPECT_TRUE(found.artefactFound);
    EXPECT_EQ(found.heading, "Major discovery at Kelmarsh!");
    EXPECT_EQ(found.result, "You have discovered an artefact!");
    // The site is province 7, so 9 makes the search miss. Storm and roll 1 would otherwise cost
    // this army of 20 some dead; the search comes first and leaves neither gold nor losses.
    s.artefactLocation = 9;
    s.stormInForce = true;
    const DigOutcome missed = DigTable::outcomeFor(1, s);
    EXPECT_FALSE(missed.artefactFound);
    EXPECT_EQ(missed.heading, "Disappointment at Kelmarsh.");
    EXPECT_TRUE(missed.result.empty());
    EXPECT_EQ(missed.gold + missed.dead, 0);
}
