#pragma once

class SailorObject;

// What the troop market charges and pays: the leader's Mercantile discount
// and the three realm-wide events that change prices. Whole gold throughout.
class TroopMarketPrices {
public:
    static constexpr int CATAPULT_PRICE = 250;
    static constexpr int LIGHT_UPGRADE = 200, RANGED_UPGRADE = 300, HEAVY_UPGRADE = 400,
                         CAVALRY_UPGRADE = 500;
    static constexpr int COLOSSUS_UPGRADE = 800; // priced, never offered

    int mercantile = 0; // percent off: 10 a power level, 0 without the power
    bool antimidas = false, populationBoom = false, cheapUpgrades = false;

    // The leader's discount and the event in force (its number; 0 for none).
    static TroopMarketPrices of(const SailorObject& leader, int eventNumber);

    // x less the Mercantile share, rounded down.
    int discount(int gold) const;
    // The event's change: doubled, halved (rounded up), or for upgrades only halved.
    int antimidasToll(int amount, bool upgrade) const;
    // Hire price of a troop kind at a level: the discount first, then the toll.
    int hire(int kind, int level) const;
    // A catapult takes the discount twice.
    int catapult() const;
    // The upgrade price of a troop kind (the toll first, then the discount); -1 for a kind without one.
    int troopUpgrade(int kind) const;
    // The price of raising boulders from a level.
    int boulderUpgrade(int level) const;
    // Half a price, rounded up: what one soldier or catapult sells for.
    static int saleCredit(int price) { return (price + 1) / 2; }
};
