#pragma once

#include <memory>
#include <string>

#include "platform/display/Sprite.h"
#include "platform/display/Touch.h"
#include "platform/runtime/Timer.h"

namespace platform {
class Clip;
class Image;
} // namespace platform
class OverlayPanel;
class SailorObject;
class SeaObject;
class twsBtn;

// The parley between the acting leader and the one he meets: the map's
// confrontation panel. It builds itself when it reaches the stage from the
// running game's records, settles the two sides of the coming battle, shows
// the board with both portraits and armies, offers its buttons half a second
// later and hands exactly one outcome code to the panel host. A colossus
// battle and a leader meeting himself are settled within the build.
class ParleyPanel : public platform::Sprite {
public:
    static inline const std::string SECTION = "ParleyPanel";
    static inline const std::string NAME = "ParleyPanel";
    static constexpr const char* BOARD_CLIP = "ParleyMC";
    static constexpr const char* PORTRAIT_CLIP = "ParleyPortraitMC";
    static inline const std::string GARRISON_SUFFIX = " Garrison";
    static inline const std::string YOU_MARK = " [ You ]"; // a space from the name
    static inline const std::string DEFAULT_HAIL = "Halt there, you may not pass!";
    static inline const std::string COUNSEL_NAME = "Little Fat Kid";

    static constexpr double BUTTON_DELAY_MS = 500;
    static constexpr int STUCK_FRAMES = 300;
    // Portraits grow from this share of their size, the left one first.
    static constexpr double GROW_FROM = 0.75, GROW_SECONDS = 0.5;
    static constexpr double LEFT_GROW_DELAY = 0.1, RIGHT_GROW_DELAY = 0.2;
    static constexpr const char* GROW_EASE = "easeOutBack";
    static constexpr double COUNSEL_FADE_SECONDS = 0.5;
    static constexpr double DIMMED_ALPHA = 0.5;
    // Picture frames of the portrait: a garrison follows its leader's by 11.
    static constexpr int GARRISON_PICTURE_OFFSET = 11, COUNSEL_PICTURE = 35;
    static constexpr int BUBBLE_RIGHT = 1, BUBBLE_LEFT = 2, BUBBLE_COUNSEL = 3;
    // Board frames.
    static constexpr int BOARD_FRIENDLY = 1, BOARD_HOSTILE = 2, BOARD_BOTH_COLOSSI = 3;
    static constexpr int BOARD_DEFENDER_COLOSSUS = 4, BOARD_ATTACKER_COLOSSUS = 5;

    // Layout about the host's origin (the screen's centre).
    static constexpr double BOARD_X = 0, BOARD_Y = 40;
    static constexpr double PORTRAIT_X = 400, PORTRAIT_Y = -330;
    static constexpr double BUTTON_Y = 320, BUTTON_STEP = 250, BUTTON_HALF_STEP = 125;
    static constexpr double COUNSEL_BUTTON_X = 400, COUNSEL_BUTTON_Y = 150;
    // How far the counsel's bubble moves to stand inside the screen on the right.
    static constexpr double COUNSEL_BUBBLE_SHIFT = -500;

    ParleyPanel();
    ~ParleyPanel() override;

    // --- State, worked out by the build ---
    bool beingInvaded = false;
    bool isFriendly = false;
    bool isGarrison = false;
    bool isSiegeBattle = false;
    bool isColossusBattle = false;
    int tollCost = 0;
    int moraleBoost = 0;
    int parleyStuckCounter = 0;
    int narratorLine = 1; // which of the two narrator lines speaks

    std::shared_ptr<SailorObject> acting, opponent, playerSide, computerSide;
    std::shared_ptr<SeaObject> destination;

    // The art as it was filled in, kept for what it shows.
    std::unique_ptr<platform::Clip> parleyMC, heroPortraitMC, enemyPortraitMC, fatKidPortraitMC;
    std::shared_ptr<platform::Image> parleyImage, parleyHeroPortrait, parleyEnemyPortrait,
        parleyFatKidPortrait;
    std::shared_ptr<twsBtn> buttonAttack, buttonLeave, buttonViewOdds, buttonAutoBattle;

    // The build, when the panel reaches the stage.
    virtual void createParleyPanel();
    // The button row (500 ms after the build); deactivateButtons removes all four.
    virtual void activateButtons();
    virtual void deactivateButtons();
    // Every button's press, by the pressed button's name.
    virtual void clickHandler(const platform::Touch& touch);
    // The counsel-giver weighs the odds in the player's place; once a panel.
    virtual void doViewOddsPanel();
    // The tear-down; a second call does nothing.
    virtual void killMe();
    virtual void removeAssets();

    bool killed() const { return killed_; }
    bool buttonsPending() const { return buttonTimer_.active(); }
    bool handedOver() const { return handedOver_; }

    // --- Texts of the build, from the worked-out state ---
    std::string headingFor() const;
    std::string offerTextFor() const;
    std::string reputationTextFor() const;
    // The counsel's morale change for a chance of victory in percent.
    static int moraleBoostFor(int percent);
    // The counsel's closing mark: " [+12 MORALE]", " [0 MORALE]", " [-3 MORALE]".
    static std::string moraleSuffixFor(int percent, int boost);

protected:
    // Each frame from the build on: a board that never showed withdraws the army.
    virtual void checkParleyVisible();

private:
    bool arrived_ = false, killed_ = false, handedOver_ = false;
    platform::Timer buttonTimer_;

    // Build steps.
    bool settleSides();
    bool settleStronghold();
    void drawBoard();
    void fillComparison(platform::Clip& board);
    void fillArmy(platform::Clip& board, const std::string& side, SailorObject& army, bool playerArmy,
                  bool withGarrison);
    void speakAndWrite(platform::Clip& board);
    void drawPortraits();
    void settleColossusBattle();

    // Outcomes.
    void handOver(int code);
    void takeTheField();
    void payTheToll();
    void breakAlliance();
    void mergeGarrison();
    void keepGarrisonAtHome();
    void writeBattleRecord();

    std::shared_ptr<twsBtn> makeButton(const std::string& name, const std::string& label, int kind, int icon,
                                       double x, double y);
    std::unique_ptr<platform::Clip> makePortrait(const std::string& name, const std::string& title,
                                                 int picture, int bubble, const std::string& speech,
                                                 bool castle, bool mirrored);
    std::shared_ptr<platform::Image> showPortrait(platform::Clip& clip, const std::string& sequence,
                                                  double x);
    bool playersPortraitOnTheRight() const { return beingInvaded; }
    int backgroundFrame() const;
    static OverlayPanel* host();
    static void sound(const std::string& key);
};
