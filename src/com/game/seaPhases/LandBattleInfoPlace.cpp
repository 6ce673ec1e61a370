// Where the battle's info box stands: under the command bar's row of
// buttons, so neither the scrolls at the top of the screen nor the buttons
// it explains are hidden behind it.
#include "com/game/GlobalVars.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/InfoText.h"
#include "com/game/panels/LandButtonsPanel.h"
#include "com/game/panels/LandButtonsPanelChoices.h"
#include "com/game/panels/OverlayPanel.h"
#include "com/game/seaPhases/LandBattle.h"
#include "platform/runtime/App.h"

#include <algorithm>

namespace {
// Half a command button's height with its label, and the gap below it.
constexpr double BUTTON_HALF = 58, GAP_BELOW_ROW = 8;
} // namespace

void LandBattle::placeInfoText(InfoText& box) const {
    const auto& hub = GlobalVars::worldMenu;
    const LandButtonsPanel* bar =
        hub && hub->overlayPanel ? hub->overlayPanel->landButtonsPanel.get() : nullptr;
    if (!bar || !bar->buttonsContainer || !bar->buttonsContainer->stage()) return;
    const platform::Point row = bar->buttonsContainer->localToGlobal({0, LandButtonsPanelChoices::ROW_Y});
    const platform::App* app = platform::App::current();
    if (!app) return;
    const auto view = app->viewport();
    // On a screen too short for both, the box keeps to the screen's bottom.
    const double lowest = view.screenBottom() - box.panelHeight();
    box.setTopAt(std::min(row.y + BUTTON_HALF + GAP_BELOW_ROW, lowest));
}
