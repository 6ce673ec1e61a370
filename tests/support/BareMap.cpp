#include "support/BareMap.h"

#include "com/game/GlobalVars.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/seaItems/Island.h"
#include "com/game/seaItems/IslandHighlight.h"
#include "com/game/seaPhases/SailingWorld.h"
#include "platform/display/Image.h"
#include "platform/runtime/App.h"
#include "support/ScreenLayout.h"

#include <cmath>

namespace testsupport {

void BareMap::faults(platform::App& app, std::vector<std::string>& out) {
    const auto& hub = GlobalVars::worldMenu;
    SailingWorld* map = hub ? hub->sailingWorld.get() : nullptr;
    if (!seenOnStage(map)) return;
    // Every province stands on the map picture's land, wherever the map
    // was built: a picture set off from them leaves provinces on bare sea
    // or beyond its edge.
    if (map->overworldMap && map->overworldMap->parent() == map) {
        const platform::Rect picture = map->overworldMap->getBounds(map);
        for (const auto& island : map->islandsArray) {
            if (!island || !island->islandHighlight) continue;
            const IslandHighlight& at = *island->islandHighlight;
            if (!picture.contains({at.xpos, at.ypos}))
                out.push_back("province " + std::to_string(at.itemFrame) + " at map (" +
                              std::to_string(std::lround(at.xpos)) + "," +
                              std::to_string(std::lround(at.ypos)) + ") lies off the map picture " +
                              describeRect(picture));
        }
    }
    const platform::Viewport v = app.viewport();
    const platform::Rect screen{v.screenLeft(), v.screenTop(), v.screenWidthInStage(),
                                v.screenHeightInStage()};
    // The screen's four edges looked at every few units, a little inside.
    const std::vector<platform::Point> bare = ScreenLayout::bareEdgePoints(map, &app.stage(), screen);
    if (bare.empty()) return;
    const platform::Rect where = ScreenLayout::spanOf(bare);
    out.push_back("the map leaves the screen bare at " + std::to_string(bare.size()) +
                  " points of its edges within " + describeRect(where) + " on a screen " +
                  describeRect(screen));
}

} // namespace testsupport
