#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "com/game/world/TournamentScoring.h"
#include "platform/display/Sprite.h"
#include "platform/display/Touch.h"
#include "platform/runtime/Timer.h"

namespace platform {
class Clip;
class Image;
} // namespace platform
class SailorObject;
struct TournamentRecord;
class twsBtn;

// The seasonal tournament's screen, over the whole stage while the map is
// gone. It leads the player through seven stages: the choice of stakes,
// the wager, four events and the closing ceremony, with the entrants
// ranked by their points between them. A played event leaves for its own
// phase and comes back to a new panel one stage further; a simulated event
// and the noble deed go on inside the same panel. What outlives a panel
// lives in the game's tournament record.
class ArenaPanel : public platform::Sprite {
public:
    static inline const std::string SECTION = "arenaPanel";
    static constexpr int PHASE_INTRO = 1, PHASE_WAGER = 2, PHASE_CLIFF_DIVING = 3, PHASE_NOBLE_DEED = 4,
                         PHASE_JOUSTING = 5, PHASE_SINGLE_COMBAT = 6, PHASE_OUTRO = 7;
    static constexpr int COMPETING_FOR_GOLD = 2, COMPETING_FOR_LAND = 3, COMPETING_FOR_XP = 4;
    static constexpr int SLOTS = 8;
    static constexpr double FIRST_BUILD_MS = 2500, REOPEN_BUILD_MS = 500, RETURN_BUTTON_MS = 3000;
    static constexpr double BUTTON_ROW_Y = 710, STAKES_SPREAD = 280, EVENT_SPREAD = 150;
    static constexpr double SCORE_X = 10, SCORE_Y = 630;
    static constexpr double DEED_TOP = 200, DEED_X = -2;
    static constexpr std::array<double, 4> DEED_BUTTON_Y{275, 350, 425, 500};
    static constexpr std::array<double, 4> DEED_CHANCES{0.9, 0.7, 0.5, 0.3};
    static constexpr std::array<int, 4> DEED_SCORES{3, 5, 7, 9};
    static inline const std::array<std::string, 4> DEED_LABELS{" (easy)", " (medium)", " (hard)",
                                                               " (very hard)"};

    ArenaPanel();
    ~ArenaPanel() override;

    std::string section = SECTION;
    int arenaPhase = 1;
    std::string currentSeason;
    std::string tournamentName;
    bool tournamentComplete = false; // the closing ceremony has begun (not the game's flag)
    bool buttonLandOK = true, buttonGoldOK = true;
    std::vector<TournamentRankRow> leaderRanksArray;
    bool nobleDeedBegan = false, nobleDeedComplete = false, nobleDeedSuccess = false;
    int nobleDeedScore = 0;
    std::vector<std::string> nobleDeeds;
    std::vector<int> nobleDeedNums;

    std::shared_ptr<platform::Image> tournamentSky, tournamentBG, tournamentMG, tournamentFGL, tournamentFGR;
    std::shared_ptr<platform::Image> arenaPanelImage, scorePanel, nobleDeedsPanel, tournamentOutroImage;
    // The pictures as last filled in, kept for what they show.
    std::unique_ptr<platform::Clip> arenaPanelMC, scorePanelMC, nobleDeedsPanelMC, tournamentOutroMC;
    std::shared_ptr<twsBtn> buttonXP, buttonLand, buttonGold, buttonNextEvent, buttonSimulate,
        buttonTournamentComplete, buttonNobleDeedA, buttonNobleDeedB, buttonNobleDeedC, buttonNobleDeedD;

    // Texts by stage; the event names by the stage just finished.
    static const std::array<std::string, 8> headingsArray, subheadingsArray, instructionsArray;
    static const std::array<std::string, 8> eventNamesArray;
    static const std::string AUTUMN_LINE, BLOOM_LINE, VILLAIN_HERE_LINE, VILLAIN_AWAY_LINE;

    // The host's call as the panel goes on screen: the opening.
    virtual void open();
    void updateArenaPhase();
    virtual void createTournamentBG();
    virtual void createArenaPanel();
    virtual void activateButtons();
    virtual void deactivateButtons();
    virtual void clickHandler(const platform::Touch& touch);
    virtual void simulateEvent();

    // The stage's main action; a stakes code other than 0 is written first.
    virtual void beginNextEvent(int cf = 0);
    virtual void doCliffDiving();
    virtual void doJousting();
    virtual void doSingleCombat();
    virtual void getEnemy();
    virtual void updateTournamentScore(int score = 0);
    virtual void doTournamentOutro();
    void handOutGold(int cNum, int gold);
    void handOutXP(int cNum, bool half);

    // Draws the four deeds and opens the choice.
    virtual void doNobleDeed();
    // Performs deed dNum with its chance and full score.
    virtual void doNobleDeed(int dNum, double successChance, int successScore);

    virtual void removeAssets();
    virtual void killMe();
    bool killed() const { return killed_; }

    // The outro's texts as written.
    std::string outroHeading, outroAward, outroPrize;

private:
    bool opened_ = false, killed_ = false, leaving_ = false;
    platform::Timer buildTimer_, returnTimer_;
    int scoreOpponent_ = 0; // leader number booked as the last event's opponent

    TournamentRecord* record() const;
    SailorObject* player() const;
    void fillTexts(platform::Clip& mc);
    void settleStakes();
    void fillEntrants(platform::Clip& mc);
    void fillRanking(platform::Clip& mc);
    void bookPending();
    void addBackdropLayer(std::shared_ptr<platform::Image>& layer, const std::string& clip,
                          const std::string& sequence);
    void showDeedPicture(const std::string& deedText, const std::string& resultText);
    void removeScorePanel();
    void launchEvent(const std::string& phase);
    void payPrizes(const SailorObject* winner, const SailorObject* runnerUp);
    void returnToWar();
    std::shared_ptr<twsBtn> makeButton(const std::string& name, const std::string& label, double x, double y,
                                       bool bounce, bool locked = false, int type = 0);
    std::shared_ptr<SailorObject> entrantNamed(const std::string& name) const;
};
