#pragma once

#include <memory>
#include <string>

#include "com/game/misc/Buttons.h"
#include "com/game/panels/MapOverlay.h"

namespace platform {
class Clip;
class Image;
} // namespace platform
class SeaObject;

// The land view of a province the player owns, over the map: its picture,
// description, value and improvement state, and the one improvement it may
// have, at ten times its value, which doubles what it pays each turn.
class ViewLandOverlay : public MapOverlay {
public:
    static inline const std::string SECTION = "viewTroopsOverlay";
    static inline const std::string PANEL_CLIP = "IslandPanelBGMC";
    static inline const std::string PANEL_SEQUENCE = "islandPanelBGMC";
    static constexpr int FRAME_UNIMPROVED = 1, FRAME_IMPROVED = 2;
    static constexpr int IMPROVE_FACTOR = 10;
    static constexpr std::uint32_t IMPROVED_GREEN = 0x33CC00, UNIMPROVED_ORANGE = 0xFF9900;
    static constexpr double PANEL_Y = -300;
    static constexpr double BUTTON_Y = 334, DONE_X = 354, IMPROVE_X = 54;
    static constexpr double LOCKED_ALPHA = 0.5;

    ViewLandOverlay();

    std::shared_ptr<SeaObject> selectedProvinceObject, islandObject;
    int selectedProvinceNum = 0;
    int improveCost = 0;
    bool isLocked = false;
    std::shared_ptr<platform::Clip> islandPanelMC;
    std::shared_ptr<platform::Image> islandPanelBG;
    std::shared_ptr<twsBtn> buttonNext, buttonPrev;

    void endOverlayPanel() override;

protected:
    void build() override;
    void clickHandler(const platform::Touch& touch) override;

private:
    void createPanel();
    void activateButtons();
    void deactivateButtons();
    void improveLand();
};
