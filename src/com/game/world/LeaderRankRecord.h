#pragma once

#include <string>

// One leader's row of a ranking, built afresh by every rankLeadersOn: the
// statistic ranked on, the leader's names and voice keys, and the other
// statistics the rankings page and the council of lords show.
struct LeaderRankRecord {
    int rankStat = 0; // the ranked statistic, cut to a whole number
    int cNum = 0;
    int characterNum = 0; // the same as cNum
    std::string characterName;
    std::string characterTitle;
    int characterLevel = 0;
    std::string captainNameSound;
    std::string factionNameSound;
    std::string captainAndFactionNameSound;
    int powerScore = 0;
    int gold = 0;
    int totalBattlesWon = 0;
    int islands = 0; // provinces owned
    int army = 0;    // field army and garrisons
    int garrisonTroops = 0;
    int enemiesVanquished = 0;
    int campaignArmy = 0; // the field army, the leader counted
    int totalBattlesLost = 0;
    int totalSoldiersLost = 0;
    int laurels = 0;
    bool eliminated = false;
};
