#pragma once

class QuestObject;

// The values of the campaign's 49 missions, each as it differs from a fresh
// record: leaders, stage, turn limit, goals, starting armies, hiring and the
// mission's own flags. The texts are the mission books' (MissionTexts).
class MissionRows {
public:
    MissionRows() = delete;

    // Fills the record of chapter 1-8, mission 1-6, or of the final battle
    // (chapter 9, any mission). False, with the record untouched, for any
    // other pair.
    static bool apply(QuestObject& q, int cNum, int mNum);
};
