#pragma once
// What the eye catches on whatever screen is up, looked over from the stage:
// words outside their box or cut by the window's edge, a card's dimming that
// leaves part of the screen bare, a card lying off the screen, a battle
// figure whose feet are off the ground of its scene, a floating panel (an
// info box, a speech bubble) lying over another panel's words or buttons, a
// heading broken by a wide gap (support/HeadingGaps.h), a panel's words run
// into by its own buttons. Each fault comes back
// as one line that names what and where.
#include <string>
#include <vector>

#include "platform/display/Geometry.h"

namespace platform {
class App;
class DisplayObject;
} // namespace platform

namespace testsupport {

// On the stage, visible and not too faint to see (the alphas of all it lies in).
bool seenOnStage(const platform::DisplayObject* obj);
// A rectangle as the fault lines print it: (x,y wxh), in whole units.
std::string describeRect(const platform::Rect& r);

struct ScreenLayout {
    // Faults of the screen now on the stage of `app`.
    static std::vector<std::string> faults(platform::App& app);

    // The classes of fault, each looked over on its own.
    static void wordsFaults(platform::App& app, std::vector<std::string>& out);
    static void dimmingFaults(platform::App& app, std::vector<std::string>& out);
    static void cardFaults(platform::App& app, std::vector<std::string>& out);
    static void footingFaults(platform::App& app, std::vector<std::string>& out);
    static void overlapFaults(platform::App& app, std::vector<std::string>& out);
    // A panel's words that its own buttons' pictures reach into.
    static void wordsOnButtonsFaults(platform::App& app, std::vector<std::string>& out);
    static void duelFootingFaults(platform::App& app, std::vector<std::string>& out);
    static void bareSceneFaults(platform::App& app, std::vector<std::string>& out);
    // A duel fighter at rest clear of the command bar and inside the screen.
    static void duelBarFaults(platform::App& app, std::vector<std::string>& out);
    // A flat dark block low in the duel's scene, drawn as the window shows it.
    static void darkBlockFaults(platform::App& app, std::vector<std::string>& out);
    // A duel whose backdrop brings its own sky leaving the phase's sky to
    // show past it: two suns, and a seam where the skies meet.
    static void twoSkiesFaults(platform::App& app, std::vector<std::string>& out);
    // Below the stage on a tall screen, a battle's or duel's ground whose
    // pattern repeats down the screen: tiles, not ground.
    static void repeatedGroundFaults(platform::App& app, std::vector<std::string>& out);
    // The joust's aim buttons lying over a knight or his horse.
    static void joustAimFaults(platform::App& app, std::vector<std::string>& out);
    // The joust's instructions card lying over a knight or his horse.
    static void joustCardFaults(platform::App& app, std::vector<std::string>& out);
    // A siege's command button lying over the castle.
    static void castleButtonFaults(platform::App& app, std::vector<std::string>& out);
    // A map overlay's Done button lying across its card's frame.
    static void doneOnCardFaults(platform::App& app, std::vector<std::string>& out);
    // Two news ribbons up at once with less than RIBBON_GAP of map between them.
    static void newsRibbonFaults(platform::App& app, std::vector<std::string>& out);
    // A battle's colossus standing at his place, cut by the screen's side.
    static void fieldColossusFaults(platform::App& app, std::vector<std::string>& out);

    // The points a little inside the screen's four edges, every EDGE_STEP
    // units, that `scene`'s pictures leave bare (in `stage` units).
    static std::vector<platform::Point> bareEdgePoints(platform::DisplayObject* scene,
                                                       const platform::DisplayObject* stage,
                                                       const platform::Rect& screen);
    // The smallest rectangle holding every point.
    static platform::Rect spanOf(const std::vector<platform::Point>& points);

    // Room given for anti-aliasing and rounding, in stage units.
    static constexpr double SLACK = 2;
    // Stage points a button may ink under a line's letters (an anti-aliased rim).
    static constexpr int MEETING_POINTS = 6;
    // How far apart two fighters' feet may be; how often a scene's edges are looked at.
    static constexpr double FEET_APART = 8, EDGE_STEP = 24;
    // Stage units of map that show between two stacked news ribbons.
    static constexpr double RIBBON_GAP = 3;
    // Above a figure on the walls, past the merlons, lies open sky.
    static constexpr double WALL_TOP_CLEARANCE = 30;
    // A square this wide (stage units) of one shade darker than DARK
    // (relative luminance; channels within FLAT_SPREAD) is a dark block.
    static constexpr double DARK_BLOCK = 24, DARK = 0.05;
    static constexpr unsigned FLAT_SPREAD = 6;
    // A pattern (a row's shades less its mean, 0-255) this strong on
    // average that comes back this much the same some rows further down
    // (the share of its strength left in the difference) repeats.
    static constexpr double PATTERN = 0.3, REPEAT_LEFT = 0.3;
    static constexpr int SHORTEST_PERIOD = 24;
};

} // namespace testsupport
