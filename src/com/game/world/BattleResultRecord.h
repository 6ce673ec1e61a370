#pragma once

#include <memory>
#include <string>

#include "com/game/world/BattleSideRecord.h"

class SeaObject;

// The record of the coming, current or just finished battle. Side A
// (currentCaptainObject) is the first leader of the set-up, the attacker of a move.
struct BattleResultRecord {
    bool monsterBattle = false;
    bool battleInProgress = false;
    int provinceIdNum = 0;
    bool battleWonByPlayer = false;
    bool battleComplete = false;
    std::shared_ptr<SeaObject> destProvinceObj;
    BattleSideRecord currentCaptainObject;
    BattleSideRecord enemyCaptainObject;
    std::string winner;
    int winnerNum = 0;
};
