// Where the command bar's shown buttons go: a row centred on the visible
// screen on desktop; on mobile a row or two columns from the screen's left.

#include <algorithm>
#include <cmath>

#include "com/game/GlobalVars.h"
#include "com/game/misc/GameProfile.h"
#include "com/game/panels/OverworldButtonsPanel.h"
#include "com/twsTools/animation/twsBtn.h"
#include "platform/runtime/App.h"

namespace {

// The defaults describe the plain stage, with its left edge at 0, and serve when no app is running
// to report the real screen.
struct ScreenEdges {
    double left = 0, bottom = GlobalVars::stageH, width = GlobalVars::stageW;
};

ScreenEdges screenEdges() {
    if (auto* app = platform::App::current()) {
        const platform::Viewport v = app->viewport();
        return {v.screenLeft(), v.screenBottom(), v.screenWidthInStage()};
    }
    return {};
}

} // namespace

// On iOS with a running app the offset follows the window's width, rounded up; elsewhere it is the
// fixed MOBILE_OFFSET. The cap holds for both.
double OverworldButtonsPanel::mobileOffset() const {
    double offset = MOBILE_OFFSET;
    if (GlobalVars::gameProfile == GameProfile::IOS)
        if (auto* app = platform::App::current())
            offset = std::ceil(app->viewport().windowWidth / IOS_OFFSET_DIVISOR);
    return std::min(offset, MOBILE_OFFSET_MAX);
}

void OverworldButtonsPanel::layOutButtons() {
    const auto shown = shownButtons();
    // layOutRow calls shown.back(), which needs at least one button.
    if (shown.empty()) return;
    const bool desktop = GlobalVars::gameProfile == GameProfile::DESKTOP;
    if (!desktop && GlobalVars::verticalButtons)
        layOutColumns(shown);
    else
        layOutRow(shown);
}

void OverworldButtonsPanel::layOutRow(const std::vector<std::shared_ptr<twsBtn>>& shown) {
    const bool desktop = GlobalVars::gameProfile == GameProfile::DESKTOP;
    const ScreenEdges screen = screenEdges();
    const double spacing = desktop ? DESKTOP_SPACING : MOBILE_SPACING;
    // An advert button at the end gets a line of its own, so it is left out of the count that
    // centres the row. Anywhere else in the list it is placed like the others.
    const bool advertLast = buttonRewardAd && shown.back() == buttonRewardAd;
    const int inRow = static_cast<int>(shown.size()) - (advertLast ? 1 : 0);
    // The bar's origin is fixed when it is made; the screen may have changed since.
    const double barX = x(), barY = y();
    double firstX = 0, rowY = ROW_Y;
    if (desktop) {
        // Centred on the visible screen, and lifted so that no label hangs below it.
        const double centre = screen.left + screen.width / 2;
        // The row spans inRow - 1 gaps, and half of that goes left of the centre: four buttons
        // start 1.5 spacings left of it, a single one exactly on it. Taking off barX turns a stage
        // position into one relative to the bar.
        firstX = std::floor(centre - barX - spacing * (inRow - 1) / 2);
        const double halfPicture = twsBtn::ROUND_CORNER * DESKTOP_SCALE;
        // Y grows downward, so the smaller value is the higher one: the row stays at ROW_Y unless
        // the visible bottom is too near, and then moves up by half a picture.
        rowY = std::min(ROW_Y, screen.bottom - barY - halfPicture);
    } else {
        firstX = std::floor(screen.left + mobileOffset() - barX);
    }
    // nextX moves on while firstX stays, because the advert's own line is measured from the start
    // of the row.
    double nextX = firstX;
    for (const auto& button : shown) {
        if (button == buttonRewardAd && advertLast) continue;
        button->setPosition(nextX, rowY);
        nextX += spacing;
    }
    if (advertLast) buttonRewardAd->setPosition(firstX + (desktop ? 0 : ADVERT_MOBILE_DX), ADVERT_ROW_Y);
}

void OverworldButtonsPanel::layOutColumns(const std::vector<std::shared_ptr<twsBtn>>& shown) {
    // As in the row, the bar's own x is taken off because the buttons are placed relative to it.
    const double firstX = std::floor(screenEdges().left + mobileOffset() - x());
    int slot = 0;
    for (const auto& button : shown) {
        if (button == buttonWizard || button == buttonRewardAd) continue;
        // Slots fill left to right, then down: 0 and 1 make the top line, 2 and 3 the next, so
        // slot 3 stands at one COLUMN_DX and one COLUMN_DY.
        button->setPosition(firstX + (slot % 2) * COLUMN_DX, COLUMN_TOP + (slot / 2) * COLUMN_DY);
        // Counted only for buttons placed here, so the wizard and the advert, which have fixed
        // places below, leave no gap in the columns.
        ++slot;
    }
    if (buttonWizard && buttonWizard->visible())
        buttonWizard->setPosition(firstX + WIZARD_COLUMN_DX, COLUMN_TOP);
    if (buttonRewardAd && buttonRewardAd->visible()) {
        buttonRewardAd->setPosition(firstX + ADVERT_COLUMN_DX, ADVERT_COLUMN_Y);
        setChildIndex(buttonRewardAd.get(), 0); // behind the other buttons
    }
}
