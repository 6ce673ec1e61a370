/*
 * Works out whole-gold market prices from a leader's Mercantile percentage and the event in force.
 * of() fixes both in a small value object, and the price methods then combine discount() and
 * antimidasToll() without changing it. Both steps can round, so the order in which a method
 * applies them may shift the price by a coin.
 */
#include "com/game/panels/TroopMarketPrices.h"

#include <cmath>

#include "com/game/tomes/CharacterTypes.h"
#include "com/game/tomes/tomeOfCharacters.h"
#include "com/game/tomes/tomeOfKnowledge.h"
#include "com/game/tomes/tomeOfSpecialEvents.h"
#include "com/game/tomes/tomeOfSpells.h"
#include "com/game/world/SailorObject.h"

namespace {
int halfUp(int amount) {
    // Adding one before the integer division rounds odd amounts up: 75 gives 38, 74 gives 37.
    return (amount + 1) / 2;
}
} // namespace

TroopMarketPrices TroopMarketPrices::of(const SailorObject& leader, int eventNumber) {
    TroopMarketPrices p;
    p.mercantile = static_cast<int>(std::lround(leader.getSpellHitChance(tomeOfSpells::MERCANTILE)));
    p.antimidas = eventNumber == tomeOfSpecialEvents::SPECIAL_EVENT_ANTIMIDAS;
    p.populationBoom = eventNumber == tomeOfSpecialEvents::SPECIAL_EVENT_POPULATION_BOOM;
    p.cheapUpgrades = eventNumber == tomeOfSpecialEvents::SPECIAL_EVENT_MORNINGSTAR_MAGNUS;
    return p;
}

int TroopMarketPrices::discount(int gold) const {
    return gold * (100 - mercantile) / 100;
}

int TroopMarketPrices::antimidasToll(int amount, bool upgrade) const {
    if (antimidas) return 2 * amount;
    if (populationBoom) return halfUp(amount);
    if (upgrade && cheapUpgrades) return halfUp(amount);
    return amount;
}

int TroopMarketPrices::hire(int kind, int level) const {
    // With 10 percent off under antimidas, a cost of 125 becomes 112 and then 224; doubling first
    // would give 225. A missing cost counts as 0.
    return antimidasToll(discount(tomeOfCharacters::getTroopStats(kind, "cost", level).value_or(0)), false);
}

int TroopMarketPrices::catapult() const {
    // With 30 percent off, 250 becomes 175 and then 122.
    return antimidasToll(discount(discount(CATAPULT_PRICE)), false);
}

int TroopMarketPrices::troopUpgrade(int kind) const {
    int base = 0;
    switch (kind) {
    case CharacterTypes::LIGHT_TROOP:
        base = LIGHT_UPGRADE;
        break;
    case CharacterTypes::RANGED_TROOP:
        base = RANGED_UPGRADE;
        break;
    case CharacterTypes::HEAVY_TROOP:
        base = HEAVY_UPGRADE;
        break;
    case CharacterTypes::CAVALRY_TROOP:
        base = CAVALRY_UPGRADE;
        break;
    default:
        return -1;
    }
    return discount(antimidasToll(base, true));
}

int TroopMarketPrices::boulderUpgrade(int level) const {
    // A fortieth of the boulder base, four times over, per level above the next.
    const int base = antimidasToll(tomeOfKnowledge::baseTroopUpgradeCost, true);
    // Adding 9 before dividing by 10 rounds up: a tolled base of 125 at level 2 gives 384 / 10 =
    // 38.
    const int raw = (base * (level + 1) + 9) / 10;
    return discount(raw);
}
