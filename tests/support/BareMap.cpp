#include "support/BareMap.h"

#include "com/game/GlobalVars.h"
#include "com/game/menu/InkOnStage.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/seaItems/Island.h"
#include "com/game/seaItems/IslandHighlight.h"
#include "com/game/seaPhases/SailingWorld.h"
#include "platform/runtime/App.h"
#include "support/ScreenLayout.h"

#include <cmath>
#include <sstream>

namespace testsupport {

namespace {

bool shown(const platform::DisplayObject* obj) {
    if (!obj || !obj->onStage()) return false;
    double alpha = 1;
    for (const platform::DisplayObject* o = obj; o; o = o->parent()) {
        if (!o->visible()) return false;
        alpha *= o->alpha();
    }
    return alpha > 0.05;
}

std::string describe(const platform::Rect& r) {
    std::ostringstream out;
    out << "(" << std::lround(r.x) << "," << std::lround(r.y) << " " << std::lround(r.width) << "x"
        << std::lround(r.height) << ")";
    return out.str();
}

} // namespace

void BareMap::faults(platform::App& app, std::vector<std::string>& out) {
    const auto& hub = GlobalVars::worldMenu;
    SailingWorld* map = hub ? hub->sailingWorld.get() : nullptr;
    if (!shown(map)) return;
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
                              describe(picture));
        }
    }
    const platform::Viewport v = app.viewport();
    const platform::Rect screen{v.screenLeft(), v.screenTop(), v.screenWidthInStage(),
                                v.screenHeightInStage()};
    // The screen's four edges looked at every few units, a little inside.
    const auto images = ink::imagesOf(map);
    std::vector<platform::Point> bare;
    const double in = ScreenLayout::SLACK, step = ScreenLayout::EDGE_STEP;
    auto look = [&](double x, double y) {
        if (!ink::inkedAt(images, &app.stage(), {x, y})) bare.push_back({x, y});
    };
    for (double y = screen.y + in; y < screen.bottom() - in; y += step) {
        look(screen.x + in, y);
        look(screen.right() - in, y);
    }
    for (double x = screen.x + in; x < screen.right() - in; x += step) {
        look(x, screen.y + in);
        look(x, screen.bottom() - in);
    }
    if (bare.empty()) return;
    platform::Rect where{bare.front().x, bare.front().y, 0, 0};
    for (const platform::Point& p : bare)
        where = where.united({p.x, p.y, 0.001, 0.001});
    out.push_back("the map leaves the screen bare at " + std::to_string(bare.size()) +
                  " points of its edges within " + describe(where) + " on a screen " + describe(screen));
}

} // namespace testsupport
