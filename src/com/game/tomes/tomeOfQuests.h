#pragma once

#include <memory>
#include <string>

class QuestObject;

// The campaign's mission table: it builds the record of one mission on
// demand, or the neutral record of every game outside the campaign
// (chapter 0). It keeps no state; each call gives a fresh record.
//
// Chapters 1 to 8 hold missions 1 to 6, mission 6 closing the chapter;
// chapter 9 is the final battle, one record whatever the mission number.
class tomeOfQuests {
public:
    tomeOfQuests() = delete;

    // The leader numbers, by faction.
    static constexpr int BEAST_FORCE = 1;
    static constexpr int KINGDOM_OF_PHAETOR = 2;
    static constexpr int IRON_REPUBLIC = 3;
    static constexpr int LEGION_OF_H = 4;
    static constexpr int SONS_OF_FROST = 7;
    static constexpr int TEMPLAR_CHURCH = 8;
    static constexpr int FREE_STATES_OF_BRAXIS = 9;
    static constexpr int DEATH_IMPERIUM = 10;

    static constexpr int FINAL_CHAPTER = 9;
    static constexpr int MISSIONS_PER_CHAPTER = 6;

    // The leader the player plays in a chapter (1-9), or 0 for any other.
    static int getChapterLeader(int cNum);

    // A new record for that chapter and mission. A pair the table does not
    // hold gives the record with the defaults only.
    static std::shared_ptr<QuestObject> getQuestObject(int cNum, int mNum);

    // The chapter cards: title and opening story of chapters 1-9, closing
    // text of chapters 1-8; empty for any other chapter.
    static std::string getChapterTitle(int cNum);
    static std::string getChapterStory(int cNum);
    static std::string getChapterEndStory(int cNum);
};
