#include "com/game/tomes/tomeOfQuests.h"

#include <array>

#include "com/game/tomes/QuestObject.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/RunningGame.h"

namespace {

using Q = tomeOfQuests;

constexpr int NO_LEADER_CHOSEN = -1; // as a game record before its player is set

constexpr std::array<int, 10> CHAPTER_LEADERS{0,
                                              Q::KINGDOM_OF_PHAETOR,
                                              Q::TEMPLAR_CHURCH,
                                              Q::FREE_STATES_OF_BRAXIS,
                                              Q::IRON_REPUBLIC,
                                              Q::SONS_OF_FROST,
                                              Q::BEAST_FORCE,
                                              Q::LEGION_OF_H,
                                              Q::DEATH_IMPERIUM,
                                              Q::KINGDOM_OF_PHAETOR};

struct MissionId {
    int chapter;
    int mission;
};
// The missions fought as a series of colossus duels.
constexpr std::array<MissionId, 4> COLOSSUS_MISSIONS{{{2, 6}, {4, 4}, {6, 2}, {7, 3}}};

bool isColossusMission(int cNum, int mNum) {
    for (const auto& m : COLOSSUS_MISSIONS)
        if (m.chapter == cNum && m.mission == mNum) return true;
    return false;
}

// Games outside the campaign: everything may be hired, no objectives.
void applyFreePlay(QuestObject& q) {
    q.siegeTroopsAvailable = true;
    q.colossusTroopsAvailable = true;
    q.evilCavalryTroopsAvailable = true;
    q.evilSiegeTroopsAvailable = true;
    const GameDataObject* game = RunningGame::game();
    q.playerLeader = game ? game->myCaptainNum : NO_LEADER_CHOSEN;
}

// What every mission of a chapter shares, and where the chapter ends.
void applyCampaignRow(QuestObject& q, int cNum, int mNum) {
    q.playerLeader = tomeOfQuests::getChapterLeader(cNum);
    // Mission 6.4 is fought under the rules of the second stage of the war.
    q.campaignNumber = (cNum == 6 && mNum == 4) ? 2 : cNum;
    q.lastQuest = cNum == tomeOfQuests::FINAL_CHAPTER || mNum == tomeOfQuests::MISSIONS_PER_CHAPTER;
    q.finalBattle = cNum == tomeOfQuests::FINAL_CHAPTER;
    q.isColossusQuest = isColossusMission(cNum, mNum);
}

// A colossus mission: one colossus per side and nothing else to buy.
void applyColossusOverride(QuestObject& q) {
    q.startingLightTroops = 0;
    q.startingHeavyTroops = 0;
    q.startingCavalryTroops = 0;
    q.startingRangedTroops = 0;
    q.startingSiegeTroops = 0;
    q.startingColossusTroops = 1;
    q.siegeTroopsAvailable = false;
    q.colossusTroopsAvailable = true;
    q.evilCavalryTroopsAvailable = false;
    q.evilSiegeTroopsAvailable = false;
    q.shopsAvailable = false;
    q.specialBattle = true;
}

} // namespace

int tomeOfQuests::getChapterLeader(int cNum) {
    if (cNum < 1 || cNum >= static_cast<int>(CHAPTER_LEADERS.size())) return 0;
    return CHAPTER_LEADERS[static_cast<std::size_t>(cNum)];
}

std::shared_ptr<QuestObject> tomeOfQuests::getQuestObject(int cNum, int mNum) {
    auto q = std::make_shared<QuestObject>();
    q->cNum = cNum;
    q->mNum = mNum;
    q->artefactFound = false;
    q->isColossusQuest = false;
    q->mustImprove = false;
    q->lastQuest = false;
    q->tournamentRankRequired = 10;

    if (cNum == 0)
        applyFreePlay(*q);
    else if ((cNum >= 1 && cNum < FINAL_CHAPTER && mNum >= 1 && mNum <= MISSIONS_PER_CHAPTER) ||
             cNum == FINAL_CHAPTER)
        applyCampaignRow(*q, cNum, mNum);

    if (q->isColossusQuest) applyColossusOverride(*q);
    q->missionNumber = mNum;
    return q;
}
