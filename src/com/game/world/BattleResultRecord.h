#pragma once

#include <memory>
#include <string>

#include "com/game/world/BattleSideRecord.h"

class SeaObject;

// The record of the coming, current or just finished battle, made afresh for
// every battle. Side A (currentCaptainObject) is the first leader of the
// set-up, the attacker of a move; side B (enemyCaptainObject) the second. The
// land battle and the duel complete it; the outcome applies it; the event card
// shows it.
struct BattleResultRecord {
    // What `winner` holds when side A won.
    static inline const std::string SIDE_A_WON = "currentCaptain";

    bool monsterBattle = false;    // against a land monster
    bool battleInProgress = false; // cleared 500 ms after the outcome begins
    int provinceIdNum = 0;         // the battlefield
    bool battleWonByPlayer = false;
    bool battleComplete = false; // the next turn applies a completed record
    std::shared_ptr<SeaObject> destProvinceObj;
    BattleSideRecord currentCaptainObject;
    BattleSideRecord enemyCaptainObject;
    std::string winner; // SIDE_A_WON, or empty
    int winnerNum = 0;  // the winner's leader number

    // Side A's survivors as tenths of its starting army, 0 to 10, whichever
    // side won: the word of the victory or defeat heading.
    int victoryMargin() const;
};
