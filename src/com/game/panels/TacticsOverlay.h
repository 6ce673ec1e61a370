#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "com/game/misc/Buttons.h"
#include "com/game/panels/MapOverlay.h"

namespace platform {
class Image;
class TextField;
} // namespace platform
class SeaObject;

// The war council over the map: five standing policies (wages, tournament
// invitations, garrisons on claiming, garrisons each turn, automatic
// battles), each a sentence stepped round by two arrows. Every step is
// written into the saved progress at once; "Done" closes the council.
class TacticsOverlay : public MapOverlay {
public:
    static inline const std::string SECTION = "TacticsOverlay";
    static inline const std::string PANEL_CLIP = "TacticsPanelMC";
    static inline const std::string PANEL_SEQUENCE = "tacticsPanel";
    static inline const std::string UNPAID_ARMY = "The Death Imperium army requires no gold upkeep.";
    static constexpr int LEADER_WITHOUT_UPKEEP = 10;
    static constexpr int POLICIES = 5;
    static constexpr double PANEL_TOP = -365;
    static constexpr double TEXT_W = 900, TEXT_H = 100, TEXT_Y = -100, TEXT_STEP = 84;
    static constexpr double ARROW_LEFT_X = -410, ARROW_RIGHT_X = 430, ARROW_Y = -80, ARROW_STEP = 82;

    static const std::vector<std::string> armySalaryArray, tournamentInviteArray, newGarrisonArray,
        garrisonAllocationArray, autoBattleArray;
    // The arrows' names by row, without their "Left" or "Right".
    static const std::array<std::string, POLICIES> ROW_NAMES;

    TacticsOverlay();

    std::shared_ptr<SeaObject> selectedProvinceObject;
    std::shared_ptr<platform::Image> tacticsPanel;
    std::array<std::shared_ptr<platform::TextField>, POLICIES> tacticsTextTF;

    // Steps a policy (1 to 5, in row order) by -1 or 1, round its values.
    void changeTactic(int policy, int step);
    // The sentence a row shows now.
    static std::string sentenceOf(int policy);

    void endOverlayPanel() override;

protected:
    void build() override;
    void clickHandler(const platform::Touch& touch) override;

private:
    static bool playerLeadsTheUnpaid();
    static int* field(int policy);
    static const std::vector<std::string>& sentences(int policy);
    void createPanel();
    void createTextfields();
    void activateButtons();
    void updateTextfields();
};
