#pragma once
#include "com/game/misc/LuckToken.h"
#include "platform/display/Sprite.h"
#include "platform/runtime/Timer.h"

#include <memory>
#include <string>

class BaseMenu;
class SailorObject;
class twsBtn;
namespace platform {
class Image;
class MovieClip;
class TextField;
} // namespace platform

// The d20 luck roll: a full-screen card naming the test and the least roll
// that wins, a tumbling die the player stops with a tap, and a prayer that
// lowers the least roll for army morale. When the result has been shown and
// animated away it reports once to the menu that opened it.
class TestYourLuckPanel : public platform::Sprite {
public:
    static constexpr const char* SECTION = "TestYourLuckPanel";
    static constexpr int PRAYER_STEP = 2; // the least roll drops by this per prayer
    static constexpr int FACE_FRAMES = 10;
    static constexpr int TUMBLE_FACES = 5;
    static constexpr int FAIL_FACE = 7, WIN_FACE = 8; // 1-based frames of the die
    static constexpr double START_MS = 1000, TIMEOUT_MS = 60000;
    static constexpr double DIE_ABOVE_CENTRE = 160, ROLL_BELOW = 160, PRAY_BELOW = 240;

    // The land battle's two tests, both on card look 2.
    static constexpr const char* FLEE_HEADING = "You attempt to flee the battle.";
    static constexpr const char* FLEE_EVENT = "Retreat!";
    static constexpr const char* GATE_HEADING = "Your soldiers attempt to unlock the gate from within!";
    static constexpr const char* GATE_EVENT = "Storm the Castle";
    static constexpr int BATTLE_CARD = 2;

    TestYourLuckPanel(std::string headingString, int minRoll, std::string eventString, int tFrame);
    ~TestYourLuckPanel() override;

    std::string headingString;
    int minRoll;
    std::string eventString;
    int tFrame;
    std::string subheadingString;
    int moraleChangeAmt = 20;
    int rollSpeed = 5;
    int nextRollIn = 1;
    int nextDFrameIn = FACE_FRAMES;
    int diceFrame = 1;
    int playerRoll = 0;
    bool success = false;
    bool rollComplete = false;
    bool dying = false;
    // The menu whose testYourLuck made this panel: the result goes there,
    // whichever menu is current when the roll ends.
    std::weak_ptr<BaseMenu> openerMenu;
    // What the roll was asked for; it travels back with the result.
    LuckToken token;

    std::shared_ptr<platform::Image> testYourLuckImage;
    std::shared_ptr<platform::MovieClip> dice;
    std::shared_ptr<platform::TextField> bmpFontTF;
    std::shared_ptr<twsBtn> buttonRandomize, buttonPray, buttonInvisible;
    // What the card's pray panel says (kept for the player's eyes and tests).
    std::string prayText;

    // "Roll at least N on this d20 dice."
    std::string rollText() const;
    bool rolling() const { return started_ && !rollComplete; }
    void clickHandler(const std::string& buttonName);
    // Stops the roll once: judges it, shows the face and animates away.
    void stopRolling();
    // Reports the result once to the opening menu and tears down.
    void killMe();

private:
    void init();
    void drawCard();
    void addDie();
    void startRolling();
    void onFrame();
    void pray();
    void finishAnimation();
    void tearDown();
    SailorObject* leader() const;
    void playSound(const std::string& key, double volume = 1) const;

    bool arrived_ = false, started_ = false, tornDown_ = false;
    std::size_t frameListener_ = 0;
    platform::Timer startTimer_, stopTimer_;
};
