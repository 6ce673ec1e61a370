#pragma once
#include "platform/display/Sprite.h"
#include "platform/display/Touch.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Image;
}
class twsBtn;
class GameDataObject;
class SailorObject;

// The reward between survival rounds, shown inside the mission card: a 3 x 3
// grid of the nine upgrades, those already taken hidden. A choice goes
// straight into the player's leader record and the card takes over again;
// there is no way past the panel without choosing.
class SurvivalUpgradePanel : public platform::Sprite {
public:
    // The upgrade numbers: cell of the grid (row by row) and frame of its art.
    enum SurvivalUpgradeKind {
        LIGHT_TROOPS = 1,
        HEAVY_TROOPS,
        RANGED_TROOPS,
        CAVALRY,
        LIGHT_TROOPS_UPGRADE,
        HEAVY_TROOPS_UPGRADE,
        RANGED_TROOPS_UPGRADE,
        CAVALRY_UPGRADE,
        LEADER
    };
    static constexpr int UPGRADE_COUNT = 9;
    static constexpr int REINFORCEMENT = 10;
    static constexpr int UPGRADED_LEVEL = 2;
    static constexpr int LEADER_LEVELS = 10;
    static constexpr int LEADER_BONUS = 5;
    static constexpr int MAX_SURVIVAL_SPELL_LEVEL = 3;
    // The upgraded look of a troop kind is this many frames on.
    static constexpr int UPGRADED_LOOK = 10;
    static constexpr double BUTTON_SIZE = 180;
    static constexpr std::array<double, 3> COLUMN_X = {-180, 0, 182};
    static constexpr std::array<double, 3> ROW_Y = {-164, 17, 196};
    static constexpr double POP_SECONDS = 0.33;
    static constexpr const char* CLIP = "SurvivalUpgradePanelMC";
    static constexpr const char* POOL = "survivalUpgradePanel";
    static constexpr const char* OPEN_SOUND = "ButtonSpecial5";
    static constexpr const char* CHOSEN_SOUND = "ButtonSpecial2";

    SurvivalUpgradePanel();
    ~SurvivalUpgradePanel() override;

    std::array<std::shared_ptr<twsBtn>, UPGRADE_COUNT> buttonUpgrade{};
    std::shared_ptr<platform::Image> survivalUpgradePanelImage;

    // --- The rules, on plain records ---
    // The list starts over at this round of the card (the round about to be
    // fought is survivalCurrentRound + 1).
    static bool resetDue(int survivalCurrentRound);
    static bool isTaken(const GameDataObject& game, int number);
    // Applies one upgrade to the player's leader and notes it as taken;
    // false (and nothing changed) when it is out of range or taken already.
    static bool applyUpgrade(GameDataObject& game, int number);
    // The frame a cell's soldiers show: the leader's look, upgraded or not.
    static int troopLook(const SailorObject& leader, int number);

    // --- The panel ---
    void addsurvivalUpgradePanel();
    void activateButtons();
    void deactivateButtons();
    void clickHandler(const platform::Touch& touch);
    void upgradeChosen(int number);
    void endSurvivalUpgradePanel();
    void killMe();

    bool chosen() const { return chosen_; }
    bool killed() const { return killed_; }

private:
    bool built_ = false;
    bool chosen_ = false;
    bool killed_ = false;

    void buildOnStage();
};
