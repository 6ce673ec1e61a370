#pragma once
#include "com/game/menu/BaseMenu.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Image;
class MovieClip;
class TextField;
} // namespace platform
class twsBtn;
class SailorObject;

// The quick-battle set-up: the player composes one land battle (field,
// leaders, army size, siege, powers, crusader level) and "Ready" writes it
// into the running game record and opens the battle without the map; the
// title screen follows the battle.
class QuickBattleMenu : public BaseMenu {
public:
    static inline const std::string SECTION = "QuickBattleMenu";
    static inline const std::string BATTLEFIELD_POOL = "battlefields";
    static inline const std::string SEQ_SCREEN = "screenImage";
    static inline const std::string SEQ_CAPTAINS = "captains";
    static inline const std::string SEQ_DICE = "diceImage";
    static inline const std::string SEQ_MASCOT = "mascot";
    static inline const std::string SEQ_HEADING = "headingImage";
    static inline const std::string SEQ_BATTLEFIELD = "battlefield";
    static inline const std::string SEQ_BATTLEFIELD_BG_FRAME = "battlefieldBGFrame";
    static inline const std::string SEQ_BATTLEFIELD_FRAME = "battlefieldFrame";

    static inline const std::string HEADING = "Quick Battle";
    static inline const std::string MAIN_TEXT =
        "Crusader, select the parameters for your battle!\nYour leader will be the one on the left.";
    static inline const std::string DICE_TEXT = "Randomize!";
    static inline const std::string POWERS_ALLOWED = "Powers are Allowed";
    static inline const std::string POWERS_FORBIDDEN = "Powers are Forbidden";
    static inline const std::string SAME_DEFENDER = "Defender cannot be same";
    static inline const std::string SOUND = "QuickBattle";

    static inline const std::vector<int> captainsArray = {1, 2, 3, 4, 7, 8, 9, 10};
    static constexpr int maxCaptains = 8;
    static constexpr int maxArmySize = 4;
    static constexpr int maxSiege = 3;
    static constexpr int maxCrusaderLevel = 9;
    static constexpr int START_ARMY_SIZE = 3;
    static constexpr int MAX_SIEGE_CATAPULTS = 3;
    static constexpr int ROWS = 6;
    // The band of starting levels a crusader level draws from.
    static constexpr int LEVELS_PER_BAND = 5, HIGHEST_DRAWN = 4;

    // Layout, in stage units from the stage's centre. The rows lie far enough
    // apart that no arrow's touch area reaches the centre of the next one.
    // A row's words keep clear of the arrows either side of them.
    static constexpr double ROW_TOP = -165, ROW_STEP = 86, ROW_TEXT_W = 240, ROW_TEXT_H = 40;
    static constexpr double ARROW_X = 190, ARROW_SCALE = 0.75;
    static constexpr double PREVIEW_X = -360, PREVIEW_Y = -60;
    static constexpr double DICE_X = 350, DICE_Y = -25, DICE_SCALE = 0.5, DICE_HIT = 200;
    static constexpr double MASCOT_X = 270, MASCOT_Y = -148, POWERS_X = 410, POWERS_Y = -160;
    static constexpr double POWERS_W = 200, POWERS_H = 90;
    static constexpr double CAPTAIN_X = 400, CAPTAIN_SCALE = 1.5, CAPTAIN_PULSE = 1.52;
    static constexpr double HEADING_Y = -290;
    static constexpr double CORNER_BUTTON_IN = 80;
    static constexpr double PULSE_S = 0.1, PREVIEW_PULSE = 1.02;

    QuickBattleMenu();
    ~QuickBattleMenu() override;

    // Starts making the screen's pictures ahead, while the choice that may
    // open it is on screen; the screen built later takes them. Forgetting
    // lets go of them when another choice is made.
    static void drawPicturesAhead();
    static void forgetPicturesAhead();

    // --- State ---
    int selectedBattlefield = 1;
    int maxBattlefields = 15;
    int captain1 = 0, captain2 = 1;
    int armySize = START_ARMY_SIZE;
    int siege = 1;
    bool spellsOn = true;
    std::shared_ptr<SailorObject> playerCaptainObject;
    std::shared_ptr<SailorObject> computerCaptainObject;

    // --- Pieces ---
    std::shared_ptr<platform::Image> screenImage;
    std::shared_ptr<platform::Image> headingImage;
    std::shared_ptr<platform::Image> diceImage;
    std::shared_ptr<platform::Image> mascotImage;
    std::shared_ptr<platform::Image> battlefieldBGFrame;
    std::shared_ptr<platform::Image> battlefieldFrame;
    std::shared_ptr<platform::MovieClip> battlefield;
    std::shared_ptr<platform::MovieClip> captainLeft;
    std::shared_ptr<platform::MovieClip> captainRight;
    std::array<std::shared_ptr<platform::TextField>, ROWS> rowTexts{};
    std::shared_ptr<platform::TextField> spellsText;

    std::array<std::shared_ptr<twsBtn>, ROWS> buttonLeft{};
    std::array<std::shared_ptr<twsBtn>, ROWS> buttonRight{};
    std::shared_ptr<twsBtn> buttonSpells;
    std::shared_ptr<twsBtn> buttonDice;
    std::shared_ptr<twsBtn> buttonReady;
    std::shared_ptr<twsBtn> buttonBack;

    // --- The labels, by the state ---
    static std::string battlefieldName(int number);
    static std::string crusaderLevelText(int level);
    std::string rowText(int row) const;
    int playerLeader() const { return captainsArray[static_cast<std::size_t>(captain1)]; }
    int computerLeader() const { return captainsArray[static_cast<std::size_t>(captain2)]; }
    bool sameLeader() const { return captain1 == captain2; }

    // --- BaseMenu ---
    void setupScreen() override;
    void drawScreen() override;
    void activateButtons() override;
    void deactivateButtons() override;
    void clickHandler(const platform::Touch& touch) override;
    void removeAssets() override;
    void endScreen() override;

    // --- Choices ---
    void changeBattlefield(int step);
    void changeLeader(int step, bool playerSide);
    void changeArmySize(int step);
    void changeSiege(int step);
    void changeSpellPower(int step);
    void toggleSpellsOn();
    void doRandom();
    void updateBattleMenu();

private:
    bool handedOver_ = false;

    void createDice();
    void createBattlefield();
    void createCaptains();
    void createRows();
    void createHeading();
    void rebuildCaptainObjects();
    void pulseCaptain(platform::MovieClip& picture, bool mirrored);
    void pulsePreview();
    std::shared_ptr<twsBtn> makeButton(const std::string& name, int icon, const std::string& label, int type,
                                       int transition, double x, double y);
};
