#pragma once
#include <string>

// What the leader's introduction and each epilogue page show and where their
// button leads, worked out from the game record alone so the book can be
// read without a screen.
struct EpilogueFacts {
    bool gameComplete = false;
    int gameMode = 0;
    bool campaignComplete = false;
    int myFinalRank = -1; // 1 is a won game
    bool destroyAllEnemies = true;
    bool pirateCouncilReached = false;
    int leaderNum = 0;
    std::string characterName, characterTitle;
};

struct EpiloguePage {
    int artFrame = 1;
    int textFrame = 1;
    std::string heading; // empty: the heading and its paint smear are hidden
    std::string body;
    double textX = 0, textY = 0;
    // The page's one button: its name and label.
    std::string buttonName, buttonLabel;
    bool lastPage = false;
};

class EpiloguePages {
public:
    EpiloguePages() = delete;

    static inline const std::string CAMPAIGN_HEADING = "Epilogue : Defenders of Kessary";
    // The two closing texts of a lost game; the first follows the leader's name.
    static inline const std::string LOST_EXILE_TEXT =
        " gathered the last loyal riders and slipped away over the mountain passes before the victors could "
        "close the roads. Some say the fallen lord found a quiet hall in a far country, others that the snows "
        "took the whole company. No chronicle tells where that road ended, and the fate of the defeated house "
        "remains a mystery to this day.";
    static inline const std::string LOST_TRY_AGAIN_BEFORE =
        "This need not be the end of the tale. Take up the "
        "sword once more and finish the crusade in first "
        "place, and you shall learn what would have "
        "become of the realm had the ";
    static inline const std::string LOST_TRY_AGAIN_AFTER = " conquered it.";

    static constexpr int CAMPAIGN_PAGES = 9;

    static bool wonGame(const EpilogueFacts& facts);
    // The last page: 8 for the campaign's book, 0 after a won conquest, 1 after a lost one.
    static int lastPage(const EpilogueFacts& facts);
    // The heading of a lost game's first page.
    static std::string lostHeading(const EpilogueFacts& facts);
    // The introduction when the game is not complete, else epilogue page `page`.
    static EpiloguePage page(const EpilogueFacts& facts, int page);
};
