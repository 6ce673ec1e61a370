#pragma once

#include <memory>
#include <string>

#include "com/game/tomes/AdventureRecord.h"
#include "platform/display/Sprite.h"
#include "platform/display/Touch.h"
#include "platform/runtime/Timer.h"

namespace platform {
class Clip;
class Image;
} // namespace platform
class SailorObject;
class Sky;
class twsBtn;

// The adventure screen: a parchment scroll over the sky, on the paused map.
// It tells one adventure as the acting leader meets it, offers its two
// choices where it has two, writes what the outcome did to the army in up
// to two lines on the scroll, and on Done hands the turn back. Adventure 99
// is the invitation to the tournament, whose acceptance opens the lists.
class AdventurePanel : public platform::Sprite {
public:
    static inline const std::string SECTION = "adventurePanel";
    static inline const std::string SEQUENCE = "adventurePanel"; // the scroll's picture in the pool
    static inline const std::string NAME = "AdventurePanel";
    static inline const std::string PHASE_PRIMARY = "primary";     // the two choices offered
    static inline const std::string PHASE_SECONDARY = "secondary"; // an outcome shown
    static constexpr const char* CLIP = "AdventureScrollMC";
    static constexpr const char* QUESTION_SOUND = "ButtonSpecial5";
    static constexpr const char* GOOD_SOUND = "Victory2";
    static constexpr const char* BAD_SOUND = "Failure";
    static constexpr int PLAIN_SCROLL = 1, TOURNAMENT_SCROLL = 2;
    static constexpr int BACKGROUNDS = 7, TOURNAMENT_BACKGROUND = 8;
    static constexpr double BUTTON_DELAY_MS = 750;
    static constexpr double SKY_DELAY_S = 0.25, SKY_FADE_S = 0.5;
    // A gold gain grows by this much per level of the player's leader, plus a draw up to the bonus.
    static constexpr int GOLD_PER_LEVEL = 12, GOLD_BONUS_MAX = 9;
    static constexpr int ENEMY_DELAY_MIN = 2, ENEMY_DELAY_MAX = 3;
    static constexpr int UNDEAD_LEADER = 10;
    // The choices stand under the scroll, A above B; Done takes A's place.
    static constexpr double BUTTON_A_Y = 250, BUTTON_B_Y = 338;
    static inline const std::string UNDEAD_MORALE_LINE =
        "Antares the Undying leads an undead host, unaffected by morale changes.";
    static inline const std::string NO_ENEMY_LINE = "No enemy leader could be delayed.";

    // 0 asks for a random adventure, 99 for the invitation, 100 to 205 for that one.
    explicit AdventurePanel(int aNum);
    ~AdventurePanel() override;

    int advNum = 0;
    AdventureRecord advObj;
    int forceAdvNum = 0;
    bool isTournament = false;
    std::string buttonPhase = PHASE_PRIMARY;
    AdventureOutcome resObj;
    std::string resultText;
    int bgFrame = 1;
    bool popup1Used = false;
    std::string section = SECTION;
    std::shared_ptr<Sky> sky;
    // The scroll as it was last filled in, kept for what it shows.
    std::unique_ptr<platform::Clip> adventureScrollMC;
    std::shared_ptr<platform::Image> adventureScrollImage;
    std::shared_ptr<twsBtn> buttonOptionA, buttonOptionB, buttonDone;
    platform::Timer t1;
    // Whether the last outcome applied counted as good.
    bool outcomeGood = true;

    // The question (true) or the outcome (false, applied first).
    virtual void drawAdventureScroll(bool questionTime);
    virtual void activateButtons();
    virtual void deactivateButtons();
    virtual void clickHandler(const platform::Touch& touch);
    // 1 takes choice A or the fixed outcome, 2 choice B.
    virtual void answerSelected(int answer);
    // Done: the mission's tournament goal where the invitation was declined, then the host.
    virtual void endAdventure();
    // A result line on the scroll being drawn: the first above, every later one below.
    virtual void addPopupText(const std::string& pString, int pFrame);
    virtual void playMusic(bool good);
    virtual void addSky();
    virtual void removeAssets();
    virtual void killMe();

    bool killed() const { return killed_; }

protected:
    // Applies the outcome to the acting leader, writing its lines; true when it was good.
    virtual bool applyOutcome(const AdventureOutcome& outcome);

private:
    bool opened_ = false, killed_ = false, closing_ = false;

    void open();
    void takeOutcome(const AdventureOutcome& outcome);
    void applySoldiers(SailorObject& leader, int amount, bool& good);
    void applySpecial(SailorObject& leader, const std::string& code);
    static SailorObject* actingLeader();
    static void sound(const std::string& key);
};
