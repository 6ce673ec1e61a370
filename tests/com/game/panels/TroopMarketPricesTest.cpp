/*
 * Pins the troop market's prices for hiring, building, upgrading and selling. A small helper makes
 * a fresh leader with a chosen Mercantile level and asks the market for prices under a given
 * event, so no test depends on state left by another. A table then checks the discount together
 * with the events, and two shorter tests cover growth by rank or level and the credit for a sale.
 */
#include "com/game/panels/TroopMarketPrices.h"

#include <gtest/gtest.h>

#include <vector>

#include "com/game/tomes/CharacterTypes.h"
#include "com/game/tomes/tomeOfSpecialEvents.h"
#include "com/game/tomes/tomeOfSpells.h"
#include "com/game/world/SailorObject.h"

namespace {
using CT = CharacterTypes;
using SE = tomeOfSpecialEvents;

// Level 0 leaves the spell list empty, so the undiscounted prices come from a leader without the
// spell, not from one holding it at level 0.
TroopMarketPrices pricesAt(int mercantileLevel, int event) {
    SailorObject leader(1, CT::CAPTAIN);
    leader.spellsArray = std::vector<SpellRecord>{};
    if (mercantileLevel > 0) {
        SpellRecord power;
        power.spellNumber = tomeOfSpells::MERCANTILE;
        power.spellLevel = mercantileLevel;
        leader.spellsArray->push_back(power);
    }
    return TroopMarketPrices::of(leader, event);
}
} // namespace

// Every price of every page over the Mercantile levels and the three
// events, each worked by hand from the market's rules.
TEST(TroopMarketPricesTest, EveryPageIsPricedByMercantileAndTheEventInForce) {
    // Rows are filled by position and every column is an int, so a value in the wrong place still
    // compiles. Keep the order here, in the rows and in the checks the same.
    struct Row {
        int mercantile, event;
        int light, ranged, heavy, cavalry, colossus, catapult;   // hire and build at rank 0
        int lightUp, rangedUp, heavyUp, cavalryUp, boulderFrom1; // upgrades
    };
    // The discount is 10% a level, rounded down: light troops at level 1 are 12 * 0.9 = 10.8, so
    // 10. The catapult takes it twice: 250 * 0.9 * 0.9 = 202.5, so 202. The event acts on the
    // rounded price, which is why Antimidas at level 1 gives 2 * 10 = 20 and not 21.
    const std::vector<Row> rows{
        {0, 0, 12, 20, 25, 50, 800, 250, 200, 300, 400, 500, 400},
        {1, 0, 10, 18, 22, 45, 720, 202, 180, 270, 360, 450, 360},
        {2, 0, 9, 16, 20, 40, 640, 160, 160, 240, 320, 400, 320},
        {3, 0, 8, 14, 17, 35, 560, 122, 140, 210, 280, 350, 280},
        {4, 0, 7, 12, 15, 30, 480, 90, 120, 180, 240, 300, 240},
        // Antimidas doubles hire, build and upgrade prices.
        {0, SE::SPECIAL_EVENT_ANTIMIDAS, 24, 40, 50, 100, 1600, 500, 400, 600, 800, 1000, 800},
        {1, SE::SPECIAL_EVENT_ANTIMIDAS, 20, 36, 44, 90, 1440, 404, 360, 540, 720, 900, 720},
        // A population boom halves them, rounding up.
        {0, SE::SPECIAL_EVENT_POPULATION_BOOM, 6, 10, 13, 25, 400, 125, 100, 150, 200, 250, 200},
        {1, SE::SPECIAL_EVENT_POPULATION_BOOM, 5, 9, 11, 23, 360, 101, 90, 135, 180, 225, 180},
        // Morningstar Magnus halves the upgrades alone.
        {0, SE::SPECIAL_EVENT_MORNINGSTAR_MAGNUS, 12, 20, 25, 50, 800, 250, 100, 150, 200, 250, 200},
        {2, SE::SPECIAL_EVENT_MORNINGSTAR_MAGNUS, 9, 16, 20, 40, 640, 160, 80, 120, 160, 200, 160},
    };
    for (const Row& r : rows) {
        const TroopMarketPrices p = pricesAt(r.mercantile, r.event);
        SCOPED_TRACE(testing::Message() << "Mercantile " << r.mercantile << ", event " << r.event);
        // The field holds the discount in percent, not the spell's level.
        EXPECT_EQ(p.mercantile, 10 * r.mercantile);
        EXPECT_EQ(p.hire(CT::LIGHT_TROOP, 0), r.light);
        EXPECT_EQ(p.hire(CT::RANGED_TROOP, 0), r.ranged);
        EXPECT_EQ(p.hire(CT::HEAVY_TROOP, 0), r.heavy);
        EXPECT_EQ(p.hire(CT::CAVALRY_TROOP, 0), r.cavalry);
        EXPECT_EQ(p.hire(CT::COLOSSUS_TROOP, 0), r.colossus);
        EXPECT_EQ(p.catapult(), r.catapult);
        EXPECT_EQ(p.troopUpgrade(CT::LIGHT_TROOP), r.lightUp);
        EXPECT_EQ(p.troopUpgrade(CT::RANGED_TROOP), r.rangedUp);
        EXPECT_EQ(p.troopUpgrade(CT::HEAVY_TROOP), r.heavyUp);
        EXPECT_EQ(p.troopUpgrade(CT::CAVALRY_TROOP), r.cavalryUp);
        EXPECT_EQ(p.troopUpgrade(CT::COLOSSUS_TROOP), -1) << "the colossus has no upgrade";
        EXPECT_EQ(p.boulderUpgrade(1), r.boulderFrom1);
    }
}

TEST(TroopMarketPricesTest, HirePricesGrowWithRankAndBoulderPricesWithLevel) {
    const TroopMarketPrices plain = pricesAt(0, 0);
    EXPECT_EQ(plain.hire(CT::LIGHT_TROOP, 2), 20);
    EXPECT_EQ(plain.hire(CT::RANGED_TROOP, 2), 28);
    EXPECT_EQ(plain.hire(CT::HEAVY_TROOP, 2), 35);
    EXPECT_EQ(plain.hire(CT::CAVALRY_TROOP, 2), 60);
    EXPECT_EQ(plain.troopUpgrade(CT::LIGHT_TROOP), 200) << "an upgrade costs the same at every rank";
    // Level 1 costs 400 and level 6 costs 1400, which fits 200 more for each level; 10% off 1400
    // gives the 1260 below.
    EXPECT_EQ(plain.boulderUpgrade(6), 1400);
    EXPECT_EQ(pricesAt(1, 0).boulderUpgrade(6), 1260);
}

TEST(TroopMarketPricesTest, ASaleCreditsHalfThePriceRoundedUp) {
    // 12.5 becomes 13, and a price of 1 still credits 1.
    EXPECT_EQ(TroopMarketPrices::saleCredit(25), 13);
    EXPECT_EQ(TroopMarketPrices::saleCredit(90), 45);
    EXPECT_EQ(TroopMarketPrices::saleCredit(1), 1);
    EXPECT_EQ(TroopMarketPrices::saleCredit(0), 0);
}
