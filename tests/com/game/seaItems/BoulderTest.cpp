// A catapult stone: its hit roll by target and arc, the colossus's second
// chance, where a miss falls, how long it flies, and what it reports.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "com/game/misc/CatapultArcs.h"
#include "com/game/misc/StatText.h"
#include "com/game/seaItems/Boulder.h"
#include "com/game/seaPhases/BattleFixture.h"
#include "com/game/world/Sailor.h"
#include "com/twsTools/utils/ScriptedRandomSource.h"
#include "platform/display/Image.h"
#include "platform/runtime/App.h"

namespace {

using battletest::BattleFixture;

// One row of the hit table. The draws are listed in the order rollHit takes them, and a row lists
// exactly as many as the roll should use, so the row also fixes how many draws are taken.
struct HitCase {
    const char* what;
    bool atCastle;
    std::string arc;
    bool colossus;
    std::vector<double> draws;
    bool hit;
};

// The rows come in pairs on either side of a limit. A field shot hits up to 80: draw 0.795 gives 1
// + floor(79.5) = 80 and hits, while 0.805 gives 81 and misses. At the walls the limit is 50 for
// the high arc and 75 for the low. For a colossus, the first draw 0.9 gives 91 and misses, then a
// second draw of 0.8 still turns it into a hit and 0.81 does not.
TEST(BoulderRules, HitRollsByTargetArcAndColossus) {
    // randomBetween(1, 100) of a draw d is 1 + floor(100 d); the shot misses above the chance.
    const HitCase cases[] = {
        {"field, high, 80 hits", false, CatapultArcs::HIGH, false, {0.795}, true},
        {"field, high, 81 misses", false, CatapultArcs::HIGH, false, {0.805}, false},
        {"field, low, 80 hits", false, CatapultArcs::LOW, false, {0.795}, true},
        {"field, the computer's arc, 81 misses", false, CatapultArcs::MISC, false, {0.805}, false},
        {"walls, high, 50 hits", true, CatapultArcs::HIGH, false, {0.495}, true},
        {"walls, high, 51 misses", true, CatapultArcs::HIGH, false, {0.505}, false},
        {"walls, low, 75 hits", true, CatapultArcs::LOW, false, {0.745}, true},
        {"walls, low, 76 misses", true, CatapultArcs::LOW, false, {0.755}, false},
        {"walls, the computer's arc flies low", true, CatapultArcs::MISC, false, {0.745}, true},
        {"colossus missed, second chance holds", false, CatapultArcs::LOW, true, {0.9, 0.8}, true},
        {"colossus missed, second chance fails", false, CatapultArcs::LOW, true, {0.9, 0.81}, false},
        {"colossus hit at once takes one draw", false, CatapultArcs::HIGH, true, {0.1}, true},
    };
    for (const HitCase& c : cases) {
        // A fresh source for each row, so a draw left over from one case cannot feed the next and
        // hide a wrong count.
        ScriptedRandomSource rules;
        for (double d : c.draws)
            rules.push(d);
        EXPECT_EQ(Boulder::rollHit(c.atCastle, c.arc, c.colossus, rules), c.hit) << c.what;
        EXPECT_EQ(rules.remaining(), 0u) << c.what << ": every draw taken, no more";
    }
}

// Off the high arc the damage is halved and a half is rounded up: 25 gives 12.5 and so 13, while
// 24 gives an even 12. The flight time depends on the distance between the two x values, at 400
// units a second.
TEST(BoulderRules, DamageHalvesUpwardsOffTheHighArcAndFlightsLastAtMostASecond) {
    EXPECT_EQ(Boulder::damageFor(CatapultArcs::HIGH, 25), 25);
    EXPECT_EQ(Boulder::damageFor(CatapultArcs::LOW, 25), 13);
    EXPECT_EQ(Boulder::damageFor(CatapultArcs::MISC, 24), 12);
    // 200 units take 200 / 400 = 0.5 s. The next case, 400 units flown leftwards, takes exactly 1
    // s, so direction does not matter.
    EXPECT_DOUBLE_EQ(Boulder::flightSeconds(100, 300), 0.5);
    EXPECT_DOUBLE_EQ(Boulder::flightSeconds(500, 100), 1);
    // 900 units would take 2.25 s at that speed; the cap brings it down to 1.
    EXPECT_DOUBLE_EQ(Boulder::flightSeconds(0, 900), 1);
    EXPECT_DOUBLE_EQ(Boulder::flightSeconds(250, 250), 0);
}

// The battle with its landings noted.
class LandingBattle : public LandBattle {
public:
    // The arguments of one landing report, plus the app's clock in milliseconds at the moment it
    // arrived, which lets a test measure the flight.
    struct Landing {
        bool hit;
        int x, y, damage;
        bool atCastle;
        std::string target;
        double at;
    };
    std::vector<Landing> landings;
    void doBoulderLanded(bool hit, int x, int y, int damage, bool atCastle,
                         const std::string& target) override {
        // The override stores the report and does not call the base class, so a landing here has
        // no further effect on the battle.
        landings.push_back({hit, x, y, damage, atCastle, target, platform::App::current()->now()});
    }
};

// The fixture and the hub share one LandingBattle: boulders report to it, and the tests read its
// landings.
class BoulderTest : public BattleFixture {
protected:
    std::shared_ptr<LandingBattle> battle;
    void SetUp() override {
        // The base set-up comes first because the hub is used a few lines below.
        BattleFixture::SetUp();
        battle = std::make_shared<LandingBattle>();
        battle->section = "boulderTest";
        hub->landBattle = battle;
    }
    void TearDown() override {
        // Taken down in the reverse order: both references to the battle are dropped before the
        // base fixture clears up.
        hub->landBattle.reset();
        battle.reset();
        BattleFixture::TearDown();
    }
    // Launches a stone with a scripted hit roll and returns it still in flight, or already landed
    // if there is no distance to cover. The default target "wall" is a name and not a figure's
    // index, so a colossus test has to pass an index as text.
    std::shared_ptr<Boulder> fire(int x, int y, int tx, int ty, bool atCastle, const std::string& arc,
                                  std::vector<double> rules, const std::string& target = "wall") {
        auto boulder = std::make_shared<Boulder>(x, y, tx, ty, 3, atCastle, 25);
        battle->addChild(boulder);
        EXPECT_FALSE(boulder->visible()) << "ready, not yet seen";
        auto script = std::make_shared<ScriptedRandomSource>();
        for (double d : rules)
            script->push(d);
        // The script stands in for the random streams until this guard goes out of scope at the
        // end of the method. The roll must therefore happen inside launchBoulder; whatever is
        // drawn later in the flight does not come from the script.
        RandomStreams::Override guard(script);
        boulder->launchBoulder(arc, target);
        EXPECT_EQ(script->remaining(), 0u) << "the hit roll is the only rule draw";
        return boulder;
    }
};

TEST_F(BoulderTest, AHitFliesItsCurveOverItsShadowAndReportsWhereItWasAimed) {
    const double start = harness.app().now();
    // 300 units at 400 a second make the flight 0.75 s, and the high arc keeps the full 25 damage.
    // Draw 0.1 rolls 11, well inside the 50 allowed at the walls.
    auto boulder = fire(200, 400, 500, 300, true, CatapultArcs::HIGH, {0.1});
    EXPECT_TRUE(boulder->visible());
    EXPECT_EQ(boulder->damageAmt, 25);
    EXPECT_DOUBLE_EQ(boulder->flightTime, 0.75);
    ASSERT_TRUE(boulder->itemDisplayObject && boulder->itemShadowImage);
    EXPECT_EQ(boulder->itemShadowImage->texture(), boulder->itemDisplayObject->texture());
    EXPECT_DOUBLE_EQ(boulder->itemShadowImage->alpha(), 0.5);
    EXPECT_DOUBLE_EQ(boulder->itemShadowImage->scaleY(), boulder->itemDisplayObject->scaleY() / 2);
    harness.advance(375);
    // Halfway along a straight line from 400 to 300 the stone would be at y 350. Being above 250
    // shows that it follows a curve. Smaller y is higher on the screen.
    EXPECT_LT(boulder->itemDisplayObject->y(), 400 - 150) << "high over the field at half time";
    EXPECT_DOUBLE_EQ(boulder->itemShadowImage->y(), 400) << "the shadow keeps to the ground";
    EXPECT_NEAR(boulder->itemShadowImage->x(), 350, 5);
    EXPECT_TRUE(battle->landings.empty());
    // Brings the clock to 775 ms, just past the 750 ms flight; the 20 ms tolerance below leaves
    // room for the landing to fall on a frame.
    harness.advance(400);
    ASSERT_EQ(battle->landings.size(), 1u);
    const auto& landed = battle->landings[0];
    EXPECT_TRUE(landed.hit);
    EXPECT_EQ(landed.x, 500);
    EXPECT_EQ(landed.y, 300);
    EXPECT_EQ(landed.damage, 25);
    EXPECT_TRUE(landed.atCastle);
    EXPECT_EQ(landed.target, "wall");
    EXPECT_NEAR(landed.at - start, 750, 20);
    EXPECT_EQ(boulder->parent(), nullptr) << "gone once landed";
    ASSERT_TRUE(hub->statText);
    EXPECT_EQ(hub->statText->shownText(), "25");
}

TEST_F(BoulderTest, AMissAtTheWallsFallsShortAndLowerAndALowShotCarriesHalf) {
    // The scatter of a miss is not scripted, so the shot is repeated and checked against ranges: x
    // from 450 to 480 and y from 320 to 340 for a target at 600, 300. Draw 0.9 rolls 91, over the
    // low arc's 75.
    for (int run = 0; run < 4; ++run) {
        battle->landings.clear();
        auto boulder = fire(200, 400, 600, 300, true, CatapultArcs::LOW, {0.9});
        harness.advance(1100);
        ASSERT_EQ(battle->landings.size(), 1u);
        const auto& landed = battle->landings[0];
        EXPECT_FALSE(landed.hit);
        EXPECT_EQ(landed.damage, 13);
        EXPECT_GE(600 - landed.x, 120);
        EXPECT_LE(600 - landed.x, 150);
        EXPECT_GE(landed.y - 300, 20);
        EXPECT_LE(landed.y - 300, 40);
    }
    // Aimed to the left of the catapult, a miss falls short to the right.
    battle->landings.clear();
    // Draw 0.95 rolls 96, over the field's 80. The shot flies left, so falling short means a
    // larger x: at least 320 for a target at 200.
    fire(600, 400, 200, 300, false, CatapultArcs::HIGH, {0.95});
    harness.advance(1100);
    ASSERT_EQ(battle->landings.size(), 1u);
    EXPECT_GE(battle->landings[0].x - 200, 120);
    EXPECT_GE(battle->landings[0].y - 300, 40);
}

TEST_F(BoulderTest, AStoneAimedStraightDownLandsAtOnceAndAColossusIsHardToMiss) {
    // Start and target share x 300, so the flight lasts 0 s and the landing is reported before
    // fire returns. That is why the clock is not advanced here.
    auto straight = fire(300, 100, 300, 400, false, CatapultArcs::LOW, {0.1});
    ASSERT_EQ(battle->landings.size(), 1u) << "no flight to speak of";
    EXPECT_TRUE(straight->landed());

    // The attacker's figure at index 1 is a colossus: a missed roll gets its second chance.
    auto record = std::make_shared<SailorObject>(1, CharacterTypes::COLOSSUS_TROOP, player.get());
    auto colossus = std::make_shared<Sailor>(record);
    colossus->cType = CharacterTypes::COLOSSUS_TROOP;
    // The empty slot 0 puts the colossus at index 1, matching the target text "1" passed below.
    battle->mySailorsArray = {nullptr, colossus};
    battle->landings.clear();
    // Draw 0.99 rolls 100 and misses, then 0.5 is within the second chance. Both draws must be
    // used, or the check inside fire fails.
    fire(300, 100, 300, 400, false, CatapultArcs::LOW, {0.99, 0.5}, "1");
    ASSERT_EQ(battle->landings.size(), 1u);
    EXPECT_TRUE(battle->landings[0].hit);
    EXPECT_EQ(battle->landings[0].target, "1");
}

} // namespace
