/*
 * Turns a chapter and mission number into a pointer to that mission's texts. The final chapter is
 * answered first, then the mission number is checked, and only then is a chapter's book picked and
 * stepped into. Nothing is copied, so the caller gets a read-only pointer into the book itself.
 */
#include "com/game/tomes/quests/MissionTexts.h"

#include "com/game/tomes/tomeOfQuests.h"

const MissionText* MissionTexts::of(int cNum, int mNum) {
    // This test stands ahead of the range check so that the final battle accepts any mission
    // number, even 0. The pointer goes back without an offset, so it is the first entry of that
    // book that the caller reads.
    if (cNum == tomeOfQuests::FINAL_CHAPTER) return chapter9();
    // Keeps the pointer arithmetic at the end inside the book: mission 0 would otherwise step to
    // one entry before its start.
    if (mNum < 1 || mNum > tomeOfQuests::MISSIONS_PER_CHAPTER) return nullptr;
    const MissionText* book = nullptr;
    switch (cNum) {
    case 1:
        book = chapter1();
        break;
    case 2:
        book = chapter2();
        break;
    case 3:
        book = chapter3();
        break;
    case 4:
        book = chapter4();
        break;
    case 5:
        book = chapter5();
        break;
    case 6:
        book = chapter6();
        break;
    case 7:
        book = chapter7();
        break;
    case 8:
        book = chapter8();
        break;
    // Leaving here for an unknown chapter means that book is always set when the offset is added
    // below.
    default:
        return nullptr;
    }
    // Missions count from 1 and array entries from 0, hence the minus one: of(3, 2) returns
    // chapter3() + 1, which is "The Red Tide".
    return book + (mNum - 1);
}
