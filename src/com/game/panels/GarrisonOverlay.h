#pragma once

#include <array>
#include <memory>
#include <string>

#include "com/game/misc/Buttons.h"
#include "com/game/panels/MapOverlay.h"

namespace platform {
class Image;
class TextField;
} // namespace platform
class SailorObject;
class SeaObject;

// The garrison of a province the player owns, over the map: soldiers move
// one or ten at a time, kind by kind, between the acting leader's army and
// the province's garrison. Every move takes effect at once.
class GarrisonOverlay : public MapOverlay {
public:
    static inline const std::string SECTION = "garrisonPanel";
    static inline const std::string PANEL_CLIP = "GarrisonPanelMC";
    static inline const std::string HEADING =
        "Select which troops you wish to transfer between this province and your campaign army.";
    static constexpr int GARRISON_PORTRAIT_FRAME = 11;
    static constexpr int GARRISON_FULL = 100;
    static constexpr int TEN = 10;
    static constexpr double DIMMED = 0.5;
    static constexpr double PANEL_Y = -290;
    // Done stands inside the card's lower right corner, under the last row:
    // below the card there is no room for it on a 4:3 screen.
    static constexpr double DONE_X = 300, DONE_Y = 250;
    static constexpr double FIRST_ROW_Y = -96, ROW_STEP = 88;
    static constexpr double GARRISON_COUNT_X = -330, ARMY_COUNT_X = 200, COUNT_W = 130, COUNT_H = 60;
    static constexpr double TO_GARRISON_X = -150, TO_GARRISON_TEN_X = -80, TO_ARMY_TEN_X = 80,
                            TO_ARMY_X = 150;

    // The kinds in row order from the top, with the names their buttons carry.
    struct Kind {
        int type;
        const char* name;
    };
    static const std::array<Kind, 4> KINDS;

    GarrisonOverlay();

    std::shared_ptr<SeaObject> selectedProvinceObject;
    int transferAmt = 1;
    std::array<std::shared_ptr<platform::TextField>, 4> garrisonCounts, armyCounts;
    std::shared_ptr<platform::Image> garrisonPanel;

    // One move of `amount` soldiers of a kind; into an army with less room
    // the move is cut to the room left and the rest stays in the garrison.
    void transferArmy(int kind, bool toGarrison, int amount);
    void updateTextfields();
    void updateButtons();

    void endOverlayPanel() override;

protected:
    void build() override;
    void clickHandler(const platform::Touch& touch) override;

private:
    static std::shared_ptr<SailorObject> army();
    void createPanel();
    void createTextfields();
    void activateButtons();
    static std::string buttonName(const Kind& kind, bool toGarrison, bool ten);
};
