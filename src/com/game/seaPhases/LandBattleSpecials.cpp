/*
 * Turns the name of a cast power into the pictures shown for it, each added to specialsLayer as a
 * Special. One chain of comparisons picks a single branch, and the caster's record supplies the
 * leader number and the hit chance, damage or spell level that set how many pictures appear.
 * Nothing here strikes a figure or changes morale. An order that matches no branch shows nothing.
 */
#include "com/game/GlobalVars.h"
#include "com/game/misc/BattleOrders.h"
#include "com/game/misc/GameModes.h"
#include "com/game/misc/Special.h"
#include "com/game/seaPhases/LandBattle.h"
#include "com/game/tomes/tomeOfSpells.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SaveGameObject.h"
#include "platform/display/Sprite.h"

#include <cmath>

namespace {
// Gauntlets: this many, plus one for every ten points of hit chance (rounded up).
constexpr double GAUNTLETS_BASE = 5, GAUNTLETS_PER_CHANCE = 0.1;
constexpr int CRITTERS_PER_DAMAGE = 4, DRAGONS_PER_LEVEL = 2;
} // namespace

// The pictures a power shows over the field, one cast's worth.
void LandBattle::showPowerSpecials(bool isHero, const std::string& orders) {
    if (!specialsLayer || !GlobalVars::gameDataObject) return;
    const auto& caster = isHero ? GlobalVars::gameDataObject->playerCaptainObject
                                : GlobalVars::gameDataObject->computerCaptainObject;
    if (!caster) return;
    const int leader = caster->characterNum;
    auto add = [this, isHero](const std::string& kind, int number, int running = 0) {
        specialsLayer->addChild(std::make_shared<Special>(isHero, kind, number, running));
    };
    if (orders == BattleOrders::LEADERSHIP) {
        // In a conquest of the realm the rally does nothing, and shows nothing.
        if (!GlobalVars::saveGameObject ||
            GlobalVars::saveGameObject->gameMode != GameModes::CONQUER_THE_REALM)
            add(Special::SPECIAL_LEADER, leader);
    } else if (orders == BattleOrders::CAUSE_FEAR) {
        add(Special::SPECIAL_REAPER, leader);
    } else if (orders == BattleOrders::MASS_HEAL) {
        add(Special::SPECIAL_GODBEAM, 1);
    } else if (orders == BattleOrders::CALL_LIGHTNING) {
        add(Special::SPECIAL_CLOUD, 1);
    } else if (orders == BattleOrders::IRON_GAUNTLETS) {
        // A hit chance of 42 gives 5 + 4.2 = 9.2, rounded up to 10 gauntlets, numbered 1 to 10.
        const int n = int(std::ceil(GAUNTLETS_BASE + caster->getSpellHitChance(tomeOfSpells::IRON_GAUNTLETS) *
                                                         GAUNTLETS_PER_CHANCE));
        for (int i = 1; i <= n; ++i)
            add(Special::SPECIAL_GAUNTLET, i);
    } else if (orders == BattleOrders::SUMMON_CRITTERS) {
        // The damage is cut to a whole number before it is multiplied, so 2.9 makes 8 critters and
        // anything below 1 makes none.
        const int n = int(caster->getSpellDamage(tomeOfSpells::SUMMON_CRITTERS)) * CRITTERS_PER_DAMAGE;
        // Here the leader number fills the slot the other powers use for counting, so the
        // critter's own count travels in the running argument.
        for (int i = 1; i <= n; ++i)
            add(Special::SPECIAL_SUMMON_CRITTERS, leader, i);
    } else if (orders == BattleOrders::AIRSTRIKE) {
        const int n = caster->checkSpells(tomeOfSpells::AIRSTRIKE) * DRAGONS_PER_LEVEL;
        for (int i = 1; i <= n; ++i) {
            // A dragon and a meteor share each number; a spell level of 2 gives four of both, and
            // level 0 none.
            add(Special::SPECIAL_DRAGON, i);
            add(Special::SPECIAL_METEOR, i);
        }
    }
}
