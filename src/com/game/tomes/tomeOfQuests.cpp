/*
 * Builds a mission record in layers, each overwriting the one before: common defaults, then the
 * free-play settings or the mission's row and texts, then the colossus restrictions. The order of
 * these layers decides the final values. The chapter cards are passed straight through from
 * ChapterTexts.
 */
#include "com/game/tomes/tomeOfQuests.h"

#include <array>

#include "com/game/tomes/QuestObject.h"
#include "com/game/tomes/quests/ChapterTexts.h"
#include "com/game/tomes/quests/MissionRows.h"
#include "com/game/tomes/quests/MissionTexts.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/RunningGame.h"

namespace {

using Q = tomeOfQuests;

constexpr int NO_LEADER_CHOSEN = -1; // as a game record before its player is set
constexpr int NO_TOURNAMENT_GOAL = 10;

// Indexed by chapter number, so entry 0 is only a filler. Chapter 9 has the same leader as chapter
// 1.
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

// Games outside the campaign: everything may be hired, no objectives.
void applyFreePlay(QuestObject& q) {
    q.siegeTroopsAvailable = true;
    q.colossusTroopsAvailable = true;
    q.evilCavalryTroopsAvailable = true;
    q.evilSiegeTroopsAvailable = true;
    const GameDataObject* game = RunningGame::game();
    // With no running game the leader is -1, the same as when none is chosen.
    q.playerLeader = game ? game->myCaptainNum : NO_LEADER_CHOSEN;
}

void applyTexts(QuestObject& q, const MissionText& t) {
    q.missionTitle = t.title;
    q.missionObjective = t.objective;
    q.missionText = t.briefing;
    q.missionSuccessText = t.success;
    q.missionFailText = t.failure;
    // Only this text is optional: a null holdOutWon leaves missionCompleteText as it was.
    if (t.holdOutWon) q.missionCompleteText = t.holdOutWon;
}

// A colossus mission: one colossus per side and nothing else to buy.
void applyColossusOverride(QuestObject& q) {
    // These lines replace the troop counts and permissions of the mission's row, so they must run
    // after it has been applied.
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
    // The size is 10, so chapters 1 to 9 pass, while 0, 10 and negative numbers give 0. The check
    // also guards the cast to an unsigned index.
    if (cNum < 1 || cNum >= static_cast<int>(CHAPTER_LEADERS.size())) return 0;
    return CHAPTER_LEADERS[static_cast<std::size_t>(cNum)];
}

std::shared_ptr<QuestObject> tomeOfQuests::getQuestObject(int cNum, int mNum) {
    auto q = std::make_shared<QuestObject>();
    q->cNum = cNum;
    q->mNum = mNum;
    // The defaults go in before the row is applied, or they would wipe out what the row sets.
    q->artefactFound = false;
    q->isColossusQuest = false;
    q->mustImprove = false;
    q->lastQuest = false;
    q->tournamentRankRequired = NO_TOURNAMENT_GOAL;

    if (cNum == 0) {
        applyFreePlay(*q);
    } else if (MissionRows::apply(*q, cNum, mNum)) {
        // Chapters 1-8 with missions 1-6, and the final battle whatever its
        // mission number; any other pair keeps the defaults.
        if (const MissionText* texts = MissionTexts::of(cNum, mNum)) applyTexts(*q, *texts);
    }

    // The flag was cleared above and free play does not set it, so only a mission row can bring
    // this about.
    if (q->isColossusQuest) applyColossusOverride(*q);
    // Written last, so it holds the number asked for, even for the final battle, where any number
    // is accepted.
    q->missionNumber = mNum;
    return q;
}

std::string tomeOfQuests::getChapterTitle(int cNum) {
    return ChapterTexts::title(cNum);
}

std::string tomeOfQuests::getChapterStory(int cNum) {
    return ChapterTexts::story(cNum);
}

std::string tomeOfQuests::getChapterEndStory(int cNum) {
    return ChapterTexts::endStory(cNum);
}
