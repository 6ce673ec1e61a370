/*
 * Works out the gold, laurels, experience and card texts of a finished battle; nothing is paid
 * here. Both functions fill in the ordinary result first and then let a monster battle overwrite
 * it, so the monster block has to stay last.
 */
#include "com/game/world/BattleLoot.h"

#include "com/game/world/GameDataObject.h"
#include "com/twsTools/utils/UNumber.h"
#include "com/twsTools/utils/snippets.h"

namespace {
constexpr int WINNER_XP_FACTOR = 4;
constexpr int SACK_GOLD_MIN = 500, SACK_GOLD_MAX = 1000;
constexpr int WON_GOLD_PER_DEAD = 8;
constexpr int SCAVENGE_MIN = 1, SCAVENGE_MAX = 20;
constexpr int MONSTER_LOST_GOLD_MIN = 100, MONSTER_LOST_GOLD_MAX = 250;

std::string scavenged(int gold, const char* end) {
    return "You scavenged " + UNumber::toString(gold) + " gold from the battlefield" + end;
}
} // namespace

BattleLoot BattleLoot::forVictory(const GameDataObject& game, int loserDead, bool wasSiege, bool monster,
                                  int nextXP) {
    BattleLoot loot;
    loot.xpText = "Victory in battle.";
    loot.xpGained = game.tallyXP(WINNER_XP_FACTOR * loserDead, true);
    if (wasSiege) {
        loot.gold = snippets::randomBetween(SACK_GOLD_MIN, SACK_GOLD_MAX);
        loot.laurels = 1;
        loot.goldText =
            "You sack the castle for 1 Golden Laurel and " + UNumber::toString(loot.gold) + " gold!";
    } else {
        // Ten dead give 80 gold plus a roll of 1 to 20, so 81 to 100 in all.
        loot.gold = snippets::randomBetween(SCAVENGE_MIN, SCAVENGE_MAX) + WON_GOLD_PER_DEAD * loserDead;
        loot.goldText = scavenged(loot.gold, "!");
    }
    // The floor is applied before the monster block, so a monster's prize is exactly nextXP, even
    // when that is below 25.
    if (loot.xpGained < WON_XP_FLOOR) loot.xpGained = WON_XP_FLOOR;
    if (monster) {
        loot.gold = MONSTER_WON_GOLD;
        loot.xpGained = nextXP;
        loot.xpText = "Victory over monster!";
        loot.laurels += MONSTER_WON_LAURELS;
        loot.goldText = "You earned 3 Golden Laurels and " + UNumber::toString(loot.gold) + " gold!";
    }
    return loot;
}

BattleLoot BattleLoot::forDefeat(const GameDataObject& game, int loserDead, bool monster) {
    BattleLoot loot;
    loot.xpText = "Defeat in battle.";
    // Dividing by 2.0 keeps the half for the rounding up: 7 dead count as 4 gold, which makes 5 to
    // 24 with the roll.
    loot.gold = snippets::randomBetween(SCAVENGE_MIN, SCAVENGE_MAX) + UNumber::ceilToInt(loserDead / 2.0);
    loot.goldText = scavenged(loot.gold, ".");
    loot.xpGained = game.tallyXP(loserDead, false);
    if (monster) {
        loot.gold = snippets::randomBetween(MONSTER_LOST_GOLD_MIN, MONSTER_LOST_GOLD_MAX);
        // The line is built again because the first one names the roll that was just replaced.
        loot.goldText = scavenged(loot.gold, ".");
        loot.xpGained = MONSTER_LOST_XP;
        loot.xpText = "Defeated by monster.";
    }
    return loot;
}
