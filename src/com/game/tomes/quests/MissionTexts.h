#pragma once

// The five texts of one campaign mission; paragraphs are parted by a blank
// line, and a letter read out to the leader ends with its signature on a
// line of its own.
struct MissionText {
    const char* title;
    const char* objective;
    const char* briefing;
    const char* success;
    const char* failure;
    // The line that replaces the default message of a hold-out won at its
    // turn limit; null where the mission keeps the default.
    const char* holdOutWon = nullptr;
};

// The mission books of the campaign, one per chapter.
class MissionTexts {
public:
    MissionTexts() = delete;

    // The texts of chapter 1-8, mission 1-6, or of the final battle
    // (chapter 9, any mission); null for any other pair.
    static const MissionText* of(int cNum, int mNum);

private:
    // Each chapter's book: six missions, the last book one.
    static const MissionText* chapter1();
    static const MissionText* chapter2();
    static const MissionText* chapter3();
    static const MissionText* chapter4();
    static const MissionText* chapter5();
    static const MissionText* chapter6();
    static const MissionText* chapter7();
    static const MissionText* chapter8();
    static const MissionText* chapter9();
};
