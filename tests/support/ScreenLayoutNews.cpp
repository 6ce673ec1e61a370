// The map's news ribbons against each other.
#include "support/ScreenLayout.h"

#include "com/game/menu/InkOnStage.h"
#include "com/game/misc/PopupText.h"
#include "platform/runtime/App.h"

#include <vector>

namespace testsupport {

// Ribbons are measured by their painted area; one that is killed, unseen or without ink takes no
// part. Each pair is then compared once.
void ScreenLayout::newsRibbonFaults(platform::App& app, std::vector<std::string>& out) {
    platform::DisplayObject* stage = &app.stage();
    std::vector<platform::Rect> ribbons;
    for (const auto& child : app.stage().children()) {
        auto* line = dynamic_cast<PopupText*>(child.get());
        if (!line || line->killed() || !seenOnStage(line)) continue;
        if (const platform::Rect ink = ink::inkBox(line, stage); ink.width > 0) ribbons.push_back(ink);
    }
    // Stacked ribbons read as one smudge unless a little of the map shows between them.
    for (std::size_t a = 0; a < ribbons.size(); ++a)
        for (std::size_t b = a + 1; b < ribbons.size(); ++b) {
            // At equal heights ribbons[b] counts as the lower, and the address test below picks
            // the other of the pair.
            const platform::Rect& lower = ribbons[a].y > ribbons[b].y ? ribbons[a] : ribbons[b];
            const platform::Rect& upper = &lower == &ribbons[a] ? ribbons[b] : ribbons[a];
            // Ribbons that share no width may stand at the same height.
            const bool side = lower.x < upper.right() && upper.x < lower.right();
            // A bottom at 100 and a top at 102 leave 2 and are reported; 103 leaves 3 and passes.
            // Overlapping ribbons give a negative gap, so they are reported too.
            if (side && lower.y - upper.bottom() < RIBBON_GAP)
                out.push_back("news ribbons at " + describeRect(upper) + " and " + describeRect(lower) +
                              " touch");
        }
}

} // namespace testsupport
