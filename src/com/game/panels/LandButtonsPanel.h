#pragma once

#include <memory>
#include <string>
#include <vector>

#include "com/game/panels/LandButtonsPanelChoices.h"
#include "platform/display/Sprite.h"
#include "platform/display/Touch.h"
#include "platform/runtime/Timer.h"

namespace platform {
class Clip;
class Image;
} // namespace platform
class LandBattle;
class twsBtn;

// The land battle's command bar. It opens the battle with its heading and
// the two leaders' portraits and starts it 3 s later; it offers the player a
// row of buttons at every decision and hands the chosen orders to the battle;
// every frame its watchdog pushes a stalled battle on and notices a beaten
// enemy; once the battle is decided it stays shut. It also announces the
// computer's orders in a bubble and lets the leaders speak.
class LandButtonsPanel : public platform::Sprite {
public:
    static constexpr double BEGIN_BATTLE_DELAY_MS = 3000;
    static constexpr double REBUILT_RAISE = 160;
    static constexpr int TACTICAL_STRIKE_FRAMES = 900, STRIKE_FRAMES = 200, STRIKES_TO_PUSH = 10;
    static constexpr int BUTTON_COUNT_FRAMES = 10, END_TEST_FRAMES = 120;
    static constexpr double DELAYED_END_CHECK_MS = 2000;
    static constexpr double HEADING_X = 0, HEADING_Y = -330, HEADING_OFF_Y = -800;
    static constexpr double CAPTAIN_OFFSET = 350, CAPTAIN_Y = 300, CAPTAIN_SCALE = 2, OFFSCREEN_SHARE = 0.8;
    static constexpr double INTRO_IN_DELAY = 2.5, HEADING_IN = 0.5, CAPTAIN_IN = 1, HEADING_HOLD = 2;
    static constexpr double HEADING_OUT = 0.5, CAPTAIN_OUT = 1;
    static constexpr double DIM_ALPHA = 0.5, PRESSABLE_ALPHA = 0.95;
    // The row's height above the stage's bottom while it lies under the player's castle.
    static constexpr double ROW_ABOVE_THE_BOTTOM = 80;
    static constexpr int STANCE_MORALE = 10;

    static inline const std::string SECTION = "LandButtonsPanel";
    static inline const std::string PHASE_PRE_BATTLE = "preBattle";
    static inline const std::string PHASE_TACTICAL = "tactical";
    static inline const std::string PHASE_SPELLS = "spells";
    static inline const std::string PHASE_RANGED = "rangedPhase";
    static inline const std::string PHASE_MELEE = "meleePhase";
    static inline const std::string PHASE_PRIMARY = "primary";
    static inline const std::string PHASE_INTRO = "intro";
    static inline const std::string PHASE_SECONDARY = "secondary";
    static inline const std::string PHASE_SIEGE = "siege";

    LandButtonsPanel();

    std::string section = SECTION;
    std::string buttonPhase;
    bool isSiegeBattle = false, siegeBroken = false, playerBesieged = false;
    int highDamage = 0, lowDamage = 0, highHitChance = 50, lowHitChance = 80;
    int moraleThreshold = 50;
    bool hasRangedTroops = false;
    int troopsSelected = 0, troopsTargeted = 0;
    bool catapultsSelected = false;
    std::string catapultTarget, catapultPower;
    std::string powerSelected;
    std::string ordersText;
    int leftX = -512, rightX = 512;
    std::shared_ptr<platform::Sprite> buttonsContainer;
    // The buttons now offered, by name; the hidden "Cast!" sits on the bar.
    std::vector<std::shared_ptr<twsBtn>> buttons;
    std::shared_ptr<platform::Image> bigHeading, captainA, captainB, speechBubble, enemyOrdersBubble;
    std::string battleName, locationName;
    // The heading clip as it was drawn (its texts read back by tests and tools).
    std::shared_ptr<platform::Clip> headingClip;
    int playerCaptainStartX = -350, computerCaptainStartX = 350;
    double playerCaptainOffscreenX = 0, computerCaptainOffscreenX = 0;
    bool shutDownPanel = false;
    int checkCounter = 0, checkCounter2 = 0, maxForce = STRIKE_FRAMES, forceEndTurn = 0;
    int totalButtons = 0;
    // The last page built, as data (what tests and the log read).
    LandButtonsPanelChoices::Choice lastChoice;

    // --- Set-up, intro, watchdog and shut-down ---
    void setupInitPanels();
    void beginBattle();
    void setupBigHeading();
    void addCaptains();
    void tweenOutBigHeading();
    // Where the heading waits out of sight: above the screen's top, however tall the screen.
    double headingOffY() const;
    // The turn hook: the primary choice and a chatter bubble of the computer's leader.
    virtual void setupMiniPanel();
    void checkCaptainsAlive();
    void delayCheckBattleStillGoingOn();
    void doShutDownPanel();
    bool watchdogRunning() const { return watching_; }

    // --- The choices ---
    virtual void activateButtons();
    bool checkTroopsAreDead();
    bool checkSiegeTroops() const;
    virtual void deactivateButtons();
    // The inputs of the choice rules, read from the battle and the campaign.
    LandButtonsPanelChoices::Inputs choiceInputs() const;
    // The offered button of that name, or none.
    twsBtn* buttonNamed(const std::string& name) const;

    // --- The orders ---
    void clickHandler(const platform::Touch& touch);
    // The same press, by the button's name (the handler's dispatch).
    void pressButton(const std::string& name);
    void updateHeroOrders(const std::string& newOrders, int ts, int tt);
    void updateHeroSiegeOrders(const std::string& orders);
    void doFixCatapult();
    void doSelectPower(const std::string& pName, int pNum);
    void doUsePower();
    void doCastSpellPhase();
    void changeTroopsSelected(int t1, int t2);
    void gotoBattle();
    virtual void showCaptain(bool playerCaptain, const std::string& orders);
    void doSpeechBubble(bool isPlayer, const std::string& speechText);
    void hideSpeechBubble();
    void killSpeechBubble();
    void removeBigPanel();
    void removePanels();
    virtual void killMe();

    // --- The computer's side ---
    // The computer's orders of the turn (meleeChoice: its melee order).
    virtual void doComputerEnemyAI(bool meleeChoice);
    // A troop kind of one side: (false, true) the computer's own kind,
    // (false, false) the computer's target, (true, false) the target of the
    // player's melee attack, drawn among the computer's kinds.
    int selectTroop(bool heroTurn, bool selectingMyTroop);
    int getMostPowerfulTroop(bool myTroop);
    // The siege decision of either role; it calls itself until it orders.
    void doSiegeAI();
    // Orders the computer's leader on or off the field; true when it did.
    bool doLeaderOnFieldAI();
    // The army-ratio roll for a leader move.
    bool getCaptainEnterBattleChance();
    // The chance of that roll for the player's army as a whole percentage of the computer's.
    static double captainEnterChance(int ratio, bool leaderOnField);
    // Orders a power; true when it did. Never leadership.
    bool attemptUseCommand();
    // The announced text of a field order (kinds as decimal text).
    std::string getOrderString(const std::string& selected, const std::string& newOrders,
                               const std::string& targeted);
    void updateEnemyOrders(const std::string& newOrders, int ts, int tt);
    void updateEnemySiegeOrders(const std::string& orders);
    // What the order bubble last showed (read by the log and tests).
    std::string enemyOrdersText;
    int enemyOrdersFrame = 0;
    // Siege calls of the decision now running.
    int siegeAIExhausted = 0;
    void showEnemyOrders(const std::string& speechText, int eFrame);
    // The order bubble's height in the bar: clear below the computer's scroll.
    double enemyBubbleY(const platform::Image& bubble) const;
    void hideEnemyOrders();
    void hideAllOrders();

    int miniPanelBuilds = 0;

private:
    bool arrived_ = false, tornDown_ = false, watching_ = false;
    platform::Timer beginTimer_, endCheckTimer_;
    // The speech timers: a second speech leaves the first one's timer running.
    std::vector<platform::Timer> timers_;
    bool bubbleWaiting_ = false;
    void init();
    void showInfo(const std::string& text, int face, int troop = -1);
    void killInfo();
    LandBattle* battle() const;
    double rowYUnderTheCastle() const;
    void build(const LandButtonsPanelChoices::Choice& choice);
    void styleRule(const std::string& order);
    void rangedRule();
    void captainRule();
    void troopRule(int kind);
    bool onPowersPage() const;
    bool onArchersPage() const;
    bool onTacticalPage() const;
};
