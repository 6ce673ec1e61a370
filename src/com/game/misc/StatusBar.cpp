/*
 * Draws a gauge from stacked quads whose horizontal scale stands for the fill. An update moves the
 * value bar at once and sends the lag bar after it on a tween; when that tween ends on an empty
 * gauge, the whole sprite fades and hides. A later update with a positive value cancels the fade
 * and shows the gauge again.
 */
#include "com/game/misc/StatusBar.h"

#include "com/game/GlobalVars.h"
#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/utils/snippets.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>

using platform::Event;
using platform::Quad;

namespace {
struct BarColours {
    std::uint32_t value, lag;
};

// The battle type has no case of its own: it takes the default green over a white lag bar, and
// updateBar recolours its value bar later.
BarColours coloursOf(int type) {
    switch (type) {
    case StatusBar::TYPE_EXPERIENCE:
        return {0x663399, 0x000000};
    case StatusBar::TYPE_HIGHLIGHT:
        return {0xFFFF99, 0x000000};
    default:
        return {StatusBar::FULL_COLOUR, 0xFFFFFF};
    }
}
} // namespace

StatusBar::StatusBar(int sType) : statusType(sType) {
    const BarColours colours = coloursOf(sType);
    colFG = colours.value;
    colMG = colours.lag;

    // The order of adding is the drawing order: the value bar must come after the lag bar to cover
    // it, so that only the part just lost shows.
    statusBarBG = addChild(std::make_shared<Quad>(maxBarWidth, maxBarHeight, colBG));
    statusBarBG->setAlpha(0.5);
    statusBarMG = addChild(std::make_shared<Quad>(maxBarWidth, maxBarHeight, colMG));
    statusBarFG = addChild(std::make_shared<Quad>(maxBarWidth, maxBarHeight, colFG));

    auto vial = platform::AssetLibrary::create("BarVialMC");
    barVial = GameAssets::convertToImage(*vial, GlobalVars::currentSection, "barVial");
    barVial->setPosition(-4, -2);
    addChild(barVial);

    addEventListener(Event::REMOVED_FROM_STAGE, [this](Event&) { leaveStage(); });
}

void StatusBar::updateBar(int statA, int statB) {
    const double fraction = snippets::get_percentage(statA, statB) * 0.01;
    // Values above the maximum are capped at the full width. A percentage of 25 gives a fraction
    // of 0.25 and a width of 32.5 out of 130, which a battle bar shows in LOW_COLOUR.
    double width = std::isnan(fraction) ? 0 : std::min(maxBarWidth, maxBarWidth * fraction);

    if (statusType == TYPE_BATTLE) {
        // A fraction that is not a number counts as the lowest.
        if (fraction >= 0.66) {
            statusBarFG->setColor(FULL_COLOUR);
        } else if (fraction >= 0.33) {
            statusBarFG->setColor(HALF_COLOUR);
        } else {
            statusBarFG->setColor(LOW_COLOUR);
        }
    }

    if (statA == 0 && statB == 0) width = 0;
    if (width <= 0) {
        width = 0;
    } else {
        // A value above nothing brings the gauge back, fade or no fade.
        platform::Tween::killTweensOf(this);
        // The gauge may be hidden or caught half way through a fade, so both visibility and
        // opacity are restored.
        setVisible(true);
        setAlpha(1);
    }

    statusBarMG->setColor(LAG_FLASH);
    setBarWidth(*statusBarFG, width);

    // An earlier lag tween may still be running; two at once would pull the same scale toward
    // different widths.
    platform::Tween::killTweensOf(statusBarMG.get());
    platform::Tween::to(*statusBarMG, LAG_SECONDS,
                        {{"color", double(colMG)}, {"scaleX", width / maxBarWidth}}, "easeOutCubic")
        ->owner(lifeToken())
        .onComplete([this] { fadeOut(); });
}

// The lag bar decides, not the value bar: while it still has width the gauge stays, so a loss is
// seen draining before the fade begins.
void StatusBar::fadeOut() {
    if (widthOf(*statusBarMG) > 0) return;
    platform::Tween::to(*this, FADE_SECONDS, {{"alpha", 0}})->onComplete([this] { hide(); });
}

// Opacity returns to full while the gauge is invisible, ready for the next time it is shown.
void StatusBar::hide() {
    setVisible(false);
    setAlpha(1);
}

void StatusBar::leaveStage() {
    removeEventListeners();
    if (statusBarBG) {
        statusBarBG->removeFromParent(true);
        statusBarBG.reset();
    }
}
