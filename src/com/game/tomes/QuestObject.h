#pragma once

#include <string>
#include <vector>

// One mission's definition: who takes part and whom the player plays, what
// every leader starts with, what may be hired, the objectives the goal test
// judges, a few mission flags and the mission's texts. Built afresh by the
// mission table on every request and never saved: the saved chapter and
// mission numbers are enough to rebuild it.
//
// Province ids are 1-33; leader numbers 1-4 and 7-10.
class QuestObject {
public:
    // --- Identity and leaders ---
    int cNum = 0;          // chapter: 0 outside the campaign, 1-9
    int mNum = 0;          // mission within the chapter
    int missionNumber = 0; // equal to mNum
    int campaignNumber = 0;
    int playerLeader = 0;
    std::vector<int> leadersInGame; // its length is the number of leaders

    // --- Start of play (every leader; a Good or Evil count above 0 replaces
    // the common count for the player's side or the computer's side) ---
    int startingGold = 0;
    int startingLightTroops = 0;
    int startingHeavyTroops = 0;
    int startingCavalryTroops = 0;
    int startingRangedTroops = 0;
    int startingColossusTroops = 0;
    int startingSiegeTroops = 0; // catapults
    int startingLightTroopsGood = 0;
    int startingHeavyTroopsGood = 0;
    int startingCavalryTroopsGood = 0;
    int startingRangedTroopsGood = 0;
    int startingColossusTroopsGood = 0;
    int startingLightTroopsEvil = 0;
    int startingHeavyTroopsEvil = 0;
    int startingCavalryTroopsEvil = 0;
    int startingRangedTroopsEvil = 0;
    int startingColossusTroopsEvil = 0;

    // --- Hiring ---
    bool siegeTroopsAvailable = false;
    bool colossusTroopsAvailable = false;
    bool evilCavalryTroopsAvailable = false;
    bool evilSiegeTroopsAvailable = false;

    // --- Objectives (each is off at its zero, false or empty value;
    // tournamentRankRequired is off at 10 or more) ---
    int turnLimit = 0;
    bool turnLimitIsGood = false;
    int killWanderingMonster = 0; // monster kind 1-5
    bool specialBattle = false;
    int tournamentRankRequired = 0;
    bool mustSummonWizard = false;
    bool mustWinWizardBattle = false;
    std::vector<int> stopEnemyControllingProvinces; // [leader number, province cap]
    int treasuryGoldPerTurnNeeded = 0;
    int artefactLocation = 0;
    bool artefactFound = false;
    int earnGold = 0;
    int provincesToControl = 0;
    bool mustImprove = false;
    std::vector<int> leadersMustKill; // in a colossus mission also the order of the duels
    std::vector<int> provincesToConquer;
    int raiseTotalTroops = 0;
    int raiseLightTroops = 0;
    int raiseHeavyTroops = 0;
    int raiseCavalryTroops = 0;
    int raiseRangedTroops = 0;
    int raiseColossusTroops = 0;
    std::vector<int> provincesToHold;
    int computerAttackProvince = 0;

    // --- Mission flags ---
    bool isColossusQuest = false;
    bool lastQuest = false; // the last mission of its chapter
    bool shopsAvailable = true;
    bool finalBattle = false;

    // --- Texts ---
    std::string missionTitle;
    std::string missionObjective;
    std::string missionText;
    std::string missionSuccessText;
    std::string missionFailText;
    std::string missionCompleteText = "You have held off your enemies.";
};
