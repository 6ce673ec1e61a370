#pragma once

#include <string>

class GameDataObject;

// The spoils and experience of a battle of the player's that ends in a won
// or lost card: rolled from the battle's tally, paid by the card.
struct BattleLoot {
    int gold = 0;
    int laurels = 0; // award tokens for the player's leader
    int xpGained = 0;
    std::string xpText;   // the reason line of the experience panel
    std::string goldText; // the card's loot line

    static constexpr int WON_XP_FLOOR = 25;
    static constexpr int MONSTER_WON_GOLD = 1000, MONSTER_WON_LAURELS = 3;
    static constexpr int MONSTER_LOST_XP = 25;

    // A won battle: `loserDead` of the losing side, a taken home stronghold,
    // a monster beaten, and the leader's XP threshold (a monster's prize).
    static BattleLoot forVictory(const GameDataObject& game, int loserDead, bool wasSiege, bool monster,
                                 int nextXP);
    // A lost battle.
    static BattleLoot forDefeat(const GameDataObject& game, int loserDead, bool monster);
};
