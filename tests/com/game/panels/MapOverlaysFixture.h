#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "com/game/panels/PanelHostFixture.h"
#include "com/game/seaItems/Island.h"
#include "com/game/seaPhases/SailingWorld.h"
#include "com/game/world/SeaObject.h"
#include "com/twsTools/animation/twsBtn.h"
#include "support/WorldBuilder.h"

namespace mapoverlays {

// The map as the overlays see it: its selected province, and the repaints asked of it.
class RepaintingMap : public SailingWorld {
public:
    std::vector<std::pair<int, std::uint32_t>> repaints;
    void redrawIsland(int provinceId, std::uint32_t colour) override {
        repaints.emplace_back(provinceId, colour);
    }
};

// The panel host of a map whose 33 provinces are built, the player's leader
// acting and owning the selected province.
class MapOverlaysFixture : public panelhost::PanelHostFixture {
protected:
    std::shared_ptr<RepaintingMap> map;
    std::shared_ptr<SeaObject> province;

    void SetUp() override {
        PanelHostFixture::SetUp();
        map = std::make_shared<RepaintingMap>();
        hub->sailingWorld = map;
        testsupport::WorldBuilder(*game, *map).provinces();
        rebuild(GamePhases::SAIL);
        select(5);
        player->ownIsland(province, true);
        player->countCrew(false);
        map->repaints.clear();
    }
    void TearDown() override {
        map.reset();
        province.reset();
        PanelHostFixture::TearDown();
    }
    void select(int id) {
        province = game->getIsland(id);
        map->updateSelectedProvince(map->island(id), province);
    }
    // The button of a name on the stage, or none.
    twsBtn* button(const std::string& name) { return dynamic_cast<twsBtn*>(harness->find(name)); }
    // A press on a button by name, then past its 100 ms lock.
    bool press(const std::string& name) {
        const bool pressed = harness->clickButton(name);
        play(120);
        return pressed;
    }
};

} // namespace mapoverlays
