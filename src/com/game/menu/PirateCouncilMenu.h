#pragma once
#include "com/game/menu/BaseMenu.h"
#include "platform/runtime/Timer.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Image;
class MovieClip;
class Quad;
} // namespace platform
class twsBtn;
class MiniSpeechBubble;
struct LeaderRankRecord;

// The council of lords that closes a conquest played to its time limit: a
// cutscene of the leaders sailing to the council, then the ceremony of seven
// awards of one Laurel each, watched one by one or tallied at once, and the
// conqueror named by the Laurels held. "Done" leads to the epilogue.
class PirateCouncilMenu : public BaseMenu {
public:
    static inline const std::string POOL = "pirateCouncilMenu";
    static inline const std::string PHASE_AWARD = "award";
    static inline const std::string PHASE_FINAL = "final";

    // The cutscene's timeline, from opening, in ms.
    static constexpr double SKIP_AT_MS = 3000;
    // Texture pixels left out at the coast picture's soft seaward edge.
    static constexpr int SEA_EDGE_PIXELS = 6;
    static constexpr double SHIPS_END_AT_MS = 9000;
    static constexpr double TOWER_AT_MS = 11000;
    static constexpr double TOWER_END_AT_MS = 18000;
    static constexpr double COURTYARD_AT_MS = 20000;
    static constexpr double COURTYARD_END_AT_MS = 27000;
    static constexpr double SORCERER_AT_MS = 29000;
    static constexpr double SORCERER_END_AT_MS = 36000;
    static constexpr double CEREMONY_AT_MS = 38000;
    // The ceremony's steps.
    static constexpr double CHOICE_AFTER_MS = 2000;
    static constexpr double AWARD_AFTER_TAP_MS = 1250;
    static constexpr double REMARK_AFTER_AWARD_MS = 500;
    static constexpr double NEXT_AFTER_AWARD_MS = 1500;
    static constexpr double TALLY_STEP_MS = 50;
    static constexpr double FINAL_AFTER_DRUMROLL_MS = 3000;
    static constexpr double CONQUEROR_TITLE_AFTER_MS = 1500;
    static constexpr double PILLAR_SPACING = 90, PILLAR_BELOW_STAGE = 150, LAUREL_RISE = 40;
    static constexpr double COUNTER_ABOVE_BOTTOM = 100;

    void setupScreen() override;
    void drawScreen() override;
    void activateButtons() override;
    void deactivateButtons() override;
    void clickHandler(const platform::Touch& touch) override;
    void removeAssets() override;

    int councilPhase = 0;
    std::string awardPhase = PHASE_AWARD;
    bool judgementHasBegun = false;
    bool ceremonyComplete = false;
    bool userPrompt = false;
    int currentAwardWinner = -1;
    int myFinalRank = -1;
    int slideShowTime = 7000;
    int slideShowDelay = 2000;

    std::vector<std::shared_ptr<platform::MovieClip>> myShips;
    std::vector<std::shared_ptr<platform::Image>> pillarsArray, oceanHeartsArray;

    std::shared_ptr<platform::Quad> blackQuad, seaBG;
    std::shared_ptr<platform::Image> cutscenePic, introText, bhaarglePic, curtain, bigHeart, conquerorPic;
    // The opening's sky and sea, from the coast picture's seaward edge.
    std::shared_ptr<platform::Image> openSea;
    std::shared_ptr<MiniSpeechBubble> lastRemark;
    std::shared_ptr<twsBtn> buttonSkip, buttonWatchCeremony, buttonSkipCeremony, buttonUserPrompt;

    // The stage x of a leader's pillar by his place in turn order.
    static double pillarX(int index, int leaders);
    // The pillar's foot for a leader holding that many Laurels.
    static double pillarY(int laurels);

private:
    platform::Timer t1_, t7_, t9_, remarkTimer_, countersTimer_;

    // Cutscene (PirateCouncilMenu.cpp).
    void fadeBlackQuad(bool toBlack, double delay);
    void doShipsIntro();
    void removeShips();
    void showSlide(int frame, bool withFigures);
    void addOpenSea();
    void createIntroText(const std::string& caption);
    void doSkipCutscene();
    void chain(double atMs, double nowMs, std::function<void()> step);
    void chain(double atMs, double nowMs, void (PirateCouncilMenu::*step)());
    void stepSkipButton();
    void endDoShipsIntro();
    void doShowTower();
    void fadeSlideOut(double atMs, double nextAtMs, void (PirateCouncilMenu::*next)());
    void doShowCourtyard();
    void doShowBhaargle();
    void dropPicture(std::shared_ptr<platform::Image>& picture);

    // Ceremony (PirateCouncilCeremony.cpp).
    void doBeginJudgement();
    void addPillars();
    void addOceanHearts();
    void addCurtain(int frame, double delay);
    void doBhaargleText(const std::string& words);
    void hideBhaargle();
    void activateBhaargleButtons();
    void doNextJudgementPhase();
    void revealWinner();
    void flyHeart();
    void awardHeart();
    void updatePillars();
    void doChatter();
    void autoTallyUpAwards();
    void doDrumroll();
    void doFinalAward();
    void awardText(const std::string& heading, const std::string& subheading, const std::string& place,
                   bool stays);
    void stopAllTweens();
    void doneCouncil();
    std::shared_ptr<twsBtn> makeButton(std::shared_ptr<twsBtn>& field, int icon, const std::string& name,
                                       const std::string& label, int kind, double x, double y);

    double openedAt_ = 0;
    int flightUpdates_ = 0;
};
